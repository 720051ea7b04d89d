// Locomotion of the second-generation footballer: movement orders, heading, speed, sprint, stop,
// paths, the frame step and the root-motion step.
#include "game/players/NewPlayerController.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/match/Ball.h"
#include "game/match/FootballMath.h"
#include "game/match/MatchContracts.h"
#include "game/match/MatchLayers.h"
#include "game/match/Stadium.h"
#include "game/players/AnimVocabulary.h"
#include "game/players/NewPlayerVocabulary.h"
#include "game/players/Sipka.h"
#include "game/players/SoccerPlayer.h"

using pw::Vector3;
using namespace NewPlayerVocabulary;

namespace {
Vector3 Flat(const Vector3& v) { return Vector3(v.x, 0.0f, v.z); }
// The result is squared, so callers compare it with squared limits: 16 stands for 4 units and 121
// for 11.
float SqrFlat(const Vector3& a, const Vector3& b) { return pw::Vec3::SqrMagnitude(Flat(a - b)); }
}  // namespace

// ---- set-up and parameter helpers -------------------------------------------------------------

void NewPlayerController::Awake() {
  // An animator assigned in the template wins; the component lookup is the fallback.
  if (!animator) animator = GetComponent<pw::Animator>();
  if (pw::Animator* a = animator.Get()) a->SetInteger(kOther, -1);
  _player = GetComponent<SoccerPlayer>();
  _ballLayer = MatchLayers::BallPickup;  // the ball's pickup zone
}

void NewPlayerController::OnEnable() {
  if (!_ball) _ball = Ball::Instance();
}

BallOwner* NewPlayerController::GetPlayerComponent() const { return _player; }

IMatchController* NewPlayerController::game() const { return IMatchController::Current(); }
IPracticeController* NewPlayerController::pratcise() const { return IPracticeController::Current(); }

// The accessor is const, so when the cached reference is empty it asks for the instance again and
// leaves the cache as it is.
Ball* NewPlayerController::ball() const {
  if (Ball* b = _ball.Get()) return b;
  return Ball::Instance();
}

Stadium* NewPlayerController::stadium() const { return Stadium::Instance(); }

bool NewPlayerController::IsUserControlled() const { return _player && _player->IsPlayerControlled(); }
bool NewPlayerController::HasBallNow() const { return _player && _player->HasBall(); }

// This and the parameter helpers below drop the call when there is no animator, so callers need no
// check of their own.
void NewPlayerController::SetFloat(int32_t id, float v) {
  if (pw::Animator* a = animator.Get()) a->SetFloat(id, v);
}
void NewPlayerController::SetFloatDamped(int32_t id, float v, float damp) {
  if (pw::Animator* a = animator.Get()) a->SetFloat(id, v, damp, pw::Time::deltaTime());
}
void NewPlayerController::SetInt(int32_t id, int v) {
  if (pw::Animator* a = animator.Get()) a->SetInteger(id, v);
}
void NewPlayerController::SetBoolParam(int32_t id, bool v) {
  if (pw::Animator* a = animator.Get()) a->SetBool(id, v);
}
void NewPlayerController::Fire(int32_t id) {
  if (pw::Animator* a = animator.Get()) a->SetTrigger(id);
}
void NewPlayerController::Reset(int32_t id) {
  if (pw::Animator* a = animator.Get()) a->ResetTrigger(id);
}

pw::Transform* NewPlayerController::Tien() const { return tien ? &tien->transform() : nullptr; }

Vector3 NewPlayerController::Position() const { return transform().position(); }
void NewPlayerController::SetPosition(const Vector3& p) { transform().SetPosition(p); }

// A missing animator reads as 0, which SetAnimSpeed cannot write, because it clamps to at least
// 0.1.
float NewPlayerController::animSpeed() const {
  pw::Animator* a = animator.Get();
  return a ? a->GetFloat(kAnimationSpeed) : 0.0f;
}

void NewPlayerController::SetAnimSpeed(float s) { SetFloat(kAnimationSpeed, pw::Mathf::Clamp(s, 0.1f, 2.0f)); }

// Height is removed first, so the body stays upright even when the direction points up or down at
// a target.
void NewPlayerController::SetFacing(const Vector3& forward) {
  Vector3 f = Flat(forward);
  if (pw::Vec3::SqrMagnitude(f) < 1e-8f) return;  // a zero direction turns nobody
  transform().SetRotation(pw::Quat::LookRotation(pw::Vec3::Normalized(f)));
}

// ---- movement -------------------------------------------------------------------------------

