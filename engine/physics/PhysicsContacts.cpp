// Per-contact materials, fast-body sweeps, and the contact and trigger callbacks after each step.
#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/BulletInternal.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace pw {

namespace {

// Contacts closer than this count as touching (resting contacts hover around zero).
constexpr float kTouchSlop = 0.01f;
// Below this sliding speed a contact grips with the static friction.
constexpr float kStaticFrictionSpeed = 0.1f;

btVector3 PointVelocity(const btCollisionObject* o, const btVector3& p) {
  if (const btRigidBody* b = btRigidBody::upcast(o)) return b->getVelocityInLocalPoint(p - b->getCenterOfMassPosition());
  return btVector3(0, 0, 0);
}

// Bullet multiplies friction and restitution; the game's materials combine by mode per pair.
bool OnContactAdded(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int part0, int index0,
                    const btCollisionObjectWrapper* w1, int part1, int index1) {
  const Collider* a = PhysicsWorld::ColliderAt(w0->getCollisionObject(), index0);
  const Collider* b = PhysicsWorld::ColliderAt(w1->getCollisionObject(), index1);
  const PhysicMaterial& ma = a ? a->EffectiveMaterial() : PhysicMaterial::Default();
  const PhysicMaterial& mb = b ? b->EffectiveMaterial() : PhysicMaterial::Default();
  CombinedMaterial m = CombineMaterials(ma, mb);
  btVector3 rel = PointVelocity(w0->getCollisionObject(), cp.getPositionWorldOnA()) -
                  PointVelocity(w1->getCollisionObject(), cp.getPositionWorldOnB());
  const btVector3& n = cp.m_normalWorldOnB;
  btVector3 tangential = rel - n * rel.dot(n);
  cp.m_combinedFriction = tangential.length2() < kStaticFrictionSpeed * kStaticFrictionSpeed ? m.staticFriction
                                                                                             : m.dynamicFriction;
  cp.m_combinedRestitution = m.bounciness;
  // A ball rolling across a triangle mesh must not hop on the edges between triangles.
  if (w1->getCollisionShape()->getShapeType() == TRIANGLE_SHAPE_PROXYTYPE)
    btAdjustInternalEdgeContacts(cp, w1, w0, part1, index1);
  else if (w0->getCollisionShape()->getShapeType() == TRIANGLE_SHAPE_PROXYTYPE)
    btAdjustInternalEdgeContacts(cp, w0, w1, part0, index0);
  return true;
}

bool IsAwake(const btCollisionObject* o, const PhysObject* r) { return r->rb && o->isActive(); }

// Closest solid hit that the moving body approaches (grazing and separating hits are left
// to the discrete step).
struct ApproachSweep : btCollisionWorld::ConvexResultCallback {
  const PhysicsWorld* world;
  const PhysObject* self;
  btVector3 dir;
  bool hit = false;
  ApproachSweep(const PhysicsWorld* w, const PhysObject* s, const btVector3& d) : world(w), self(s), dir(d) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    const PhysObject* r = RecordOf(o);
    return r && r != self && r->kind != ObjKind::Trigger && o->hasContactResponse() && world->PairAllowed(self, r);
  }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& res, bool normalInWorldSpace) override {
    btVector3 n = normalInWorldSpace ? res.m_hitNormalLocal
                                     : res.m_hitCollisionObject->getWorldTransform().getBasis() * res.m_hitNormalLocal;
    // Surfaces already touched at the start (the ground under a rolling ball) are the
    // discrete step's; looking past them keeps the post behind in view.
    if (n.dot(dir) >= -0.01f || res.m_hitFraction <= 1e-3f) return m_closestHitFraction;
    if (res.m_hitFraction < m_closestHitFraction) {
      m_closestHitFraction = res.m_hitFraction;
      hit = true;
    }
    return m_closestHitFraction;
  }
};

// Every trigger the moving body swept through.
struct TriggerSweep : btCollisionWorld::ConvexResultCallback {
  const PhysicsWorld* world;
  const PhysObject* self;
  std::vector<Collider*> hits;
  TriggerSweep(const PhysicsWorld* w, const PhysObject* s) : world(w), self(s) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const PhysObject* r = RecordOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    return r && r->kind == ObjKind::Trigger && r->collider && world->PairAllowed(self, r);
  }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& res, bool) override {
    if (const PhysObject* r = RecordOf(res.m_hitCollisionObject); r && r->collider) hits.push_back(r->collider);
    return m_closestHitFraction;
  }
};

