#pragma once
// A footballer figure made of rigid parts hung on the bones of a humanoid rig, with a kit slot
// (shirt, socks), a shorts slot and a skin slot, so teams read apart at broadcast distance.
// Bone names follow the usual humanoid naming ("Hips", "Spine", "Chest", "Neck", "Head",
// "LeftUpperArm", "LeftLowerArm", "LeftHand", "LeftUpperLeg", "LeftLowerLeg", "LeftFoot" and the
// Right ones), so parts attach to an animated rig with those names as well as to the default one.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace pw {
class GameObject;
class Transform;
}  // namespace pw

struct HumanoidLook {
  pw::Color shirt = pw::Color(0.8f, 0.1f, 0.1f);
  pw::Color shorts = pw::Color::White();
  pw::Color socks = pw::Color(0.8f, 0.1f, 0.1f);
  pw::Color skin = pw::Color(0.87f, 0.68f, 0.55f);
  pw::Color hair = pw::Color(0.15f, 0.1f, 0.07f);
  pw::Color boots = pw::Color(0.05f, 0.05f, 0.05f);
  float height = 1.8f;
};

class HumanoidFigure : public pw::Component {
 public:
  // A figure object (feet at its origin, facing +z) with the default rig and the parts on it.
  static pw::GameObject* Create(const std::string& name, const HumanoidLook& look, pw::Transform* parent = nullptr);
  // Hangs the rigid parts on an existing rig under rigRoot (bones found by name). Returns how many
  // parts were attached.
  int AttachParts(pw::Transform& rigRoot);
  // Builds the default bone hierarchy under root and returns its hips.
  static pw::Transform* CreateRig(pw::Transform& root, float height = 1.8f);

  std::shared_ptr<pw::Material> kitMaterial, shortsMaterial, socksMaterial, skinMaterial, hairMaterial, bootsMaterial;
  void ApplyLook(const HumanoidLook& look);
  pw::Transform* Bone(const std::string& name) const;
};
