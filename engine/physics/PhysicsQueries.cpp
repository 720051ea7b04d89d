// Ray, sphere and overlap queries against the world, with layer masks and the trigger choice.
#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/BulletInternal.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace pw {

namespace {

// Bullet cannot cast to infinity; this is far beyond any pitch.
constexpr float kMaxQueryDistance = 100000.0f;

// When a ray or sweep hits a convex child of a compound, Bullet passes that child's number in the
// triangle field. With no shape info the result is -1, the value for no child.
int ChildIndex(const btCollisionWorld::LocalShapeInfo* info) { return info ? info->m_triangleIndex : -1; }

// Filtering runs in two stages. needsCollision turns down whole objects in the broadphase, and
// Accept then judges the single collider that was hit, because the children of one body may differ
// in layer and trigger setting.
template <class Base>
struct QueryFilter : Base {
  const PhysicsWorld* world;
  uint32_t mask;
  bool triggers;
  QueryFilter(const PhysicsWorld* w, uint32_t m, bool t) : world(w), mask(m), triggers(t) {}
  // The layer is range-checked before the shift, since shifting a 32-bit value by 32 or more is
  // undefined. With mask 0x8, layer 3 gives (8 >> 3) & 1 = 1 and passes, while layer 2 gives 2 & 1
  // = 0 and fails.
  bool Accept(const Collider* c) const {
    if (!c || !c->gameObject()) return false;
    if (c->isTrigger() && !triggers) return false;
    int layer = c->gameObject()->layer();
    return layer >= 0 && layer < 32 && ((mask >> layer) & 1u);
  }
  // Replaces Bullet's own group and mask test without calling it; objects join the world with
  // AllFilter on both sides, so that test would let everything through.
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const PhysObject* r = RecordOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    if (!r) return false;
    if (r->kind == ObjKind::Body) return !r->children.empty();  // children are checked one by one
    return Accept(r->collider);
  }
};

struct RayQuery : QueryFilter<btCollisionWorld::RayResultCallback> {
  bool all;
  btVector3 from, to;
  std::vector<RaycastHit> hits;
  RayQuery(const PhysicsWorld* w, uint32_t m, bool t, bool a, const btVector3& f, const btVector3& e)
      : QueryFilter(w, m, t), all(a), from(f), to(e) {}
  // The returned fraction tells Bullet how far the ray still matters. A rejected hit returns the
  // old value, so an ignored trigger does not hide what lies behind it.
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    Collider* c = PhysicsWorld::ColliderAt(r.m_collisionObject, ChildIndex(r.m_localShapeInfo));
    if (!Accept(c)) return m_closestHitFraction;
    btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                     : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    RaycastHit h;
    // The fraction runs from 0 at from to 1 at to. On a 50 unit ray a fraction of 0.2 gives a
    // point, and a distance, of 10 units from the origin.
    h.point = FromBt(from.lerp(to, r.m_hitFraction));
    h.normal = glm::normalize(FromBt(n));
    h.distance = (to - from).length() * r.m_hitFraction;
    h.collider = c;
    h.rigidbody = c->attachedRigidbody();
    m_collisionObject = r.m_collisionObject;
    // Leaving the closest fraction alone keeps the ray at full length, so farther objects are
    // still reported.
    if (all) {
      hits.push_back(h);
      return m_closestHitFraction;
    }
    // The vector holds one entry here; a nearer hit replaces the one before it.
    hits.assign(1, h);
    m_closestHitFraction = r.m_hitFraction;
    return r.m_hitFraction;
  }
};

struct SweepQuery : QueryFilter<btCollisionWorld::ConvexResultCallback> {
  btVector3 from, to;
  bool found = false;
  RaycastHit hit;
  SweepQuery(const PhysicsWorld* w, uint32_t m, bool t, const btVector3& f, const btVector3& e)
      : QueryFilter(w, m, t), from(f), to(e) {}
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
    Collider* c = PhysicsWorld::ColliderAt(r.m_hitCollisionObject, ChildIndex(r.m_localShapeInfo));
    // A hit no nearer than the best one so far is dropped, so on a tie the first reported stays.
    if (!Accept(c) || r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
    btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                     : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    // Despite the field's name, Bullet's convex sweep gives this point in world space, so it takes
    // no transform, unlike a local normal.
    hit.point = FromBt(r.m_hitPointLocal);
    hit.normal = glm::normalize(FromBt(n));
    // This is how far the sphere's centre travels, not the distance to the contact point. A sphere
    // of radius 1 sent straight at a wall 10 units away reports 9.
    hit.distance = (to - from).length() * r.m_hitFraction;
    hit.collider = c;
    hit.rigidbody = c->attachedRigidbody();
    found = true;
    m_closestHitFraction = r.m_hitFraction;
    return r.m_hitFraction;
  }
};

