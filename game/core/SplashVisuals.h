#pragma once
// What the splash scene draws: its backdrop and the loading bar as screen quads over the frame,
// and the pulse of the "tap to start" line.
#include "engine/ui/Text.h"
#include "game/core/LoadingAnimBase.h"

// Pitch-green stripes with a centre line and circle marks.
class SplashBackdrop : public pw::Component {
 public:
  void LateUpdate() override;
};

// Pulses the "tap to start" line while its object is active.
class SplashTapPrompt : public pw::Component {
 public:
  void LateUpdate() override;
  pw::Ref<pw::ui::Text> label;
};

// The bar that fills while the menu loads. It has no real progress to show, so it fills
// towards full with time, quickly at first.
class SplashLoadingBar : public LoadingAnimBase {
 public:
  void ResetLoading() override { elapsed_ = 0.0f; }
  void UpdateLoading(float dt) override { elapsed_ += dt; }
  float fill() const;
  float elapsed() const { return elapsed_; }
  void LateUpdate() override;

 private:
  float elapsed_ = 0.0f;
};
