/*
 * Turns the stick into animator values each frame and adds a turn at the fixed step. Update
 * measures the stick against the character's forward and the camera's ground direction and stores
 * the results, from which FixedUpdate reads direction and joystickX. The animator state callbacks
 * keep the pivot and locomotion flags that gate both.
 */
#include "game/devtools/TestController.h"

#include <cmath>

#include "engine/anim/AnimHash.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/devtools/PrototypeStick.h"

namespace {
const int32_t kLocomotion = pw::AnimHash("Locomotion");
const int32_t kPivots[] = {pw::AnimHash("LocomotionPivotL"), pw::AnimHash("LocomotionPivotR"), pw::AnimHash("IdlePivotL"),
                           pw::AnimHash("IdlePivotR")};
bool IsPivot(int32_t h) {
  for (int32_t p : kPivots)
    if (p == h) return true;
  return false;
}
}  // namespace

TestController::Stick TestController::StickToWorldspace(const pw::Vector3& rootForward, const pw::Vector3& cameraForward,
                                                        float x, float y, float directionSpeed) {
  Stick s;
  // This is the squared length, so half deflection gives 0.25 and LocomotionThreshold is passed at
  // a deflection of about 0.45.
  s.speed = x * x + y * y;
  s.move = PrototypeStick::MoveDirection(cameraForward, x, y);
  const pw::Vector3 axisSign = glm::cross(s.move, rootForward);
  // The cross product tells the side: facing (0, 0, 1) with a move of (1, 0, 0), its y is -1 and
  // the angle is +90, so right is positive. With a directionSpeed of 1.5 the direction is then
  // 0.75.
  s.angle = pw::Vec3::Angle(rootForward, s.move) * (axisSign.y >= 0.0f ? -1.0f : 1.0f);
  s.direction = s.angle / 180.0f * directionSpeed;
  return s;
}

void TestController::Awake() {
  _a = pw::Ref<pw::Animator>(GetComponent<pw::Animator>());
  _c = pw::Ref<pw::Camera>(pw::Camera::main());
}

void TestController::Update() {
  const pw::Vector2 in = stickOverride ? *stickOverride : PrototypeStick::Read(stick);
  joystickX = in.x;
  joystickY = in.y;
  charAngle = 0.0f;
  direction = 0.0f;
  const pw::Camera* cam = _c.Get() ? _c.Get() : pw::Camera::main();
  const Stick s = StickToWorldspace(transform().forward(), cam ? cam->transform().forward() : pw::Vec3::Forward, joystickX,
                                    joystickY, directionSpeed);
  speed = s.speed;
  if (!IsInPivot()) charAngle = s.angle;
  direction = s.direction;
  pw::Animator* a = _a.Get();
  if (!a) return;
  const float dt = pw::Time::deltaTime();
  a->SetFloat(pw::AnimHash("Speed"), speed, speedDampTime, dt);
  a->SetFloat(pw::AnimHash("Direction"), direction, directionDampTime, dt);
  // The angle is not refreshed during a pivot, so the turning character does not replace the value
  // that the pivot began with.
  if (speed > LocomotionThreshold && !IsInPivot()) a->SetFloat("Angle", charAngle);
  if (speed < LocomotionThreshold && std::fabs(joystickX) < 0.05f) {
    a->SetFloat("Direction", 0.0f);
    a->SetFloat("Angle", 0.0f);
  }
}

void TestController::FixedUpdate() {
  if (!IsInLocomotion() || IsInPivot()) return;
  // Adds a turn only when stick and stored direction agree on the side. At full deflection, 120
  // degrees per second over a step of 0.02 s gives 2.4 degrees.
  if ((direction >= 0.0f && joystickX >= 0.0f) || (direction < 0.0f && joystickX < 0.0f)) {
    const float sign = joystickX > 0.0f ? 1.0f : (joystickX < 0.0f ? -1.0f : 0.0f);
    const float degrees = rotationDegreePerSecond * sign * std::fabs(joystickX) * pw::Time::fixedDeltaTime();
    transform().SetRotation(transform().rotation() * pw::Quat::AngleAxis(degrees, pw::Vec3::Up));
  }
}

void TestController::AnimatorStateEntered(int32_t hash, AnimatorDispatcher* d) {
  if (hash == kLocomotion) _inLocomotion = true;
  if (IsPivot(hash)) _inPivot = true;
  if (d && d->keepRootMotion)
    if (pw::Animator* a = _a.Get()) a->applyRootMotion = true;
}

void TestController::AnimatorStateExited(int32_t hash, AnimatorDispatcher* d) {
  if (hash == kLocomotion) _inLocomotion = false;
  if (IsPivot(hash)) _inPivot = false;
  if (d && d->keepRootMotion)
    if (pw::Animator* a = _a.Get()) a->applyRootMotion = false;
}