struct OverlapQuery : QueryFilter<btCollisionWorld::ContactResultCallback> {
  const btCollisionObject* probe;
  std::vector<Collider*> found;
  OverlapQuery(const PhysicsWorld* w, uint32_t m, bool t, const btCollisionObject* p)
      : QueryFilter(w, m, t), probe(p) {}
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int i0,
                           const btCollisionObjectWrapper* w1, int, int i1) override {
    // Bullet may put the probe on either side of the pair, so the collider is taken from the side
    // that is not the probe, with that side's child index.
    bool first = w0->getCollisionObject() != probe;
    Collider* c = first ? PhysicsWorld::ColliderAt(w0->getCollisionObject(), i0)
                        : PhysicsWorld::ColliderAt(w1->getCollisionObject(), i1);
    // Contact points can be reported across a small gap, which has a positive distance. Zero or
    // less means touching or overlapping. One collider can be added several times, once per point.
    if (cp.getDistance() <= 0.0f && Accept(c)) found.push_back(c);
    return 0.0f;
  }
};

}  // namespace

namespace {
// An explicit Collide wins over the world's setting, and UseGlobal follows it. Any other value
// leaves triggers out.
bool HitTriggers(QueryTriggerInteraction q, bool global) {
  return q == QueryTriggerInteraction::Collide || (q == QueryTriggerInteraction::UseGlobal && global);
}
// Guards the normalize calls below, which would turn a zero or non-finite direction into NaN end
// points.
bool ValidDirection(const Vector3& d) { return std::isfinite(d.x) && std::isfinite(d.y) && std::isfinite(d.z) && glm::length(d) > 1e-8f; }
}  // namespace

void PhysicsWorld::PrepareQuery() {
  Sync();
  if (aabbsStale_) {
    // Bodies moved in the last step; their bounds refresh only at the next one otherwise.
    bt_->world.updateAabbs();
    // AfterStep raises this flag again, so the first query after a step pays for the refresh and
    // later ones do not.
    aabbsStale_ = false;
  }
}

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit* hit, float maxDistance,
                           uint32_t layerMask, QueryTriggerInteraction triggers) {
  // Written as a negated comparison so that a NaN distance is refused along with zero and negative
  // ones. An infinite distance passes and is cut to kMaxQueryDistance on the way.
  if (!ValidDirection(direction) || !(maxDistance > 0.0f)) return false;
  PrepareQuery();
  float dist = std::min(maxDistance, kMaxQueryDistance);
  // Normalizing makes maxDistance count in world units: direction (0, 0, 5) with a distance of 10
  // still ends 10 units away.
  btVector3 from = ToBt(origin), to = ToBt(origin + glm::normalize(direction) * dist);
  RayQuery q(this, layerMask, HitTriggers(triggers, queriesHitTriggers_), false, from, to);
  bt_->world.rayTest(from, to, q);
  if (q.hits.empty()) return false;
  if (hit) *hit = q.hits[0];
  return true;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                                 uint32_t layerMask, QueryTriggerInteraction triggers) {
  if (!ValidDirection(direction) || !(maxDistance > 0.0f)) return {};
  PrepareQuery();
  float dist = std::min(maxDistance, kMaxQueryDistance);
  btVector3 from = ToBt(origin), to = ToBt(origin + glm::normalize(direction) * dist);
  RayQuery q(this, layerMask, HitTriggers(triggers, queriesHitTriggers_), true, from, to);
  bt_->world.rayTest(from, to, q);
  // Bullet reports hits in no useful order. Equal distances fall back to the serial, which makes
  // the result repeatable. Several hits on one collider all stay in the list.
  std::stable_sort(q.hits.begin(), q.hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
    return a.distance != b.distance ? a.distance < b.distance : a.collider->serial() < b.collider->serial();
  });
  return q.hits;
}

bool PhysicsWorld::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit* hit,
                              float maxDistance, uint32_t layerMask, QueryTriggerInteraction triggers) {
  if (!ValidDirection(direction) || !(maxDistance > 0.0f) || !(radius > 0.0f)) return false;
  PrepareQuery();
  float dist = std::min(maxDistance, kMaxQueryDistance);
  btVector3 from = ToBt(origin), to = ToBt(origin + glm::normalize(direction) * dist);
  // The shape lives on the stack and is never added to the world; it only has to last through the
  // sweep.
  btSphereShape sphere(radius);
  SweepQuery q(this, layerMask, HitTriggers(triggers, queriesHitTriggers_), from, to);
  bt_->world.convexSweepTest(&sphere, btTransform(btQuaternion::getIdentity(), from),
                             btTransform(btQuaternion::getIdentity(), to), q, 0.0f);
  if (!q.found) return false;
  if (hit) *hit = q.hit;
  return true;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vector3& position, float radius, uint32_t layerMask,
                                                   QueryTriggerInteraction triggers) {
  if (!(radius > 0.0f)) return {};
  PrepareQuery();
  btSphereShape sphere(radius);
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(position)));
  OverlapQuery q(this, layerMask, HitTriggers(triggers, queriesHitTriggers_), &probe);
  bt_->world.contactTest(&probe, q);
  // Sorting by serial puts repeats of a collider side by side, which std::unique needs. Serials 4,
  // 2, 4 become 2, 4, 4 and then 2, 4.
  std::sort(q.found.begin(), q.found.end(), [](Collider* a, Collider* b) { return a->serial() < b->serial(); });
  q.found.erase(std::unique(q.found.begin(), q.found.end()), q.found.end());
  return q.found;
}

}  // namespace pw
