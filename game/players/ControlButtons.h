#pragma once
// Keeps the captions of the Pass, Shoot and Special buttons in step with possession.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

class BallOwner;
class ControlButton;

class ControlButtons : public pw::Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { _subscription.Reset(); }
  // Possession is read from the ball; the argument is not used.
  void OnBallOwnerChanged(BallOwner* owner);

  pw::Ref<ControlButton> passButton, shootButton, specialButton;
  pw::Ref<ControlButton> jumpLeftButton, jumpRightButton;  // left alone here

 private:
  pw::Subscription _subscription;
  bool _registered = false;
};
