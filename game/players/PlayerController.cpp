// The first-generation footballer: orders, turns, sprint, stops, paths and animation requests.
#include "game/players/PlayerController.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/core/Core.h"
#include "game/match/Ball.h"
#include "game/match/GameSettings.h"
#include "game/match/MatchContracts.h"
#include "game/match/MatchLayers.h"
#include "game/players/PlayerMovement.h"
#include "game/players/PlayerVocabulary.h"
#include "game/players/Sipka.h"
#include "game/players/SoccerPlayer.h"

using pw::Vector3;
using namespace PlayerVocabulary;

namespace {
// Drops the height, so angles and headings are measured on the pitch plane. The result is not
// rescaled, so a unit vector with a vertical part comes out shorter than one.
Vector3 Flat(const Vector3& v) { return Vector3(v.x, 0.0f, v.z); }
}  // namespace

// ---- set-up and helpers -----------------------------------------------------------------------

void PlayerController::Awake() {
  // The steering receives its parent first, while _player and _owner are still unset on a first
  // Awake, so Init cannot count on either of them.
  _agent = GetComponent<PlayerMovement>();
  if (_agent) _agent->Init(this);
  if (!animator) animator = GetComponent<pw::Animator>();
  // The animator's own setting has to be stored here, before a state hook overwrites it, because
  // AnimatorStateExited goes back to _rootMotionIsDefault.
  if (pw::Animator* a = animator.Get()) _isRootMotion = _rootMotionIsDefault = a->applyRootMotion;
  _blockInput = false;
  SetAnimationSpeed(1.0f);
  _player = GetComponent<SoccerPlayer>();
  _owner = GetComponent<BallOwner>();
  _hasPath = false;
  _ballLayer = MatchLayers::BallPickup;  // the ball's pickup zone
  _hashStack.reserve(2);
}

void PlayerController::Start() {
  _ball = Ball::Instance();
  // GetAnimationByHash compares stored state hashes, so entries filled in by the template need
  // theirs computed before the first animator state is entered.
  for (ProceduralAnimation& p : otocky) p.UpdateHash();
  // The footballer may have been made after the steering component bound itself.
  if (_agent && !_player) _player = GetComponent<SoccerPlayer>();
  if (!_owner) _owner = GetComponent<BallOwner>();
}

// An unreadable asset leaves the present list alone. Once parsing has begun the old list is gone,
// and an exception ends the load with false and its text in error, if the caller passed one.
// Pointers handed out by GetAnimationByHash do not survive this call.
bool PlayerController::LoadProcedural(const std::string& resourcePath, std::string* error) {
  auto fail = [&](const std::string& m) {
    if (error) *error = resourcePath + ": " + m;
    return false;
  };
  auto loaded = pw::Resources::LoadJson(resourcePath);
  if (!loaded) return fail("cannot read");
  try {
    const nlohmann::json& j = *loaded;
    otocky.clear();
    for (const auto& o : j.at("otocky")) otocky.push_back(ProceduralAnimation::FromJson(o));
    // The component lookup lets this run before Awake has set _agent. The speed curve is optional,
    // whereas a missing "otocky" key makes at() throw above.
    if (PlayerMovement* m = _agent ? _agent : GetComponent<PlayerMovement>(); m && j.contains("speedCurve"))
      m->speedCurve = pw::AnimationCurve::FromJson(j.at("speedCurve"));
  } catch (const std::exception& e) {
    return fail(e.what());
  }
  for (ProceduralAnimation& p : otocky) p.UpdateHash();
  return true;
}

BallOwner* PlayerController::GetPlayerComponent() const { return _owner; }
IMatchController* PlayerController::game() const { return IMatchController::Current(); }
IPracticeController* PlayerController::pratcise() const { return IPracticeController::Current(); }
// Falls back to the current instance when the reference kept by Start is empty, which includes
// calls made before Start. The result can still be null, so callers check it.
Ball* PlayerController::ball() const {
  if (Ball* b = _ball.Get()) return b;
  return Ball::Instance();
}
bool PlayerController::IsUserControlled() const { return _owner && _owner->IsPlayerControlled(); }
bool PlayerController::HasBallNow() const { return _owner && _owner->HasBall(); }

