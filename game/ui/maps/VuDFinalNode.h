#pragma once
// The qualification meter closing the VuD path: a radial fill of the stars won (out of a fixed
// scale of 18) against the 14 needed, in one of three looks (the emblem once the user can
// qualify, "not finished" with enough stars, "not qualified" with the lock and the star
// requirement). After a result it counts up from the old total and, on reaching 14, plays the
// transition to the next look; the screen's routines wait while it runs.
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "game/ui/maps/MapNode.h"
#include "game/ui/maps/VuDBaseNode.h"

namespace pw::ui {
class Image;
class RectTransform;
class Text;
}  // namespace pw::ui

class VuDFinalNode : public VuDBaseNode, public MapMeter {
 public:
  static constexpr float StarScale = 18.0f;  // the fill is stars / 18 whatever the maximum

  // The third argument asks for the count-up (the animated node of a return is a practice).
  void Setup(LoCUI* screen, VuDProgressNode* item, bool animateSlider) override;
  void SliderAnimation() override;
  bool MeterBusy() const override { return starsAnimating || blockUpdate; }
  void UpdateQualifyText();
  void SetStars(float value);
  void UpdateVisual(int stars);
  void SetAnimation();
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

  pw::Ref<pw::ui::Text> qualifyInfoPrefix, qualifyInfoAffix;
  pw::Ref<pw::ui::Text> stitokNum;
  pw::Ref<pw::GameObject> locked;
  // The tap's wave: a template built under psWaveParent.
  std::function<pw::GameObject*(pw::GameObject*)> psWave;
  pw::Ref<pw::GameObject> psWaveParent;
  pw::Ref<pw::ui::Image> radialImg;
  pw::Ref<pw::ui::RectTransform> indicatorTr, stitokNumTr;

  bool test = false;
  float testValueFrom = 0, testValueTo = 0, testTimer = 0, testTimerMult = 1;

 private:
  void ApplyLooks();

  bool _animateSlider = false;
  int _aquiredStars = 0, _oldStars = 0;
  bool _canQualify = false, _enoughStars = false;
  float timer = 0, mult = 1, tmp = 0;
  bool _animatingStars = false, _animating = false;
  pw::Subscription _language;
};
