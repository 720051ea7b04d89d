#pragma once
// The loading animation shown while a scene is left or the menu loads: the splash's bar, the
// ring spinner of the loading-background scene. Neither operation fails.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class LoadingAnimBase : public pw::Component {
 public:
  // The layer that carries the animation's widgets; may be missing.
  pw::Ref<pw::GameObject> canvas;

  virtual void Show() {
    if (canvas) canvas->SetActive(true);
  }
  virtual void Hide() {
    if (canvas) canvas->SetActive(false);
  }
  // Redraws with the current angles, without advancing them.
  virtual void UpdateRotation() {}
  // A spinner without a layer counts as shown.
  virtual bool IsShown() const { return !canvas || canvas->activeSelf(); }
  // Puts the animation back to its start and redraws.
  virtual void ResetLoading() = 0;
  // Advances the animation by dt seconds (callers pass unscaled time) and redraws.
  virtual void UpdateLoading(float dt) = 0;
};
