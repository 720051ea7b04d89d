#pragma once
// The rigid body and colliders of the ball as the flight and the ball drive them. One adapter
// serves the physics world; tests may give their own.
#include <cstdint>

#include "engine/core/Math.h"

class BallBody {
 public:
  virtual ~BallBody() = default;
  virtual pw::Vector3 Velocity() const = 0;
  virtual void SetVelocity(const pw::Vector3& v) = 0;
  virtual float Mass() const = 0;
  virtual float Drag() const = 0;
  virtual float AngularDrag() const = 0;
  // Changes the velocity by impulse / mass.
  virtual void AddImpulse(const pw::Vector3& impulse) = 0;
  virtual bool IsKinematic() const = 0;
  virtual void SetKinematic(bool on) = 0;
  virtual void SetUseGravity(bool on) = 0;
  virtual void SetInterpolate(bool on) = 0;
  virtual void SetContinuousCollision(bool on) = 0;
  virtual bool IsSleeping() const = 0;
  virtual void Sleep() = 0;
  virtual void WakeUp() = 0;
  // The pickup trigger, enabled only while nobody owns the ball.
  virtual void SetObtainColliderEnabled(bool on) = 0;
  virtual float ObtainRadius() const = 0;
  // Bounciness of the ball's physics material; maxCombine picks the Maximum combine rule over Average.
  virtual bool HasPhysicMaterial() const = 0;
  virtual void SetBounciness(float bounciness, bool maxCombine) = 0;
  // A downward ray from origin against the layer mask.
  virtual bool RaycastDown(const pw::Vector3& origin, float length, uint32_t mask) const = 0;
  // The bounciness and friction of the ball on what lies below origin, the two materials combined
  // as the physics does; false when nothing is found there.
  virtual bool GroundContact(const pw::Vector3& /*origin*/, uint32_t /*mask*/, float& /*bounciness*/,
                             float& /*friction*/) const {
    return false;
  }
  // The physics world's gravity.
  virtual pw::Vector3 WorldGravity() const = 0;
  virtual void SetWorldGravity(const pw::Vector3& g) = 0;
};
