#pragma once
// The division-up overlay (scene 13) at the end of a daily-challenge cycle: after a promotion the
// old division's emblem and name turn into the new ones; otherwise a new-cycle panel shows. Both
// say whether the next cycle pays double. The end of either hide clip hands the double-rewards
// flag back to the hub.
#include <vector>

#include "engine/core/Ref.h"
#include "game/ui/screens/OverlayWindow.h"

namespace pw::ui {
class Image;
class Text;
}  // namespace pw::ui

class DivisionUp : public BadgeSwapOverlay {
 public:
  DivisionUp() : BadgeSwapOverlay("division_up") {}
  void Start() override;
  void Setup(bool divisionUp, int oldDiv, int newDiv, bool doubleRewards);
  void Show() override;
  void Hide() override;
  // The continue button and the back key; only the first after a Show counts.
  void TriggerHide();
  void HideEventOut() override;
  void BackClicked();
  // The achievement a promotion to `division` counts, 0 for none.
  static int DivisionAchievement(int division);
  static std::string DivisionName(int division);

  bool IsDivisionUp() const { return isDivisionUp; }
  bool DoubleRewards() const { return _doubleRewards; }

  pw::Ref<pw::GameObject> newCycleObj, divisionLogoObj, divisionTextsObj;
  pw::Ref<pw::ui::Image> divisionSprite;
  std::vector<pw::ui::SpritePtr> divisionSprites;
  pw::Ref<pw::ui::Text> divisionNameOld, divisionNameNew, doubleRewardsText;

 protected:
  pw::ui::Image* Badge() const override { return divisionSprite.Get(); }

 private:
  pw::ui::SpritePtr Emblem(int division) const;
  bool isDivisionUp = true;
  bool _hiding = false;
  int _newDivision = 0;
  bool _doubleRewards = false;
};