void NewPlayerController::DestinationToWorldSpace(const Vector3& destIn, float& direction, float& speed,
                                                  float& angle, bool isPivoting) const {
  const Vector3 facing = transform().forward();
  const Vector3 n = pw::Vec3::Normalized(destIn);
  const float sq = pw::Vec3::SqrMagnitude(destIn);
  speed = sq > 1.0f ? pw::Vec3::SqrMagnitude(n) : sq;
  float raw = 0.0f;
  if (sq > 0.0f) {
    raw = pw::Vec3::Angle(facing, n);
    if (glm::cross(destIn, facing).y >= 0.0f) raw = -raw;  // positive is clockwise
  }
  // A target straight behind gives a zero cross product, hence -180, which is held at -179.
  raw = pw::Mathf::Clamp(raw, -179.0f, 179.0f);
  // During a pivot the caller's angle is left as it was; MovePlayerTo has set it to 0 just before.
  if (!isPivoting) angle = raw;
  direction = 1.0f - pw::Mathf::Clamp01(glm::dot(facing, n));
  if (raw < 0.0f) direction = -direction;
}

// The input flag is set before the order is tried, so a push that MovePlayerTo refuses still
// counts as input and keeps the frame step from slowing him.
bool NewPlayerController::InputMovePlayerTo(const Vector3& dest, bool allowSprint, bool isDirection, Callback callback) {
  if (_lockedOnBall) return false;
  _hasInput = true;
  return MovePlayerTo(dest, allowSprint, isDirection, std::move(callback));
}

