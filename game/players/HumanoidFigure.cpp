/*
 * Builds a footballer out of rigid meshes hung on named bones. Create works in the order look,
 * rig, parts: the materials must be there before the parts take them, and the bones before the
 * parts look for them. The bone and part tables are built once and shared, while every figure
 * makes its own six materials, so recolouring one figure leaves the others alone. AttachParts also
 * works by itself on a rig built elsewhere whose bones carry the names in the part table.
 */
#include "game/players/HumanoidFigure.h"

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/render/BoneParts.h"
#include "engine/render/Mesh.h"

using pw::Vector3;

namespace {
// The default rig of a 1.8 m figure: hips at 0.95 m, arms hanging down.
const std::vector<pw::BoneDef>& Bones() {
  // Offsets are relative to the parent bone, and parents stand before their children. Down a leg
  // they add up to 0.95 - 0.04 - 0.43 - 0.42 = 0.06 m, the height of the ankle. Hips has to stay
  // first, because CreateRig returns the front bone.
  static const std::vector<pw::BoneDef> bones = {
      {"Hips", "", {0, 0.95f, 0}},
      {"Spine", "Hips", {0, 0.12f, 0}},
      {"Chest", "Spine", {0, 0.2f, 0}},
      {"Neck", "Chest", {0, 0.24f, 0}},
      {"Head", "Neck", {0, 0.09f, 0}},
      {"LeftUpperArm", "Chest", {-0.21f, 0.2f, 0}},
      {"LeftLowerArm", "LeftUpperArm", {0, -0.29f, 0}},
      {"LeftHand", "LeftLowerArm", {0, -0.25f, 0}},
      {"RightUpperArm", "Chest", {0.21f, 0.2f, 0}},
      {"RightLowerArm", "RightUpperArm", {0, -0.29f, 0}},
      {"RightHand", "RightLowerArm", {0, -0.25f, 0}},
      {"LeftUpperLeg", "Hips", {-0.1f, -0.04f, 0}},
      {"LeftLowerLeg", "LeftUpperLeg", {0, -0.43f, 0}},
      {"LeftFoot", "LeftLowerLeg", {0, -0.42f, 0}},
      {"RightUpperLeg", "Hips", {0.1f, -0.04f, 0}},
      {"RightLowerLeg", "RightUpperLeg", {0, -0.43f, 0}},
      {"RightFoot", "RightLowerLeg", {0, -0.42f, 0}},
  };
  return bones;
}

// Material slots, in the order AttachParts hands them over.
enum Slot { Kit, Shorts, Socks, Skin, Hair, Boots };

// The parts' meshes never change, so every figure of a run shares them.
const std::vector<pw::BonePart>& Parts() {
  static const std::vector<pw::BonePart> parts = [] {
    auto torso = pw::Mesh::Capsule(0.17f, 0.56f, 12);
    auto pelvis = pw::Mesh::Box({0.34f, 0.2f, 0.2f});
    auto upperArm = pw::Mesh::Capsule(0.055f, 0.32f, 8);
    auto lowerArm = pw::Mesh::Capsule(0.045f, 0.3f, 8);
    auto hand = pw::Mesh::Sphere(0.05f, 8, 6);
    auto thigh = pw::Mesh::Capsule(0.08f, 0.44f, 8);
    auto shin = pw::Mesh::Capsule(0.06f, 0.44f, 8);
    auto foot = pw::Mesh::Box({0.1f, 0.08f, 0.25f});
    auto head = pw::Mesh::Sphere(0.115f, 14, 10);
    // The hair is slightly larger than the head, and its row below sets it 3 cm higher and 1.5 cm
    // back. Forwards the head reaches 0.115 and the hair only 0.12 - 0.015 = 0.105, so the face
    // stays bare.
    auto hair = pw::Mesh::Sphere(0.12f, 14, 10);
    auto neck = pw::Mesh::Cylinder(0.05f, 0.12f, 8);
    // Coarser stand-ins for a figure seen small (the box-like parts have nothing to spare).
    auto farTorso = pw::Mesh::Capsule(0.17f, 0.56f, 8);
    auto farUpperArm = pw::Mesh::Capsule(0.055f, 0.32f, 6), farLowerArm = pw::Mesh::Capsule(0.045f, 0.3f, 6);
    auto farHand = pw::Mesh::Sphere(0.05f, 6, 4);
    auto farThigh = pw::Mesh::Capsule(0.08f, 0.44f, 6), farShin = pw::Mesh::Capsule(0.06f, 0.44f, 6);
    auto farHead = pw::Mesh::Sphere(0.115f, 8, 6), farHair = pw::Mesh::Sphere(0.12f, 8, 6);
    // Coarser again for a figure seen smaller still: limbs two or three pixels wide.
    auto tinyTorso = pw::Mesh::Capsule(0.17f, 0.56f, 6), tinyNeck = pw::Mesh::Cylinder(0.05f, 0.12f, 4);
    auto tinyUpperArm = pw::Mesh::Capsule(0.055f, 0.32f, 4), tinyLowerArm = pw::Mesh::Capsule(0.045f, 0.3f, 4);
    auto tinyHand = pw::Mesh::Sphere(0.05f, 4, 3);
    auto tinyThigh = pw::Mesh::Capsule(0.08f, 0.44f, 4), tinyShin = pw::Mesh::Capsule(0.06f, 0.44f, 4);
    auto tinyHead = pw::Mesh::Sphere(0.115f, 6, 4), tinyHair = pw::Mesh::Sphere(0.12f, 6, 4);
    // Each row gives the bone, the full mesh, its offset from the bone, the material slot, then
    // the coarser and the coarsest mesh.
    std::vector<pw::BonePart> v = {
        {"Chest", torso, {0, -0.02f, 0}, Kit, farTorso, tinyTorso},
        {"Hips", pelvis, {0, 0.0f, 0}, Shorts},
        {"Neck", neck, {0, 0.03f, 0}, Skin, nullptr, tinyNeck},
        {"Head", head, {0, 0.1f, 0}, Skin, farHead, tinyHead},
        {"Head", hair, {0, 0.13f, -0.015f}, Hair, farHair, tinyHair},
    };
    // Arms and legs hang straight down from their bones, so the same offsets serve both sides and
    // only the name prefix differs.
    for (const char* side : {"Left", "Right"}) {
      std::string s = side;
      v.push_back({s + "UpperArm", upperArm, {0, -0.14f, 0}, Kit, farUpperArm, tinyUpperArm});
      v.push_back({s + "LowerArm", lowerArm, {0, -0.13f, 0}, Skin, farLowerArm, tinyLowerArm});
      v.push_back({s + "Hand", hand, {0, -0.03f, 0}, Skin, farHand, tinyHand});
      v.push_back({s + "UpperLeg", thigh, {0, -0.2f, 0}, Shorts, farThigh, tinyThigh});
      v.push_back({s + "LowerLeg", shin, {0, -0.2f, 0}, Socks, farShin, tinyShin});
      // Pushed 5 cm forward, the 25 cm box reaches 17.5 cm before the ankle and 7.5 cm behind it.
      v.push_back({s + "Foot", foot, {0, -0.03f, 0.05f}, Boots});
    }
    return v;
  }();
  return parts;
}
}  // namespace