void PlayerController::SetFloat(int32_t id, float v) {
  if (pw::Animator* a = animator.Get()) a->SetFloat(id, v);
}
void PlayerController::SetInt(int32_t id, int v) {
  if (pw::Animator* a = animator.Get()) a->SetInteger(id, v);
}
void PlayerController::SetBoolParam(int32_t id, bool v) {
  if (pw::Animator* a = animator.Get()) a->SetBool(id, v);
}
void PlayerController::Fire(int32_t id) {
  if (pw::Animator* a = animator.Get()) a->SetTrigger(id);
}
void PlayerController::Reset(int32_t id) {
  if (pw::Animator* a = animator.Get()) a->ResetTrigger(id);
}
bool PlayerController::GetBoolParam(int32_t id) const {
  pw::Animator* a = animator.Get();
  return a && a->GetBool(id);
}
// The flag is updated even without an animator, since the ball anchor and the state hooks read
// _isRootMotion rather than the animator.
void PlayerController::ApplyRootMotion(bool on) {
  _isRootMotion = on;
  if (pw::Animator* a = animator.Get()) a->applyRootMotion = on;
}

// ---- queries ---------------------------------------------------------------------------------

bool PlayerController::CanPass() const { return !_blockInput && !_isTurning && _player && _player->CanPass(); }
bool PlayerController::CanShoot() const { return !_blockInput && !_isTurning && _player && _player->CanShoot(); }
bool PlayerController::CanTackle() const { return !_blockInput && _player && _player->CanTackle(); }
// Blocked input is left out on purpose of the rule: it holds back his own actions, while being
// tackled is someone else's. A turn on the spot does protect him.
bool PlayerController::CanBeTackled() const { return !_isTurning && _player && _player->CanBeTackled(); }
bool PlayerController::CanSpecialMove() const {
  return !_blockInput && !_isSpecialMove && _player && _player->CanSpecialMove();
}
bool PlayerController::IsMoving() const { return _agent && _agent->IsMoving(); }
float PlayerController::DefaultY() const { return _agent ? _agent->DefaultY() : 0.0f; }
float PlayerController::Speed() const { return _agent ? _agent->Speed() : 0.0f; }
float PlayerController::SpeedMod() const { return HasBallNow() ? movementPenaltyWithBall : 1.0f; }
Vector3 PlayerController::Position() const { return transform().position(); }
void PlayerController::SetPosition(const Vector3& p) { transform().SetPosition(p); }
pw::Transform* PlayerController::Tien() const { return tien ? &tien->transform() : nullptr; }

// Gives the ordered heading, which may be ahead of the body while a turn is awaited. StopCharacter
// and receiving the ball drop that heading, and then the real facing is returned.
Vector3 PlayerController::LookDirection() const {
  if (turnTimeout > 0.0f && _gotLookDirection) return _lookDirection;
  return transform().forward();
}
void PlayerController::SetLookDirection(const Vector3& d) {
  _lookDirection = d;
  _gotLookDirection = true;
}

// The pointer refers to an element of otocky and is good only until that vector is refilled or
// resized. Null means the state has no curves.
ProceduralAnimation* PlayerController::GetAnimationByHash(int32_t hash) {
  for (ProceduralAnimation& p : otocky)
    if (p.StateHash() == hash) return &p;
  return nullptr;
}

bool PlayerController::IsTrick(int32_t hash) {
  return hash == kTrickJump || hash == kTrickKruzovka || hash == kTrickLomovka;
}

// ---- frame step ------------------------------------------------------------------------------

void PlayerController::Update() { FrameStep(); }