// Takes either a point to reach or a bare direction. A false result means that nothing was
// changed, either because input is blocked or because the point is within 0.1 units; MoveAlongPath
// relies on telling these two apart.
bool NewPlayerController::MovePlayerTo(const Vector3& destIn, bool allowSprint, bool isDirection, Callback callback) {
  if (_blockInput) return false;
  Vector3 dest = destIn;
  const Vector3 pos = transform().position();
  if (!isDirection) {
    dest.y = DefaultY();
    if (pw::Vec3::Distance(pos, dest) <= 0.1f) return false;
  }
  _inactivityTimer = 0.0f;
  // The frame step sends speed 0 to the animator unless this flag is set, so a locked player keeps
  // whatever running state he had.
  if (!lockedMovement) _isRunning = true;
  _angle = _direction = _tempSpeed = 0.0f;
  // Cleared for both kinds of order and set again for points below, so a direction order cancels a
  // walk to a point.
  _hasTarget = false;
  _wasStopped = false;
  _stopTimerRunning = false;
  Vector3 wanted;
  if (!isDirection) {
    _moveTarget = dest;
    // An order without a callback leaves the earlier one pending. The frame step repeats the
    // current target without a callback, and the arrival report must survive that.
    if (callback) {
      _movementCallback = std::move(callback);
      _hasMovementCallback = true;
    }
    _lastDistance = pw::Vec3::SqrMagnitude(dest - pos);
    _hadTarget = false;
    _hasTarget = true;
    wanted = pw::Vec3::Normalized(dest - pos);
    wanted.y = 0.0f;
  } else {
    // Direction orders arrive with the opposite sign to world space: an input of (0, 0, 1) makes
    // him head for (0, 0, -1).
    wanted = Vector3(-dest.x, 0.0f, -dest.z);
  }
  _desiredDir = wanted;
  const bool hasBall = HasBallNow();
  // Players not under user control, and the keeper in penalty mode, take the new heading at once.
  // With _turnDot at 1 they neither lose sprint to a turn nor wait for one.
  if (!IsUserControlled() || _isPenaltyMode) {
    _sprintIsAllowed = allowSprint;
    _turnDot = 1.0f;
    _timedDir = _desiredDir;
  } else {
    // For the user the heading follows the order gradually: at a turn speed of 8 and a 0.02 s
    // frame it covers 16 percent of the way per call. _turnDot then shows how far it still lags.
    const float rate = lockedMovement ? lockedTurnSpeed : turnSpeed;
    // A zero heading gives the interpolation no direction to start from, so it is seeded with the
    // way the body faces.
    if (pw::Vec3::SqrMagnitude(_timedDir) < 1e-8f) _timedDir = transform().forward();
    _timedDir = pw::Vec3::Slerp(_timedDir, _desiredDir, rate * pw::Time::deltaTime());
    _turnDot = glm::dot(_timedDir, _desiredDir);
    // A dot below 0.9, roughly 26 degrees between unit directions, is too sharp a turn to sprint
    // through.
    if (_isSprinting && _turnDot < 0.9f) UpdateSprint(false);
  }
  // A stop trigger that the animator has not used yet would otherwise halt the movement that
  // starts here.
  Reset(kStop);
  const bool pivoting = IsInPivotFull();
  DestinationToWorldSpace(_desiredDir, _direction, _tempSpeed, _angle, pivoting);
  if (CanChangeSpeed()) {
    const float smooth = _isPenaltyMode ? accelerationPenaltyMode : (hasBall ? accelerationWBall : acceleration);
    // The cap scales the wanted speed. A full push with _speedMul 1 while sprinting aims at 2;
    // with the ball and a penalty of 0.9 it aims at 1.8.
    float cap = _speedMul * (_isSprinting ? 2.0f : 1.0f);
    if (hasBall && movementPenaltyWithBall > 0.0f) cap *= movementPenaltyWithBall;
    // Walking replaces the cap instead of scaling it, so neither sprint nor the ball alters the
    // walking speed.
    if (_isWalking) cap = walkingMaxSpeed;
    // _tempVelocity carries the rate of change between calls and is shared with the slow-down in
    // the frame step, so speeding up and braking pass into each other without a jump.
    _speed = pw::Mathf::SmoothDamp(_speed, _tempSpeed * cap, _tempVelocity, smooth, pw::Time::deltaTime());
  }
  if (_speed > 0.01f && hasBall && Type() == FieldObjectType::FieldPlayer) {
    if (!pivoting) SetFloat(kAngle, _angle);
    // Beyond 135 degrees to either side the angle drives the turn and the direction blend is held
    // at 0. At 150 degrees with _turnDot 0.3 the player also waits for the turn; one outside user
    // control has _turnDot 1 and does not.
    if (_angle > MinAngleToPivot || _angle < -MinAngleToPivot) {
      SetFloat(kDirection, 0.0f);
      SetBoolParam(kWaitForTurn, !pivoting && _turnDot < 0.95f);
    } else if (pivoting) {
      SetFloat(kDirection, 0.0f);
      SetBoolParam(kWaitForTurn, false);
    } else {
      SetFloatDamped(kDirection, _direction, locomotionDirectionSpeedWBall);
      SetBoolParam(kWaitForTurn, false);
    }
  } else if (_speed > 0.01f) {
    // Without the ball, and for a keeper, turning goes through the direction blend alone; the
    // angle stays 0.
    SetFloatDamped(kDirection, _direction, locomotionDirectionSpeed);
    SetFloat(kAngle, 0.0f);
    SetBoolParam(kWaitForTurn, false);
  } else {
    SetFloat(kDirection, 0.0f);
    SetFloat(kAngle, 0.0f);
    SetBoolParam(kWaitForTurn, false);
  }
  if (hasBall && _hasPath && (!_waitForTurnTimer || _wasLockedOnBall)) {
    _turnTimer = 0.0f;
    if (!lockedMovement && turnTimeout > 0.0f) _waitForTurnTimer = true;
    _wasLockedOnBall = false;
  }
  _hasPath = true;
  return true;
}

// A new path of two or more points replaces whatever was left of the previous one. With force, a
// standing input block is lifted first and stays lifted.
bool NewPlayerController::MovePlayerOnPath(const std::vector<Vector3>& path, bool force, Callback callback) {
  if (force) _blockInput = false;
  // A path with no point is refused (there is nothing to walk to).
  if (path.empty()) return false;
  if (path.size() == 1) return MovePlayerTo(path[0], false, false, std::move(callback));
  _movementPath.assign(path.begin(), path.end());
  _pathFinishedCallback = std::move(callback);
  return MoveAlongPath();
}

void NewPlayerController::MovementPathReached() { MoveAlongPath(); }

// Orders the next point and returns; arrival there calls back in for the following one. For a path
// A, B, C with A at his feet, A is skipped, B is ordered, and on arrival C is ordered with the
// finishing callback attached.
bool NewPlayerController::MoveAlongPath() {
  // A point he already stands on counts as reached, so a path that starts at his feet still runs.
  while (!_movementPath.empty()) {
    Vector3 next = _movementPath.front();
    _movementPath.pop_front();
    const bool last = _movementPath.empty();
    // The finishing callback is copied, so it may start another path, which overwrites
    // _pathFinishedCallback, while it is still running.
    Callback cb = last ? _pathFinishedCallback : Callback([this] { MovementPathReached(); });
    if (MovePlayerTo(next, false, false, cb)) return true;
    // A refusal has two causes. If input is blocked the path cannot go on; otherwise the point was
    // too close and counts as reached.
    if (_blockInput) return false;
    // When even the final point is already reached there will be no arrival event, so the path
    // reports its end here and counts as a success.
    if (last) {
      if (cb) cb();
      return true;
    }
  }
  return false;
}

