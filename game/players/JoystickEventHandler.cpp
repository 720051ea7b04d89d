/*
 * Turns finger and axis input into calls on the input manager. A finger goes first: while
 * joystickEvent is set, Update serves the stick and returns before it reads the axes. Both kinds
 * of input end in ControllerUp, which passes the release on only when there is a current
 * controller.
 */
#include "game/players/JoystickEventHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/core/GameControls.h"
#include "game/players/IPlayerInputManager.h"

void JoystickEventHandler::OnEnable() {
  if (_enabledOnce) return;
  _enabledOnce = true;
  if (!inputManager) inputManager = GetComponentInParent<IPlayerInputManager>();
  updateFrequencyMs = 0.0f;
  // Starting with a full interval makes the first frame of a touch notify at once.
  if (updateFrequencyFPS > 0) frequencyDelta = updateFrequencyMs = 1.0f / static_cast<float>(updateFrequencyFPS);
}

void JoystickEventHandler::OnPointerDown(pw::ui::PointerEventData& e) {
  if (!inputEnabled) return;
  OnScreenStick::OnPointerDown(e);
  joystickEvent = true;
}

void JoystickEventHandler::OnPointerUp(pw::ui::PointerEventData& e) {
  OnScreenStick::OnPointerUp(e);
  joystickEvent = false;
  ControllerUp();
}

void JoystickEventHandler::ControllerUp() {
  if (inputManager && inputManager->CurrentController()) inputManager->ControllerUp();
}

void JoystickEventHandler::Update() {
  if (!inputEnabled) return;
  if (joystickEvent) {
    if (useFPSAgnosticInput && updateFrequencyMs > 0.0f) {
      frequencyDelta += pw::Time::unscaledDeltaTime();
      if (frequencyDelta >= updateFrequencyMs) {
        if (inputManager) inputManager->JoyStickEvent();
        // The remainder is carried over: with an interval of 0.033 s, a total of 0.040 s leaves
        // 0.007 s towards the next notice.
        frequencyDelta -= updateFrequencyMs;
      }
    } else if (inputManager) {
      inputManager->JoyStickEvent();
    }
    return;
  }
  float h = pw::Input::GetAxis(GameControls::Horizontal), v = pw::Input::GetAxis(GameControls::Vertical);
  if (!gamepadEvent) {
    if (h != 0.0f || v != 0.0f) gamepadEvent = true;
  } else if (h == 0.0f && v == 0.0f) {
    gamepadEvent = false;
    ControllerUp();
  } else if (inputManager) {
    inputManager->GamepadEvent();
  }
}
