#pragma once
// The level-up overlay (scene 10): the old level's shield turns into the new one and, when the new
// level unlocks something, a reward panel shows. The hub loads it, calls Setup and Show; the end of
// its hide clip hands back to the hub, which claims the experience.
#include "engine/core/Ref.h"
#include "game/ui/screens/OverlayWindow.h"

namespace pw::ui {
class Image;
class Text;
}  // namespace pw::ui
class Leveling;

class LevelUp : public BadgeSwapOverlay {
 public:
  static constexpr const char* rewardTextFormat = "{0}\n{1}";
  static constexpr const char* rewardTitleTextFormat = "{0}:";

  LevelUp() : BadgeSwapOverlay("level_up") {}
  void Start() override;
  void Setup(int oldLvl, int newLvl);
  void Show() override;
  void Hide() override;
  void TriggerHide();
  void HideEventOut() override;
  void BackClicked();

  pw::Ref<pw::ui::Image> levelSprite;
  pw::Ref<pw::ui::Text> rewardTitle, rewardText;
  pw::Ref<pw::GameObject> rewardObj;
  pw::Ref<pw::ui::Image> circleGlow, circle, icon;

 protected:
  pw::ui::Image* Badge() const override { return levelSprite.Get(); }

 private:
  pw::Ref<Leveling> _leveling;
  int _from = 0, _to = 0;
};
