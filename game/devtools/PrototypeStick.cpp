/*
 * Turns stick input into a ground direction relative to the camera, letting a held on-screen stick
 * take the place of the input axes.
 */
#include "game/devtools/PrototypeStick.h"

#include "engine/input/Input.h"

namespace PrototypeStick {

pw::Vector2 Read(const pw::Ref<pw::ui::OnScreenStick>& stick) {
  if (const pw::ui::OnScreenStick* s = stick.Get(); s && s->IsHeld()) return s->Value();
  return {pw::Input::GetAxis("Horizontal"), pw::Input::GetAxis("Vertical")};
}

pw::Vector3 MoveDirection(const pw::Vector3& cameraForward, float x, float y) {
  pw::Vector3 cam(cameraForward.x, 0.0f, cameraForward.z);
  cam = pw::Vec3::Normalized(cam);
  // A camera looking straight down has no ground part, so the world's forward stands in for it.
  if (cam == pw::Vector3(0.0f)) cam = pw::Vec3::Forward;
  return pw::Quat::LookRotation(cam) * pw::Vector3(x, 0.0f, y);
}

}  // namespace PrototypeStick