// One step per frame: ball lock first, then trick cooldown, path and run axis, and last the stop,
// tackle and turn timers. The lock comes before the path because a lock released here lets the
// path block run in the same frame.
void PlayerController::FrameStep() {
  const float dt = pw::Time::deltaTime();
  if (_wasLockedOnBall && _agent && !_agent->IsMoving() && !_hasPath) SetBoolParam(kRunning, false);
  // The lock ends when he gets the ball or when his steering comes to rest. Only in the first case
  // can he still be moving, and then LockOnBall also drops the remaining path.
  if (_lockedOnBall && (HasBallNow() || (_agent && !_agent->IsMoving()))) LockOnBall(false);
  if (_hasTrickCooldown) {
    _trickCooldownTimer += dt;
    if (_trickCooldownTimer >= Core::TrickCooldown) _hasTrickCooldown = false;
  }
  if (_agent && _hasPath && !_isTurning && !_isSpecialMove && !_lockedOnBall) {
    if (!_agent->IsMoving()) {
      // The steering is already at rest, so it is not told to stop again; the call clears the
      // path, the flags and the running animation.
      StopCharacter(false, false);
    } else {
      IMatchController* g = game();
      // While he faces a focus target, the axis is not written here. Nor is it written when a
      // match exists but is not running.
      if (!_isFocused && (!g || g->GameIsRunning())) {
        // The run axis glides between 1.0 and 1.2 at 2.0 per second instead of jumping. With dt =
        // 0.02 it gains 0.04 a frame, so a full change takes five frames.
        if (_isSprinting) _lastSpeedMod = std::min(1.2f, _lastSpeedMod + 2.0f * dt);
        else if (_lastSpeedMod > 1.0f) _lastSpeedMod = std::max(1.0f, _lastSpeedMod - 2.0f * dt);
        SetMovementAxis(_lastSpeedMod, 0.0f, false);
      }
    }
  }
  HandleStopTimer();
  HandleIsTackled();
  // While this timer runs, MovePlayerTo accepts orders for a ball carrier without passing them to
  // the steering. Losing the ball cancels the wait at once; suspending only freezes the time
  // already counted.
  if (_waitForTurnTimer) {
    if (!HasBallNow()) {
      _waitForTurnTimer = false;
      _turnTimer = 0.0f;
    } else if (!_timerSuspended) {
      _turnTimer += dt;
      if (_turnTimer >= turnTimeout) {
        _waitForTurnTimer = false;
        _turnTimer = 0.0f;
      }
    }
  }
  // Set again every frame, so the shadow returns to the same fixed angles whatever the body's turn
  // did to it.
  if (pw::GameObject* t = tien.Get()) t->transform().SetEulerAngles({90.0f, 0.0f, 0.0f});
}

// The countdown stands still while he is locked on the ball, so a delayed stop cannot interrupt a
// run to it. When it expires, the stop is forced and needs no path.
void PlayerController::HandleStopTimer() {
  if (!_stopTimerRunning || _lockedOnBall) return;
  _stopTimer += pw::Time::deltaTime();
  if (_stopTimer >= _stopTimeout) {
    _stopTimerRunning = false;
    StopCharacter(true, true);
  }
}

void PlayerController::HandleIsTackled() {
  if (!_isTackled) return;
  _isTackledTimer += pw::Time::deltaTime();
  if (_isTackledTimer >= 1.0f) {
    _isTackled = false;
    ToggleColliders(true);
  }
}

// ---- orders ----------------------------------------------------------------------------------

