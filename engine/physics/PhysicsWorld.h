#pragma once
// The Bullet world of one running game. It runs the engine's fixed steps from Bullet's tick
// callbacks: each substep is one fixed step (the components' FixedUpdate and the pose sync in the
// pre-tick, the poses back and the contacts in the post-tick), with no interpolation, so flight
// predictions and the simulation agree step by step.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/PhysicsTypes.h"

class btCollisionDispatcher;
class btCollisionObject;
class btDynamicsWorld;

namespace pw {

class Collider;
class Component;
class Rigidbody;
struct PhysObject;
struct BulletWorld;

class PhysicsWorld : public EngineSystem {
 public:
  // The current engine's world, added to it on first use.
  static PhysicsWorld& Get();
  // The current engine's world, or null when none was made yet.
  static PhysicsWorld* Find();

  PhysicsWorld();
  ~PhysicsWorld() override;

  // Runs the frame's fixed steps through Bullet, up to the engine's cap in one call.
  int RunFixedSteps(int steps, float dt) override;
  // One physics step alone, when the Engine runs a step itself (or a benchmark does).
  void FixedStep(float dt) override;
  void OnObjectDestroyed(GameObject* go) override;

  const Vector3& gravity() const { return gravity_; }
  void SetGravity(const Vector3& g);

  void IgnoreLayerCollision(int a, int b, bool ignore = true);
  bool GetIgnoreLayerCollision(int a, int b) const;
  bool LayersCollide(int a, int b) const;
  bool queriesHitTriggers() const { return queriesHitTriggers_; }
  void SetQueriesHitTriggers(bool v) { queriesHitTriggers_ = v; }

  bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit* hit, float maxDistance,
               uint32_t layerMask, QueryTriggerInteraction triggers);
  std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                     uint32_t layerMask, QueryTriggerInteraction triggers);
  bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit* hit, float maxDistance,
                  uint32_t layerMask, QueryTriggerInteraction triggers);
  std::vector<Collider*> OverlapSphere(const Vector3& position, float radius, uint32_t layerMask,
                                       QueryTriggerInteraction triggers);

  // Wireframes of every collider in the world, for the renderer's debug pass.
  void CollectDebugLines(std::vector<PhysicsDebugLine>& out);

  int64_t stepCount() const { return steps_; }
  int objectCount() const;
  // Brings Bullet up to date with the components' latest state (done before steps and queries).
  void Sync();

  // Component hooks.
  void AddCollider(Collider* c);
  void RemoveCollider(Collider* c);
  void MarkDirty(Collider* c);
  void AddRigidbody(Rigidbody* rb);
  void RemoveRigidbody(Rigidbody* rb);
  void RebuildBody(Rigidbody* rb);
  void UpdateMass(Rigidbody* rb);
  void WakeBody(Rigidbody* rb);
  Rigidbody* OwnerOf(const Collider* c) const;
  Bounds BoundsOf(const Collider* c);

  // Filtering between two Bullet objects (broadphase and sweeps).
  bool PairAllowed(const PhysObject* a, const PhysObject* b) const;
  // Layer test between two colliders of the same world (child shapes of bodies).
  static bool CollidersMayTouch(const Collider* a, const Collider* b);
  // One of the two leaves the other's layer out of its contacts (Collider::contactLayers).
  static bool ContactsLeftOut(const Collider* a, const Collider* b);
  // The collider a Bullet object and child index stand for.
  static Collider* ColliderAt(const btCollisionObject* obj, int childIndex);

 private:
  struct PairKey {
    uint64_t a, b;  // collider serials, a < b
    auto operator<=>(const PairKey&) const = default;
  };
  // A touching or overlapping pair of colliders, seen from the lower serial's side. Pairs
  // persist from step to step; one that no contact reaches in a step exits and is dropped.
  struct Pair {
    PairKey key;
    Ref<Collider> a, b;
    bool trigger = false;
    bool awake = false;
    bool seen = false;      // reached by a contact or sweep this step
    bool touching = false;  // was reached last step (this step enters otherwise)
    std::vector<ContactPoint> contacts;         // as seen from a
    std::vector<ContactPoint> contactsFromB;    // the same, as seen from b
    Vector3 impulse{0, 0, 0};
    Vector3 relativeVelocity{0, 0, 0};
  };
  enum class Phase { Enter, Stay, Exit };
  struct Event {
    PairKey key;
    Phase phase;
    const Pair* pair;
  };
  void EnsureBullet();
  static void PreTick(btDynamicsWorld* w, float dt);
  static void PostTick(btDynamicsWorld* w, float dt);
  void StepBullet(int steps, float dt, bool engineSteps);
  void BeforeStep(float dt);
  void AfterStep();
  // A used world left empty is remade, for a fresh one per scene, at the next step or add.
  bool WantsRebuild() const;
  static void InstallContactCallbacks();
  static void InstallNearCallback(btCollisionDispatcher& d);
  void RebuildBulletIfEmpty();
  void ResolveCollider(Collider* c);
  void DetachCollider(Collider* c);
  void BuildSingle(Collider* c, Rigidbody* owner);
  void DestroyRecord(PhysObject* rec);
  void RebuildBodyShape(Rigidbody* rb);
  void SyncPoses();
  void ApplyDragAndForces(float dt);
  void WriteBack();
  void SweepFastBodies(float dt);
  void SweepTriggers();
  void GatherContacts();
  void Dispatch();
  void Deliver(const Event& e);
  void FlushDeferred();
  void DropPairsOf(uint64_t serial);
  Pair& CurrentPair(Collider* x, Collider* y, bool& swapped);
  void PrepareQuery();

  std::unique_ptr<BulletWorld> bt_;
  Vector3 gravity_{0.0f, -9.81f, 0.0f};
  std::array<uint32_t, 32> layerMatrix_;
  bool queriesHitTriggers_ = true;
  int64_t steps_ = 0;
  uint64_t nextSerial_ = 1;
  bool everUsed_ = false;
  bool dispatching_ = false;
  bool layersChanged_ = false;
  bool aabbsStale_ = false;
  bool stepping_ = false;     // inside Bullet's stepSimulation
  bool engineSteps_ = false;  // each substep is also one of the Engine's fixed steps
  int ticksRun_ = 0;

  std::vector<Collider*> colliders_;    // enabled colliders, by serial
  std::vector<Rigidbody*> bodies_;      // enabled bodies, by serial
  std::vector<std::unique_ptr<PhysObject>> records_;
  std::vector<PhysObject*> deferredDestroy_;
  std::vector<uint64_t> deferredPairDrops_;
  std::vector<Event> events_;
  // Reused by each delivery (one at a time) to spare allocations.
  std::vector<Ref<Component>> receivers_;
  Collision forA_, forB_;
  bool structureDirty_ = true;

  std::vector<Pair> pairs_;  // by key
  friend struct PhysicsWorldAccess;
};

}  // namespace pw
