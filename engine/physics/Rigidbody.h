#pragma once
// A simulated body. Drag follows the game's flight model exactly: each step
// velocity x (1 - step x drag) + gravity x step, then position + velocity x step.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/PhysicsTypes.h"

class btRigidBody;

namespace pw {

class Collider;
class PhysicsWorld;
struct PhysObject;

class Rigidbody : public Component {
 public:
  ~Rigidbody() override;

  float mass() const { return mass_; }
  void SetMass(float m);
  float drag() const { return drag_; }
  void SetDrag(float d) { drag_ = d < 0.0f ? 0.0f : d; }
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float d) { angularDrag_ = d < 0.0f ? 0.0f : d; }
  bool useGravity() const { return useGravity_; }
  void SetUseGravity(bool g);
  bool isKinematic() const { return isKinematic_; }
  void SetIsKinematic(bool k);
  RigidbodyConstraints constraints() const { return constraints_; }
  void SetConstraints(RigidbodyConstraints c);
  bool freezeRotation() const { return HasFlag(constraints_, RigidbodyConstraints::FreezeRotation); }
  void SetFreezeRotation(bool f);
  CollisionDetectionMode collisionDetectionMode() const { return detection_; }
  void SetCollisionDetectionMode(CollisionDetectionMode m);
  RigidbodyInterpolation interpolation() const { return interpolation_; }
  void SetInterpolation(RigidbodyInterpolation i) { interpolation_ = i; }
  // Mass-normalised kinetic energy below which the body may fall asleep.
  float sleepThreshold() const { return sleepThreshold_; }
  void SetSleepThreshold(float t);

  Vector3 velocity() const;
  void SetVelocity(const Vector3& v);
  Vector3 angularVelocity() const;  // radians per second
  void SetAngularVelocity(const Vector3& w);

  // The body's pose; setting it teleports the body (and its Transform).
  Vector3 position() const;
  void SetPosition(const Vector3& p);
  Quaternion rotation() const;
  void SetRotation(const Quaternion& q);

  void AddForce(const Vector3& f, ForceMode mode = ForceMode::Force);
  void AddRelativeForce(const Vector3& f, ForceMode mode = ForceMode::Force);
  void AddTorque(const Vector3& t, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(const Vector3& f, const Vector3& worldPoint, ForceMode mode = ForceMode::Force);
  // The push of an explosion of `force` at `centre`: away from a point `upwardsModifier` below
  // the centre (which lifts what it throws), full at the centre and falling linearly to nothing
  // at `radius` (no fall-off when the radius is 0). Bodies at or beyond the radius are untouched.
  void AddExplosionForce(float force, const Vector3& centre, float radius, float upwardsModifier = 0.0f,
                         ForceMode mode = ForceMode::Force);
  // Moves a kinematic body to the pose during the next step (others are teleported).
  void MovePosition(const Vector3& p);
  void MoveRotation(const Quaternion& q);

  bool IsSleeping() const;
  void Sleep();
  void WakeUp();

  Vector3 GetPointVelocity(const Vector3& worldPoint) const;

  void OnEnable() override;
  void OnDisable() override;

  // The Bullet body while the component is in the world (engine use).
  btRigidBody* body() const { return body_; }
  uint64_t serial() const { return serial_; }

 private:
  friend class PhysicsWorld;
  void Push();  // mass, gravity, flags and factors into Bullet
  // The Bullet body simulates this one now (not kinematic, no switch pending).
  bool Simulated() const;
  float ModeScale(ForceMode mode, bool linear) const;

  float mass_ = 1.0f;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  bool useGravity_ = true;
  bool isKinematic_ = false;
  RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
  CollisionDetectionMode detection_ = CollisionDetectionMode::Discrete;
  RigidbodyInterpolation interpolation_ = RigidbodyInterpolation::None;
  float sleepThreshold_ = 0.005f;

  // Kept while the body is out of the world, pushed in when it enters.
  Vector3 velocity_{0, 0, 0};
  Vector3 angularVelocity_{0, 0, 0};
  Vector3 force_{0, 0, 0};
  Vector3 torque_{0, 0, 0};
  bool hasMoveTarget_ = false;
  bool hasMoveRotation_ = false;
  Vector3 movePosition_{0, 0, 0};
  Quaternion moveRotation_{1, 0, 0, 0};
  bool sleepRequested_ = false;

  // World bookkeeping.
  PhysicsWorld* world_ = nullptr;
  PhysObject* rec_ = nullptr;
  btRigidBody* body_ = nullptr;
  uint64_t serial_ = 0;
  uint64_t writtenVersion_ = 0;
  bool shapeDirty_ = true;
  Vector3 lastScale_{1, 1, 1};
  int lastLayer_ = 0;
  std::vector<Collider*> colliders_;  // non-trigger colliders in the body, by serial
  Vector3 stepStart_{0, 0, 0};
  Vector3 preStepVelocity_{0, 0, 0};
  Vector3 preStepAngular_{0, 0, 0};
};

}  // namespace pw
