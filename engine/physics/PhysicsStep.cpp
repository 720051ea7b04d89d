/*
 * Runs the fixed step and keeps engine transforms and Bullet objects in agreement. StepBullet
 * hooks PreTick and PostTick into Bullet, so every tick goes through BeforeStep, the simulation
 * and AfterStep. Sync carries changes in, WriteBack carries results out, and writtenVersion_ tells
 * physics' own writes from moves made elsewhere. Either this world calls the Engine's step
 * functions, through RunFixedSteps, or the Engine calls FixedStep; stepping_ keeps the two from
 * nesting. Records and pairs removed during dispatch are dropped at the end of the tick.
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

// Each fixed step: poses in, forces, the Bullet step, poses and velocities back out.

void PhysicsWorld::Sync() {
  // Poses can reveal a rescale or a new parent; the second pass rebuilds what they changed.
  for (int pass = 0; pass < 2; ++pass) {
    // During dispatch the rebuild waits and the flag stays set. Otherwise it is cleared before the
    // work, so that SyncPoses can raise it again for the second pass.
    if (!dispatching_ && structureDirty_) {
      structureDirty_ = false;
      // Resolving rebuilds records but never changes the collider or body lists.
      for (Collider* c : colliders_)
        if (c->dirty_ || !c->rec_ || c->transform().parent() != c->lastParent_) ResolveCollider(c);
      // Must follow the collider loop, because ResolveCollider marks the bodies whose set of
      // colliders changed.
      for (Rigidbody* rb : bodies_)
        if (rb->shapeDirty_) RebuildBodyShape(rb);
    }
    SyncPoses();
    // Anything still dirty after the second pass is left for the next Sync.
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
    // An unchanged version and layer mean there is nothing to carry over. The branches that ask
    // for a rebuild leave lastVersion_ as it was, so the change is not lost if the rebuild is
    // delayed.
    if (v == c->lastVersion_ && layer == c->lastLayer_) continue;
    if (t.parent() != c->lastParent_) {
      // Moved to another parent: it may belong to another body now.
      rebuild = true;
      continue;
    }
    // Shapes are built at a fixed scale, so a new scale needs a new shape and not just a new pose.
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
      // A collider on the body's own object cannot move against it, and without a compound there
      // is no child pose to update.
      if (!rb || !rec->compound || c->childIndex_ < 0 || &t == &rb->transform()) continue;
      auto* comp = static_cast<btCompoundShape*>(rec->top.get());
      btTransform local = LocalPoseInBody(c, rb);
      // A child that moved together with its body has the same local pose and needs no work: body
      // at x 10 and collider at 12, both shifted by 5, are still 2 apart.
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
    // writtenVersion_ is the transform version physics last wrote or took in, so a difference
    // means something else has moved the object.
    bool moved = v != rb->writtenVersion_;
    if (moved && t.lossyScale() != rb->lastScale_) {
      rb->lastScale_ = t.lossyScale();
      // Every collider shape of the body was built at the old scale, so all are rebuilt together
      // with the body.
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
        // Moving the interpolation pose as well makes this a jump, so Bullet sees no motion
        // between the two. The body's velocity is left alone.
        body->setInterpolationWorldTransform(body->getWorldTransform());
        body->activate(true);
        bt_->world.updateSingleAabb(body);
        rb->writtenVersion_ = t.version();
      }
    } else if (rb->hasMoveTarget_ || rb->hasMoveRotation_) {
      // Moved through the step: Bullet derives the velocity that pushes what is in the way.
      Vector3 p = rb->hasMoveTarget_ ? rb->movePosition_ : FromBt(body->getWorldTransform().getOrigin());
      Quaternion q = rb->hasMoveRotation_ ? rb->moveRotation_ : FromBt(body->getWorldTransform().getRotation());
      // The interpolation pose is left behind on purpose: Bullet gets a kinematic body's velocity
      // from the gap between the two poses. A target 0.1 units away with a step of 0.02 gives 5
      // units per second. The move flags stay set until WriteBack.
      body->setWorldTransform(ToBt(p, q));
      bt_->world.updateSingleAabb(body);
    } else if (moved) {
      body->setWorldTransform(ToBt(t.position(), t.rotation()));
      // Both poses are set, so a kinematic body moved through its transform jumps there with no
      // velocity of its own.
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
    // Sleeping and kinematic bodies get no drag. The velocity kept for a kinematic body is zero.
    if (!rec->dynamic || !body->isActive()) {
      rb->preStepVelocity_ = rec->dynamic ? FromBt(body->getLinearVelocity()) : Vector3(0.0f);
      continue;
    }
    // The game's drag: velocity x (1 - step x drag), before gravity is added.
    float lin = std::max(0.0f, 1.0f - dt * rb->drag_);
    // With a step of 0.02, a drag of 5 leaves a factor of 0.9. A drag of 60 would give -0.2 and
    // turn the velocity round, so the factor stops at 0.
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
      // A sleeping body whose transform nobody touched has nothing new to write.
      if (!body->isActive() && rb->writtenVersion_ == t.version()) continue;
      const btTransform& w = body->getWorldTransform();
      t.SetPositionAndRotation(FromBt(w.getOrigin()), FromBt(w.getRotation()));
      // Read after the write, so that it covers the change just made. With an older version here,
      // the next SyncPoses would take physics' own result for an outside move and place and wake
      // the body again.
      rb->writtenVersion_ = t.version();
    } else if (rb->hasMoveTarget_ || rb->hasMoveRotation_) {
      const btTransform& w = body->getWorldTransform();
      t.SetPositionAndRotation(FromBt(w.getOrigin()), FromBt(w.getRotation()));
      // The requested move ends here, after the tick that carried it out.
      rb->hasMoveTarget_ = rb->hasMoveRotation_ = false;
      rb->writtenVersion_ = t.version();
    }
  }
}

// True for a world that has been used and is now empty; one that never held anything does not need
// remaking.
bool PhysicsWorld::WantsRebuild() const {
  return everUsed_ && records_.empty() && bodies_.empty() && colliders_.empty();
}

// Returns the number of ticks that ran, which is below steps when PostTick cuts the run short, and
// 0 when the world may not step now.
int PhysicsWorld::RunFixedSteps(int steps, float dt) {
  // A world to be remade is remade at its step, between FixedUpdate and the Bullet step, which
  // only the Engine's own step gives.
  if (stepping_ || steps <= 0 || WantsRebuild()) return 0;
  StepBullet(steps, dt, true);
  return ticksRun_;
}

void PhysicsWorld::FixedStep(float dt) {
  if (stepping_) return;  // the Engine's side of a step this world runs
  RebuildBulletIfEmpty();
  StepBullet(1, dt, false);
}

void PhysicsWorld::StepBullet(int steps, float dt, bool engineSteps) {
  stepping_ = true;
  engineSteps_ = engineSteps;
  ticksRun_ = 0;
  SteppedWorld& w = bt_->world;
  // The last argument picks the callback before the tick (true) or after it (false). The world
  // pointer passed here is what both callbacks read back through getWorldUserInfo.
  w.setInternalTickCallback(&PhysicsWorld::PreTick, this, true);
  w.setInternalTickCallback(&PhysicsWorld::PostTick, this, false);
  Engine& e = Engine::Current();
  // The limit is never below the requested count: 3 steps with a maximum of 8 pass 8, and 10 steps
  // pass 10.
  w.StepExactly(steps, dt, std::max(steps, e.time().maxFixedStepsPerFrame));
  stepping_ = false;
  engineSteps_ = false;
}

void PhysicsWorld::PreTick(btDynamicsWorld* w, float dt) {
  auto* self = static_cast<PhysicsWorld*>(w->getWorldUserInfo());
  // Comes before BeforeStep, so that changes the game makes in its fixed step reach Bullet in the
  // same tick.
  if (self->engineSteps_) Engine::Current().BeginFixedStep();
  self->BeforeStep(dt);
}

void PhysicsWorld::PostTick(btDynamicsWorld* w, float) {
  auto* self = static_cast<PhysicsWorld*>(w->getWorldUserInfo());
  self->AfterStep();
  ++self->ticksRun_;
  if (!self->engineSteps_) return;
  Engine::Current().EndFixedStep();
  // Emptied by this step: the next one remakes the world at its own time, outside this call.
  if (self->WantsRebuild()) self->bt_->world.skipRest = true;
}

void PhysicsWorld::BeforeStep(float dt) {
  // Sync goes first because the calls after it rely on current records, poses and velocities.
  Sync();
  ApplyDragAndForces(dt);
  SweepFastBodies(dt);
  bt_->world.StartTick(dt);
}

void PhysicsWorld::AfterStep() {
  bt_->world.EndTick();
  ++steps_;
  // Set before Dispatch, so that a query made from a callback refreshes the bounds first.
  aabbsStale_ = true;
  // Transforms are written before Dispatch, so callbacks find objects where this tick left them.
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
  // Bodies follow the colliders; components that have already left no longer point to this world
  // and are passed over.
  for (Rigidbody* rb : go->GetComponents<Rigidbody>())
    if (rb->world_ == this) RemoveRigidbody(rb);
}

void PhysicsWorld::FlushDeferred() {
  // dispatching_ must be false by now. Otherwise DropPairsOf would append to the list being
  // walked, and DestroyRecord would queue the records again.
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
  // A pair goes when either of its sides carries the serial.
  std::erase_if(pairs_, [&](const Pair& p) { return p.key.a == serial || p.key.b == serial; });
}

}  // namespace pw