// The walking flag stays set across orders until StopCharacter clears it.
bool NewPlayerController::Walk() {
  if ((_player && _player->IsDummy()) || _blockInput) return false;
  _isWalking = true;
  return true;
}

// Switches at once, without the state check or the build-up time that UpdateSprint applies.
void NewPlayerController::Sprint(bool s) {
  _isSprinting = s;
  if (Sipka* arrows = smeroveSipky.Get()) arrows->Sprint(s);
}

// Sprinting has to start from idle or locomotion; a goalkeeper may also sprint out of his
// defending state.
bool NewPlayerController::CanSprint() const {
  if (_blockInput) return false;
  if (IsInIdle() || IsInLocomotion()) return true;
  return Type() == FieldObjectType::Goalkeeper && IsInDefending();
}

// Expects repeated calls while sprint is wanted, because each one adds a frame's time until the
// threshold. With 0.125 s frames a player outside user control starts on the second call and a
// user on the fourth.
void NewPlayerController::UpdateSprint(bool on) {
  if (_isSprinting) {
    if (on && CanSprint()) return;
    Sprint(false);
    // The timer still stands at or above the threshold from the last start; without this reset the
    // build-up below could not begin again.
    _sprintTimer = 0.0f;
    return;
  }
  if (!on) {
    _sprintTimer = 0.0f;
    return;
  }
  // Time gathered so far is kept while his state forbids sprinting, so the build-up resumes later
  // where it left off.
  if (!CanSprint()) return;
  const float threshold = IsUserControlled() ? SprintTimeout : AiSprintTimeout;
  if (_sprintTimer < threshold) {
    _sprintTimer += pw::Time::deltaTime();
    if (_sprintTimer >= threshold) Sprint(true);
  }
}

void NewPlayerController::StopCharacterAfter(bool force) {
  if (stopCharacterAfterRelease > 0.0f) {
    StopCharacterAfter(stopCharacterAfterRelease, force);
  } else {
    StopCharacter(true, force);
  }
}

void NewPlayerController::StopCharacterAfter(float, bool force) { StopCharacter(true, force); }

// Drops all movement orders and returns true only if a forced stop was actually sent to the
// animator. A dummy, a player who is already stopping, an unforced call and a player in full idle
// all give false.
bool NewPlayerController::StopCharacter(bool stopNav, bool force) {
  if (_player && _player->IsDummy()) return false;
  // The path goes before the check for a running stop, so a player who is already stopping will
  // not set off for the next point.
  _movementPath.clear();
  if (IsStopping() || IsStoppingTransition()) return false;
  if (_player) _player->FinishMoving();
  _sprintIsAllowed = false;
  // The animator receives speed 0 from the next frame step on, while _speed itself fades there
  // once neither input nor a target remains.
  _isRunning = false;
  _turnBeforeZakrok = false;
  UpdateSprint(false);
  _isWalking = false;
  _direction = _angle = 0.0f;
  _stopTimerRunning = false;
  _stopTimer = 0.0f;
  _wasFocusing = false;
  _maxSpeedAchieved = 0.0f;
  _hasPath = false;
  _hasTarget = false;
  LockOnBall(false);
  // The callback is dropped without being called: an interrupted move does not report an arrival.
  _hasMovementCallback = false;
  _movementCallback = nullptr;
  bool result = false;
  if (force && !IsInIdleFull()) {
    _waitToCelebrate = false;
    if (stopNav) {
      ForceStop();
    } else {
      Fire(kStop);
    }
    StopTrick();
    if (_player) _player->SafeUnlock();
    result = true;
  }
  SetFloat(kAngle, 0.0f);
  SetFloat(kDirection, 0.0f);
  SetBoolParam(kWaitForTurn, false);
  return result;
}

void NewPlayerController::ForceStop() { Fire(kForcestop); }

// Releasing the lock while he moves drops the ball as his target and marks it as reached, so the
// frame step lets him run out.
void NewPlayerController::LockOnBall(bool b) {
  const bool was = _lockedOnBall;
  _lockedOnBall = b;
  // Requiring an earlier lock makes repeated releases harmless to an ordinary walk; StopCharacter
  // and the frame step both release.
  if (was && !b && IsMoving()) {
    _wasLockedOnBall = true;
    _waitForTurnTimer = false;
    _hasPath = false;
    _hasTarget = false;
    _hadTarget = true;
  }
}

