/*
 * Moves a first-generation footballer step by step towards _moveTarget. MoveTo and MoveByDirection
 * set up the target, top speed, turn rate and optional callback; Update then picks a heading,
 * builds speed, turns him, feeds the animation axes, limits the position and tests for arrival.
 * Init has to run first, because it finds the SoccerPlayer and PlayerController whose state
 * selects the branches. Distances are compared squared and on the ground plane, with height pinned
 * to defaultY. Penalty mode is decided when a move starts and confines the motion to the z axis.
 */
#include "game/players/PlayerMovement.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/match/Ball.h"
#include "game/match/MatchContracts.h"
#include "game/match/Stadium.h"
#include "game/players/PlayerController.h"
#include "game/players/SoccerPlayer.h"

using pw::Vector3;

namespace {
Vector3 Flat(const Vector3& v) { return Vector3(v.x, 0.0f, v.z); }
// Gives the zero vector for lengths up to 1e-5 instead of normalising them, so callers can read
// zero as "no direction".
Vector3 FlatUnit(const Vector3& v) {
  const Vector3 f = Flat(v);
  return pw::Vec3::SqrMagnitude(f) > 1e-10f ? pw::Vec3::Normalized(f) : Vector3(0.0f);
}
// A running match decides alone; the practice mode is looked at only without one.
bool PenaltyState(IMatchController* g, IPracticeController* p) {
  if (g) return g->State() == GameState::PenaltyAttacking || g->State() == GameState::PenaltyDefending;
  return p && (p->Mode() == PratciseGameMode::PenaltyAttacking || p->Mode() == PratciseGameMode::PenaltyDefending);
}
}  // namespace

// For a second-generation footballer this returns before _controller is set, and _isNextGen then
// makes MoveByDirection and Update do nothing. _controller is also null when the parent is some
// other kind of IMovementParent, hence the null tests throughout.
void PlayerMovement::Init(IMovementParent* parent) {
  _parent = parent;
  _realParent = GetComponent<SoccerPlayer>();
  if (_realParent && _realParent->Generation() == PlayerGeneration::Second) {
    _isNextGen = true;
    return;
  }
  _speed = 0.0f;
  _speedCurveValue = 0.0f;
  _controller = dynamic_cast<PlayerController*>(parent);
}

// A goalkeeper outside GkMode moves like a field player, though penalty mode and the bounds in
// Update go by his type alone.
bool PlayerMovement::Keeper() const {
  return _controller && _controller->Type() == FieldObjectType::Goalkeeper && _controller->InGkMode();
}

float PlayerMovement::Curve(float progress) const {
  return speedCurve.empty() ? progress : speedCurve.Evaluate(progress);
}

// Starts again from movementSpeed, so repeated calls do not compound. That also drops a sprint
// factor, which MoveByDirection multiplies back in.
void PlayerMovement::SetupMaxSpeed(float mod) {
  _maxSpeed = movementSpeed * mod;
  if (IMatchController* g = IMatchController::Current()) _maxSpeed *= g->BaseSpeed();
  if (_parent) _maxSpeed *= _parent->SpeedMod();
}

void PlayerMovement::PresetMovement(float percSpeed, float maxSpeedMod, bool isMoving) {
  _speedCurveValue = percSpeed;
  SetupMaxSpeed(maxSpeedMod);
  _speed = Curve(percSpeed) * _maxSpeed;
  _isMoving = isMoving;
}

// Scales only when the state changes, so a repeated call cannot multiply the speed twice.
// Sprinting trades agility for pace: with a factor of 1.3, a top speed of 6 becomes 7.8 and a turn
// rate of 7 falls to about 5.4.
void PlayerMovement::Sprint(bool on, bool notifyController) {
  if (on && !_isSprinting) {
    _isSprinting = true;
    _maxSpeed *= sprintSpeedMod;
    if (sprintSpeedMod > 0.0f) _turnSpeedLocal /= sprintSpeedMod;
    if (_controller) _controller->Sprint(true);
  } else if (!on && _isSprinting) {
    _isSprinting = false;
    if (sprintSpeedMod > 0.0f) {
      _maxSpeed /= sprintSpeedMod;
      _turnSpeedLocal *= sprintSpeedMod;
    }
    if (_controller) _controller->Sprint(false);
  }
  if (notifyController && _controller) _controller->UpdateSprint(on);
}

