#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BulletInternal.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace pw {

namespace {

// Bullet asks before pairing two objects; the answer is the world's layer and body rules.
struct PairFilter : btOverlapFilterCallback {
  const PhysicsWorld* world;
  explicit PairFilter(const PhysicsWorld* w) : world(w) {}
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    auto* a = RecordOf(static_cast<const btCollisionObject*>(p0->m_clientObject));
    auto* b = RecordOf(static_cast<const btCollisionObject*>(p1->m_clientObject));
    if (!a || !b) return false;
    return world->PairAllowed(a, b);
  }
};

// Seconds below the sleep threshold before a body falls asleep.
constexpr float kSleepDelay = 0.4f;

Vector3 ScaledCenter(const Collider* c) { return c->center() * c->transform().lossyScale(); }

btTransform SinglePose(const Collider* c) {
  const Transform& t = c->transform();
  Quaternion r = t.rotation();
  return ToBt(t.position() + r * ScaledCenter(c), r);
}

// The collider's pose in its body's frame, from local values only (exact between steps).
btTransform LocalPoseInBody(const Collider* c, const Rigidbody* rb) {
  const Transform* t = &c->transform();
  const Transform* top = &rb->transform();
  Vector3 pos(0.0f);
  Quaternion rot(1, 0, 0, 0);
  Vector3 center = ScaledCenter(c);
  if (t != top) {
    pos = t->localPosition();
    rot = t->localRotation();
    for (const Transform* p = t->parent(); p && p != top; p = p->parent()) {
      pos = p->localPosition() + p->localRotation() * (p->localScale() * pos);
      rot = p->localRotation() * rot;
    }
    pos *= top->lossyScale();
  }
  pos += rot * center;
  return ToBt(pos, rot);
}

bool IsIdentity(const btTransform& t) {
  return t.getOrigin().isZero() && t.getRotation() == btQuaternion::getIdentity();
}

float SweepRadiusOf(const btCollisionShape* shape) {
  if (shape->getShapeType() == SPHERE_SHAPE_PROXYTYPE) return static_cast<const btSphereShape*>(shape)->getRadius();
  btVector3 mn, mx;
  shape->getAabb(btTransform::getIdentity(), mn, mx);
  btVector3 half = (mx - mn) * 0.5f;
  return std::max(0.0f, std::min({half.x(), half.y(), half.z()}));
}

}  // namespace

PhysicsWorld& PhysicsWorld::Get() {
  Engine& e = Engine::Current();
  if (auto* w = e.GetSystem<PhysicsWorld>()) return *w;
  return e.AddSystem<PhysicsWorld>();
}

PhysicsWorld* PhysicsWorld::Find() {
  return Engine::HasCurrent() ? Engine::Current().GetSystem<PhysicsWorld>() : nullptr;
}

PhysicsWorld::PhysicsWorld() {
  layerMatrix_.fill(0xFFFFFFFFu);
  EnsureBullet();
}

PhysicsWorld::~PhysicsWorld() {
  // Components that outlive the world must not call back into it.
  for (Collider* c : colliders_) {
    c->world_ = nullptr;
    c->rec_ = nullptr;
  }
  for (Rigidbody* rb : bodies_) {
    rb->world_ = nullptr;
    rb->rec_ = nullptr;
    rb->body_ = nullptr;
    rb->colliders_.clear();
  }
  for (auto& r : records_)
    if (r->inWorld) bt_->world.removeCollisionObject(r->obj.get());
  records_.clear();
  bt_.reset();
}

void PhysicsWorld::EnsureBullet() {
  if (bt_) return;
  bt_ = std::make_unique<BulletWorld>();
  bt_->filter = std::make_unique<PairFilter>(this);
  bt_->world.getPairCache()->setOverlapFilterCallback(bt_->filter.get());
  bt_->world.setGravity(ToBt(gravity_));
  // Moving objects refresh their own bounds; static ones do when they are moved.
  bt_->world.setForceUpdateAllAabbs(false);
  bt_->world.getDispatchInfo().m_useContinuous = false;
  gDeactivationTime = kSleepDelay;
  InstallContactCallbacks();
}

