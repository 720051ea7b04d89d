#pragma once
// The ball's flight: turns a kick into one impulse that lands the ball on (or beyond) the target,
// and announces every launch through BallTrajectory.
#include <optional>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/match/BallBody.h"
#include "game/players/BaseMovement.h"

class BallMovement : public BaseMovement {};

class PhysicsBallMovement : public BallMovement {
 public:
  // (from, velocity, angle, power): angle in degrees and the scaled power after a kick at a target,
  // elevation in radians and the raw power after a kick by angle.
  static pw::Event<pw::Vector3, pw::Vector3, float, float>& BallTrajectory();

  void OnDestroy() override;
  void Init(IMovementParent* parent) override;
  // Takes the rigid body and remembers the world's gravity of that moment.
  void SetBody(pw::InterfaceRef<BallBody> body) {
    _r = body;
    if (_r) _baseGravity = _r->WorldGravity();
  }
  BallBody* Body() const { return _r.Get(); }

  void ShootTo(const pw::Vector3& target, float shotPower);
  void PassTo(const pw::Vector3& target, float shotPower);
  void MoveTo(const pw::Vector3& target, bool allowSprint = false, pw::Transform* moveFocus = nullptr,
              std::function<void()> callback = nullptr) override;
  void ThrowTo(const pw::Vector3& target);
  // initialAngle: yaw degrees in x, elevation degrees in y.
  void ShootByAngle(const pw::Vector3& initialAngle, float shotPower, float angleOffset, bool freeKick = false);
  void ShootByAngle(const pw::Vector3& initialAngle, float shotPower, bool left) {
    ShootByAngle(initialAngle, shotPower, left ? 180.0f : 0.0f, false);
  }
  void Stop() override;
  // The flight is the rigid body's; the straight-line step of the base never runs for the ball.
  void Update() override {}

  bool InAir() const { return transform().position().y > inAirThreshold; }
  float DragKoef() const { return _r ? _r->Drag() : 0.0f; }
  float AngularDragKoef() const { return _r ? _r->AngularDrag() : 0.0f; }
  float ClampMultDistance(float baseDist) const {
    return pw::Mathf::Clamp(baseDist, minDistanceForMult, maxDistanceForMult);
  }
  std::optional<pw::Vector3> GetShootVelocity(const pw::Vector3& currentPosition, const pw::Vector3& targetPosition,
                                              float angle) const;
  float ShotAngle() const { return _shotAngle; }

  float minDistanceForMult = 30.0f;
  float maxDistanceForMult = 60.0f;
  float minPassDistanceForMult = 5.0f;
  float maxPassDistanceForMult = 40.0f;
  float minMultByDistance = 1.25f;
  float maxMultByDistance = 3.0f;
  float minPassMultByDistance = 1.15f;
  float shotLowMaxAngleByDistance = 20.0f;
  float shotHighMaxAngleByDistance = 40.0f;
  float passLowMaxAngleByDistance = 10.0f;
  float passHighMaxAngleByDistance = 30.0f;
  float minPowerAllowed = 0.2f;
  float inAirThreshold = 1.0f;
  float minAnglePower = 45.0f;
  float maxAnglePower = 75.0f;
  float freeKickMultiplier = 1.0f;

 private:
  // The shared launch of shots, passes and throw-ins.
  void Shoot(pw::Vector3 targetPosition, float shotPowerValue, float angle, bool isShot, bool isThrow);
  void ScaleGravityByMass();

  pw::Vector3 _baseGravity{0.0f, -9.81f, 0.0f};
  bool _isShot = false;
  pw::InterfaceRef<BallBody> _r;
  float _shotPower = 0.0f;
  float _shotAngle = 0.0f;
};