// A pending callback is discarded without being called.
void PlayerMovement::Stop() {
  _isMoving = false;
  _wasMoving = false;
  _speedCurveValue = 0.0f;
  _moveFocus = nullptr;
  _hasMovementCallback = false;
  _movementCallback = nullptr;
  if (_controller) _controller->StopCharacter(false, false);
}

// Unlike Stop, this keeps the target, callback and curve progress, so the move can go on from
// where it was.
void PlayerMovement::Pause() {
  _wasMoving = _isMoving;
  _isMoving = false;
}

void PlayerMovement::LookAt(const Vector3& point) {
  const Vector3 d = Flat(point - Transform().position());
  // A point practically at his feet gives no direction, so he keeps his facing.
  if (pw::Vec3::SqrMagnitude(d) > 1e-8f) Transform().SetRotation(pw::Quat::LookRotation(pw::Vec3::Normalized(d)));
}

bool PlayerMovement::IsWithinPenalty(const Vector3& position) const {
  // Without a pitch there is no area to leave.
  Stadium* s = Stadium::Instance();
  TeamBase* t = _realParent ? _realParent->ParentTeam() : nullptr;
  return !s || !t || s->IsWithinPenalty(position, t->FieldSide());
}

void PlayerMovement::MoveTo(const Vector3& target, bool allowSprint, pw::Transform* moveFocus,
                            std::function<void()> callback) {
  // The target must be stored before the call below, which measures the starting distance from it
  // and, being told a target exists, leaves it alone.
  _moveTarget = Vector3(target.x, defaultY, target.z);
  MoveByDirection(FlatUnit(_moveTarget - Transform().position()), true, allowSprint, moveFocus, std::move(callback));
}

void PlayerMovement::MoveByDirection(const Vector3& direction, bool hasTargetAlready, bool allowSprint,
                                     pw::Transform* moveFocus, std::function<void()> callback) {
  // On this early return the callback is dropped and a move already under way is left as it was.
  if (_isNextGen || movementSpeed == 0.0f) return;
  _hasMovementCallback = static_cast<bool>(callback);
  _movementCallback = std::move(callback);
  _moveFocus = moveFocus ? moveFocus->gameObject() : nullptr;
  _allowSprint = allowSprint;
  _isPenaltyMode = false;
  if (_controller && _controller->Type() == FieldObjectType::Goalkeeper)
    _isPenaltyMode = PenaltyState(IMatchController::Current(), IPracticeController::Current());
  const Vector3 pos = Transform().position();
  if (!hasTargetAlready) {
    // A bare direction is taken reversed: from x = 10, a direction of (1, 0, 0) sends him towards
    // x = -40. In penalty mode the reach is 4 units instead of 50, and z stays within 13 either
    // side of zero. A direction that comes with a target is used as given.
    _targetDirection = -direction;
    if (_isPenaltyMode) {
      Vector3 t = pos - direction * 4.0f;
      _moveTarget = Vector3(t.x, defaultY, std::clamp(t.z, -13.0f, 13.0f));
    } else {
      const Vector3 t = pos - direction * 50.0f;
      _moveTarget = Vector3(t.x, defaultY, t.z);
    }
  } else {
    _targetDirection = direction;
  }
  SetupMaxSpeed(1.0f);
  _turnSpeedLocal = turnSpeed;
  if (allowSprint && _isSprinting && sprintSpeedMod > 0.0f) {
    _maxSpeed *= sprintSpeedMod;
    _turnSpeedLocal /= sprintSpeedMod;
  }
  // Resets the overshoot test in Update, which would otherwise compare the first step with the
  // previous move's distance.
  _lastDistance = pw::Vec3::SqrMagnitude(Flat(_moveTarget - pos));
  // Only a start from rest begins at zero speed. Redirecting someone already moving keeps his
  // curve progress, so steering does not make him stutter.
  if (!_isMoving) {
    _speed = 0.0f;
    _speedCurveValue = 0.0f;
    // The top speed was set up afresh above, so only the flag and the controller follow.
    _isSprinting = false;
    if (_controller) {
      _controller->Sprint(false);
      _controller->UpdateSprint(false);
    }
  }
  _isMoving = true;
}