bool Continuous(const Rigidbody* rb) { return rb->collisionDetectionMode() != CollisionDetectionMode::Discrete; }

// Child shapes of a body carry their collider, so layers apply per collider pair.
bool ChildShapesMayTouch(const btCollisionShape* s0, const btCollisionShape* s1) {
  return PhysicsWorld::CollidersMayTouch(static_cast<const Collider*>(s0->getUserPointer()),
                                         static_cast<const Collider*>(s1->getUserPointer()));
}

// One of two single-shape objects leaves the other's layer out of its contacts.
bool SingleShapesLeftOut(const btCollisionObject* o0, const btCollisionObject* o1) {
  const PhysObject* r0 = RecordOf(o0);
  const PhysObject* r1 = RecordOf(o1);
  if (!r0 || !r1 || r0->compound || r1->compound) return false;
  return PhysicsWorld::ContactsLeftOut(PhysicsWorld::ColliderAt(o0, -1), PhysicsWorld::ColliderAt(o1, -1));
}

// A pair left out still gets its algorithm and manifold when first met, as every pair does
// (the manifolds' order decides the order the solver meets the others' contacts), and then
// keeps them empty instead of testing the shapes each step. Compound pairs make and drop
// manifolds per child as they go, so they are always tested.
void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& d, const btDispatcherInfo& info) {
  const auto* o0 = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
  const auto* o1 = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
  if (!SingleShapesLeftOut(o0, o1)) {
    btCollisionDispatcher::defaultNearCallback(pair, d, info);
    return;
  }
  if (!pair.m_algorithm) btCollisionDispatcher::defaultNearCallback(pair, d, info);
  if (!pair.m_algorithm) return;
  btManifoldArray& manifolds = static_cast<Dispatcher&>(d).scratch;
  manifolds.resize(0);
  pair.m_algorithm->getAllContactManifolds(manifolds);
  for (int i = 0; i < manifolds.size(); ++i)
    if (manifolds[i]->getNumContacts() > 0) manifolds[i]->clearManifold();
}

}  // namespace

void PhysicsWorld::InstallNearCallback(btCollisionDispatcher& d) { d.setNearCallback(&NearCallback); }

void PhysicsWorld::InstallContactCallbacks() {
  gContactAddedCallback = OnContactAdded;
  gCompoundChildShapePairCallback = ChildShapesMayTouch;
  gCompoundCompoundChildShapePairCallback = ChildShapesMayTouch;
}

void PhysicsWorld::SweepFastBodies(float dt) {
  for (Rigidbody* rb : bodies_) {
    PhysObject* rec = rb->rec_;
    if (!rec || !rec->inWorld || !rec->dynamic || !Continuous(rb) || rec->sweepRadius <= 0.0f) continue;
    btRigidBody* body = rb->body_;
    if (!body->isActive()) continue;
    btVector3 v = body->getLinearVelocity() + body->getGravity() * dt;
    btVector3 motion = v * dt;
    btScalar len = motion.length();
    if (len < rec->sweepRadius * 0.5f) continue;
    btVector3 dir = motion / len;
    btTransform from = body->getWorldTransform();
    btTransform to = from;
    to.setOrigin(from.getOrigin() + motion);
    btSphereShape probe(rec->sweepRadius);
    ApproachSweep cb(this, rec, dir);
    bt_->world.convexSweepTest(&probe, from, to, cb, 0.0f);
    if (!cb.hit) continue;
    // Advance to just short of the impact so this step's contact bounces it with its material.
    btScalar travel = std::max<btScalar>(0.0f, cb.m_closestHitFraction * len - 0.002f);
    if (travel <= 0.0f) continue;
    btTransform at = from;
    at.setOrigin(from.getOrigin() + dir * travel);
    body->setWorldTransform(at);
    body->setInterpolationWorldTransform(at);
    bt_->world.updateSingleAabb(body);
  }
}

