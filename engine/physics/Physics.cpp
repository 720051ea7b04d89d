/*
 * Forwards each static call to the world that PhysicsWorld::Get returns at that moment, so this
 * class holds no state of its own. The two Raycast overloads meet in one world method that takes a
 * hit pointer. The helpers at the end read the collider stored in a hit or collision, and give
 * null when there is none.
 */
#include "engine/physics/Physics.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace pw {

PhysicsWorld& Physics::World() { return PhysicsWorld::Get(); }

Vector3 Physics::gravity() { return World().gravity(); }
void Physics::SetGravity(const Vector3& g) { World().SetGravity(g); }
bool Physics::queriesHitTriggers() { return World().queriesHitTriggers(); }
void Physics::SetQueriesHitTriggers(bool v) { World().SetQueriesHitTriggers(v); }

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
  World().IgnoreLayerCollision(layer1, layer2, ignore);
}
bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) { return World().GetIgnoreLayerCollision(layer1, layer2); }

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, uint32_t layerMask,
                      QueryTriggerInteraction triggers) {
  // The null pointer stands for the caller that wants only a yes or no.
  return World().Raycast(origin, direction, nullptr, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      uint32_t layerMask, QueryTriggerInteraction triggers) {
  return World().Raycast(origin, direction, &hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                            uint32_t layerMask, QueryTriggerInteraction triggers) {
  return World().RaycastAll(origin, direction, maxDistance, layerMask, triggers);
}

bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                         float maxDistance, uint32_t layerMask, QueryTriggerInteraction triggers) {
  return World().SphereCast(origin, radius, direction, &hit, maxDistance, layerMask, triggers);
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& position, float radius, uint32_t layerMask,
                                              QueryTriggerInteraction triggers) {
  return World().OverlapSphere(position, radius, layerMask, triggers);
}

// ---- value type helpers ----

Transform* RaycastHit::transform() const { return collider ? &collider->transform() : nullptr; }
// The pointer is followed as it stands, so a stored hit must not be used after its collider is
// destroyed.
GameObject* RaycastHit::gameObject() const { return collider ? collider->gameObject() : nullptr; }
GameObject* Collision::gameObject() const { return collider ? collider->gameObject() : nullptr; }
Transform* Collision::transform() const { return collider ? &collider->transform() : nullptr; }
// With 3 contacts, 0 to 2 are valid, while -1 and 3 throw; with no contacts, even 0 throws. In a
// collision callback the contacts are a view of the world's pair storage, which is cleared or
// erased as steps go on, so copy a ContactPoint to keep it longer.
const ContactPoint& Collision::GetContact(int i) const {
  if (i < 0 || static_cast<size_t>(i) >= contacts.size()) throw std::out_of_range("Collision::GetContact");
  return contacts[static_cast<size_t>(i)];
}

}  // namespace pw