void PlayerMovement::Update() {
  if (_isNextGen || !_isMoving || !(_maxSpeed > 0.0f)) return;
  const float dt = pw::Time::deltaTime();
  pw::Transform& tr = Transform();
  const Vector3 pos = tr.position();
  const Vector3 fwd = FlatUnit(tr.forward());
  pw::Transform* focus = _moveFocus ? &_moveFocus->transform() : nullptr;
  // Focusing on an opponent or the ball overrides the move focus, since he then heads for that
  // target rather than side-stepping.
  const bool facing = focus && !(_realParent && _realParent->IsFocusing());
  const bool locked = _controller && _controller->LockedMovement();
  const bool keeper = Keeper();
  const bool holdsBall = _realParent && _realParent->HasBall();

  // 2. The direction.
  Vector3 u;
  float topSpeed = _maxSpeed;
  Ball* ball = Ball::Instance();
  // The move target follows the ball while he is locked on it, so the arrival test below measures
  // to the ball as well.
  if (_controller && _controller->IsLockedOnBall() && ball) {
    Vector3 t = ball->CanBeFocused() ? ball->Position() : ball->Target();
    _moveTarget = Vector3(t.x, pos.y, t.z);
    u = FlatUnit(_moveTarget - pos);
  } else if (_realParent && _realParent->IsFocusing() && _realParent->FocusTarget()) {
    FieldObject* target = _realParent->FocusTarget();
    u = FlatUnit(target->Position() - pos);
    const float d2 = pw::Vec3::SqrMagnitude(Flat(target->Position() - pos));
    auto* other = dynamic_cast<BallOwner*>(target);
    if (focusSlowdownRange > 0.0f && other && other->Controller() &&
        other->Controller()->Type() == FieldObjectType::FieldPlayer && d2 < focusSlowdownRange * focusSlowdownRange)
      topSpeed = pw::Mathf::Lerp(other->Controller()->Speed(), topSpeed, d2 / (focusSlowdownRange * focusSlowdownRange));
  } else {
    u = FlatUnit(_moveTarget - pos);
  }

  // 3. Speed build-up.
  _speed = topSpeed;
  float f = 1.0f;
  if (!locked && acceleration > 0.0f) {
    // Penalty mode moves along z only, so progress builds there only while the heading has a z
    // part. With an acceleration of 2, full progress takes half a second.
    if (!_isPenaltyMode || std::fabs(u.z) > 1e-4f) _speedCurveValue = std::min(1.0f, _speedCurveValue + dt * acceleration);
    if (!facing && !keeper && !_isPenaltyMode) {
      f = Curve(_speedCurveValue);
      _speed = f * _maxSpeed;
    }
  }

  // 4. Gradual turning.
  float c = 1.0f;
  if (!facing && !keeper && !_isPenaltyMode && _turnSpeedLocal > 0.0f && speedTurnRatio >= 1.0f &&
      pw::Vec3::SqrMagnitude(u) > 0.0f) {
    float r = _turnSpeedLocal * (holdsBall ? turnSpeedWBallMult : 1.0f);
    // He turns fastest when slow. With the defaults and the ball at his feet, the rate is 7 * 0.5
    // = 3.5 at full speed and four times that, 14, at a standstill.
    r = pw::Mathf::Lerp(r * speedTurnRatio, r, f);
    u = FlatUnit(pw::Vec3::Slerp(fwd, u, dt * r));
    c = pw::Mathf::Clamp01(glm::dot(fwd, u));
  }
  // Measured from the position before this step.
  const float d2 = pw::Vec3::SqrMagnitude(Flat(_moveTarget - pos));

  // 6. Slower through a turn.
  if (!_isPenaltyMode && !facing && !keeper && lerpTurning) {
    // c is the cosine between his old facing and the new heading. At 0.8 and the default 0.5 he
    // keeps 90 percent of his speed; f is worked out again so that the running clip slows with
    // him.
    _speed = pw::Mathf::Lerp(_speed * turningSpeedLerpMax, _speed, c);
    f = _maxSpeed > 0.0f ? _speed / _maxSpeed : 0.0f;
  }

  // 7. The clips follow the motion.
  const Vector3 right = Vector3(fwd.z, 0.0f, -fwd.x);
  if (_controller) {
    if (_isPenaltyMode) {
      if (!_controller->IsLocked()) {
        _speed = Curve(_speedCurveValue) * _maxSpeed;
        const float z = _speedCurveValue * u.z;
        _controller->SetMovementAxis(0.0f, z, z < 0.0f);
        _controller->SetAnimationSpeed(1.0f);
      }
    } else if (facing && keeper) {
      _speed = Curve(_speedCurveValue) * _maxSpeed;
      // The angle is split between the two axes: 45 degrees gives 0.5 and 0.5, and anything from
      // 90 degrees to straight behind gives pure sideways motion.
      const float a = std::clamp(pw::Vec3::SignedAngle(fwd, u, pw::Vec3::Up), -90.0f, 90.0f) / 90.0f;
      _controller->SetMovementAxis(1.0f - std::fabs(a), a, a > 0.0f);
      _controller->SetAnimationSpeed(1.0f);
    } else if (facing || keeper) {
      const float s = glm::dot(u, right), v = glm::dot(u, fwd);
      // Side-stepping costs speed. With the default 0.5, straight ahead keeps full speed, a
      // 45-degree diagonal about 65 percent, and anything backwards half.
      if (facing) _speed *= v >= 0.0f ? pw::Mathf::Lerp(strafingSpeedMod, 1.0f, 1.0f - std::fabs(s)) : strafingSpeedMod;
      else _speed = Curve(_speedCurveValue) * _maxSpeed;
      _controller->SetMovementAxis(v, s, s < 0.0f);
      _controller->SetAnimationSpeed(1.0f);
    } else {
      _controller->SetAnimationSpeed(f);
    }
  }

  // 8. The next position and facing.
  if (_isPenaltyMode) {
    nextPos = Vector3(pos.x, defaultY, std::clamp(pos.z + dt * _speed * u.z, -13.0f, 13.0f));
  } else {
    nextPos = Vector3(pos.x + dt * _speed * u.x, defaultY, pos.z + dt * _speed * u.z);
    if (facing && !keeper) LookAt(focus->position());
    else if (!keeper) LookAt(nextPos + u);
  }

  // 9. Bounds.
  IMatchController* g = IMatchController::Current();
  Stadium* stadium = Stadium::Instance();
  // Bounds apply only in a match, outside its preview. A goalkeeper is held to his penalty area
  // only with the ball in his hands, and others to the field only without the ball, so a dribbler
  // can carry it out.
  if (g && stadium && g->State() != GameState::MatchPreview && _controller) {
    Vector3 fixed = nextPos;
    if (_controller->Type() == FieldObjectType::Goalkeeper) {
      TeamBase* t = _realParent ? _realParent->ParentTeam() : nullptr;
      if (holdsBall && _realParent->BallInHands() && t && !stadium->IsInPenaltyArea(nextPos, t->FieldSide(), fixed))
        nextPos = Vector3(fixed.x, defaultY, fixed.z);
    } else if (!holdsBall && !stadium->IsInsideField(nextPos, fixed)) {
      nextPos = Vector3(fixed.x, defaultY, fixed.z);
    }
  }

  // 10. Move and arrive.
  if (!locked) {
    tr.SetPosition(nextPos);
    // Arrival is within about 0.63 units, or as soon as the distance grows inside 5 units, which
    // catches a fast step past the target. Further out a growing distance is ignored, since he may
    // still be turning round.
    if (d2 < 25.0f && (d2 <= 0.4f || d2 > _lastDistance)) {
      if (_hasMovementCallback) {
        // The callback is taken out before it runs; clearing it afterwards would wipe one set by a
        // new move started inside it. This path does not call Stop, so he stays in motion unless
        // the callback ends it.
        _hasMovementCallback = false;
        auto cb = std::move(_movementCallback);
        _movementCallback = nullptr;
        if (cb) cb();
      } else {
        Stop();
        if (_controller) _controller->MovementEnded();
      }
    }
    // A ball at his feet is rolled by the distance covered, about his sideways axis; one in his
    // hands is not.
    if (holdsBall && !_realParent->BallInHands())
      if (Ball* b = _realParent->Ball()) b->UpdateMovementRotation(dt * _speed, right);
  }
  _lastDistance = d2;
}
