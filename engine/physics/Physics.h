/*
 * Gives game code raycasts, sphere casts, overlap tests and world settings without an instance to
 * pass around. The queries share a trailing layer mask and trigger mode, both with defaults, and
 * report colliders by raw pointer without passing ownership.
 */
#pragma once
// Static facade over the current engine's physics world, for game code.
#include <cstdint>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/core/Math.h"
#include "engine/physics/PhysicsTypes.h"

namespace pw {

// Forward declarations are enough, as only pointers and references to these types appear here.
class Collider;
class PhysicsWorld;

class Physics {
 public:
  // Every layer but "Ignore Raycast" (layer 2).
  static constexpr uint32_t DefaultRaycastLayers = ~(1u << 2);
  // OverlapSphere defaults to this mask, so unlike the casts it also covers layer 2 unless given
  // another one.
  static constexpr uint32_t AllLayers = LayerMask::Everything;

  static PhysicsWorld& World();

  static Vector3 gravity();
  static void SetGravity(const Vector3& g);
  static bool queriesHitTriggers();
  static void SetQueriesHitTriggers(bool v);

  // Passing false as the last argument turns the ignoring off again.
  static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layer1, int layer2);

  // A layer mask must come fourth, after the distance: an integer mask of 8 given third converts
  // silently to float and becomes a maximum distance of 8.
  static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = kInfinity,
                      uint32_t layerMask = DefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance = kInfinity,
                      uint32_t layerMask = DefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // Every hit along the ray, nearest first.
  static std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction,
                                            float maxDistance = kInfinity, uint32_t layerMask = DefaultRaycastLayers,
                                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                         float maxDistance = kInfinity, uint32_t layerMask = DefaultRaycastLayers,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static std::vector<Collider*> OverlapSphere(const Vector3& position, float radius, uint32_t layerMask = AllLayers,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
};

}  // namespace pw
