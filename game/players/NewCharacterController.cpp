/*
 * Turns keyboard and pad input into animator parameters once a frame. Update first caches the
 * state and transition hashes of layer 0, because the pivot, throw-in and roh queries compare only
 * those two values. It then derives speed, direction and angle from the stick and sets triggers
 * from the buttons. OnEnable must run before that, since the ids the queries compare with are 0
 * until it hashes the names. The ThrowinDone and RohDone messages set a playback parameter to 0,
 * and a later press sets it to 1 again.
 */
#include "game/players/NewCharacterController.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

using pw::AnimHash;
using pw::Input;
using pw::Vector3;

const char* NewCharacterController::PadButton(int number) {
  static constexpr const char* names[] = {"Pad a",    "Pad b",     "Pad x",         "Pad y",         "Pad leftshoulder",
                                          "Pad rightshoulder", "Pad back", "Pad start", "Pad leftstick", "Pad rightstick"};
  return number >= 0 && number < 10 ? names[number] : "";
}

// Positive means the stick points to the right of the facing: facing +Z with the stick at +X gives
// 90. A stick exactly behind has a zero cross product, so it becomes -180 and is then pulled in to
// -178. A centred stick gives 0.
float NewCharacterController::StickAngle(const Vector3& facing, const Vector3& stick) {
  if (pw::Vec3::SqrMagnitude(stick) <= 0.0f) return 0.0f;
  float a = pw::Vec3::Angle(facing, stick);
  if (glm::cross(stick, facing).y >= 0.0f) a = -a;
  if (a > 179.0f) a -= 2.0f;
  else if (a < -179.0f) a += 2.0f;
  return a;
}

// References set beforehand are kept; otherwise the animator comes from this object, and the stick
// is measured against this object itself.
void NewCharacterController::OnEnable() {
  if (!animator) animator = GetComponent<pw::Animator>();
  if (!tr) tr = gameObject();
  m_LocomotionId = AnimHash("locomotion");
  m_TurnLeftId = AnimHash("TurnLeft");
  m_TurnRightId = AnimHash("TurnRight");
  m_TurnLeftLocomotionId = AnimHash("TurnLeft -> locomotion");
  m_TurnRightLocomotionId = AnimHash("TurnRight -> locomotion");
  m_LocomotionTurnLeftId = AnimHash("locomotion -> TurnLeft");
  m_LocomotionTurnRightId = AnimHash("locomotion -> TurnRight");
  m_IdleTurnLeftId = AnimHash("IdleTurnLeft");
  m_IdleTurnRightId = AnimHash("IdleTurnRight");
  m_IdleTurnLeftLocomotionId = AnimHash("IdleTurnLeft -> locomotion");
  m_IdleTurnRightLocomotionId = AnimHash("IdleTurnRight -> locomotion");
  m_IdleTurnLeftIdleId = AnimHash("IdleTurnLeft -> Idle");
  m_IdleTurnRightIdleId = AnimHash("IdleTurnRight -> Idle");
  m_IdleIdleTurnLeftId = AnimHash("Idle -> IdleTurnLeft");
  m_IdleIdleTurnRightId = AnimHash("Idle -> IdleTurnRight");
  m_LocomotionStoppingId = AnimHash("locomotion -> Stopping");
  m_OutVhodId = AnimHash("out_vhod");
  m_RohLeftId = AnimHash("roh_L");
  m_RohRightId = AnimHash("roh_R");
}

bool NewCharacterController::IsInIdleTransition() const {
  for (int32_t h : {m_IdleTurnLeftLocomotionId, m_IdleTurnRightLocomotionId, m_IdleTurnLeftIdleId, m_IdleTurnRightIdleId,
                    m_IdleIdleTurnLeftId, m_IdleIdleTurnRightId})
    if (_transition == h) return true;
  return false;
}

bool NewCharacterController::IsInLocomotionTransition() const {
  for (int32_t h : {m_TurnLeftLocomotionId, m_TurnRightLocomotionId, m_LocomotionTurnLeftId, m_LocomotionTurnRightId})
    if (_transition == h) return true;
  return false;
}

