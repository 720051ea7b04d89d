/*
 * Moves an object along a straight line at a pace fixed when the order is given: MoveTo stores
 * both ends and the inverse duration, and Update advances a fraction from 0 to 1 between them.
 */
#include "game/players/BaseMovement.h"

#include "engine/core/Time.h"
#include "game/match/MatchContracts.h"

using pw::Vector3;

void BaseMovement::MoveByDirection(const Vector3& dir, bool allowSprint) {
  Vector3 flat(dir.x, 0.0f, dir.z);
  if (pw::Vec3::SqrMagnitude(flat) <= 0.0f) return;
  MoveTo(Transform().position() + pw::Vec3::Normalized(flat) * 5.0f, allowSprint);
}

void BaseMovement::MoveTo(const Vector3& target, bool /*allowSprint*/, pw::Transform* /*moveFocus*/,
                          std::function<void()> /*callback*/) {
  float speed = movementSpeed;
  if (IMatchController* g = IMatchController::Current()) speed *= g->BaseSpeed();
  if (_parent) speed *= _parent->SpeedMod();
  // Written as a negation so that NaN is rejected too; a refused order leaves a move under way
  // untouched.
  if (!(speed > 0.0f)) return;
  Vector3 p = Transform().position();
  _startPos = Vector3(p.x, defaultY, p.z);
  _moveTarget = Vector3(target.x, defaultY, target.z);
  float duration = pw::Vec3::Distance(_startPos, _moveTarget) / speed;
  if (duration > 0.0f) {
    _isMoving = true;
    _movementDelta = 0.0f;
    // For 22 m at speed 11 the duration is 2 s and _timeInv 0.5, so a 0.02 s frame adds 0.01.
    _timeInv = 1.0f / duration;
  }
  AfterMoveTo();
}

void BaseMovement::Update() {
  if (!_isMoving) return;
  if (_movementDelta >= 1.0f) {
    Transform().SetPosition(_moveTarget);
    _isMoving = false;
    return;
  }
  _movementDelta += pw::Time::deltaTime() * _timeInv;
  Transform().SetPosition(pw::Vec3::Lerp(_startPos, _moveTarget, pw::Mathf::Clamp01(_movementDelta)));
}
