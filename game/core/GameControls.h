#pragma once
// The game's controls as virtual buttons and axes: keyboard, pad and scripts all drive these
// names. Register once per engine at start (PrepareEngine does; tests that read the controls
// call Register on their own engine).
#include <string_view>

#include "engine/input/InputBindings.h"

namespace GameControls {

inline constexpr std::string_view Pass = "Pass";
inline constexpr std::string_view Shoot = "Shoot";
inline constexpr std::string_view Special = "Special";
inline constexpr std::string_view Horizontal = "Horizontal";  // +1 right
inline constexpr std::string_view Vertical = "Vertical";      // +1 up (forward on the stick)

inline constexpr float StickDeadZone = 0.2f;

// Pass: Space, J, pad A. Shoot: K, Left Ctrl, pad X. Special: L, Left Shift, pad B.
// Movement: arrows or WASD (keys win while held), else the left stick past the dead zone.
void Register(pw::InputBindings& bindings);

}  // namespace GameControls
