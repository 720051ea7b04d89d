#pragma once
// Base of the VuD map's nodes: set up from the progress item of its level, it draws the item's
// state and forwards taps to the screen. The type is a VuDNodeType.
#include "engine/core/Ref.h"
#include "game/content/LevelEnums.h"
#include "game/ui/maps/MapNode.h"

namespace pw::ui {
class Image;
}
class Effects;
class LoCUI;
class VuDProgressNode;

class VuDBaseNode : public MapNode {
 public:
  VuDNodeType NodeType() const { return static_cast<VuDNodeType>(type); }
  // Stores the screen and the item's level id (0 without an item).
  virtual void Setup(LoCUI* screen, VuDProgressNode* item, bool forceLock);
  virtual void UpdateProgress(VuDProgressNode* /*item*/, bool /*forceLock*/) {}
  virtual void SetupStarsAnimation(int /*oldStars*/, int /*newStars*/) {}
  // One turn and two pulses of the replay icon while the replay mark shows.
  void RepeatAnimation() override;
  LoCUI* Screen() const;

  pw::Ref<pw::ui::Image> bg, icon;
  pw::Ref<pw::GameObject> done, repeatable;
  pw::Ref<Effects> repeatIconEffects;
};
