#include "game/match/PhysicsGravity.h"

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"

namespace {
// Used while the scene has no physics world (pure prediction tests).
pw::Vector3 fallback{0.0f, -9.81f, 0.0f};
bool hooked = false;
}  // namespace

pw::Vector3 CurrentPhysicsGravity() {
  if (pw::Engine::HasCurrent())
    if (pw::PhysicsWorld* w = pw::PhysicsWorld::Find()) return w->gravity();
  return fallback;
}

void SetPhysicsGravity(const pw::Vector3& g) {
  if (pw::Engine::HasCurrent())
    if (pw::PhysicsWorld* w = pw::PhysicsWorld::Find()) {
      w->SetGravity(g);
      return;
    }
  if (!hooked) {
    pw::Engine::AddResetHook([] { fallback = {0.0f, -9.81f, 0.0f}; });
    hooked = true;
  }
  fallback = g;
}