bool PlayerController::MovePlayerTo(const Vector3& destination, bool allowSprint, bool isDirection, Callback callback) {
  // False means the order was refused; true means it was accepted, which need not mean that the
  // steering was given it. In direction mode the vector points opposite to the travel, the same
  // sign that d has below.
  if (_blockInput || !_owner || _owner->IsDummy()) return false;
  const Vector3 pos = transform().position();
  Vector3 d;
  if (!isDirection) {
    const Vector3 to = destination - pos;
    // Targets closer than 0.1 are refused, which also keeps a zero vector away from the
    // normalisation below.
    if (pw::Vec3::Magnitude(to) < 0.1f) return false;
    // d points backwards, from the target to the player. At the origin with a target at (0, 0, 5),
    // d is (0, 0, -1) and the look direction becomes (0, 0, 1).
    d = -Flat(pw::Vec3::Normalized(to));
  } else {
    d = destination;
  }
  _stopTimerRunning = false;
  _wasStopped = false;
  lastDest = d;
  SetLookDirection(-d);
  _isFocused = false;
  // A turn is already under way. The new heading has been recorded for LookDirection, but the
  // steering and the turn clip are left alone.
  if (_waitingForTurning) return true;
  Reset(kStop);
  if (!lockedMovement) SetBoolParam(kRunning, true);

  if (HasBallNow()) {
    // Angle from his facing to the travel, hence the minus sign on d. Facing (0, 0, 1) with d =
    // (1, 0, 0), he is to go towards (-1, 0, 0): the size is 90, above the limit of 89, so he
    // turns on the spot.
    const float a = pw::Vec3::SignedAngle(Flat(transform().forward()), -Flat(d), pw::Vec3::Up);
    bool turn = false;
    if (_hasPath) {
      // The previous heading is kept until the turn timer runs out, so quick changes of order do
      // not jerk a carrier about. Coming out of a ball lock skips the wait once, because the flag
      // is cleared below.
      if (_waitForTurnTimer && !_wasLockedOnBall) return true;
      _turnTimer = 0.0f;
      if (!lockedMovement && animationTurning && turnTimeout > 0.0f) _waitForTurnTimer = true;
      _wasLockedOnBall = false;
      turn = !lockedMovement && std::fabs(a) > 89.0f && animationTurning;
    } else {
      turn = !lockedMovement && std::fabs(a) > 89.0f && animationTurning;
      if (!turn && !lockedMovement && animationTurning && turnTimeout > 0.0f && !_waitForTurnTimer) {
        _waitForTurnTimer = true;
        _turnTimer = 0.0f;
      }
    }
    if (turn) {
      maxTurnAngle = std::fabs(a);
      maxDest = d;
      _originalDirection = d;
      // Set before the clip is requested, so that orders arriving before the turn state begins are
      // held off too. The state's exit or a stop clears it. The steering gets nothing from this
      // call.
      _waitingForTurning = true;
      UpdateSprint(false);
      Turn(a < 0.0f, std::fabs(a));
      maxTurnAngle = 0.0f;
      return true;
    }
  }

  // What he faces while he moves.
  pw::Transform* focus = nullptr;
  if (Type() == FieldObjectType::Goalkeeper) {
    if (InGkMode() && HasFocus())
      if (Ball* b = ball()) {
        focus = &b->transform();
        _isFocused = true;
      }
  } else if (!HasBallNow()) {
    Ball* b = ball();
    BallOwner* carrier = b ? b->Owner() : nullptr;
    if (carrier && carrier->ParentTeam() && !TeamBase::Same(carrier->ParentTeam(), _player->ParentTeam()) &&
        carrier->Controller() && carrier->Controller()->Type() == FieldObjectType::FieldPlayer) {
      const float dist = pw::Vec3::Distance(carrier->Position(), pos);
      // Two limits stop the focus from flickering at the edge: it begins under 20 and is held
      // until 25. At 22 he keeps watching a carrier he was already near, but does not start on a
      // new one.
      const bool near = dist < 20.0f || (_wasFocusing && dist < 25.0f);
      _wasFocusing = near;
      const Vector3 toMe = Flat(pos - carrier->Position());
      // The carrier must also be facing his half of the pitch, a positive dot product. The length
      // check avoids normalising a zero vector when both stand on the same spot.
      if (near && pw::Vec3::SqrMagnitude(toMe) > 1e-6f &&
          glm::dot(carrier->transform().forward(), pw::Vec3::Normalized(toMe)) > 0.0f) {
        focus = &carrier->transform();
        _isFocused = true;
      }
    } else {
      _wasFocusing = false;
    }
  }
  if (_isFocused) {
    UpdateSprint(false);
  } else {
    // Sprint survives only a small change of heading. For unit vectors 0.9 is about 26 degrees
    // with the ball, and 0.8 is about 37 degrees without it.
    const float dot = glm::dot(-d, transform().forward());
    if (dot < (HasBallNow() ? 0.9f : 0.8f)) UpdateSprint(false);
  }
  if (_agent) {
    if (isDirection) _agent->MoveByDirection(d, false, allowSprint, focus, std::move(callback));
    else _agent->MoveTo(destination, allowSprint, focus, std::move(callback));
  }
  _hasPath = true;
  return true;
}

