#include "game/match/PhysicsGravity.h"

#include "engine/core/Engine.h"

namespace {
pw::Vector3 gravity{0.0f, -9.81f, 0.0f};
bool hooked = false;
}  // namespace

pw::Vector3 CurrentPhysicsGravity() { return gravity; }
void SetPhysicsGravity(const pw::Vector3& g) {
  if (!hooked) {
    pw::Engine::AddResetHook([] { gravity = {0.0f, -9.81f, 0.0f}; });
    hooked = true;
  }
  gravity = g;
}
