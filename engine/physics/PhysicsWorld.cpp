/*
 * Sets up and tears down the Bullet world, keeps gravity and the layer matrix, and decides which
 * objects may pair. EnsureBullet hangs a filter on the pair cache, so Bullet's broadphase comes
 * back to PairAllowed, which reads the matrix and the two records. Gravity and the matrix live
 * outside the Bullet world and so survive RebuildBulletIfEmpty. ColliderAt goes the other way,
 * from a Bullet object to its collider.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BulletInternal.h"
#include "engine/physics/CapsuleBoxCollision.h"
#include "engine/physics/ColliderPose.h"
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
    // An object without a record is unknown to the layer and body rules, so it pairs with nothing.
    if (!a || !b) return false;
    return world->PairAllowed(a, b);
  }
};

// Seconds below the sleep threshold before a body falls asleep.
constexpr float kSleepDelay = 0.4f;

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
  // Objects leave the Bullet world before records_ frees them, and the Bullet world goes last;
  // otherwise it would hold pointers to freed objects.
  for (auto& r : records_)
    if (r->inWorld) bt_->world.removeCollisionObject(r->obj.get());
  records_.clear();
  bt_.reset();
}

void PhysicsWorld::EnsureBullet() {
  if (bt_) return;
  bt_ = std::make_unique<BulletWorld>();
  RegisterCapsuleBoxCollision(bt_->dispatcher);
  InstallNearCallback(bt_->dispatcher);
  bt_->filter = std::make_unique<PairFilter>(this);
  bt_->world.getPairCache()->setOverlapFilterCallback(bt_->filter.get());
  bt_->world.setGravity(ToBt(gravity_));
  // Moving objects refresh their own bounds; static ones do when they are moved.
  bt_->world.setForceUpdateAllAabbs(false);
  bt_->world.getDispatchInfo().m_useContinuous = false;
  // This is a Bullet global, not a world setting, so it applies to every Bullet world in the
  // process.
  gDeactivationTime = kSleepDelay;
  InstallContactCallbacks();
}

void PhysicsWorld::RebuildBulletIfEmpty() {
  // A fresh Bullet world per scene keeps runs bit-identical: nothing carries over.
  // Never while Bullet steps: the world on the stack stays until its call returns.
  if (!everUsed_ || dispatching_ || stepping_ || !records_.empty() || !bodies_.empty() || !colliders_.empty()) return;
  // EnsureBullet returns at once while bt_ is set, so the reset has to come first.
  bt_.reset();
  EnsureBullet();
  // Pairs are keyed by serials, which restart at 1 below; a pair left here could match a new
  // collider.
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
    // Each Bullet body holds its own gravity, and Bullet's setGravity passes over sleeping ones,
    // so it is pushed to each and the affected bodies are woken to start falling.
    rb->Push();
    if (rb->body_ && !rb->isKinematic_ && rb->useGravity_) rb->body_->activate(true);
  }
}

// Writes both halves of the matrix, which keeps it symmetric: ignoring layers 3 and 5 clears bit 5
// of row 3 and bit 3 of row 5. Layers outside 0 to 31 are left alone.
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
  // Layers with no row in the matrix count as colliding, and the check also keeps the shift below
  // 32.
  if (a < 0 || a >= 32 || b < 0 || b >= 32) return true;
  return (layerMatrix_[static_cast<size_t>(a)] >> b) & 1u;
}

bool PhysicsWorld::CollidersMayTouch(const Collider* a, const Collider* b) {
  if (!a || !b || !a->world_ || a->world_ != b->world_) return true;
  return a->world_->LayersCollide(a->gameObject()->layer(), b->gameObject()->layer());
}

bool PhysicsWorld::ContactsLeftOut(const Collider* a, const Collider* b) {
  if (!a || !b) return false;
  const int la = a->gameObject()->layer(), lb = b->gameObject()->layer();
  // One side leaving out the other's layer is enough.
  return !(a->contactLayers() & (1u << lb)) || !(b->contactLayers() & (1u << la));
}

bool PhysicsWorld::PairAllowed(const PhysObject* a, const PhysObject* b) const {
  // Colliders of one body never pair with each other. The null test matters: two objects without a
  // body both have a null rb and must go on to the later rules.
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
  // Without a compound the body's shape is its one child, so the index Bullet passes is not used.
  if (!rec->compound) return rec->children[0];
  if (childIndex < 0 || childIndex >= static_cast<int>(rec->children.size())) return nullptr;
  return rec->children[static_cast<size_t>(childIndex)];
}

}  // namespace pw