// Picks the clip by bands: 89 up to 134 gives the 90 clip, up to 179 the 135 clip and from 179 the
// 180 clip. An angle of -150 from MovePlayerTo arrives as mirror = true and 150, and fires
// kOtocka135. Below 89 no clip is fired.
void PlayerController::Turn(bool mirror, float angle) {
  if (_blockInput) return;
  _isMirrored = mirror;
  Reset(kStop);
  if (angle >= 179.0f && angle < 224.0f) Fire(kOtocka180);
  else if (angle >= 134.0f && angle < 179.0f) Fire(kOtocka135);
  else if (angle >= 89.0f && angle < 134.0f) Fire(kOtocka90);
}

// Each point is taken off the queue before he is sent to it, and his arrival asks for the next.
// For A, B, C the first order is A with B and C queued. A single point goes straight to
// MovePlayerTo with the caller's callback.
bool PlayerController::MovePlayerOnPath(const std::vector<Vector3>& path, bool force, Callback callback) {
  if (force) _blockInput = false;
  if (path.empty()) return false;  // nothing to walk
  if (path.size() == 1) return MovePlayerTo(path[0], false, false, std::move(callback));
  _movementPath.assign(path.begin(), path.end());
  _pathFinishedCallback = std::move(callback);
  const Vector3 first = _movementPath.front();
  _movementPath.pop_front();
  return MovePlayerTo(first, false, false, [this] { MovementPathReached(); });
}

// With B and C queued, the first arrival sends him to B with this method again as callback; the
// second sends him to C, the queue is empty and the caller's callback is attached. A stop empties
// the queue, so a late call does nothing.
void PlayerController::MovementPathReached() {
  if (_movementPath.empty()) return;
  const Vector3 next = _movementPath.front();
  _movementPath.pop_front();
  if (!_movementPath.empty()) MovePlayerTo(next, false, false, [this] { MovementPathReached(); });
  else MovePlayerTo(next, false, false, _pathFinishedCallback);
}

void PlayerController::CelebrateRun(const Vector3& target) { MovePlayerOnPath({target}, true, nullptr); }

// Starts a slow walk towards a point 20 units ahead without going through MovePlayerTo, so neither
// the ball carrier's turn logic nor focus applies. The target takes the steering's default height
// rather than his present one.
bool PlayerController::Walk() {
  if (!_player || _player->IsDummy() || _player->IsLocked() || _blockInput) return false;
  SetBoolParam(kRunning, true);
  SetMovementAxis(0.5f, 0.0f, false);
  if (_agent) {
    const Vector3 p = transform().position();
    Vector3 t = p + Flat(transform().forward()) * 20.0f;
    t.y = _agent->DefaultY();
    _agent->SetTarget(t);
    _agent->PresetMovement(0.25f, 0.25f, true);
  }
  _hasPath = true;
  return true;
}

// Without force it acts only when there is a path; a missing or dummy holder refuses even a forced
// stop. stopNav decides only whether the steering is told to stop as well.
bool PlayerController::StopCharacter(bool stopNav, bool force) {
  if ((!force && !_hasPath) || !_owner || _owner->IsDummy()) return false;
  _movementPath.clear();
  _lastSpeedMod = 1.0f;
  maxTurnAngle = 0.0f;
  // Makes the running animator state end at its next update and keeps ResumeMovement from setting
  // him off again. A new movement order or trick clears it.
  _wasStopped = true;
  _wasFocusing = false;
  _gotLookDirection = false;
  UpdateSprint(false);
  SetAnimationSpeed(1.0f);
  if (animator) {
    SetFloat(kZAxis, 0.0f);
    SetFloat(kXAxis, Type() == FieldObjectType::Goalkeeper ? 0.0f : 1.0f);
    Fire(kStop);
    // Clears requests that were fired but not yet used, so that a turn, fall or slide tackle
    // cannot start after the stop. Whoever wants one of these after stopping must fire it
    // afterwards, as Stagger does.
    for (int32_t t : {kStagger, kSlideFall, kOtocka22, kOtocka90, kOtocka135, kOtocka180, kSlideTackle}) Reset(t);
    SetInt(kTrick, 0);
    SetBoolParam(kRunning, false);
  }
  if (_player) _player->FinishMoving();
  _isSpecialMove = false;
  _isTurning = false;
  _waitingForTurning = false;
  _waitForTurnTimer = false;
  _turnTimer = 0.0f;
  _hasPath = false;
  _stopTimerRunning = false;
  if (stopNav && _agent) _agent->Stop();
  return true;
}

