#pragma once
// The star meter closing the Zeri qualifying path: a slider of the stars won (0 to 24) with
// marks at 8, 16 and 24, the star count, and one of three displays (the qualified logo; "not
// finished" with enough stars; "not qualified" with the requirement). After a practice it
// counts up from the old total and, on reaching 16, unlocks the logo or swaps to "not
// finished"; the screen's routines wait while it runs. It never selects itself: a tap plays a
// hint ("tapPhase" with enough stars, "tapStars" below).
#include "engine/core/Event.h"
#include "game/ui/maps/CopaBaseNode.h"
#include "game/ui/maps/MapMeter.h"

namespace pw {
class Animator;
}
namespace pw::ui {
class Slider;
class Text;
}  // namespace pw::ui
class CopaSliderMark;

class CopaFinalNode2 : public CopaBaseNode, public MapMeter {
 public:
  static constexpr float HoldUntil = 1.5f;  // the count ends at timer 1.5 (it reaches the total at 1)

  // The third argument asks for the count-up (the level just played is a practice before it).
  void Setup(CopaUI* screen, CopaProgressNode* item, bool animateSlider) override;
  void SliderAnimation() override;
  bool MeterBusy() const override { return starsAnimating || blockUpdate; }
  void UpdateQualifyText();
  void SetValue(int numStars);
  void UpdateVisual(int stars);
  void OnPointerClick(pw::ui::PointerEventData& e) override;
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;

  // Read by tests and the screen.
  bool CanQualifyLook() const { return _canQualify; }
  bool EnoughStarsLook() const { return _enoughStars; }
  int OldStars() const { return _oldStars; }
  int AcquiredStars() const { return _aquiredStars; }
  float Mult() const { return mult; }
  bool CountUpPending() const { return _animateSlider; }
  bool Counting() const { return _animatingStars; }
  pw::Animator* HintAnimator() const;

  pw::Ref<pw::ui::Text> qualifyInfoPrefix, qualifyInfoAffix;
  pw::Ref<pw::ui::Slider> slider;
  pw::Ref<pw::ui::Text> stitokNum;
  pw::Ref<CopaSliderMark> mark8, mark16, mark24;

 private:
  void ApplyDisplays();
  void Marks(int stars, bool force);

  bool _animateSlider = false;
  int _aquiredStars = 0, _oldStars = 0;
  bool _canQualify = false, _enoughStars = false;
  float timer = 0, mult = 1, tmp = 0;
  bool _animatingStars = false;
  pw::Subscription _language;
};
