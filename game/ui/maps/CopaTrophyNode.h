#pragma once
// The trophy at the end of the Zeri competition row: black while locked or claimable (with an
// exclamation point while it can be claimed), white with a turning glow once claimed, under
// the trophy's title.
#include <string>

#include "engine/ui/Sprite.h"
#include "game/ui/maps/CopaBaseNode.h"

namespace pw::ui {
class RectTransform;
class Text;
}  // namespace pw::ui

class CopaTrophyNode : public CopaBaseNode {
 public:
  static constexpr float GlowTurn = 10.0f;  // degrees per second

  void Setup(CopaUI* screen, CopaProgressNode* item, bool forceLock) override;
  void UpdateProgress(CopaProgressNode* item, bool forceLock) override;
  void Update() override;
  bool Glowing() const { return doGlow; }
  // The level's stored title, else (the cup levels store none) the localised title of the
  // trophy row the level awards.
  static std::string Title(int levelId);

  pw::Ref<pw::ui::Image> glow;
  pw::Ref<pw::ui::RectTransform> glowRect;
  pw::Ref<pw::GameObject> exclamationPoint;
  pw::ui::SpritePtr trophyClaimedBg, trophyUnclaimedBg;
  pw::Ref<pw::ui::Image> nodeNameParentBg;
  pw::Ref<pw::ui::Text> nodeName;
  pw::Ref<pw::GameObject> psSparkles;
  bool doGlow = false;
};