void NewCharacterController::ThrowinDone() {
  if (pw::Animator* a = animator.Get()) a->SetFloat("throwspeed", 0.0f);
}
void NewCharacterController::RohDone() {
  if (pw::Animator* a = animator.Get()) a->SetFloat("rohspeed", 0.0f);
}

bool NewCharacterController::ReceiveMessage(std::string_view name, const pw::MessageArg&) {
  if (name == "ThrowinDone") ThrowinDone();
  else if (name == "RohDone") RohDone();
  else return false;
  return true;
}

void NewCharacterController::Update() {
  pw::Animator* a = animator.Get();
  if (!a) return;
  _state = a->GetCurrentAnimatorStateInfo(0).shortNameHash;
  // Outside a transition this is 0, so the last transition's hash does not linger and hold a query
  // true.
  _transition = a->IsInTransition(0) ? a->GetAnimatorTransitionInfo(0).nameHash : 0;
  _dirX = Input::GetAxis("Horizontal");
  _dirY = Input::GetAxis("Vertical");
  _direction = 0.0f;
  _angle = 0.0f;
  const bool pivoting = IsInPivot();

  const Vector3 v(_dirX, 0.0f, _dirY);
  const Vector3 facing = tr ? tr->transform().forward() : transform().forward();
  // The squared length softens small deflections: half stick asks for 0.25, while a diagonal of
  // two full axes gives 2 and is capped at 1.
  const float requested = std::min(1.0f, pw::Vec3::SqrMagnitude(v));
  const float angle = StickAngle(Vector3(facing.x, 0.0f, facing.z), v);
  // During a pivot the angle is neither stored nor written below, so the animator keeps the one
  // the turn began with. Direction still follows the stick: 90 degrees gives 0.5 * 1.5 = 0.75.
  if (!pivoting) _angle = angle;
  _direction = angle / 180.0f * directionSpeed;

  const bool boost = Input::GetKey("Left Shift") || Input::GetButton(PadButton(5));
  _speed = pw::Mathf::SmoothDamp(_speed, requested * (boost ? 2.0f : 1.0f), _tempVelocity, 0.25f, pw::Time::deltaTime());

  if (Input::GetKeyDown("T")) a->SetTrigger("throwin");
  if (Input::GetKeyDown("J")) a->SetTrigger("rohl");
  if (Input::GetKeyDown("K")) a->SetTrigger("rohr");
  if (Input::GetKeyDown("Space") || Input::GetButtonDown(PadButton(0))) {
    // Inside a throw-in or roh state the button releases the held animation; elsewhere it passes.
    if (IsInThrowin()) a->SetFloat("throwspeed", 1.0f);
    else if (IsInRoh()) a->SetFloat("rohspeed", 1.0f);
    else a->SetTrigger("pass");
  }
  if (Input::GetKeyDown("P") || Input::GetButtonDown(PadButton(1))) {
    a->SetInteger("kicknum", pw::Random::IntInclusive(0, 1));
    a->SetTrigger("kick");
  }
  if (Input::GetKeyDown("L") || Input::GetButtonDown(PadButton(3))) {
    a->SetInteger("tricknum", pw::Random::IntInclusive(0, 5));
    a->SetTrigger("trick");
  }
  if ((Input::GetKeyDown("Left Ctrl") || Input::GetButtonDown(PadButton(4))) && !pivoting) a->SetTrigger("stop");

  // Set after the smoothing, so next frame's damping also continues from 1 while the stop blends
  // in.
  if (IsGoingToStop()) _speed = 1.0f;
  a->SetFloat("speed", _speed);
  a->SetFloat(AnimHash("direction"), _direction, directionDampTime, pw::Time::deltaTime());
  if (_speed > 0.1f) {
    if (!pivoting) a->SetFloat("angle", _angle);
  } else {
    // Replaces the damped value written just above, so direction drops to zero at once.
    a->SetFloat("direction", 0.0f);
    if (!pivoting) a->SetFloat("angle", 0.0f);
  }
  if (Input::GetKeyDown("M") || Input::GetButtonDown(PadButton(9))) a->SetTrigger("stagger");
  if (Input::GetButtonDown(PadButton(8))) a->SetTrigger("forcestop");
}