// Here force releases the ball lock, without which the countdown would stand still; it does not
// mean the same as in StopCharacter. A time of zero or less stops him now. A new movement order
// cancels the countdown.
void PlayerController::StopCharacterAfter(float time, bool force) {
  if (force) _lockedOnBall = false;
  if (time > 0.0f) {
    _stopTimeout = time;
    _stopTimer = 0.0f;
    _stopTimerRunning = true;
  } else {
    StopCharacter(true, true);
  }
}

void PlayerController::StopCharacterAfter(bool force) {
  StopCharacterAfter(stopCharacterAfterRelease > 0.0f ? stopCharacterAfterRelease : 0.0f, force);
}

// Meant to be called repeatedly while sprint is wanted: each call adds one frame's time, and the
// sprint starts once 0.5 seconds are gathered. At 0.02 a frame that is about 25 calls. A call with
// false ends a running sprint at once.
void PlayerController::UpdateSprint(bool on) {
  if (_isSprinting) {
    if (on && CanSprint()) return;
    _isSprinting = false;
    _sprintTimer = 0.0f;
    if (_agent && _agent->IsSprinting()) _agent->Sprint(false, false);
    return;
  }
  if (!on || !IsMoving() || !CanSprint()) return;
  _sprintTimer += pw::Time::deltaTime();
  if (_sprintTimer >= 0.5f) {
    _isSprinting = true;
    if (_agent) _agent->Sprint(true, false);
  }
}

// Passes the state to the arrows only. The sprint itself is decided in UpdateSprint.
void PlayerController::Sprint(bool on) {
  if (Sipka* arrows = smeroveSipky.Get()) arrows->Sprint(on);
}

// Besides the slower turning of the steering, the flag keeps MovePlayerTo from setting the running
// parameter and from starting turn clips.
void PlayerController::LockMovement(bool on) {
  lockedMovement = on;
  if (_agent) _agent->turnSpeed = on ? 1.0f : 7.0f;
}

// Releasing the lock in mid-run clears the turn wait, so the next order is followed at once, and
// drops queued points. Releasing it at rest changes only the flag.
void PlayerController::LockOnBall(bool on) {
  if (_lockedOnBall && !on && IsMoving()) {
    _wasLockedOnBall = true;
    _waitForTurnTimer = false;
    _turnTimer = 0.0f;
    _movementPath.clear();
  }
  _lockedOnBall = on;
}

void PlayerController::SetMovementSpeed(float min, float max, bool isMoving) {
  if (_agent) _agent->PresetMovement(min, max, isMoving);
}

// The value is relative to the match's base speed: with a base of 1.2, a request of 0.5 plays at
// 0.6. Without a match the base is 1.
void PlayerController::SetAnimationSpeed(float s) {
  IMatchController* g = game();
  SetFloat(kSpeed, (g ? g->BaseAnimSpeed() : 1.0f) * s);
}

void PlayerController::SetMovementAxis(float dirNorm, float angleNorm, bool mirrored) {
  SetFloat(kXAxis, dirNorm);
  SetFloat(kZAxis, angleNorm);
  SetBoolParam(kMirror, mirrored);
}

// ---- animation requests ------------------------------------------------------------------------

void PlayerController::PassAnim(const Vector3&, float angle) {
  SetAnimationSpeed(1.0f);
  Sprint(false);
  // Clears a ForceStop that may still be pending, so it cannot cut off the clip requested next.
  // The other action requests do the same.
  Reset(kForceStop);
  Fire(angle > 0.0f ? kPassOut : kPassIn);
}

