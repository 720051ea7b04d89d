/*
 * Binds the action buttons and the two movement axes to keys and pad inputs in one call, under the
 * names and the shared dead zone that the header declares.
 */
#include "game/core/GameControls.h"

namespace GameControls {

void Register(pw::InputBindings& bindings) {
  bindings.AddButton(Pass, {"Space", "J", "Pad a"});
  bindings.AddButton(Shoot, {"K", "Left Ctrl", "Pad x"});
  bindings.AddButton(Special, {"L", "Left Shift", "Pad b"});
  // The 1.0 scale keeps the stick's own sign, so right stays positive.
  bindings.AddAxis(Horizontal, {.positiveKeys = {"Right", "D"},
                                .negativeKeys = {"Left", "A"},
                                .axes = {{"LeftX", 1.0f}},
                                .deadZone = StickDeadZone});
  // The pad reports its stick's y growing downward.
  bindings.AddAxis(Vertical, {.positiveKeys = {"Up", "W"},
                              .negativeKeys = {"Down", "S"},
                              .axes = {{"LeftY", -1.0f}},
                              .deadZone = StickDeadZone});
}

}  // namespace GameControls
