#pragma once
// The trophy at the end of the VuD knock-out: black while locked or claimable (with an
// exclamation point while it can be claimed), white once claimed, under the trophy's title.
#include "engine/ui/Sprite.h"
#include "game/ui/maps/VuDBaseNode.h"

namespace pw::ui {
class RectTransform;
class Text;
}  // namespace pw::ui

class VuDTrophyNode : public VuDBaseNode {
 public:
  void Setup(LoCUI* screen, VuDProgressNode* item, bool forceLock) override;
  void UpdateProgress(VuDProgressNode* item, bool forceLock) override;
  // The title the node and the panel show: the level's stored title, else (the cup levels store
  // none) the localised title of the trophy row the level awards.
  static std::string Title(int levelId);

  pw::Ref<pw::ui::RectTransform> glowRect;
  pw::Ref<pw::GameObject> exclamationPoint;
  pw::ui::SpritePtr trophyClaimedBg, trophyUnclaimedBg;
  pw::Ref<pw::ui::Image> nodeNameParentBg;
  pw::Ref<pw::ui::Text> nodeName;
  pw::Ref<pw::GameObject> psSparkles;
};
