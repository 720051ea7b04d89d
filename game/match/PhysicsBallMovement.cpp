/*
 * Launches the ball by solving for a start velocity, scaling it by the kick's power and handing it
 * to the rigid body as one impulse. Shots, passes and throws share one launch path that aims at a
 * point, while kicks by angle build their velocity directly. Both first scale the world's gravity,
 * then predict the landing point and announce the launch. From there the body flies by itself
 * until Stop freezes it.
 */
#include "game/match/PhysicsBallMovement.h"

#include "engine/core/Log.h"
#include "game/match/FootballMath.h"
#include "game/match/PhysicsGravity.h"

using pw::Vector3;
using pw::Mathf::Clamp;
using pw::Mathf::Lerp;

// One event shared by all balls, created on first use.
pw::Event<Vector3, Vector3, float, float>& PhysicsBallMovement::BallTrajectory() {
  static pw::Event<Vector3, Vector3, float, float> event;
  return event;
}

// Kicks leave the world's gravity scaled by the ball's mass, so the remembered value is put back
// for everything else.
void PhysicsBallMovement::OnDestroy() {
  // The body may already be gone with the object; the world's gravity is set directly.
  SetPhysicsGravity(_baseGravity);
}

void PhysicsBallMovement::Init(IMovementParent* parent) {
  BaseMovement::Init(parent);
  _isShot = false;
}

void PhysicsBallMovement::ShootTo(const Vector3& target, float shotPower) {
  _isShot = true;
  _shotPower = shotPower;
  MoveTo(target);
}

void PhysicsBallMovement::PassTo(const Vector3& target, float shotPower) {
  _isShot = false;
  _shotPower = shotPower;
  MoveTo(target);
}

// Power and kind come from the last ShootTo or PassTo, because this signature carries neither. The
// sprint, focus and callback arguments are ignored.
void PhysicsBallMovement::MoveTo(const Vector3& target, bool, pw::Transform*, std::function<void()>) {
  _isMoving = true;
  Shoot(target, _shotPower, 0.0f, _isShot, false);
}

void PhysicsBallMovement::ThrowTo(const Vector3& target) {
  _isMoving = true;
  Shoot(target, 0.8f, 40.0f, false, true);
}

// Starts from the remembered gravity, not the current one, so repeated kicks don't multiply the
// mass in again.
void PhysicsBallMovement::ScaleGravityByMass() {
  if (_r) _r->SetWorldGravity(_baseGravity * _r->Mass());
}

std::optional<Vector3> PhysicsBallMovement::GetShootVelocity(const Vector3& currentPosition,
                                                             const Vector3& targetPosition, float angle) const {
  return FootballMath::NajdiVelocity(currentPosition, targetPosition, Vector3(0.0f), angle, 0.0f, DragKoef());
}

void PhysicsBallMovement::Shoot(Vector3 targetPosition, float shotPowerValue, float angle, bool isShot, bool isThrow) {
  if (!_r) return;
  // Has to precede the solve, since the flight predictions step with the world's gravity.
  ScaleGravityByMass();
  targetPosition.y = std::max(targetPosition.y, defaultY);
  const Vector3 p = transform().position();
  const Vector3 u = pw::Vec3::Normalized(targetPosition - p);
  const float d = pw::Vec3::Distance(p, targetPosition);

  float m = 1.0f;
  if (isShot) {
    // Near shots are aimed further past the target than far ones: up to 30 units away the distance
    // is tripled, at 45 it is multiplied by 2.125, from 60 on by 1.25.
    m = Lerp(minMultByDistance, maxMultByDistance,
             (maxDistanceForMult - Clamp(d, minDistanceForMult, maxDistanceForMult)) /
                 (maxDistanceForMult - minDistanceForMult));
  }
  const Vector3 aim = p + u * d * m;

  const float lo = isShot ? minDistanceForMult : minPassDistanceForMult;
  const float hi = isShot ? maxDistanceForMult : maxPassDistanceForMult;
  const float dc = Clamp(d, lo, hi);
  if (isThrow) {
    _shotAngle = std::max(angle, passLowMaxAngleByDistance);
  } else {
    const float low = isShot ? shotLowMaxAngleByDistance : passLowMaxAngleByDistance;
    const float high = isShot ? shotHighMaxAngleByDistance : passHighMaxAngleByDistance;
    // A pass over 22.5 units is halfway between 5 and 40, so its top angle is 20 degrees; at power
    // 0.5 the ball leaves at 10.5.
    _shotAngle = Lerp(1.0f, Lerp(low, high, (dc - lo) / (hi - lo)), shotPowerValue);
  }

  float power = Lerp(minPowerAllowed, 1.0f, shotPowerValue);
  // Passes get a wider spread: power 0 becomes 0.2 and then 0.33, power 1 becomes 1.25. A throw
  // skips this, so its 0.8 ends as 0.84.
  if (!isShot && !isThrow) power = Lerp(0.1f, 1.25f, power);

  auto v = GetShootVelocity(p, aim, _shotAngle);
  if (!v) {
    // No launch at this angle reaches the aim: leave the ball where it is rather than feed NaN in.
    pw::Log::Warn("ball launch refused: no flight reaches the target");
    // MoveTo and ThrowTo set this before launching, so a refused launch must clear it.
    _isMoving = false;
    return;
  }
  const Vector3 velocity = *v * power;
  // Scaling by power changes the flight, so the landing point is worked out again rather than
  // taken from the aim.
  const Vector3 land = FootballMath::KamDopadne(p, velocity, DragKoef());
  _moveTarget = Vector3(land.x, defaultY, land.z);
  // An impulse is divided by the mass, so multiplying by it first adds exactly this velocity.
  _r->AddImpulse(velocity * _r->Mass());
  if (BallTrajectory().Count() > 0) BallTrajectory().Invoke(p, velocity, _shotAngle, power);
}

void PhysicsBallMovement::ShootByAngle(const Vector3& initialAngle, float shotPower, float angleOffset, bool freeKick) {
  if (!_r) return;
  _isMoving = true;
  ScaleGravityByMass();
  float s = Lerp(minAnglePower, maxAnglePower, shotPower);
  if (freeKick) s *= freeKickMultiplier;
  const float e = initialAngle.y * pw::Mathf::Deg2Rad;
  // The elevation is built in the x-y plane, then turned about the vertical by yaw plus offset; an
  // offset of 180 sends the same kick the other way.
  const Vector3 local(s * std::cos(e), s * std::sin(e), 0.0f);
  const Vector3 velocity = pw::Quat::AngleAxis(initialAngle.x + angleOffset, pw::Vec3::Up) * local;
  const Vector3 from = transform().position();
  _moveTarget = FootballMath::KamDopadne(from, velocity, DragKoef());
  _r->AddImpulse(velocity * _r->Mass());
  if (BallTrajectory().Count() > 0) BallTrajectory().Invoke(from, velocity, e, shotPower);
}

void PhysicsBallMovement::Stop() {
  BaseMovement::Stop();
  // A body that is already kinematic is left alone. Otherwise its speed is cleared while it is
  // still dynamic. The launches here don't undo these settings, so the body must be made dynamic
  // again before the next kick.
  if (_r && !_r->IsKinematic()) {
    _r->SetVelocity(Vector3(0.0f));
    _r->Sleep();
    _r->SetContinuousCollision(false);
    _r->SetKinematic(true);
    _r->SetUseGravity(false);
    _r->SetInterpolate(false);
  }
  _isShot = false;
}
