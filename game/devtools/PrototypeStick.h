#pragma once
// The stick the prototype scenes read: the on-screen stick while it is held, else the keyboard and
// pad axes "Horizontal" and "Vertical".
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/OnScreenStick.h"

namespace PrototypeStick {
pw::Vector2 Read(const pw::Ref<pw::ui::OnScreenStick>& stick);
// The stick direction (x, 0, y) turned from the world's forward to the camera's ground direction.
pw::Vector3 MoveDirection(const pw::Vector3& cameraForward, float x, float y);
}  // namespace PrototypeStick