PhysicsWorld::Pair& PhysicsWorld::CurrentPair(Collider* x, Collider* y, bool& swapped) {
  swapped = x->serial_ > y->serial_;
  Collider* lo = swapped ? y : x;
  Collider* hi = swapped ? x : y;
  PairKey key{lo->serial_, hi->serial_};
  auto it = std::lower_bound(pairs_.begin(), pairs_.end(), key, [](const Pair& p, const PairKey& k) { return p.key < k; });
  if (it == pairs_.end() || it->key != key) {
    it = pairs_.emplace(it);
    it->key = key;
    it->a.Reset(lo);
    it->b.Reset(hi);
    it->trigger = lo->isTrigger_ || hi->isTrigger_;
  }
  Pair& p = *it;
  if (!p.seen) {  // first reached this step: last step's contacts go
    p.seen = true;
    p.awake = false;
    p.contacts.clear();
    p.contactsFromB.clear();
    p.impulse = p.relativeVelocity = Vector3(0.0f);
  }
  return p;
}

void PhysicsWorld::GatherContacts() {
  // A pair no contact reaches keeps last step's contacts for its exit.
  for (Pair& p : pairs_) p.seen = false;
  auto velocityOf = [](const PhysObject* r, const btCollisionObject* o) {
    if (r->kind != ObjKind::Body || !r->rb) return Vector3(0.0f);
    if (r->dynamic) return r->rb->preStepVelocity_;
    return FromBt(static_cast<const btRigidBody*>(o)->getLinearVelocity());
  };
  btCollisionDispatcher& d = bt_->dispatcher;
  int count = d.getNumManifolds();
  for (int i = 0; i < count; ++i) {
    btPersistentManifold* m = d.getManifoldByIndexInternal(i);
    int np = m->getNumContacts();
    if (np == 0) continue;
    const btCollisionObject* o0 = m->getBody0();
    const btCollisionObject* o1 = m->getBody1();
    const PhysObject* r0 = RecordOf(o0);
    const PhysObject* r1 = RecordOf(o1);
    if (!r0 || !r1) continue;
    bool trig = r0->kind == ObjKind::Trigger || r1->kind == ObjKind::Trigger;
    bool awake = IsAwake(o0, r0) || IsAwake(o1, r1);
    for (int j = 0; j < np; ++j) {
      const btManifoldPoint& pt = m->getContactPoint(j);
      float dist = pt.getDistance();
      if (trig ? dist > 0.0f : (dist > kTouchSlop && pt.getAppliedImpulse() <= 0.0f)) continue;
      Collider* c0 = ColliderAt(o0, pt.m_index0);
      Collider* c1 = ColliderAt(o1, pt.m_index1);
      if (!c0 || !c1 || c0 == c1) continue;
      bool swapped;
      Pair& p = CurrentPair(c0, c1, swapped);
      p.awake = p.awake || awake;
      if (p.trigger) continue;
      if (p.contacts.empty()) {
        Vector3 v0 = velocityOf(r0, o0), v1 = velocityOf(r1, o1);
        p.relativeVelocity = swapped ? v0 - v1 : v1 - v0;
      }
      Vector3 n = FromBt(pt.m_normalWorldOnB);  // towards body 0
      ContactPoint cp;
      cp.point = (FromBt(pt.getPositionWorldOnA()) + FromBt(pt.getPositionWorldOnB())) * 0.5f;
      cp.normal = swapped ? -n : n;
      cp.separation = dist;
      cp.thisCollider = p.a.Raw();
      cp.otherCollider = p.b.Raw();
      p.contacts.push_back(cp);
      p.contactsFromB.push_back({cp.point, -cp.normal, cp.separation, cp.otherCollider, cp.thisCollider});
      p.impulse += cp.normal * pt.getAppliedImpulse();
    }
  }
}