// The ordered direction is current only with input in this frame or the last; without it, or with
// movement locked, the body's own facing is the answer.
Vector3 NewPlayerController::LookDirection() const {
  if (lockedMovement || (!_hasInput && !_hadInput)) return transform().forward();
  return _desiredDir;
}

void NewPlayerController::SetLookDirection(const Vector3& d) {
  _lookDirection = d;
  _gotLookDirection = true;
}

void NewPlayerController::GiveBall(bool b, bool) {
  // Receiving the ball invalidates a look direction stored earlier; losing it leaves that
  // direction in place.
  if (b) _gotLookDirection = false;
  _inactivityTimer = 0.0f;
}

void NewPlayerController::ChangeBallAnchor(bool) {
  if (!_player || !_player->HasBall()) return;
  if (pw::GameObject* anchor = ballAnchorRootMotion.Get())
    if (Ball* b = _player->Ball()) b->SetParent(&anchor->transform());
}

void NewPlayerController::HandleStopTimer() {
  if (!_stopTimerRunning || _lockedOnBall) return;
  if (_stopTimer < _stopTimeout) {
    _stopTimer += pw::Time::deltaTime();
    if (_stopTimer >= _stopTimeout) {
      _stopTimerRunning = false;
      StopCharacter(true, true);
    }
  }
}

// ---- frame step -----------------------------------------------------------------------------

void NewPlayerController::CacheLayers() {
  pw::Animator* a = animator.Get();
  const int n = a ? std::min(a->layerCount(), 4) : 0;
  for (int i = 0; i < 4; ++i) {
    _stateHash[i] = i < n ? a->GetCurrentAnimatorStateInfo(i).shortNameHash : 0;
    _transitionHash[i] = i < n ? a->GetAnimatorTransitionInfo(i).nameHash : 0;
  }
}

void NewPlayerController::Update() {
  if (!animator) return;
  // The frame step's state queries read this snapshot, so it must be taken first.
  CacheLayers();
  FrameStep();
}

void NewPlayerController::LateUpdate() {
  // Input is remembered for one more frame, so an order that arrives after the frame step still
  // prevents braking in the next one.
  _hadInput = _hasInput;
  _hasInput = false;
}

