/*
 * Turns each object along the line from the camera to itself. One component keeps the camera it
 * found in Start, the other asks the match for it on every update, and both stay idle when nothing
 * draws.
 */
#include "game/match/Billboards.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/match/MatchContracts.h"

namespace {
void Face(pw::Transform& self, const pw::Transform& cam) {
  const pw::Vector3 d = self.position() - cam.position();
  // With the camera practically on the object there is no direction to look along, so the rotation
  // stays.
  if (pw::Vec3::Magnitude(d) > 1e-5f) self.SetRotation(pw::Quat::LookRotation(d));
}

bool SomethingDraws() { return pw::Engine::HasCurrent() && !pw::Engine::Current().headless(); }

pw::Camera* MatchCamera() {
  IMatchController* game = IMatchController::Current();
  return game ? game->Camera() : nullptr;
}
}  // namespace

void LookAtCamera::Start() {
  _drawn = SomethingDraws();
  pw::Camera* c = MatchCamera();
  // The main camera stands in only when there is no match.
  if (!IMatchController::Current()) c = pw::Camera::main();
  if (c) _camera = pw::Ref<pw::GameObject>(c->gameObject());
}

void LookAtCamera::Update() {
  if (!_drawn) return;
  if (pw::GameObject* cam = _camera.Get()) Face(transform(), cam->transform());
}

void RotateTowardsCamera::Awake() { _drawn = SomethingDraws(); }

void RotateTowardsCamera::Update() {
  if (!_drawn) return;
  if (pw::Camera* c = MatchCamera()) Face(transform(), c->transform());
}