void PhysicsWorld::RebuildBulletIfEmpty() {
  // A fresh Bullet world per scene keeps runs bit-identical: nothing carries over.
  if (!everUsed_ || dispatching_ || !records_.empty() || !bodies_.empty() || !colliders_.empty()) return;
  bt_.reset();
  EnsureBullet();
  pairs_.clear();
  nextSerial_ = 1;
  everUsed_ = false;
}

int PhysicsWorld::objectCount() const {
  int n = 0;
  for (auto& r : records_) n += r->inWorld ? 1 : 0;
  return n;
}

void PhysicsWorld::SetGravity(const Vector3& g) {
  gravity_ = g;
  bt_->world.setGravity(ToBt(g));
  for (Rigidbody* rb : bodies_) {
    rb->Push();
    if (rb->body_ && !rb->isKinematic_ && rb->useGravity_) rb->body_->activate(true);
  }
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (a < 0 || a >= 32 || b < 0 || b >= 32) return;
  auto set = [&](int x, int y) {
    if (ignore)
      layerMatrix_[static_cast<size_t>(x)] &= ~(1u << y);
    else
      layerMatrix_[static_cast<size_t>(x)] |= 1u << y;
  };
  set(a, b);
  set(b, a);
  layersChanged_ = true;
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const { return !LayersCollide(a, b); }

bool PhysicsWorld::LayersCollide(int a, int b) const {
  if (a < 0 || a >= 32 || b < 0 || b >= 32) return true;
  return (layerMatrix_[static_cast<size_t>(a)] >> b) & 1u;
}

bool PhysicsWorld::CollidersMayTouch(const Collider* a, const Collider* b) {
  if (!a || !b || !a->world_ || a->world_ != b->world_) return true;
  return a->world_->LayersCollide(a->gameObject()->layer(), b->gameObject()->layer());
}

bool PhysicsWorld::PairAllowed(const PhysObject* a, const PhysObject* b) const {
  if (a->rb && a->rb == b->rb) return false;
  if (!LayersCollide(a->layer, b->layer)) return false;
  // Triggers need a body on one side; solid contacts need a simulated body.
  if (a->kind == ObjKind::Trigger || b->kind == ObjKind::Trigger) return a->rb || b->rb;
  return a->dynamic || b->dynamic;
}

Collider* PhysicsWorld::ColliderAt(const btCollisionObject* obj, int childIndex) {
  PhysObject* rec = RecordOf(obj);
  if (!rec) return nullptr;
  if (rec->kind != ObjKind::Body) return rec->collider;
  if (rec->children.empty()) return nullptr;
  if (!rec->compound) return rec->children[0];
  if (childIndex < 0 || childIndex >= static_cast<int>(rec->children.size())) return nullptr;
  return rec->children[static_cast<size_t>(childIndex)];
}

// ---- registry ----

void PhysicsWorld::AddCollider(Collider* c) {
  if (c->world_ == this) return;
  RebuildBulletIfEmpty();
  c->world_ = this;
  c->serial_ = nextSerial_++;
  c->rec_ = nullptr;
  c->dirty_ = true;
  colliders_.push_back(c);
  structureDirty_ = true;
  everUsed_ = true;
}

void PhysicsWorld::RemoveCollider(Collider* c) {
  if (c->world_ != this) return;
  DetachCollider(c);
  std::erase(colliders_, c);
  DropPairsOf(c->serial_);
  c->world_ = nullptr;
}

void PhysicsWorld::MarkDirty(Collider* c) {
  c->dirty_ = true;
  structureDirty_ = true;
}

void PhysicsWorld::AddRigidbody(Rigidbody* rb) {
  if (rb->world_ == this) return;
  RebuildBulletIfEmpty();
  rb->world_ = this;
  rb->serial_ = nextSerial_++;
  everUsed_ = true;
  bodies_.push_back(rb);

  auto rec = std::make_unique<PhysObject>();
  rec->kind = ObjKind::Body;
  rec->rb = rb;
  rec->empty = std::make_unique<btEmptyShape>();
  btRigidBody::btRigidBodyConstructionInfo info(rb->mass_, nullptr, rec->empty.get(), btVector3(1, 1, 1) * rb->mass_);
  auto body = std::make_unique<btRigidBody>(info);
  body->setUserPointer(rec.get());
  body->setWorldTransform(ToBt(rb->transform().position(), rb->transform().rotation()));
  body->setInterpolationWorldTransform(body->getWorldTransform());
  if (!rb->isKinematic_) {
    body->setLinearVelocity(ToBt(rb->velocity_));
    body->setAngularVelocity(ToBt(rb->angularVelocity_));
  }
  rec->dynamic = !rb->isKinematic_;
  rb->body_ = body.get();
  rb->rec_ = rec.get();
  rec->obj = std::move(body);
  rb->writtenVersion_ = rb->transform().version();
  rb->lastScale_ = rb->transform().lossyScale();
  rb->shapeDirty_ = true;
  records_.push_back(std::move(rec));

  // Colliders below this body now move with it.
  for (Collider* c : rb->gameObject()->GetComponentsInChildren<Collider>(true))
    if (c->world_ == this) c->dirty_ = true;
  structureDirty_ = true;
}

void PhysicsWorld::RemoveRigidbody(Rigidbody* rb) {
  if (rb->world_ != this) return;
  if (rb->body_ && !rb->isKinematic_) {
    rb->velocity_ = FromBt(rb->body_->getLinearVelocity());
    rb->angularVelocity_ = FromBt(rb->body_->getAngularVelocity());
  }
  std::erase(bodies_, rb);
  PhysObject* rec = rb->rec_;
  for (Collider* c : rb->colliders_) {
    c->rec_ = nullptr;
    c->dirty_ = true;
    DropPairsOf(c->serial_);
  }
  rb->colliders_.clear();
  // Triggers that rode on the body become static (or find another body).
  for (auto& r : records_)
    if (r->kind == ObjKind::Trigger && r->rb == rb) {
      r->rb = nullptr;
      if (r->collider) r->collider->dirty_ = true;
    }
  if (rec) {
    rec->rb = nullptr;
    rec->children.clear();
    DestroyRecord(rec);
  }
  rb->rec_ = nullptr;
  rb->body_ = nullptr;
  rb->world_ = nullptr;
  structureDirty_ = true;
}

void PhysicsWorld::UpdateMass(Rigidbody* rb) {
  btRigidBody* body = rb->body_;
  if (!body || rb->isKinematic_) return;
  btVector3 inertia = btVector3(1, 1, 1) * (0.1f * rb->mass_);
  btCollisionShape* shape = body->getCollisionShape();
  if (shape && shape->getShapeType() != EMPTY_SHAPE_PROXYTYPE) shape->calculateLocalInertia(rb->mass_, inertia);
  body->setMassProps(rb->mass_, inertia);
  body->updateInertiaTensor();
  rb->Push();
}

void PhysicsWorld::RebuildBody(Rigidbody* rb) {
  rb->shapeDirty_ = true;
  structureDirty_ = true;
}

void PhysicsWorld::WakeBody(Rigidbody* rb) {
  if (rb->body_ && !rb->isKinematic_) rb->body_->activate(true);
}

Rigidbody* PhysicsWorld::OwnerOf(const Collider* c) const {
  if (c->rec_) return c->rec_->rb;
  for (const Transform* t = &c->transform(); t; t = t->parent())
    for (auto& comp : t->gameObject()->components())
      if (auto* rb = dynamic_cast<Rigidbody*>(comp.get()); rb && rb->world_ == this) return rb;
  return nullptr;
}

Bounds PhysicsWorld::BoundsOf(const Collider* c) {
  PrepareQuery();
  PhysObject* rec = c->rec_;
  if (!rec || !rec->inWorld) return {};
  btVector3 mn, mx;
  if (rec->kind == ObjKind::Body && rec->compound && c->childIndex_ >= 0) {
    auto* comp = static_cast<btCompoundShape*>(rec->top.get());
    btTransform t = rec->obj->getWorldTransform() * comp->getChildTransform(c->childIndex_);
    comp->getChildShape(c->childIndex_)->getAabb(t, mn, mx);
  } else {
    rec->obj->getCollisionShape()->getAabb(rec->obj->getWorldTransform(), mn, mx);
  }
  return {FromBt(mn), FromBt(mx)};
}

void PhysicsWorld::DestroyRecord(PhysObject* rec) {
  rec->collider = nullptr;
  rec->rb = nullptr;
  if (dispatching_) {
    deferredDestroy_.push_back(rec);
    return;
  }
  if (rec->inWorld) {
    if (auto* body = btRigidBody::upcast(rec->obj.get()))
      bt_->world.removeRigidBody(body);
    else
      bt_->world.removeCollisionObject(rec->obj.get());
    rec->inWorld = false;
  }
  auto it = std::find_if(records_.begin(), records_.end(), [&](auto& p) { return p.get() == rec; });
  if (it != records_.end()) records_.erase(it);
}

void PhysicsWorld::DetachCollider(Collider* c) {
  PhysObject* rec = c->rec_;
  c->rec_ = nullptr;
  if (!rec) return;
  if (rec->kind == ObjKind::Body) {
    if (Rigidbody* rb = rec->rb) {
      std::erase(rb->colliders_, c);
      rb->shapeDirty_ = true;
      structureDirty_ = true;
    }
    for (auto& ch : rec->children)
      if (ch == c) ch = nullptr;
  } else {
    DestroyRecord(rec);
  }
}

void PhysicsWorld::ResolveCollider(Collider* c) {
  Rigidbody* owner = nullptr;
  for (const Transform* t = &c->transform(); t && !owner; t = t->parent())
    for (auto& comp : t->gameObject()->components())
      if (auto* rb = dynamic_cast<Rigidbody*>(comp.get()); rb && rb->world_ == this && !rb->IsDestroying()) {
        owner = rb;
        break;
      }
  Transform* parent = c->transform().parent();
  ObjKind kind = c->isTrigger_ ? ObjKind::Trigger : (owner ? ObjKind::Body : ObjKind::Static);
  bool same = c->rec_ && c->rec_->kind == kind && c->rec_->rb == owner;
  c->lastParent_ = parent;
  c->lastScale_ = c->transform().lossyScale();
  // Kept as it is, the pose sync that follows places it.
  if (same && !c->dirty_) return;
  c->lastVersion_ = c->transform().version();
  c->lastLayer_ = c->gameObject()->layer();
  if (c->rec_ && c->rec_->kind != kind) DropPairsOf(c->serial_);
  DetachCollider(c);
  c->dirty_ = false;
  if (kind == ObjKind::Body) {
    auto& list = owner->colliders_;
    list.insert(std::upper_bound(list.begin(), list.end(), c,
                                 [](const Collider* x, const Collider* y) { return x->serial_ < y->serial_; }),
                c);
    c->rec_ = owner->rec_;
    owner->shapeDirty_ = true;
  } else {
    BuildSingle(c, kind == ObjKind::Trigger ? owner : nullptr);
  }
}

void PhysicsWorld::BuildSingle(Collider* c, Rigidbody* owner) {
  auto rec = std::make_unique<PhysObject>();
  rec->kind = c->isTrigger_ ? ObjKind::Trigger : ObjKind::Static;
  rec->collider = c;
  rec->rb = owner;
  rec->layer = c->gameObject()->layer();
  ShapeBuild sb;
  if (!c->BuildShape(c->transform().lossyScale(), false, sb) || !sb.shape) return;
  sb.shape->setUserPointer(c);
  rec->parts.push_back(std::move(sb));
  auto obj = std::make_unique<btCollisionObject>();
  obj->setCollisionShape(rec->parts[0].shape.get());
  int flags = btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
  if (rec->kind == ObjKind::Trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  if (owner) {
    // Rides on a body: moved every step, never put to sleep.
    flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    obj->forceActivationState(DISABLE_DEACTIVATION);
  } else {
    flags |= btCollisionObject::CF_STATIC_OBJECT;
  }
  obj->setCollisionFlags(flags);
  obj->setWorldTransform(SinglePose(c));
  obj->setInterpolationWorldTransform(obj->getWorldTransform());
  obj->setUserPointer(rec.get());
  bt_->world.addCollisionObject(obj.get(), btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
  rec->inWorld = true;
  rec->obj = std::move(obj);
  c->rec_ = rec.get();
  c->childIndex_ = 0;
  records_.push_back(std::move(rec));
}

void PhysicsWorld::RebuildBodyShape(Rigidbody* rb) {
  PhysObject* rec = rb->rec_;
  btRigidBody* body = rb->body_;
  rb->shapeDirty_ = false;
  if (!rec || !body) return;
  if (rec->inWorld) {
    bt_->world.removeRigidBody(body);
    rec->inWorld = false;
  }
  bool dynamic = !rb->isKinematic_;
  bool becameDynamic = dynamic && !rec->dynamic;
  rec->parts.clear();
  rec->children.clear();
  std::vector<btTransform> poses;
  for (Collider* c : rb->colliders_) {
    ShapeBuild sb;
    c->childIndex_ = -1;
    if (!c->BuildShape(c->transform().lossyScale(), dynamic, sb) || !sb.shape) continue;
    c->childIndex_ = static_cast<int>(rec->parts.size());
    poses.push_back(LocalPoseInBody(c, rb));
    rec->parts.push_back(std::move(sb));
    rec->children.push_back(c);
  }
  btCollisionShape* shape = rec->empty.get();
  std::unique_ptr<btCollisionShape> oldTop = std::move(rec->top);
  rec->compound = false;
  if (rec->parts.size() == 1 && IsIdentity(poses[0]) && &rec->children[0]->transform() == &rb->transform()) {
    shape = rec->parts[0].shape.get();
  } else if (!rec->parts.empty()) {
    auto comp = std::make_unique<btCompoundShape>(true, static_cast<int>(rec->parts.size()));
    for (size_t i = 0; i < rec->parts.size(); ++i) comp->addChildShape(poses[i], rec->parts[i].shape.get());
    shape = comp.get();
    rec->top = std::move(comp);
    rec->compound = true;
  }
  body->setCollisionShape(shape);
  rec->sweepRadius = rec->parts.empty() ? 0.0f : SweepRadiusOf(shape);
  rec->dynamic = dynamic;
  // Broadphase filtering by layer when all colliders share one; otherwise per child pair.
  rb->lastLayer_ = rb->gameObject()->layer();
  rec->layer = rec->children.empty() ? rb->lastLayer_ : rec->children[0]->gameObject()->layer();
  for (Collider* c : rec->children)
    if (c->gameObject()->layer() != rec->layer) rec->layer = -1;
  for (size_t i = 0; i < rec->parts.size(); ++i) rec->parts[i].shape->setUserPointer(rec->children[i]);
  rb->lastScale_ = rb->transform().lossyScale();

  int flags = body->getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
  if (dynamic) {
    btVector3 inertia(0, 0, 0);
    if (rec->parts.empty())
      inertia = btVector3(1, 1, 1) * (0.1f * rb->mass_);
    else
      shape->calculateLocalInertia(rb->mass_, inertia);
    body->setCollisionFlags(flags & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT));
    body->setMassProps(rb->mass_, inertia);
    body->updateInertiaTensor();
    if (body->getActivationState() == DISABLE_DEACTIVATION) body->forceActivationState(ACTIVE_TAG);
    // Changed colliders must be felt at once.
    body->activate(true);
    if (becameDynamic) {
      body->setLinearVelocity(ToBt(rb->velocity_));
      body->setAngularVelocity(ToBt(rb->angularVelocity_));
    }
  } else {
    body->setMassProps(0.0f, btVector3(0, 0, 0));
    // Zero mass marks a body static; it is kinematic, moved every step.
    body->setCollisionFlags((flags | btCollisionObject::CF_KINEMATIC_OBJECT) & ~btCollisionObject::CF_STATIC_OBJECT);
    body->updateInertiaTensor();
    body->forceActivationState(DISABLE_DEACTIVATION);
    body->setLinearVelocity(btVector3(0, 0, 0));
    body->setAngularVelocity(btVector3(0, 0, 0));
  }
  bt_->world.addRigidBody(body, btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
  rec->inWorld = true;
  rb->Push();
  if (dynamic) {
    if (rb->force_ != Vector3(0.0f)) body->applyCentralForce(ToBt(rb->force_));
    if (rb->torque_ != Vector3(0.0f)) body->applyTorque(ToBt(rb->torque_));
    rb->force_ = rb->torque_ = Vector3(0.0f);
    if (rb->sleepRequested_) body->setActivationState(ISLAND_SLEEPING);
    rb->sleepRequested_ = false;
  }
  bt_->world.updateSingleAabb(body);
}

// ---- sync and step ----

void PhysicsWorld::Sync() {
  // Poses can reveal a rescale or a new parent; the second pass rebuilds what they changed.
  for (int pass = 0; pass < 2; ++pass) {
    if (!dispatching_ && structureDirty_) {
      structureDirty_ = false;
      // Resolving rebuilds records but never changes the collider or body lists.
      for (Collider* c : colliders_)
        if (c->dirty_ || !c->rec_ || c->transform().parent() != c->lastParent_) ResolveCollider(c);
      for (Rigidbody* rb : bodies_)
        if (rb->shapeDirty_) RebuildBodyShape(rb);
    }
    SyncPoses();
    if (!structureDirty_ || dispatching_) break;
  }
  if (layersChanged_ && !dispatching_) {
    layersChanged_ = false;
    for (auto& r : records_)
      if (r->inWorld) bt_->world.refreshBroadphaseProxy(r->obj.get());
  }
}

void PhysicsWorld::SyncPoses() {
  bool rebuild = false;
  for (Collider* c : colliders_) {
    PhysObject* rec = c->rec_;
    if (!rec) continue;
    const Transform& t = c->transform();
    uint64_t v = t.version();
    int layer = c->gameObject()->layer();
    if (v == c->lastVersion_ && layer == c->lastLayer_) continue;
    if (t.parent() != c->lastParent_) {
      // Moved to another parent: it may belong to another body now.
      rebuild = true;
      continue;
    }
    if (t.lossyScale() != c->lastScale_) {
      c->dirty_ = true;
      rebuild = true;
      continue;
    }
    c->lastVersion_ = v;
    if (rec->kind == ObjKind::Body) {
      Rigidbody* rb = rec->rb;
      if (layer != c->lastLayer_) {
        // The body's broadphase layer summarises its colliders' layers.
        c->lastLayer_ = layer;
        if (rb) rb->shapeDirty_ = true;
        rebuild = true;
        continue;
      }
      if (!rb || !rec->compound || c->childIndex_ < 0 || &t == &rb->transform()) continue;
      auto* comp = static_cast<btCompoundShape*>(rec->top.get());
      btTransform local = LocalPoseInBody(c, rb);
      if (!(comp->getChildTransform(c->childIndex_) == local)) {
        comp->updateChildTransform(c->childIndex_, local, true);
        if (rec->inWorld) bt_->world.updateSingleAabb(rec->obj.get());
      }
      continue;
    }
    if (layer != c->lastLayer_) {
      c->lastLayer_ = layer;
      rec->layer = layer;
      if (rec->inWorld) bt_->world.refreshBroadphaseProxy(rec->obj.get());
    }
    rec->obj->setWorldTransform(SinglePose(c));
    rec->obj->setInterpolationWorldTransform(rec->obj->getWorldTransform());
    if (rec->inWorld) bt_->world.updateSingleAabb(rec->obj.get());
  }
  for (Rigidbody* rb : bodies_) {
    PhysObject* rec = rb->rec_;
    if (!rec || !rec->inWorld) continue;
    btRigidBody* body = rb->body_;
    Transform& t = rb->transform();
    int layer = rb->gameObject()->layer();
    if (layer != rb->lastLayer_) {
      rb->lastLayer_ = layer;
      rb->shapeDirty_ = true;
      rebuild = true;
    }
    uint64_t v = t.version();
    bool moved = v != rb->writtenVersion_;
    if (moved && t.lossyScale() != rb->lastScale_) {
      rb->lastScale_ = t.lossyScale();
      for (Collider* c : rb->colliders_) c->dirty_ = true;
      rb->shapeDirty_ = true;
      rebuild = true;
    }
    if (rec->dynamic) {
      if (rb->hasMoveTarget_ || rb->hasMoveRotation_) {
        // A simulated body is placed where it is told.
        t.SetPositionAndRotation(rb->hasMoveTarget_ ? rb->movePosition_ : t.position(),
                                 rb->hasMoveRotation_ ? rb->moveRotation_ : t.rotation());
        rb->hasMoveTarget_ = rb->hasMoveRotation_ = false;
        moved = true;
      }
      if (moved) {
        body->setWorldTransform(ToBt(t.position(), t.rotation()));
        body->setInterpolationWorldTransform(body->getWorldTransform());
        body->activate(true);
        bt_->world.updateSingleAabb(body);
        rb->writtenVersion_ = t.version();
      }
    } else if (rb->hasMoveTarget_ || rb->hasMoveRotation_) {
      // Moved through the step: Bullet derives the velocity that pushes what is in the way.
      Vector3 p = rb->hasMoveTarget_ ? rb->movePosition_ : FromBt(body->getWorldTransform().getOrigin());
      Quaternion q = rb->hasMoveRotation_ ? rb->moveRotation_ : FromBt(body->getWorldTransform().getRotation());
      body->setWorldTransform(ToBt(p, q));
      bt_->world.updateSingleAabb(body);
    } else if (moved) {
      body->setWorldTransform(ToBt(t.position(), t.rotation()));
      body->setInterpolationWorldTransform(body->getWorldTransform());
      bt_->world.updateSingleAabb(body);
      rb->writtenVersion_ = v;
    }
  }
  if (rebuild) structureDirty_ = true;
}

void PhysicsWorld::ApplyDragAndForces(float dt) {
  for (Rigidbody* rb : bodies_) {
    PhysObject* rec = rb->rec_;
    if (!rec || !rec->inWorld) continue;
    btRigidBody* body = rb->body_;
    rb->stepStart_ = FromBt(body->getWorldTransform().getOrigin());
    if (!rec->dynamic || !body->isActive()) {
      rb->preStepVelocity_ = rec->dynamic ? FromBt(body->getLinearVelocity()) : Vector3(0.0f);
      continue;
    }
    // The game's drag: velocity x (1 - step x drag), before gravity is added.
    float lin = std::max(0.0f, 1.0f - dt * rb->drag_);
    float ang = std::max(0.0f, 1.0f - dt * rb->angularDrag_);
    body->setLinearVelocity(body->getLinearVelocity() * lin);
    body->setAngularVelocity(body->getAngularVelocity() * ang);
    rb->preStepVelocity_ = FromBt(body->getLinearVelocity());
  }
}

void PhysicsWorld::WriteBack() {
  for (Rigidbody* rb : bodies_) {
    PhysObject* rec = rb->rec_;
    if (!rec || !rec->inWorld) continue;
    btRigidBody* body = rb->body_;
    Transform& t = rb->transform();
    if (rec->dynamic) {
      if (!body->isActive() && rb->writtenVersion_ == t.version()) continue;
      const btTransform& w = body->getWorldTransform();
      t.SetPositionAndRotation(FromBt(w.getOrigin()), FromBt(w.getRotation()));
      rb->writtenVersion_ = t.version();
    } else if (rb->hasMoveTarget_ || rb->hasMoveRotation_) {
      const btTransform& w = body->getWorldTransform();
      t.SetPositionAndRotation(FromBt(w.getOrigin()), FromBt(w.getRotation()));
      rb->hasMoveTarget_ = rb->hasMoveRotation_ = false;
      rb->writtenVersion_ = t.version();
    }
  }
}

void PhysicsWorld::FixedStep(float dt) {
  RebuildBulletIfEmpty();
  Sync();
  ApplyDragAndForces(dt);
  SweepFastBodies(dt);
  bt_->world.stepSimulation(dt, 0, dt);
  ++steps_;
  aabbsStale_ = true;
  WriteBack();
  GatherContacts();
  SweepTriggers();
  Dispatch();
  FlushDeferred();
}

void PhysicsWorld::OnObjectDestroyed(GameObject* go) {
  // Components leave the world in OnDisable; this catches colliders that never got there.
  for (Collider* c : go->GetComponents<Collider>())
    if (c->world_ == this) RemoveCollider(c);
  for (Rigidbody* rb : go->GetComponents<Rigidbody>())
    if (rb->world_ == this) RemoveRigidbody(rb);
}

void PhysicsWorld::FlushDeferred() {
  for (uint64_t s : deferredPairDrops_) DropPairsOf(s);
  deferredPairDrops_.clear();
  auto list = std::move(deferredDestroy_);
  deferredDestroy_.clear();
  for (PhysObject* rec : list) DestroyRecord(rec);
}

void PhysicsWorld::DropPairsOf(uint64_t serial) {
  if (dispatching_) {
    deferredPairDrops_.push_back(serial);
    return;
  }
  std::erase_if(pairs_, [&](const auto& kv) { return kv.first.a == serial || kv.first.b == serial; });
}

}  // namespace pw
