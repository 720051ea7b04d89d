#pragma once
// What the joystick handler drives: the user's controls.
class AbstractController;

class IPlayerInputManager {
 public:
  virtual ~IPlayerInputManager() = default;
  // Read the on-screen stick and act on it.
  virtual void JoyStickEvent() = 0;
  // Read the platform's "Horizontal" and "Vertical" axes and act on them.
  virtual void GamepadEvent() = 0;
  virtual AbstractController* CurrentController() const = 0;
  // The stick was let go.
  virtual void ControllerUp() = 0;
};