void PhysicsWorld::SweepTriggers() {
  for (Rigidbody* rb : bodies_) {
    PhysObject* rec = rb->rec_;
    if (!rec || !rec->inWorld || !rec->dynamic || !Continuous(rb) || rec->sweepRadius <= 0.0f) continue;
    if (rec->children.empty() || !rec->children[0]) continue;
    btVector3 from = ToBt(rb->stepStart_);
    btVector3 to = rb->body_->getWorldTransform().getOrigin();
    if ((to - from).length() < rec->sweepRadius * 0.5f) continue;
    btSphereShape probe(rec->sweepRadius);
    TriggerSweep cb(this, rec);
    btQuaternion q = rb->body_->getWorldTransform().getRotation();
    bt_->world.convexSweepTest(&probe, btTransform(q, from), btTransform(q, to), cb, 0.0f);
    std::sort(cb.hits.begin(), cb.hits.end(), [](Collider* x, Collider* y) { return x->serial_ < y->serial_; });
    cb.hits.erase(std::unique(cb.hits.begin(), cb.hits.end()), cb.hits.end());
    for (Collider* trigger : cb.hits) {
      bool swapped;
      Pair& p = CurrentPair(rec->children[0], trigger, swapped);
      p.awake = true;
    }
  }
}

void PhysicsWorld::Dispatch() {
  // Pairs are kept by key, so the events come out in key order.
  events_.clear();
  for (const Pair& p : pairs_) {
    if (p.seen && !p.touching)
      events_.push_back({p.key, Phase::Enter, &p});
    else if (p.seen && p.awake)
      events_.push_back({p.key, Phase::Stay, &p});
    else if (!p.seen)
      events_.push_back({p.key, Phase::Exit, &p});
  }
  dispatching_ = true;
  for (const Event& e : events_) Deliver(e);
  dispatching_ = false;
  std::erase_if(pairs_, [](const Pair& p) { return !p.seen; });
  for (Pair& p : pairs_) p.touching = true;
  events_.clear();
}

void PhysicsWorld::Deliver(const Event& e) {
  const Pair& p = *e.pair;
  auto live = [&] {
    Collider* a = p.a.Get();
    Collider* b = p.b.Get();
    return a && b && a->world_ == this && b->world_ == this && a->gameObject()->activeInHierarchy() &&
           b->gameObject()->activeInHierarchy();
  };
  if (!live()) return;
  std::vector<Ref<Component>>& receivers = receivers_;
  // Only components whose type has the pair's callbacks are called (the rest would do nothing).
  const unsigned hook = p.trigger ? kStepTrigger : kStepCollision;
  auto send = [&](Collider* self, auto&& call) {
    GameObject* own = self->gameObject();
    Rigidbody* rb = OwnerOf(self);
    GameObject* targets[2] = {own, rb && rb->gameObject() != own ? rb->gameObject() : nullptr};
    for (GameObject* go : targets) {
      if (!go) continue;
      receivers.clear();
      for (auto& c : go->components())
        if (c->TakesStep(hook)) receivers.emplace_back(c.get());
      for (auto& r : receivers) {
        if (!live()) return false;
        if (Component* c = r.Get()) call(c);
      }
    }
    return live();
  };
  Collider* a = p.a.Get();
  Collider* b = p.b.Get();
  if (p.trigger) {
    auto on = [&](Collider& other) {
      return [&, phase = e.phase](Component* c) {
        if (phase == Phase::Enter)
          c->OnTriggerEnter(other);
        else if (phase == Phase::Stay)
          c->OnTriggerStay(other);
        else
          c->OnTriggerExit(other);
      };
    };
    if (send(a, on(*b))) send(b, on(*a));
    return;
  }
  Collision& forA = forA_;
  Collision& forB = forB_;
  forA.collider = b;
  forA.rigidbody = OwnerOf(b);
  forA.contacts = p.contacts;  // a view: nothing is copied
  forA.relativeVelocity = p.relativeVelocity;
  forA.impulse = p.impulse;
  forB.collider = a;
  forB.rigidbody = OwnerOf(a);
  forB.contacts = p.contactsFromB;
  forB.relativeVelocity = -p.relativeVelocity;
  forB.impulse = -p.impulse;
  auto on = [&](const Collision& col) {
    return [&, phase = e.phase](Component* c) {
      if (phase == Phase::Enter)
        c->OnCollisionEnter(col);
      else if (phase == Phase::Stay)
        c->OnCollisionStay(col);
      else
        c->OnCollisionExit(col);
    };
  };
  if (send(a, on(forA))) send(b, on(forB));
}

}  // namespace pw
