#pragma once
// Bullet-side records of the physics world. Included by engine/physics sources only.
#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/PhysicsTypes.h"

namespace pw {

class Collider;
class Rigidbody;

inline btVector3 ToBt(const Vector3& v) { return btVector3(v.x, v.y, v.z); }
inline Vector3 FromBt(const btVector3& v) { return Vector3(v.x(), v.y(), v.z()); }
inline btQuaternion ToBt(const Quaternion& q) { return btQuaternion(q.x, q.y, q.z, q.w); }
inline Quaternion FromBt(const btQuaternion& q) { return Quaternion(q.w(), q.x(), q.y(), q.z()); }
inline btTransform ToBt(const Vector3& p, const Quaternion& q) { return btTransform(ToBt(q), ToBt(p)); }

// A shape with whatever data it points into.
struct ShapeBuild {
  std::unique_ptr<btCollisionShape> shape;
  std::vector<std::shared_ptr<void>> keep;
};

enum class ObjKind { Static, Trigger, Body };

// One Bullet collision object: a static collider, a trigger, or a body with its colliders.
struct PhysObject {
  ObjKind kind = ObjKind::Static;
  std::unique_ptr<btCollisionObject> obj;  // a btRigidBody for bodies
  std::unique_ptr<btCollisionShape> top;   // compound of parts, or null when parts[0] is used directly
  std::vector<ShapeBuild> parts;
  std::unique_ptr<btEmptyShape> empty;     // a body with no colliders
  Collider* collider = nullptr;            // Static and Trigger
  Rigidbody* rb = nullptr;                 // Body, or the body a trigger moves with
  std::vector<Collider*> children;         // Body: compound child index -> collider
  bool compound = false;
  bool inWorld = false;
  bool dynamic = false;                    // a simulated (not kinematic) body
  int layer = 0;
  float sweepRadius = 0.0f;
};

// Gathers Bullet's wireframe lines in one colour at a time.
struct DebugLineCollector : btIDebugDraw {
  std::vector<PhysicsDebugLine>* out = nullptr;
  Color color;
  void drawLine(const btVector3& from, const btVector3& to, const btVector3&) override {
    if (out) out->push_back({FromBt(from), FromBt(to), color});
  }
  void drawContactPoint(const btVector3&, const btVector3&, btScalar, int, const btVector3&) override {}
  void reportErrorWarning(const char*) override {}
  void draw3dText(const btVector3&, const char*) override {}
  void setDebugMode(int) override {}
  int getDebugMode() const override { return DBG_DrawWireframe; }
};

// Bullet's world, stepped through its tick callbacks. stepSimulation saves the kinematic bodies'
// motion, adds gravity and clears forces once around all its substeps, and before the pre-tick has
// placed the bodies; here each substep does them itself (StartTick, EndTick), so every one runs
// as a single step would.
class SteppedWorld : public btDiscreteDynamicsWorld {
 public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
  // Runs exactly `steps` substeps of dt: the game's clock has counted them (Bullet's own float
  // clock would drift from it), and `maxSteps` is the cap.
  void StepExactly(int steps, btScalar dt, int maxSteps) {
    skipRest = false;
    m_localTime = 0;
    stepSimulation((static_cast<btScalar>(steps) + btScalar(0.5)) * dt, maxSteps, dt);
  }
  // After the pre-tick's pose sync: what stepSimulation does before its first substep.
  void StartTick(btScalar dt) {
    btDiscreteDynamicsWorld::saveKinematicState(dt);
    btDiscreteDynamicsWorld::applyGravity();
  }
  // First thing after a substep, before the contacts are handed out (their handlers may add forces).
  void EndTick() { btDiscreteDynamicsWorld::clearForces(); }
  void applyGravity() override {}
  void clearForces() override {}
  // Set from a tick callback: the substeps left in this call are not run.
  bool skipRest = false;

 protected:
  void saveKinematicState(btScalar) override {}
  void internalSingleStepSimulation(btScalar dt) override {
    if (!skipRest) btDiscreteDynamicsWorld::internalSingleStepSimulation(dt);
  }
};

// The dispatcher with room for the manifolds of one pair, reused by each contact test.
struct Dispatcher : btCollisionDispatcher {
  using btCollisionDispatcher::btCollisionDispatcher;
  btManifoldArray scratch;
};

struct BulletWorld {
  btDefaultCollisionConfiguration config;
  Dispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  SteppedWorld world{&dispatcher, &broadphase, &solver, &config};
  std::unique_ptr<btOverlapFilterCallback> filter;
  DebugLineCollector lines;
};

inline PhysObject* RecordOf(const btCollisionObject* o) {
  return o ? static_cast<PhysObject*>(o->getUserPointer()) : nullptr;
}

}  // namespace pw