// Works in a fixed order: arrival and steering, focus on an opponent, body-relative components,
// braking, then the animator parameters, which need all the earlier results.
void NewPlayerController::FrameStep() {
  pw::Animator* anim = animator.Get();
  if (!anim) return;
  Ball* b = ball();
  // The lock is meant for a loose ball, so it ends as soon as somebody owns it.
  if (_lockedOnBall && b && b->HasOwner()) LockOnBall(false);
  const bool controlled = IsUserControlled();
  const FieldObjectType kind = Type();
  const bool keeper = kind == FieldObjectType::Goalkeeper;
  IMatchController* g = game();
  IPracticeController* pr = pratcise();

  _isPenaltyMode = false;
  if (keeper) {
    // A running match decides the mode; the practice controller is asked only when there is no
    // match.
    if (g) {
      _isPenaltyMode = g->State() == GameState::PenaltyAttacking || g->State() == GameState::PenaltyDefending;
    } else if (pr) {
      _isPenaltyMode = pr->Mode() == PratciseGameMode::PenaltyAttacking || pr->Mode() == PratciseGameMode::PenaltyDefending;
    }
  }

  // Arrival and re-steering.
  if (_hasTarget && !(keeper && HasFocus())) {
    const float d2 = pw::Vec3::SqrMagnitude(transform().position() - _moveTarget);
    // These are squared radii: about 3.9 units when sprinting, 2.2 when walking and 1.5 otherwise.
    const float radius2 = _isSprinting ? 15.0f : (_isWalking ? 5.0f : 2.25f);
    if (d2 < radius2) {
      _doCheckBaseRotation = true;
      if (_player) _player->FinishMoving();
      _hadTarget = true;
      _hasTarget = false;
      if (_hasMovementCallback) {
        // Flag and callback are cleared before the call, since the callback may give the next
        // order, as a path does, and clearing afterwards would wipe it.
        _hasMovementCallback = false;
        Callback cb = std::move(_movementCallback);
        _movementCallback = nullptr;
        cb();
        // A callback that gave a new one keeps it; otherwise nothing stays pending.
        if (!_hasMovementCallback) _movementCallback = nullptr;
      }
    }
    // Tested afresh instead of as an else branch, so a target set by the arrival callback is
    // steered toward in this same frame.
    if (_hasTarget) {
      _lastDistance = d2;
      if (_lockedOnBall && b) {
        _ballTarget = b->CanBeFocused() ? b->Position() : b->Target();
        MovePlayerTo(_ballTarget, false, false);
      } else {
        // Repeating the order recomputes heading and speed from where he now stands.
        MovePlayerTo(_moveTarget, !keeper, false);
      }
    }
  }

  _isFocused = false;
  _defenseTarget = nullptr;
  _xDot = _zDot = 0.0f;
  BallOwner* owner = b ? b->Owner() : nullptr;
  const bool opposingCarrier = !HasBallNow() && owner && owner->Type() != FieldObjectType::Goalkeeper &&
                               _player && !TeamBase::Same(owner->ParentTeam(), _player->ParentTeam());
  _turnBeforeZakrok = false;
  if (controlled && opposingCarrier && !_isPenaltyMode) {
    const float dist = pw::Vec3::Distance(transform().position(), owner->Position());
    // Focus begins under 20 units and, once begun, holds up to 25, so it does not flicker at the
    // edge. At 22 units a player coming closer has no focus yet, while one who was at 15 keeps it.
    if (dist < 20.0f) {
      _isFocused = true;
      _wasFocusing = true;
    } else if (dist < 25.0f && _wasFocusing) {
      _isFocused = true;
    } else {
      _wasFocusing = false;
    }
  } else if (keeper) {
    _isFocused = HasFocus();
  }

  bool skipBodyComponents = false;
  if (_isFocused) {
    if (!keeper) {
      // A focused field player implies an opposing carrier, so owner is not null in this branch.
      const Vector3 toMe = pw::Vec3::Normalized(transform().position() - owner->Position());
      // He squares up only to a carrier whose front is toward him; behind the carrier the focus is
      // dropped and he runs normally.
      if (glm::dot(owner->transform().forward(), toMe) > 0.0f) _defenseTarget = owner;
      else _isFocused = false;
    } else {
      KeeperPositioning();
    }
  }
  if (keeper && _isPenaltyMode) {
    // On a penalty the keeper moves sideways, so the speed takes its sign from the side he is
    // heading for.
    const float side = glm::dot(transform().right(), _desiredDir);
    _zDot = side > 0.0f ? _speed : (side < 0.0f ? -_speed : 0.0f);
    skipBodyComponents = true;
  }
  if (!skipBodyComponents && ((keeper && !HasBallNow()) || _isFocused)) {
    // _zDot is the sideways part and _xDot the forward one. Heading 30 degrees to the right at
    // speed 0.8 gives _zDot 0.5 and _xDot 0.8.
    _zDot = glm::dot(transform().right(), _desiredDir);
    const float fwd = glm::dot(transform().forward(), _desiredDir);
    _xDot = fwd > 0.0f ? _speed : (fwd < 0.0f ? -_speed : 0.0f);
  }

  bool slowing = false;
  if (!_hasInput) {
    // A trick counts as input, so his speed is not braked while it plays.
    if (IsTrickFull()) _hasInput = true;
    // The smoothed heading returns to the body's real facing, so the next push turns from there
    // and not from an old order.
    if (controlled && !_hadInput) _timedDir = transform().forward();
    // Braking waits for two frames without input and for the absence of a target.
    if (!_hasInput && !_hadInput && !_hasTarget && (_hadTarget || controlled || IsMoving())) {
      _speed = pw::Mathf::SmoothDamp(_speed, 0.0f, _tempVelocity, decceleration, pw::Time::deltaTime());
      // The peak speed since the last release tells a tap from a run: a peak of 0.3 turns him on
      // the spot, 0.8 just lets him slow down. Clearing the peak makes this happen once per
      // release.
      if (!_hadTarget && _maxSpeedAchieved > 0.0f) {
        if (_maxSpeedAchieved < 0.5f && !_isPenaltyMode && !lockedMovement) {
          // A short tap turns him on the spot toward where it pointed.
          SetFacing(_desiredDir);
          SetFloat(kAngle, 0.0f);
          SetBoolParam(kWaitForTurn, false);
        }
        _maxSpeedAchieved = 0.0f;
      }
      slowing = true;
    }
  }
  if (_speed < 0.01f) _hadTarget = false;
  if (!slowing && !_isWalking && !lockedMovement) _maxSpeedAchieved = std::max(_maxSpeedAchieved, _speed);
  HandleIsTackled();
  HandleTrickCooldown();
  // Cleared here because DefendingBlend, called a few lines below, may set it again for the
  // root-motion step.
  _turnWithBackToGoal = false;

  SetFloat(kSpeed, _isRunning ? _speed : 0.0f);
  if (_isPenaltyMode) {
    SetBoolParam(kStrafing, true);
    SetBoolParam(kDefending, false);
    SetFloat(kXDot, 0.0f);
    SetFloat(kZDot, _zDot);
  } else {
    SetBoolParam(kStrafing, false);
    SetBoolParam(kDefending, DefendingBlend());
    SetFloat(kXDot, _xDot);
    SetFloatDamped(kZDot, _zDot, 0.1f);
  }
  // Set anew in each step, so the shadow keeps its orientation however the body turns.
  if (pw::Transform* shadow = Tien()) shadow->SetRotation(pw::Quat::Euler(90.0f, 0.0f, 0.0f));
  if (!IsMoving()) _inactivityTimer += pw::Time::deltaTime();
}

