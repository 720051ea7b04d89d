/*
 * Resolves a footballer's scene references to transforms and supplies default facing, rotation and
 * input behaviour that a controller can override. Reads and writes of the facing go through one
 * transform pointer, cached on first use.
 */
#include "game/players/AbstractController.h"

#include "game/players/Sipka.h"

using pw::Vector3;

pw::Transform* AbstractController::CameraTransform() const {
  pw::GameObject* go = cameraTransform.Get();
  return go ? &go->transform() : nullptr;
}

pw::Transform* AbstractController::SelectorTransform() const {
  pw::GameObject* go = selectorTransform.Get();
  return go ? &go->transform() : nullptr;
}

pw::Transform& AbstractController::Transform() const {
  if (!_transform) _transform = &transform();
  return *_transform;
}

Vector3 AbstractController::LookDirection() const { return Transform().forward(); }

bool AbstractController::InputMovePlayerTo(const Vector3& dest, bool allowSprint, bool isDirection, Callback callback) {
  // The call is virtual, so a controller that overrides only MovePlayerTo also receives the user's
  // orders.
  return MovePlayerTo(dest, allowSprint, isDirection, std::move(callback));
}

void AbstractController::EnableArrow(bool e) {
  if (Sipka* s = smeroveSipky.Get()) s->gameObject()->SetActive(e);
}

void AbstractController::LookAt(const Vector3& target) {
  // With DefaultY at 0, a target of (3, 2, 4) is faced as (3, 0, 4).
  Transform().LookAt(Vector3(target.x, DefaultY(), target.z), pw::Vec3::Up);
}

void AbstractController::SetRotation(float angleY) { Transform().SetRotation(pw::Quat::Euler(0.0f, angleY, 0.0f)); }