void PlayerController::ShootAnim(const Vector3&) {
  SetAnimationSpeed(1.0f);
  Reset(kForceStop);
  Fire(kShoot);
}

void PlayerController::PenaltyAnim() {
  SetAnimationSpeed(1.0f);
  Reset(kForceStop);
  Fire(kPenalta);
}

// Refused during a trick or its cooldown. _wasStopped must be cleared here, or the trick's state
// would end at its first update. StopTrick later clears the flag and starts the cooldown.
bool PlayerController::SpecialMoveAnim() {
  SetAnimationSpeed(1.0f);
  if (_hasTrickCooldown || _isSpecialMove) return false;
  Sprint(false);
  _wasStopped = false;
  _isSpecialMove = true;
  _stopTimerRunning = false;
  int trick = 1;
  // Draws again until the number differs from the last trick. After a 2 only 1 or 3 is accepted;
  // at first _lastTrick is 0, so all three are possible.
  do {
    trick = pw::Random::IntInclusive(1, 3);
  } while (trick == _lastTrick);
  _lastTrick = trick;
  Reset(kForceStop);
  SetInt(kTrick, trick);
  return true;
}

void PlayerController::TackleAnim(bool slide) {
  SetAnimationSpeed(1.0f);
  Sprint(false);
  Reset(kForceStop);
  Fire(slide ? kSlideTackle : kTackle);
}

void PlayerController::ThrowAnim(const Vector3& target, bool) {
  SetAnimationSpeed(1.0f);
  LookAt(target);
  SetBoolParam(kRunning, false);
  Reset(kForceStop);
  Fire(kThrowin);
}

// Switching off clears both variants, so the caller need not remember which one was started.
void PlayerController::Cry(bool on, bool rootMotion) {
  SetAnimationSpeed(1.0f);
  if (_player && _player->HasBall()) _player->GiveBall(nullptr);
  if (on) {
    SetBoolParam(rootMotion ? kProtest : kProtest2, true);
  } else {
    SetBoolParam(kProtest, false);
    SetBoolParam(kProtest2, false);
  }
}

void PlayerController::Celebrate(bool on, bool run, float) {
  SetAnimationSpeed(1.0f);
  if (!on) {
    _celebrateRun = false;
    SetBoolParam(kCelebrateRun, false);
    SetBoolParam(kCelebrate, false);
    SetBoolParam(kCelebrate2, false);
    return;
  }
  if (_player && _player->HasBall()) _player->GiveBall(nullptr);
  if (run) {
    SetBoolParam(kCelebrateRun, true);
    _celebrateRun = true;
  } else {
    SetBoolParam(kCelebrate2, true);
  }
}

void PlayerController::Stretch(bool on) {
  SetAnimationSpeed(1.0f);
  SetBoolParam(kRozcvicka, on);
}

void PlayerController::Stagger(bool slide) {
  SetAnimationSpeed(1.0f);
  Reset(kForceStop);
  if (slide) {
    // The stop has to come before the trigger, because StopCharacter resets kSlideFall.
    StopCharacter(true, true);
    Fire(kSlideFall);
  } else {
    Fire(kStagger);
  }
}

void PlayerController::ForceStopAnimations() { Fire(kForceStop); }

void PlayerController::GiveBall(bool has, bool) {
  if (has) _gotLookDirection = false;
  SetBoolParam(kHasBall, has);
}

// Outside the hands the anchor depends on whether root motion drives the body, so the state hooks
// call this whenever that setting changes.
void PlayerController::ChangeBallAnchor(bool inHands) {
  if (!_owner || !_owner->HasBall()) return;
  Ball* b = _owner->Ball();
  pw::GameObject* anchor = inHands ? ballAnchorHands.Get()
                                   : (_isRootMotion ? ballAnchorRootMotion.Get() : ballAnchorNoRootMotion.Get());
  if (!anchor) anchor = ballAnchorRootMotion ? ballAnchorRootMotion.Get() : ballAnchorNoRootMotion.Get();
  if (b && anchor) b->SetParent(&anchor->transform());
}

