/*
 * Keeps the lists of colliders and rigidbodies and builds the Bullet objects that stand for them,
 * one PhysObject record per object. Joining or changing mostly sets dirty flags; the next Sync
 * runs ResolveCollider to find each flagged collider's place and then RebuildBodyShape for the
 * bodies this touched. The solid colliders of a body share its record, while triggers and
 * colliders without a body get a record of their own from BuildSingle. records_ owns the records,
 * and colliders and bodies hold raw pointers that must be cleared when a record goes. While
 * dispatching_ is set, records are queued instead of freed.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BulletInternal.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderPose.h"
#include "engine/physics/Rigidbody.h"

namespace pw {

namespace {

// Compares exactly, with no tolerance. A tiny offset therefore counts as a real one and sends the
// shape into a compound, which can hold it.
bool IsIdentity(const btTransform& t) {
  return t.getOrigin().isZero() && t.getRotation() == btQuaternion::getIdentity();
}

// Gives half the smallest side of the shape's bounds, a radius that fits its thinnest direction.
// Bounds of 2 x 1 x 4 give 0.5.
float SweepRadiusOf(const btCollisionShape* shape) {
  if (shape->getShapeType() == SPHERE_SHAPE_PROXYTYPE) return static_cast<const btSphereShape*>(shape)->getRadius();
  btVector3 mn, mx;
  shape->getAabb(btTransform::getIdentity(), mn, mx);
  btVector3 half = (mx - mn) * 0.5f;
  return std::max(0.0f, std::min({half.x(), half.y(), half.z()}));
}

}  // namespace

// The registry: colliders and bodies joining and leaving, and the Bullet objects built for them.

void PhysicsWorld::AddCollider(Collider* c) {
  if (c->world_ == this) return;
  // Has to run before this collider joins the list, because WantsRebuild holds only while records,
  // bodies and colliders are all empty.
  RebuildBulletIfEmpty();
  c->world_ = this;
  // Colliders and bodies draw from one rising counter. The serial orders query results and a
  // body's child shapes, and it keys contact pairs, so a collider that leaves and returns counts
  // as a new one.
  c->serial_ = nextSerial_++;
  // No Bullet object exists yet; the null record and the dirty flags make the next Sync build it.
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
  // The inertia is a placeholder: RebuildBodyShape sets mass and inertia again before the body
  // enters the Bullet world, where it is not placed here.
  btRigidBody::btRigidBodyConstructionInfo info(rb->mass_, nullptr, rec->empty.get(), btVector3(1, 1, 1) * rb->mass_);
  auto body = std::make_unique<btRigidBody>(info);
  // The raw pointers to the record and the body stay valid after the moves below, since moving a
  // unique_ptr leaves its object where it is.
  body->setUserPointer(rec.get());
  body->setWorldTransform(ToBt(rb->transform().position(), rb->transform().rotation()));
  body->setInterpolationWorldTransform(body->getWorldTransform());
  // A kinematic body keeps its stored velocities aside; RebuildBodyShape loads them when the body
  // turns dynamic.
  if (!rb->isKinematic_) {
    body->setLinearVelocity(ToBt(rb->velocity_));
    body->setAngularVelocity(ToBt(rb->angularVelocity_));
  }
  rec->dynamic = !rb->isKinematic_;
  rb->body_ = body.get();
  rb->rec_ = rec.get();
  rec->obj = std::move(body);
  // Marks the present pose as already known, so SyncPoses does not take it for a move made from
  // outside.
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
  // The simulated velocities are copied back before the Bullet body goes, so AddRigidbody can
  // start from them if this body joins again.
  if (rb->body_ && !rb->isKinematic_) {
    rb->velocity_ = FromBt(rb->body_->getLinearVelocity());
    rb->angularVelocity_ = FromBt(rb->body_->getAngularVelocity());
  }
  std::erase(bodies_, rb);
  PhysObject* rec = rb->rec_;
  // Clears the links by hand because DetachCollider would erase from the very list being walked.
  // The dirty flag sends these colliders through ResolveCollider, where they may find another body
  // or become static.
  for (Collider* c : rb->colliders_) {
    c->rec_ = nullptr;
    c->dirty_ = true;
    DropPairsOf(c->serial_);
  }
  rb->colliders_.clear();
  // Triggers that rode on the body become static (or find another body).
  for (auto& r : records_)
    if (r->kind == ObjKind::Trigger && r->rb == rb) {
      // The trigger's record stays in the world for now, no longer pointing at the leaving body,
      // until ResolveCollider replaces it.
      r->rb = nullptr;
      if (r->collider) r->collider->dirty_ = true;
    }
  if (rec) {
    rec->rb = nullptr;
    // Destruction may be put off until dispatch ends. An empty child list makes queries pass over
    // the body in the meantime.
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
  // A kinematic body keeps zero mass in Bullet; its mass_ is read when it turns dynamic.
  if (!body || rb->isKinematic_) return;
  btVector3 inertia = btVector3(1, 1, 1) * (0.1f * rb->mass_);
  btCollisionShape* shape = body->getCollisionShape();
  // The empty shape cannot work out an inertia, so a body without colliders keeps a tenth of its
  // mass on each axis: mass 5 gives 0.5.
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

// A resolved collider answers from its record, which can lag behind a change of parent until the
// next Sync. Without a record the search starts at the collider's own object and goes up, so the
// nearest body wins.
Rigidbody* PhysicsWorld::OwnerOf(const Collider* c) const {
  if (c->rec_) return c->rec_->rb;
  for (const Transform* t = &c->transform(); t; t = t->parent())
    for (auto& comp : t->gameObject()->components())
      if (auto* rb = dynamic_cast<Rigidbody*>(comp.get()); rb && rb->world_ == this) return rb;
  return nullptr;
}

Bounds PhysicsWorld::BoundsOf(const Collider* c) {
  PrepareQuery();
  // Read after PrepareQuery, which may have rebuilt the record. A collider with no object in the
  // world gets default bounds.
  PhysObject* rec = c->rec_;
  if (!rec || !rec->inWorld) return {};
  btVector3 mn, mx;
  if (rec->kind == ObjKind::Body && rec->compound && c->childIndex_ >= 0) {
    auto* comp = static_cast<btCompoundShape*>(rec->top.get());
    // The compound's own bounds would cover the body's other colliders too, so this child alone is
    // measured, with its local pose placed under the body's.
    btTransform t = rec->obj->getWorldTransform() * comp->getChildTransform(c->childIndex_);
    comp->getChildShape(c->childIndex_)->getAabb(t, mn, mx);
  } else {
    rec->obj->getCollisionShape()->getAabb(rec->obj->getWorldTransform(), mn, mx);
  }
  return {FromBt(mn), FromBt(mx)};
}

void PhysicsWorld::DestroyRecord(PhysObject* rec) {
  // Cleared at once even when freeing must wait, so that a query made during dispatch does not
  // return the departed collider.
  rec->collider = nullptr;
  rec->rb = nullptr;
  if (dispatching_) {
    deferredDestroy_.push_back(rec);
    return;
  }
  if (rec->inWorld) {
    // Rigid bodies also stand in the dynamics world's own body lists, so they leave through
    // removeRigidBody; upcast gives null for the plain objects of triggers and static colliders.
    if (auto* body = btRigidBody::upcast(rec->obj.get()))
      bt_->world.removeRigidBody(body);
    else
      bt_->world.removeCollisionObject(rec->obj.get());
    rec->inWorld = false;
  }
  auto it = std::find_if(records_.begin(), records_.end(), [&](auto& p) { return p.get() == rec; });
  // Frees the record with its Bullet object and shapes; rec must not be used after this.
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
    // The slot is emptied rather than erased. The compound still holds its shapes in the old order
    // until the rebuild, so the other colliders' child indices must not shift.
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
  // The trigger setting comes first: a trigger below a body never joins its compound but gets its
  // own record, with rb set so that it rides along.
  ObjKind kind = c->isTrigger_ ? ObjKind::Trigger : (owner ? ObjKind::Body : ObjKind::Static);
  bool same = c->rec_ && c->rec_->kind == kind && c->rec_->rb == owner;
  c->lastParent_ = parent;
  c->lastScale_ = c->transform().lossyScale();
  // Kept as it is, the pose sync that follows places it.
  if (same && !c->dirty_) return;
  // Stored only when the collider is rebuilt, which uses the current pose. On the early return
  // above the old version stays, and that difference is what makes SyncPoses move the object.
  c->lastVersion_ = c->transform().version();
  c->lastLayer_ = c->gameObject()->layer();
  if (c->rec_ && c->rec_->kind != kind) DropPairsOf(c->serial_);
  DetachCollider(c);
  c->dirty_ = false;
  if (kind == ObjKind::Body) {
    auto& list = owner->colliders_;
    // Inserting by serial keeps the order of child shapes independent of the order in which
    // colliders were resolved.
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
  // With no usable shape the collider stays without a record, and Sync tries it again whenever the
  // structure is dirty.
  if (!c->BuildShape(c->transform().lossyScale(), false, sb) || !sb.shape) return;
  sb.shape->setUserPointer(c);
  // Bullet keeps a bare pointer to the shape, so the record owns it for as long as the object
  // does.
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
  // Set before the object is added, because Bullet computes its first broadphase bounds from this
  // pose.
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
  // The body leaves the world before its shapes are freed and its mass and flags change.
  // addRigidBody then files it anew by its new flags.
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
    // Stays -1 if the shape cannot be built. Otherwise the index counts parts, poses and children
    // alike, which grow together here and must keep the same order as the compound's child shapes.
    c->childIndex_ = -1;
    if (!c->BuildShape(c->transform().lossyScale(), dynamic, sb) || !sb.shape) continue;
    c->childIndex_ = static_cast<int>(rec->parts.size());
    poses.push_back(LocalPoseInBody(c, rb));
    rec->parts.push_back(std::move(sb));
    rec->children.push_back(c);
  }
  btCollisionShape* shape = rec->empty.get();
  // Keeps the old compound alive to the end of the function, since the body points to it until
  // setCollisionShape.
  std::unique_ptr<btCollisionShape> oldTop = std::move(rec->top);
  rec->compound = false;
  // A lone shape can do without a compound only on the body's own object. One on a child object
  // may move against the body later, and SyncPoses can follow that only through a compound's child
  // pose.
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
  // Layers 8 and 8 give 8, while 8 and 9 give -1, the mark for mixed layers. A body without
  // colliders uses its own layer.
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
    // Left over from being kinematic, this state would keep the body awake for good. Bullet
    // ignores a plain setActivationState while it is set, hence the forced change.
    if (body->getActivationState() == DISABLE_DEACTIVATION) body->forceActivationState(ACTIVE_TAG);
    // Changed colliders must be felt at once.
    body->activate(true);
    // A body that was already dynamic keeps the velocity Bullet holds for it.
    if (becameDynamic) {
      body->setLinearVelocity(ToBt(rb->velocity_));
      body->setAngularVelocity(ToBt(rb->angularVelocity_));
    }
  } else {
    // Comes before the flags are written, because Bullet turns on the static flag for zero mass
    // and the next call has to clear it.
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
    // Forces stored on the Rigidbody are handed over once and then cleared. A kinematic body keeps
    // them until it is dynamic.
    if (rb->force_ != Vector3(0.0f)) body->applyCentralForce(ToBt(rb->force_));
    if (rb->torque_ != Vector3(0.0f)) body->applyTorque(ToBt(rb->torque_));
    rb->force_ = rb->torque_ = Vector3(0.0f);
    // Must follow the activate call above, which would wake the body again.
    if (rb->sleepRequested_) body->setActivationState(ISLAND_SLEEPING);
    rb->sleepRequested_ = false;
  }
  bt_->world.updateSingleAabb(body);
}

}  // namespace pw
