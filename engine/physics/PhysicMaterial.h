#pragma once
// Surface response of a collider. Shared between colliders by pointer; edits apply to
// the next contacts at once.
#include <memory>
#include <string>

namespace pw {

// When two colliders meet, the mode of higher priority wins: Average < Minimum < Multiply < Maximum.
enum class PhysicMaterialCombine { Average, Minimum, Multiply, Maximum };

struct PhysicMaterial {
  float dynamicFriction = 0.6f;
  float staticFriction = 0.6f;
  float bounciness = 0.0f;
  PhysicMaterialCombine frictionCombine = PhysicMaterialCombine::Average;
  PhysicMaterialCombine bounceCombine = PhysicMaterialCombine::Average;
  std::string name;

  // The values of a collider without a material.
  static const PhysicMaterial& Default();
};

int CombinePriority(PhysicMaterialCombine mode);
PhysicMaterialCombine StrongerCombine(PhysicMaterialCombine a, PhysicMaterialCombine b);
float CombineValues(float a, float b, PhysicMaterialCombine mode);

// Friction and restitution of one contact pair.
struct CombinedMaterial {
  float dynamicFriction;
  float staticFriction;
  float bounciness;
};
CombinedMaterial CombineMaterials(const PhysicMaterial& a, const PhysicMaterial& b);

}  // namespace pw
