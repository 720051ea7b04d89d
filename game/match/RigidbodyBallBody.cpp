/*
 * Carries out the ball's body operations on the physics engine's rigid body and two sphere
 * colliders. Motion goes to the rigid body, bounce and ground friction to the solid sphere, and
 * pickup to the other one. Ground queries and gravity go to the physics world itself. Each part
 * may be absent: setters then do nothing and getters return a neutral value.
 */
#include "game/match/RigidbodyBallBody.h"

#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/match/PhysicsGravity.h"

using pw::Vector3;

Vector3 RigidbodyBallBody::Velocity() const { return rb_ ? rb_->velocity() : Vector3(0.0f); }
void RigidbodyBallBody::SetVelocity(const Vector3& v) {
  if (rb_) rb_->SetVelocity(v);
}
// The fallback is 1, not 0, so that gravity or a velocity multiplied by the mass stays unchanged.
float RigidbodyBallBody::Mass() const { return rb_ ? rb_->mass() : 1.0f; }
float RigidbodyBallBody::Drag() const { return rb_ ? rb_->drag() : 0.0f; }
float RigidbodyBallBody::AngularDrag() const { return rb_ ? rb_->angularDrag() : 0.0f; }
// The velocity change is the impulse divided by the mass, added to whatever speed the ball already
// has.
void RigidbodyBallBody::AddImpulse(const Vector3& impulse) {
  if (rb_) rb_->AddForce(impulse, pw::ForceMode::Impulse);
}
bool RigidbodyBallBody::IsKinematic() const { return rb_ && rb_->isKinematic(); }
void RigidbodyBallBody::SetKinematic(bool on) {
  if (rb_) rb_->SetIsKinematic(on);
}
void RigidbodyBallBody::SetUseGravity(bool on) {
  if (rb_) rb_->SetUseGravity(on);
}
void RigidbodyBallBody::SetInterpolate(bool on) {
  if (rb_) rb_->SetInterpolation(on ? pw::RigidbodyInterpolation::Interpolate : pw::RigidbodyInterpolation::None);
}
void RigidbodyBallBody::SetContinuousCollision(bool on) {
  if (rb_)
    rb_->SetCollisionDetectionMode(on ? pw::CollisionDetectionMode::Continuous : pw::CollisionDetectionMode::Discrete);
}
bool RigidbodyBallBody::IsSleeping() const { return rb_ && rb_->IsSleeping(); }
void RigidbodyBallBody::Sleep() {
  if (rb_) rb_->Sleep();
}
void RigidbodyBallBody::WakeUp() {
  if (rb_) rb_->WakeUp();
}
// Touches only the pickup sphere, so the ball keeps colliding while it can't be picked up.
void RigidbodyBallBody::SetObtainColliderEnabled(bool on) {
  if (obtain_) obtain_->SetEnabled(on);
}
float RigidbodyBallBody::ObtainRadius() const { return obtain_ ? obtain_->radius() : 0.0f; }
bool RigidbodyBallBody::HasPhysicMaterial() const { return solid_ && solid_->sharedMaterial() != nullptr; }
void RigidbodyBallBody::SetBounciness(float bounciness, bool maxCombine) {
  if (!solid_) return;
  auto m = solid_->material();
  m->bounciness = bounciness;
  // If the ground averages too, a ball of 0.8 on ground of 0.2 bounces at 0.5; with Maximum it
  // bounces at 0.8.
  m->bounceCombine = maxCombine ? pw::PhysicMaterialCombine::Maximum : pw::PhysicMaterialCombine::Average;
}
bool RigidbodyBallBody::RaycastDown(const Vector3& origin, float length, uint32_t mask) const {
  pw::RaycastHit hit;
  // Triggers are ignored, or zones such as the penalty area could pass for ground.
  return pw::PhysicsWorld::Get().Raycast(origin, pw::Vec3::Down, &hit, length, mask,
                                         pw::QueryTriggerInteraction::Ignore);
}
// Bounciness and friction are written only when true is returned, so the caller's values survive a
// miss or a missing solid sphere.
bool RigidbodyBallBody::GroundContact(const Vector3& origin, uint32_t mask, float& bounciness, float& friction) const {
  pw::RaycastHit hit;
  if (!solid_ || !pw::PhysicsWorld::Get().Raycast(origin, pw::Vec3::Down, &hit, 1000.0f, mask,
                                                  pw::QueryTriggerInteraction::Ignore) ||
      !hit.collider)
    return false;
  // Combines both surfaces' materials, so the result describes this contact and not the ball
  // alone.
  const pw::CombinedMaterial m = pw::CombineMaterials(solid_->EffectiveMaterial(), hit.collider->EffectiveMaterial());
  bounciness = m.bounciness;
  friction = m.dynamicFriction;
  return true;
}
Vector3 RigidbodyBallBody::WorldGravity() const { return CurrentPhysicsGravity(); }
// Changes gravity for the whole physics world, not just for this ball.
void RigidbodyBallBody::SetWorldGravity(const Vector3& g) { SetPhysicsGravity(g); }
