// The first-generation footballer's animator states: root motion and input per state, colliders
// off during kicks, paused steering resumed at the state's end, and the procedural curves.
#include <algorithm>

#include "engine/anim/Animator.h"
#include "game/players/PlayerController.h"
#include "game/players/PlayerMovement.h"
#include "game/players/PlayerVocabulary.h"
#include "game/players/SoccerPlayer.h"

using pw::Vector3;
using namespace PlayerVocabulary;

namespace {
// States that switch the collider off on entry and on again at exit.
bool ActionOffState(int32_t hash) {
  return hash == kThrowin || hash == kTackle || hash == kShoot || hash == kPassIn || hash == kPassOut;
}
}  // namespace

void PlayerController::AnimatorStateEntered(int32_t hash, AnimatorDispatcher* dispatcher) {
  if (!dispatcher) return;
  _hashStack.push_back(hash);
  // Kept so the ball is moved to another anchor only if root motion really changed.
  const bool rootBefore = _isRootMotion;
  ApplyRootMotion(dispatcher->keepRootMotion);
  _blockInput = dispatcher->blockInput;
  if (ActionOffState(hash) || hash == kShootHands || hash == kShootGround) ToggleColliders(false);
  _procedural = GetAnimationByHash(hash);
  if (dispatcher->proceduralUpdate) {
    // The curves give offsets from this starting pose, not steps from frame to frame, so nothing
    // builds up over the clip.
    const pw::Transform& t = transform();
    startPosition = t.position();
    startRotation = t.eulerAngles();
    forwardOffset = t.forward();
    rightOffset = t.right();
    // The parameter is set before the flag can flip. With a mirrored turn and a mirrored source,
    // the clip plays mirrored while the curves use side = +1; the exit flips the flag back before
    // clearing both.
    if (_isMirrored) SetBoolParam(kMirror, true);
    if (_procedural) {
      if (_procedural->SourceIsMirrored()) _isMirrored = !_isMirrored;
      if (_procedural->RotationChange()) _isTurning = true;
    }
  }
  _wasPaused = dispatcher->pauseMovementUpdate;
  if (_wasPaused && _agent) _agent->Pause();
  if (rootBefore != _isRootMotion && HasBallNow()) ChangeBallAnchor(_owner->BallInHands());
  _animationEnded = false;
}

// Runs once per state, from the update or, failing that, from the exit. Only the newest state may
// resume the steering, so an older one fading out cannot restart it under its successor.
void PlayerController::HandleStateEnd(int32_t hash, bool wasTop) {
  _animationEnded = true;
  if (IsTrick(hash)) StopTrick();
  if (wasTop && _wasPaused) ResumeMovement();
}

void PlayerController::AnimatorStateUpdate(int32_t hash, float normalizedTime, AnimatorDispatcher* dispatcher) {
  if (!dispatcher || _animationEnded) return;
  if (normalizedTime > 1.0f || _wasStopped) {
    HandleStateEnd(hash, !_hashStack.empty() && _hashStack.back() == hash);
    return;
  }
  if (!dispatcher->proceduralUpdate) return;
  ProceduralAnimation* p = GetAnimationByHash(hash);
  if (!p) return;
  const float t = normalizedTime;
  const float side = _isMirrored ? -1.0f : 1.0f;
  // Facing +Z from the origin, with curve values x = 0.5 and z = 1, a scale of 2 and mirroring,
  // this gives (-1, 0, 2).
  Vector3 pos = startPosition + rightOffset * (p->XCurve().Evaluate(t) * p->PositionScale() * side) +
                forwardOffset * (p->ZCurve().Evaluate(t) * p->PositionScale());
  pos.y = startPosition.y;
  transform().SetPosition(pos);
  if (p->RotationChange()) {
    const pw::Quaternion q(p->RotWCurve().Evaluate(t), p->RotXCurve().Evaluate(t), p->RotYCurve().Evaluate(t),
                           p->RotZCurve().Evaluate(t));
    const float yaw = pw::Quat::EulerAngles(q).y;
    // Only yaw is taken from the curves. A start of 90 and a curve yaw of 30 give 120, or 60 when
    // mirrored.
    transform().SetEulerAngles({0.0f, startRotation.y + side * yaw, 0.0f});
  }
}

void PlayerController::AnimatorStateExited(int32_t hash, AnimatorDispatcher* dispatcher) {
  if (!dispatcher) return;
  const bool rootBefore = _isRootMotion;
  bool wasTop = false;
  // In a transition the new state usually enters before the old one leaves: [old, new] becomes
  // [new] here, and root motion and input block stay as the new state set them. Only leaving the
  // top restores the defaults.
  if (!_hashStack.empty()) {
    const int32_t top = _hashStack.back();
    _hashStack.pop_back();
    if (top == hash) {
      wasTop = true;
      ApplyRootMotion(_rootMotionIsDefault);
      _blockInput = false;
    } else if (!_hashStack.empty()) {
      // Left from under the top: the entry below the top goes, the top stays.
      _hashStack.pop_back();
      _hashStack.push_back(top);
    } else {
      _hashStack.push_back(top);
    }
  }
  if (ActionOffState(hash)) ToggleColliders(true);
  if (!_animationEnded) HandleStateEnd(hash, wasTop);
  if (_player) _player->SafeUnlock();
  if (dispatcher->proceduralUpdate) {
    if (ProceduralAnimation* p = GetAnimationByHash(hash)) {
      if (p->RotationChange()) {
        _waitingForTurning = false;
        _isTurning = false;
      }
      if (p->SourceIsMirrored()) _isMirrored = !_isMirrored;
    }
    if (_isMirrored || GetBoolParam(kMirror)) {
      SetBoolParam(kMirror, false);
      _isMirrored = false;
    }
  }
  if (rootBefore != _isRootMotion && HasBallNow()) ChangeBallAnchor(_owner->BallInHands());
}

// Also frees the holder's lock; the cooldown counts from here, not from the start of the trick.
void PlayerController::StopTrick() {
  SetInt(kTrick, 0);
  if (_owner) _owner->Lock(false);
  _hasTrickCooldown = true;
  _trickCooldownTimer = 0.0f;
  _isSpecialMove = false;
}

void PlayerController::ResumeMovement() {
  // A stop during the state wins over the paused movement.
  if (_wasStopped || !_agent) return;
  // If he was not moving before the pause, he stays at rest and no path is raised.
  const bool moving = _agent->WasMoving();
  _agent->SetMoving(moving);
  if (!moving) return;
  _hasPath = true;
  SetMovementAxis(1.0f, 0.0f, false);
  _agent->PresetMovement(0.8f, 1.0f, true);
  _agent->MoveByDirection(_originalDirection, false);
}