pw::Transform* HumanoidFigure::CreateRig(pw::Transform& root, float height) {
  // The bone table is for 1.8 m, so a figure of 1.89 m is built at scale 1.05.
  return pw::BuildBones(root, Bones(), height / 1.8f).front();
}

pw::Transform* HumanoidFigure::Bone(const std::string& name) const { return pw::FindBone(transform(), name); }

void HumanoidFigure::ApplyLook(const HumanoidLook& look) {
  auto make = [](std::shared_ptr<pw::Material>& m, pw::Color c, float shininess) {
    // The material is created once and recoloured in place after that, so whatever already holds
    // it shows the new look.
    if (!m) m = pw::Material::Create(pw::ShaderKind::Lit, c);
    m->SetColorValue(c);
    m->SetFloat("_Shininess", shininess);
  };
  make(kitMaterial, look.shirt, 0.15f);
  make(shortsMaterial, look.shorts, 0.1f);
  make(socksMaterial, look.socks, 0.05f);
  make(skinMaterial, look.skin, 0.1f);
  make(hairMaterial, look.hair, 0.05f);
  make(bootsMaterial, look.boots, 0.4f);
}

int HumanoidFigure::AttachParts(pw::Transform& rigRoot) {
  // A figure without a look gets the default one here. Testing one material is enough, since
  // ApplyLook fills all six together.
  if (!kitMaterial) ApplyLook({});
  int n = pw::AttachBoneParts(rigRoot, Parts(),
                              {kitMaterial, shortsMaterial, socksMaterial, skinMaterial, hairMaterial, bootsMaterial},
                              gameObject()->layer());
  // Under about 100 pixels tall a head is a dozen pixels across: the coarse parts look the same.
  // Under about 60 an arm is two or three pixels wide: four sides show as round as six.
  if (auto* group = rigRoot.gameObject()->GetComponent<pw::BonePartsRenderer>()) {
    group->farBelowPixels = 100.0f;
    group->tinyBelowPixels = 60.0f;
  }
  return n;
}

pw::GameObject* HumanoidFigure::Create(const std::string& name, const HumanoidLook& look, pw::Transform* parent) {
  pw::GameObject* go = pw::GameObject::Create(name, parent);
  auto* fig = go->AddComponent<HumanoidFigure>();
  fig->ApplyLook(look);
  CreateRig(go->transform(), look.height);
  fig->AttachParts(go->transform());
  return go;
}
