#pragma once
// Steering of a first-generation footballer: builds speed along a curve, turns gradually towards
// the way he goes (or side-steps facing an opponent, or the ball for a keeper), keeps him on the
// pitch, spins a dribbled ball and reports arrival. Inert on a second-generation footballer.
#include <functional>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Ref.h"
#include "game/players/BaseMovement.h"

class Ball;
class PlayerController;
class SoccerPlayer;

class PlayerMovement : public BaseMovement {
 public:
  void Stop() override;
  void MoveByDirection(const pw::Vector3& direction, bool allowSprint) override {
    MoveByDirection(direction, false, allowSprint, nullptr, nullptr);
  }
  void MoveByDirection(const pw::Vector3& direction, bool hasTargetAlready, bool allowSprint, pw::Transform* moveFocus,
                       std::function<void()> callback);
  void MoveTo(const pw::Vector3& target, bool allowSprint, pw::Transform* moveFocus = nullptr,
              std::function<void()> callback = nullptr) override;
  void Update() override;
  void Init(IMovementParent* parent) override;

  void PresetMovement(float percSpeed, float maxSpeedMod, bool isMoving);
  void SetupMaxSpeed(float mod);
  void Sprint(bool on, bool notifyController);
  void LookAt(const pw::Vector3& point);
  bool IsWithinPenalty(const pw::Vector3& position) const;
  // Saves and clears the moving flag while an animation drives him; Resume puts it back.
  void Pause();
  bool WasMoving() const { return _wasMoving; }
  void SetMoving(bool m) { _isMoving = m; }
  void SetTarget(const pw::Vector3& t) { _moveTarget = t; }

  float Speed() const { return _speed; }
  float MaxSpeed() const { return _maxSpeed; }
  float SprintSpeedMod() const { return sprintSpeedMod; }
  bool IsSprinting() const { return _isSprinting; }
  bool IsInert() const { return _isNextGen; }
  bool IsPenaltyMode() const { return _isPenaltyMode; }
  float CurveProgress() const { return _speedCurveValue; }
  pw::Vector3 TargetDirection() const { return _targetDirection; }
  float Curve(float progress) const;

  // Template settings.
  pw::AnimationCurve speedCurve;  // empty: the progress itself
  float turnSpeed = 7.0f;
  float turnSpeedWBallMult = 0.5f;
  float sprintSpeedMod = 1.3f;
  float focusSlowdownRange = 3.0f;
  float speedTurnRatio = 4.0f;
  float turningSpeedLerpMax = 0.5f;
  float strafingSpeedMod = 0.5f;
  bool lerpTurning = true;
  pw::Vector3 nextPos{0.0f};

 private:
  bool Keeper() const;
  float _turnSpeedLocal = 7.0f;
  pw::Vector3 _targetDirection{0.0f, 0.0f, 1.0f};
  float _lastDistance = 0.0f;
  float _speed = 0.0f;
  float _maxSpeed = 0.0f;
  float _speedCurveValue = 0.0f;
  bool _isSprinting = false;
  bool _allowSprint = false;
  SoccerPlayer* _realParent = nullptr;
  PlayerController* _controller = nullptr;
  pw::Ref<pw::GameObject> _moveFocus;
  bool _isNextGen = false;
  bool _hasMovementCallback = false;
  std::function<void()> _movementCallback;
  bool _wasMoving = false;
  bool _isPenaltyMode = false;
};
