/*
 * Binds the BallBody interface to engine components, so that ball code can kick, freeze and probe
 * the ball without handling those components itself. It stores no motion state of its own: each
 * query reads the current value from the component or the world.
 */
#pragma once
// The ball's body in the physics world: its rigid body, solid sphere and pickup trigger.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/match/BallBody.h"

namespace pw {
class Rigidbody;
class SphereCollider;
}  // namespace pw

class RigidbodyBallBody : public pw::Component, public BallBody {
 public:
  // Any of the three may be null; the methods check before use.
  RigidbodyBallBody(pw::Rigidbody* rb, pw::SphereCollider* solid, pw::SphereCollider* obtain)
      : rb_(rb), solid_(solid), obtain_(obtain) {}

  pw::Vector3 Velocity() const override;
  void SetVelocity(const pw::Vector3& v) override;
  float Mass() const override;
  float Drag() const override;
  float AngularDrag() const override;
  void AddImpulse(const pw::Vector3& impulse) override;
  bool IsKinematic() const override;
  void SetKinematic(bool on) override;
  void SetUseGravity(bool on) override;
  void SetInterpolate(bool on) override;
  void SetContinuousCollision(bool on) override;
  bool IsSleeping() const override;
  void Sleep() override;
  void WakeUp() override;
  void SetObtainColliderEnabled(bool on) override;
  float ObtainRadius() const override;
  bool HasPhysicMaterial() const override;
  void SetBounciness(float bounciness, bool maxCombine) override;
  // Both output values are valid only after a true result.
  bool GroundContact(const pw::Vector3& origin, uint32_t mask, float& bounciness, float& friction) const override;
  bool RaycastDown(const pw::Vector3& origin, float length, uint32_t mask) const override;
  pw::Vector3 WorldGravity() const override;
  // Global, so whoever changes it has to restore it.
  void SetWorldGravity(const pw::Vector3& g) override;

 private:
  pw::Ref<pw::Rigidbody> rb_;
  // Source of the ball's material for bounce and ground contact.
  pw::Ref<pw::SphereCollider> solid_;
  // Switched on and off separately from the solid sphere.
  pw::Ref<pw::SphereCollider> obtain_;
};