// Focused players, field players and a ball holder simply get their focus back. An unfocused
// keeper blends into defending when he moves inside his own penalty area and the ball is not in
// it; a missing ball counts as outside.
bool NewPlayerController::DefendingBlend() {
  const bool keeper = Type() == FieldObjectType::Goalkeeper;
  if (_isFocused || !keeper || HasBallNow()) return _isFocused;
  if (HasFocus()) return false;
  if (IMatchController* g = game(); g && !g->IsPlaying()) return false;
  Stadium* s = stadium();
  if (!IsMoving() || !s || !_player || !_player->ParentTeam()) return false;
  const FieldSide side = _player->ParentTeam()->FieldSide();
  Ball* b = ball();
  const bool d = s->IsWithinPenalty(transform().position(), side) && !(b && s->IsWithinPenalty(b->Position(), side));
  if (d) {
    const Vector3 base = BasePosition();
    if (SqrFlat(transform().position(), base) > 16.0f) {
      const Vector3 toBase = pw::Vec3::Normalized(Flat(base - transform().position()));
      // More than 4 units from his base he is turned to face away from it, unless he nearly does
      // already: a dot of 1 asks for the turn, -1 does not.
      if (glm::dot(Flat(transform().forward()), toBase) > -0.9f) _turnWithBackToGoal = true;
    }
  }
  return d;
}

// A loose ball is approached directly. Against a carrier the reference point lies 5 units from him
// toward the keeper's base: base at x 0 and carrier at x 20 give x 15.
void NewPlayerController::KeeperPositioning() {
  Ball* b = ball();
  if (!b) return;
  const Vector3 me = transform().position();
  const Vector3 base = BasePosition();
  Vector3 p;
  auto approach = [&](const Vector3& target) {
    const float d2 = pw::Vec3::SqrMagnitude(target - me);
    // Sprint is allowed only beyond 5 units and with the target within about 53 degrees of his
    // facing.
    const float f = glm::dot(pw::Vec3::Normalized(target - me), transform().forward());
    // Without focus the root-motion step follows the animation's own turning instead of holding
    // him toward the target.
    _isFocused = false;
    MovePlayerTo(target, d2 > 25.0f && f > 0.6f, false);
  };
  BallOwner* owner = b->Owner();
  if (!owner) {
    _defenseTarget = b;
    approach(b->Position());
    return;
  }
  _defenseTarget = owner;
  const Vector3 o = owner->Position();
  p = o + 5.0f * pw::Vec3::Normalized(base - o);
  const AbstractController* oc = owner->Controller();
  const bool tricking = oc && oc->IsSpecialMove();
  if (pw::Vec3::SqrMagnitude(me - p) < 25.0f && !tricking) {
    // Close range: hold back or run out at the carrier.
    _hadTarget = true;
    _hasTarget = false;
    _isFocused = false;
    const FieldSide side = _player && _player->ParentTeam() ? _player->ParentTeam()->FieldSide() : FieldSide::Left;
    // He holds back if he is already on the goal side of his base by x, or if his facing leads him
    // across the base line within 11 units. For the left side with base at x 0, standing at x 5
    // and facing -x crosses it after 5 units.
    bool holdBack = side == FieldSide::Left ? me.x < base.x : me.x > base.x;
    if (!holdBack) {
      Vector3 inter;
      const Vector3 fwd = pw::Vec3::Normalized(Flat(transform().forward()));
      if (FootballMath::LineLineIntersection(inter, me, fwd, base, Vector3(0, 0, 1))) {
        holdBack = glm::dot(pw::Vec3::Normalized(Flat(inter - me)), fwd) > 0.0f && SqrFlat(inter, me) < 121.0f;
      }
    }
    if (holdBack) {
      const Vector3 fwd = pw::Vec3::Normalized(Flat(transform().forward()));
      // With the carrier behind his back, the root-motion step is asked to face him round once.
      if (glm::dot(pw::Vec3::Normalized(Flat(o - me)), fwd) < 0.0f) _turnBeforeZakrok = true;
    } else if (!IsInVybehFull()) {
      DoVybeh(1);
    }
    return;
  }
  if (pw::Vec3::SqrMagnitude(p - base) > pw::Vec3::SqrMagnitude(me - base)) {
    const float c = pw::Mathf::Clamp(pw::Vec3::SqrMagnitude(me - p), 25.0f, 1600.0f);
    // The farther he is from the reference point, the closer he stays to his base: 25 units out at
    // a distance of 5, about 21.9 at 20, and 12 from 40 on, but not past the point itself.
    const float reach = std::min(pw::Vec3::Distance(base, p), pw::Mathf::Lerp(25.0f, 12.0f, (c - 25.0f) / 1575.0f));
    const Vector3 d = base + pw::Vec3::Normalized(p - base) * reach;
    // Within 4 units the position is good enough; dropping the target there avoids constant small
    // corrections.
    if (pw::Vec3::SqrMagnitude(me - d) > 16.0f) {
      MovePlayerTo(d, false, false);
    } else if (_hasTarget) {
      _hasTarget = false;
      _hadTarget = true;
    }
    return;
  }
  approach(p);
}

