#pragma once
// Value types shared by rigid bodies, colliders, queries and contact callbacks.
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/core/Math.h"

namespace pw {

class Collider;
class Rigidbody;
class GameObject;
class Transform;

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

enum class CollisionDetectionMode { Discrete, Continuous, ContinuousDynamic, ContinuousSpeculative };

// Kept for the game's settings; physics steps are never interpolated.
enum class RigidbodyInterpolation { None, Interpolate, Extrapolate };

// Whether a query reports trigger colliders. UseGlobal follows Physics::queriesHitTriggers.
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

enum class RigidbodyConstraints : uint32_t {
  None = 0,
  FreezePositionX = 1u << 1,
  FreezePositionY = 1u << 2,
  FreezePositionZ = 1u << 3,
  FreezeRotationX = 1u << 4,
  FreezeRotationY = 1u << 5,
  FreezeRotationZ = 1u << 6,
  FreezePosition = (1u << 1) | (1u << 2) | (1u << 3),
  FreezeRotation = (1u << 4) | (1u << 5) | (1u << 6),
  FreezeAll = FreezePosition | FreezeRotation,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<uint32_t>(a) & static_cast<uint32_t>(b));
}
constexpr bool HasFlag(RigidbodyConstraints set, RigidbodyConstraints flag) {
  return (static_cast<uint32_t>(set) & static_cast<uint32_t>(flag)) != 0;
}


// One hit of a ray or shape cast. Pointers are valid for the current frame only.
struct RaycastHit {
  Vector3 point{0, 0, 0};
  Vector3 normal{0, 0, 0};
  float distance = 0.0f;
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;
  Transform* transform() const;
  GameObject* gameObject() const;
};

struct ContactPoint {
  Vector3 point{0, 0, 0};
  Vector3 normal{0, 0, 0};  // points away from the other collider, towards this one
  float separation = 0.0f;  // negative while penetrating
  Collider* thisCollider = nullptr;
  Collider* otherCollider = nullptr;
};

// What one side of a contact pair sees: the other collider and the shared contact data.
struct Collision {
  Collider* collider = nullptr;    // the other collider
  Rigidbody* rigidbody = nullptr;  // the other collider's body, if any
  // Valid during the callback that receives the collision.
  std::span<const ContactPoint> contacts;
  Vector3 relativeVelocity{0, 0, 0};  // other's velocity minus this one's, before the step
  Vector3 impulse{0, 0, 0};           // total impulse applied to this side in the step
  GameObject* gameObject() const;
  Transform* transform() const;
  int contactCount() const { return static_cast<int>(contacts.size()); }
  const ContactPoint& GetContact(int i) const;
};

struct PhysicsDebugLine {
  Vector3 from{0, 0, 0};
  Vector3 to{0, 0, 0};
  Color color;
};

inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

}  // namespace pw
