/*
 * Holds a body's settings and motion and hands them to Bullet while the body is simulated. When
 * Simulated() is true, velocities and forces go straight to the Bullet body; otherwise they
 * collect in the component's own fields. Push copies constraints, gravity and sleep limits across,
 * while changes of mass or kinematic state go through the world. MovePosition and MoveRotation
 * only record a target, which position() and rotation() report until it is cleared.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/BulletInternal.h"
#include "engine/physics/PhysicsWorld.h"

namespace pw {

namespace {
// Zeroes the frozen axes of a world-space vector, reading the position flags when linear is true
// and the rotation flags otherwise.
Vector3 Mask(const Vector3& v, RigidbodyConstraints c, bool linear) {
  using RC = RigidbodyConstraints;
  Vector3 out = v;
  if (HasFlag(c, linear ? RC::FreezePositionX : RC::FreezeRotationX)) out.x = 0.0f;
  if (HasFlag(c, linear ? RC::FreezePositionY : RC::FreezeRotationY)) out.y = 0.0f;
  if (HasFlag(c, linear ? RC::FreezePositionZ : RC::FreezeRotationZ)) out.z = 0.0f;
  return out;
}
}  // namespace

Rigidbody::~Rigidbody() {
  // The world's destructor nulls world_, so a body that outlives its world skips this call.
  if (world_) world_->RemoveRigidbody(this);
}

void Rigidbody::OnEnable() { PhysicsWorld::Get().AddRigidbody(this); }

void Rigidbody::OnDisable() {
  if (world_) world_->RemoveRigidbody(this);
}

void Rigidbody::SetMass(float m) {
  // Mass is a divisor in AddForce, so it is kept above zero. Clamping before the comparison makes
  // a repeated SetMass(0) a no-op.
  m = std::max(m, 1e-7f);
  if (m == mass_) return;
  mass_ = m;
  if (world_) world_->UpdateMass(this);
}

void Rigidbody::SetUseGravity(bool g) {
  if (g == useGravity_) return;
  useGravity_ = g;
  Push();
}

void Rigidbody::SetIsKinematic(bool k) {
  if (k == isKinematic_) return;
  // A kinematic body has no simulated velocity; it moves only where it is told.
  if (k) velocity_ = angularVelocity_ = Vector3(0.0f);
  isKinematic_ = k;
  if (world_) world_->RebuildBody(this);
}

void Rigidbody::SetConstraints(RigidbodyConstraints c) {
  constraints_ = c;
  Push();
  // The factors set by Push only scale what forces and impulses add later. Motion already under
  // way on a newly frozen axis has to be removed here, from the stored velocities and from
  // Bullet's.
  velocity_ = Mask(velocity_, c, true);
  angularVelocity_ = Mask(angularVelocity_, c, false);
  if (Simulated()) {
    body_->setLinearVelocity(ToBt(Mask(FromBt(body_->getLinearVelocity()), c, true)));
    body_->setAngularVelocity(ToBt(Mask(FromBt(body_->getAngularVelocity()), c, false)));
  }
}

void Rigidbody::SetFreezeRotation(bool f) {
  // Clears the three rotation bits and keeps the position ones. With FreezePositionY and
  // FreezeRotationX set (4 + 16 = 20), false leaves 4 and true gives 4 + 112 = 116.
  auto rest = static_cast<RigidbodyConstraints>(static_cast<uint32_t>(constraints_) &
                                                ~static_cast<uint32_t>(RigidbodyConstraints::FreezeRotation));
  SetConstraints(f ? rest | RigidbodyConstraints::FreezeRotation : rest);
}

void Rigidbody::SetCollisionDetectionMode(CollisionDetectionMode m) {
  if (m == detection_) return;
  detection_ = m;
  Push();
}

void Rigidbody::SetSleepThreshold(float t) {
  sleepThreshold_ = std::max(t, 0.0f);
  Push();
}

void Rigidbody::Push() {
  // Without a Bullet body the settings simply stay in the fields.
  if (!body_) return;
  using RC = RigidbodyConstraints;
  btRigidBody& b = *body_;
  auto f = [&](RC flag) { return HasFlag(constraints_, flag) ? 0.0f : 1.0f; };
  b.setLinearFactor(btVector3(f(RC::FreezePositionX), f(RC::FreezePositionY), f(RC::FreezePositionZ)));
  b.setAngularFactor(btVector3(f(RC::FreezeRotationX), f(RC::FreezeRotationY), f(RC::FreezeRotationZ)));
  // Drag is applied by the world each step; Bullet's own damping stays off.
  b.setDamping(0.0f, 0.0f);
  int flags = b.getFlags();
  if (useGravity_ && !isKinematic_) {
    // The flag tells Bullet whether the world's gravity may overwrite the body's own. Without it,
    // a body with gravity off would be given gravity again when it is added or the world's value
    // changes.
    b.setFlags(flags & ~BT_DISABLE_WORLD_GRAVITY);
    b.setGravity(ToBt(world_ ? world_->gravity() : Vector3(0.0f, -9.81f, 0.0f)));
  } else {
    b.setFlags(flags | BT_DISABLE_WORLD_GRAVITY);
    b.setGravity(btVector3(0, 0, 0));
  }
  // The threshold is kinetic energy per unit mass, v * v / 2, while Bullet wants a speed: 0.005
  // gives sqrt(0.01) = 0.1. The same number serves as the angular limit.
  float sleepSpeed = std::sqrt(2.0f * sleepThreshold_);
  b.setSleepingThresholds(sleepSpeed, sleepSpeed);
  // Continuous detection is the world's own sweep (it keeps the materials' bounce); Bullet's stays off.
  b.setCcdMotionThreshold(0.0f);
}

// Decides which copy of the velocity counts: Bullet's when true, the component's fields when
// false.
bool Rigidbody::Simulated() const { return body_ && rec_ && rec_->dynamic && !isKinematic_; }

Vector3 Rigidbody::velocity() const {
  return Simulated() ? FromBt(body_->getLinearVelocity()) : velocity_;
}

void Rigidbody::SetVelocity(const Vector3& v) {
  Vector3 m = Mask(v, constraints_, true);
  velocity_ = m;
  // Only a non-zero velocity cancels a sleep request or wakes the body, so writing zero to a
  // resting body leaves it asleep.
  if (m != Vector3(0.0f)) sleepRequested_ = false;
  if (Simulated()) {
    body_->setLinearVelocity(ToBt(m));
    if (m != Vector3(0.0f)) body_->activate(true);
  }
}

Vector3 Rigidbody::angularVelocity() const {
  return Simulated() ? FromBt(body_->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(const Vector3& w) {
  Vector3 m = Mask(w, constraints_, false);
  angularVelocity_ = m;
  if (Simulated()) {
    body_->setAngularVelocity(ToBt(m));
    if (m != Vector3(0.0f)) body_->activate(true);
  }
}

Vector3 Rigidbody::position() const {
  // A pending move target is reported at once, before any step has carried the body there.
  if (hasMoveTarget_) return movePosition_;
  return body_ ? FromBt(body_->getWorldTransform().getOrigin()) : transform().position();
}

void Rigidbody::SetPosition(const Vector3& p) {
  transform().SetPosition(p);
  // Drops a pending move, which would otherwise still be reported by position() in place of the
  // teleport.
  hasMoveTarget_ = false;
  if (world_) world_->WakeBody(this);
}

Quaternion Rigidbody::rotation() const {
  if (hasMoveRotation_) return moveRotation_;
  return body_ ? FromBt(body_->getWorldTransform().getRotation()) : transform().rotation();
}

void Rigidbody::SetRotation(const Quaternion& q) {
  transform().SetRotation(q);
  hasMoveRotation_ = false;
  if (world_) world_->WakeBody(this);
}

// Turns the two mass-independent modes into a force or impulse by multiplying by mass. An
// acceleration of 3 on a body of mass 2 becomes a force of 6, which Bullet divides by 2 again.
float Rigidbody::ModeScale(ForceMode mode, bool) const {
  switch (mode) {
    case ForceMode::Force: return 1.0f;
    case ForceMode::Acceleration: return mass_;
    case ForceMode::Impulse: return 1.0f;
    case ForceMode::VelocityChange: return mass_;
  }
  return 1.0f;
}

void Rigidbody::AddForce(const Vector3& f, ForceMode mode) {
  if (isKinematic_) return;
  sleepRequested_ = false;
  Vector3 scaled = f * ModeScale(mode, true);
  bool instant = mode == ForceMode::Impulse || mode == ForceMode::VelocityChange;
  if (Simulated()) {
    if (instant)
      body_->applyCentralImpulse(ToBt(scaled));
    else
      body_->applyCentralForce(ToBt(scaled));
    body_->activate(true);
  } else if (instant) {
    // No Bullet body takes the impulse, so its effect is worked out here: an impulse of 10 on mass
    // 2 adds 5. For VelocityChange the division undoes ModeScale.
    velocity_ += Mask(scaled / mass_, constraints_, true);
  } else {
    force_ += scaled;
  }
}

// The force is given in the body's own axes; a pending MoveRotation target counts as its rotation.
void Rigidbody::AddRelativeForce(const Vector3& f, ForceMode mode) { AddForce(rotation() * f, mode); }

void Rigidbody::AddTorque(const Vector3& t, ForceMode mode) {
  if (isKinematic_) return;
  bool instant = mode == ForceMode::Impulse || mode == ForceMode::VelocityChange;
  bool perMass = mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
  if (Simulated()) {
    btVector3 v = ToBt(t);
    // Acceleration and velocity change ignore the inertia, as their names say.
    if (perMass) v = body_->getInvInertiaTensorWorld().inverse() * v;
    if (instant)
      body_->applyTorqueImpulse(v);
    else
      body_->applyTorque(v);
    body_->activate(true);
  } else if (instant && perMass) {
    angularVelocity_ += Mask(t, constraints_, false);
  } else if (!instant) {
    torque_ += t;
  }
}

void Rigidbody::AddForceAtPosition(const Vector3& f, const Vector3& worldPoint, ForceMode mode) {
  AddForce(f, mode);
  // The lever arm times the mass-scaled force. As mass is already in it, the mode falls back to
  // Impulse or Force, so that AddTorque does not apply the inertia as well. VelocityChange (1, 0,
  // 0) on mass 2, one unit above the position, gives the torque impulse (0, 0, -2).
  AddTorque(glm::cross(worldPoint - position(), f * ModeScale(mode, true)),
            mode == ForceMode::Impulse || mode == ForceMode::VelocityChange ? ForceMode::Impulse : ForceMode::Force);
}

void Rigidbody::AddExplosionForce(float force, const Vector3& centre, float radius, float upwardsModifier,
                                  ForceMode mode) {
  if (isKinematic_) return;
  const Vector3 at = position();
  const float distance = glm::length(at - centre);
  if (radius > 0.0f && distance >= radius) return;
  // Fall-off uses the distance to the real centre, while the direction below comes from the
  // lowered point. Force 100 with radius 10 at distance 4 pushes with 60.
  const float share = radius > 0.0f ? 1.0f - distance / radius : 1.0f;
  const Vector3 away = at - (centre - Vector3(0.0f, upwardsModifier, 0.0f));
  const float len = glm::length(away);
  // A body exactly at the push point has no direction to be thrown in, so it goes straight up
  // instead of dividing by zero.
  AddForce((len > 1e-6f ? away / len : Vector3(0.0f, 1.0f, 0.0f)) * (force * share), mode);
}

void Rigidbody::MovePosition(const Vector3& p) {
  movePosition_ = p;
  hasMoveTarget_ = true;
  sleepRequested_ = false;
}

void Rigidbody::MoveRotation(const Quaternion& q) {
  // Normalised so that the stored target is a pure rotation even if the caller's quaternion has
  // drifted.
  moveRotation_ = glm::normalize(q);
  hasMoveRotation_ = true;
  sleepRequested_ = false;
}

bool Rigidbody::IsSleeping() const {
  // With no simulation to ask, the answer is whether Sleep was the last request.
  if (isKinematic_ || !body_) return sleepRequested_;
  return body_->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::Sleep() {
  sleepRequested_ = true;
  // Both copies of the velocity are zeroed, so velocity() reads zero whichever one it uses.
  velocity_ = angularVelocity_ = Vector3(0.0f);
  if (Simulated()) {
    body_->setLinearVelocity(btVector3(0, 0, 0));
    body_->setAngularVelocity(btVector3(0, 0, 0));
    body_->setActivationState(ISLAND_SLEEPING);
  }
}

void Rigidbody::WakeUp() {
  sleepRequested_ = false;
  if (Simulated()) body_->activate(true);
}

Vector3 Rigidbody::GetPointVelocity(const Vector3& worldPoint) const {
  // Linear velocity plus spin crossed with the offset: a spin of (0, 0, 2) at offset (3, 0, 0)
  // adds (0, 6, 0). The offset is taken from position(), and so from the move target while one is
  // pending.
  return velocity() + glm::cross(angularVelocity(), worldPoint - position());
}

}  // namespace pw
