/*
 * Turns the stick's reading into two animator parameters each frame: a damped speed, and the
 * signed angle between the player's facing and the camera-based move direction.
 */
#include "game/devtools/NewInputManager.h"

#include "engine/anim/AnimHash.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/devtools/PrototypeStick.h"

float NewInputManager::Direction(const pw::Vector3& forward, const pw::Vector3& move) {
  const float d = pw::Vec3::Angle(forward, move) / 180.0f;
  // Facing +z and moving +x gives a cross product y of -1, hence +0.5; moving -x gives -0.5.
  return glm::cross(move, forward).y >= 0.0f ? -d : d;
}

void NewInputManager::Update() {
  pw::Animator* a = playerAnimator.Get();
  pw::GameObject* player = playerTransform.Get();
  // Acceleration is a divisor below; this form of the test turns away NaN as well as zero and
  // negatives.
  if (!(acceleration > 0.0f) || !a || !player) return;
  const pw::Vector2 in = PrototypeStick::Read(stick);
  // The squared length, so a half-pushed stick gives 0.25. The default acceleration of 20 damps it
  // over 0.05 s.
  const float speed = in.x * in.x + in.y * in.y;
  a->SetFloat(pw::AnimHash("speed"), speed, 1.0f / acceleration, pw::Time::deltaTime());
  const pw::Camera* cam = movementCamera.Get();
  const pw::Vector3 move = PrototypeStick::MoveDirection(cam ? cam->transform().forward() : pw::Vec3::Forward, in.x, in.y);
  a->SetFloat("direction", Direction(player->transform().forward(), move));
}
