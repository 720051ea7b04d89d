#pragma once
// The movement stick of the controls window: finger notices go to the user's controls at a fixed
// real-time rate (30 a second, at most one a frame); without a finger it watches the keyboard and
// gamepad axes and notifies every frame from the second frame they move.
#include "engine/ui/OnScreenStick.h"

class IPlayerInputManager;

class JoystickEventHandler : public pw::ui::OnScreenStick {
 public:
  void OnEnable() override;
  void Update() override;
  void OnPointerDown(pw::ui::PointerEventData& e) override;
  void OnPointerUp(pw::ui::PointerEventData& e) override;

  void SetInputManager(IPlayerInputManager* m) { inputManager = m; }
  void ControllerUp();
  void GamePadDown() {
    if (inputEnabled) gamepadEvent = true;
  }
  void GamePadUp() {
    gamepadEvent = false;
    ControllerUp();
  }

  IPlayerInputManager* inputManager = nullptr;
  bool joystickEvent = false;
  bool gamepadEvent = false;
  bool inputEnabled = true;
  bool useFPSAgnosticInput = true;
  float updateFrequencyMs = 0.0f;  // seconds, despite the name
  int updateFrequencyFPS = 30;
  float frequencyDelta = 0.0f;

 private:
  bool _enabledOnce = false;
};