// ---- root motion ----------------------------------------------------------------------------

void NewPlayerController::OnAnimatorMove() { RootMotionStep(); }

// Applies the animation's movement for the frame, after the frame step has left its facing
// requests in flags. Rotation is settled before position.
void NewPlayerController::RootMotionStep() {
  pw::Animator* anim = animator.Get();
  if (!anim) return;
  const Vector3 dp = anim->deltaPosition();
  const pw::Quaternion dq = anim->deltaRotation();
  const bool keeper = Type() == FieldObjectType::Goalkeeper;
  if (keeper) {
    const Vector3 base = BasePosition();
    // Checked once after an arrival, and only a keeper within 4 units of his base gets his
    // rotation reset.
    if (_doCheckBaseRotation) {
      if (pw::Vec3::SqrMagnitude(transform().position() - base) < 16.0f) ResetRotation();
      _doCheckBaseRotation = false;
    } else if (_turnWithBackToGoal) {
      SetFacing(transform().position() - base);
      _turnWithBackToGoal = false;
    }
  }
  if (!lockedMovement) {
    // During a run-out the animation owns the keeper's rotation, so focus must not turn him.
    const bool focused = _isFocused && (!keeper || !IsInVybehFull());
    if ((_turnBeforeZakrok || focused) && _defenseTarget) {
      const Vector3 t = _defenseTarget->Position();
      SetFacing(Vector3(t.x, DefaultY(), t.z) - transform().position());
      _turnBeforeZakrok = false;
    } else {
      transform().SetRotation(transform().rotation() * dq);
    }
  } else if (_hasInput || _hadInput) {
    // With movement locked the animation's rotation is ignored and the body follows the smoothed
    // heading, but only while there is input.
    SetFacing(_timedDir);
  }
  // At rest the idle animation's small shifts are thrown away, so he does not drift.
  if (IsInIdleFull() && _speed < 0.01f) return;
  Vector3 next = transform().position() + dp;
  if (keeper) {
    if (_isPenaltyMode) {
      // In penalty mode he keeps his x and slides along z; the limit of 17.5 to either side is
      // lifted while speed changes are barred.
      next.x = transform().position().x;
      if (CanChangeSpeed()) next.z = pw::Mathf::Clamp(next.z, -17.5f, 17.5f);
    } else if (_player && _player->BallInHands() && _player->ParentTeam()) {
      if (Stadium* s = stadium()) {
        Vector3 fixed = next;
        // A keeper holding the ball in his hands is put back to the corrected point when the step
        // would take him out of his area.
        if (!s->IsInPenaltyArea(next, _player->ParentTeam()->FieldSide(), fixed)) next = fixed;
      }
    }
  }
  transform().SetPosition(next);
}
