#include "game/match/PhysicsGravity.h"

#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"

// The physics world holds the one gravity; asking for it makes the world when the scene has none
// yet, so a gravity set before the first body is not lost.
pw::Vector3 CurrentPhysicsGravity() {
  return pw::Engine::HasCurrent() ? pw::Physics::gravity() : pw::Vector3(0.0f, -9.81f, 0.0f);
}

void SetPhysicsGravity(const pw::Vector3& g) {
  if (pw::Engine::HasCurrent()) pw::Physics::SetGravity(g);
}
