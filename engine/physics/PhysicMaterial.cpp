/*
 * Settles the friction and bounciness of two touching colliders: the stronger combine mode of the
 * pair is picked first, then applied to both values. The contact callback in PhysicsContacts.cpp
 * uses the result in place of Bullet's own product.
 */
#include "engine/physics/PhysicMaterial.h"

#include <algorithm>

namespace pw {

const PhysicMaterial& PhysicMaterial::Default() {
  // One constant instance for the whole program, so references to it stay valid between calls.
  static const PhysicMaterial m{};
  return m;
}

int CombinePriority(PhysicMaterialCombine mode) {
  switch (mode) {
    case PhysicMaterialCombine::Average: return 0;
    case PhysicMaterialCombine::Minimum: return 1;
    case PhysicMaterialCombine::Multiply: return 2;
    case PhysicMaterialCombine::Maximum: return 3;
  }
  return 0;
}

PhysicMaterialCombine StrongerCombine(PhysicMaterialCombine a, PhysicMaterialCombine b) {
  return CombinePriority(a) >= CombinePriority(b) ? a : b;
}

float CombineValues(float a, float b, PhysicMaterialCombine mode) {
  switch (mode) {
    case PhysicMaterialCombine::Average: return (a + b) * 0.5f;
    case PhysicMaterialCombine::Minimum: return std::min(a, b);
    case PhysicMaterialCombine::Multiply: return a * b;
    case PhysicMaterialCombine::Maximum: return std::max(a, b);
  }
  return (a + b) * 0.5f;
}

CombinedMaterial CombineMaterials(const PhysicMaterial& a, const PhysicMaterial& b) {
  // Friction and bounce choose their modes separately, while both frictions share one. Friction
  // 0.6 with Average against 0.2 with Minimum gives 0.2, not 0.4.
  PhysicMaterialCombine friction = StrongerCombine(a.frictionCombine, b.frictionCombine);
  PhysicMaterialCombine bounce = StrongerCombine(a.bounceCombine, b.bounceCombine);
  return {CombineValues(a.dynamicFriction, b.dynamicFriction, friction),
          CombineValues(a.staticFriction, b.staticFriction, friction),
          CombineValues(a.bounciness, b.bounciness, bounce)};
}

}  // namespace pw
