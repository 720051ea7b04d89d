#pragma once
// A node of a map screen: a placed UI element bound to one level id, which forwards taps to its
// screen and carries what the screen hangs on it (its connecting line and its wave marker).
// Each map derives its node kinds from this; the type is the map's own node-type value as int.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"

class MapScreen;

class MapNode : public pw::Component, public pw::ui::IPointerClickHandler {
 public:
  int LevelId() const { return levelId; }
  int Type() const { return type; }
  // Where a playable node's ring and wave sit; none: on the node itself.
  virtual pw::Transform* PlayButtonTransform() const { return nullptr; }
  // Starts the node's star animation; StarsAnimating holds the screen's routines until it ends.
  virtual void StarsAnimation() { starsAnimating = false; }
  bool StarsAnimating() const { return starsAnimating; }
  // The idle pulse the screen asks of every node every few seconds.
  virtual void RepeatAnimation() {}
  void OnPointerClick(pw::ui::PointerEventData& e) override;

  pw::ui::RectTransform* Line() const { return line.Get(); }
  void SetLine(pw::ui::RectTransform* l) { line = pw::Ref<pw::ui::RectTransform>(l); }
  pw::GameObject* OpenParticles() const { return openParticles.Get(); }
  void SetOpenParticles(pw::GameObject* p) { openParticles = pw::Ref<pw::GameObject>(p); }

  pw::Ref<MapScreen> parent;
  int type = 0;
  int levelId = 0;

 protected:
  bool starsAnimating = false;

 private:
  pw::Ref<pw::ui::RectTransform> line;
  pw::Ref<pw::GameObject> openParticles;
};

// The cup maps' star meter.
#include "game/ui/maps/MapMeter.h"