// Further tackles within the second neither restart the timer nor touch the collider.
void PlayerController::SetIsTackled() {
  if (_isTackled) return;
  _isTackled = true;
  _isTackledTimer = 0.0f;
  ToggleColliders(false);
}

void PlayerController::ToggleColliders(bool on) {
  if (pw::Collider* c = playerCollider.Get()) c->SetEnabled(on);
}

// ---- animation events ------------------------------------------------------------------------

bool PlayerController::ReceiveMessage(std::string_view name, const pw::MessageArg&) {
  struct Handler {
    std::string_view name;
    void (PlayerController::*fn)();
  };
  static constexpr Handler handlers[] = {{"Pass", &PlayerController::Pass},
                                         {"Shoot", &PlayerController::Shoot},
                                         {"DoPenaltyKick", &PlayerController::DoPenaltyKick},
                                         {"Tackle", &PlayerController::Tackle},
                                         {"SlideTackle", &PlayerController::SlideTackle},
                                         {"Throw", &PlayerController::Throw}};
  for (const Handler& h : handlers)
    if (h.name == name) {
      (this->*h.fn)();
      return true;
    }
  // The shared clips also mark their ends; this generation learns of them from the states.
  static constexpr std::string_view ends[] = {"PassingBall", "ShootingDoneEvent", "TackleDoneEvent", "SlideDoneEvent",
                                              "ThrowinDoneEvent", "ThrowinDone", "StoppingDone", "TrickDoneEvent",
                                              "Trick", "PenaltyDoneEvent", "RohDone"};
  for (std::string_view e : ends)
    if (e == name) return true;
  return false;
}

// Sent by the pass clip at the moment of the kick: PassAnim only starts the clip, and the ball
// leaves through FinishPassing. The stop is not forced, so it does nothing without a path.
void PlayerController::Pass() {
  StopCharacter(true, false);
  if (_player) _player->FinishPassing();
}
void PlayerController::Shoot() {
  if (HasBallNow()) StopCharacter(true, false);
  if (_player) _player->FinishShooting();
}
void PlayerController::DoPenaltyKick() {
  if (_player) _player->FinishShooting();
}
void PlayerController::Tackle() {
  if (_player) _player->FinishTackling(false);
}
void PlayerController::SlideTackle() {
  if (_player) _player->FinishTackling(true);
}
void PlayerController::Throw() {
  if (_player) _player->FinishThrowing();
}

// ---- ball pick-up ----------------------------------------------------------------------------

void PlayerController::OnTriggerEnter(pw::Collider& other) {
  if (!_player || _player->HasBall() || Type() == FieldObjectType::Goalkeeper) return;
  Ball* b = ball();
  if (!b) return;
  IMatchController* g = game();
  if (g && g->State() == GameState::MatchPreview) return;
  if (!other.gameObject() || other.gameObject()->layer() != _ballLayer) return;
  if (other.gameObject()->GetComponentInParent<Ball>() != b) return;
  // A practice is judged by its own end and result, and a ball with a holder is left to
  // ObtainBall. In a match the ball must be free and play under way.
  if (IPracticeController* pr = pratcise()) {
    if (pr->PratciseIsOver() || pr->IsSuccessOrFail()) return;
  } else if (b->HasOwner() || (g && !g->IsPlaying())) {
    return;
  }
  ObtainBall();
}

void PlayerController::ObtainBall() {
  Ball* b = ball();
  if (!b || !b->CanCatch(_player)) return;
  IMatchController* g = game();
  GameSettings* settings = g ? g->GameSettings() : nullptr;
  // With tackling switched off a held ball cannot be taken. Without a match or settings it counts
  // as allowed, and the present holder gives the ball up before this player receives it.
  if (settings && !settings->AllowTackle()) {
    if (b->HasOwner()) return;
    b->Stop();
  } else {
    b->Stop();
    if (BallOwner* holder = b->Owner()) holder->GiveBall(nullptr);
  }
  _player->GiveBall(b);
}
