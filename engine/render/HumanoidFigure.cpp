/*
 * Builds a simple human figure from a tree of bone objects with primitive meshes hung on them.
 * Create runs the steps in order: ApplyLook fills the six materials, CreateRig makes the bones,
 * and AttachParts finds each bone by name and gives it its meshes. Bone names are the only link
 * between the rig table and the part table, so a name changed in one must change in the other.
 */
#include "engine/render/HumanoidFigure.h"

#include <functional>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"

namespace pw {

namespace {
// A row must come after the row of its parent, because CreateRig looks the parent up among the
// bones already made.
struct BoneDef {
  const char* name;
  const char* parent;
  Vector3 offset;  // from the parent, for a 1.8 m figure
};
// The default rig: hips at 0.95 m, arms hanging down.
const BoneDef kBones[] = {
    {"Hips", nullptr, {0, 0.95f, 0}},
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

// Picks which of the figure's six materials a part gets; a new value also needs a case in
// AttachParts.
enum class Slot { Kit, Shorts, Socks, Skin, Hair, Boots };
struct PartDef {
  std::string bone;
  std::function<std::shared_ptr<Mesh>()> mesh;
  Vector3 offset;
  Slot slot;
};

// The key alone identifies a mesh: a second call with the same key returns the first mesh,
// whatever its maker would build. The static map keeps a reference, so figures share these meshes
// and they outlive any one figure.
std::shared_ptr<Mesh> Cached(const std::string& key, const std::function<std::shared_ptr<Mesh>()>& make) {
  static std::map<std::string, std::shared_ptr<Mesh>> cache;
  auto& m = cache[key];
  if (!m) m = make();
  return m;
}

// The table is built once and holds functions instead of meshes, so a mesh is made only when a
// part that uses it is first attached.
const std::vector<PartDef>& Parts() {
  static const std::vector<PartDef> parts = [] {
    auto torso = [] { return Cached("torso", [] { return Mesh::Capsule(0.17f, 0.56f, 12); }); };
    auto pelvis = [] { return Cached("pelvis", [] { return Mesh::Box({0.34f, 0.2f, 0.2f}); }); };
    auto upperArm = [] { return Cached("uarm", [] { return Mesh::Capsule(0.055f, 0.32f, 8); }); };
    auto lowerArm = [] { return Cached("larm", [] { return Mesh::Capsule(0.045f, 0.3f, 8); }); };
    auto hand = [] { return Cached("hand", [] { return Mesh::Sphere(0.05f, 8, 6); }); };
    auto thigh = [] { return Cached("thigh", [] { return Mesh::Capsule(0.08f, 0.44f, 8); }); };
    auto shin = [] { return Cached("shin", [] { return Mesh::Capsule(0.06f, 0.44f, 8); }); };
    auto foot = [] { return Cached("foot", [] { return Mesh::Box({0.1f, 0.08f, 0.25f}); }); };
    auto head = [] { return Cached("head", [] { return Mesh::Sphere(0.115f, 14, 10); }); };
    auto hair = [] { return Cached("hair", [] { return Mesh::Sphere(0.12f, 14, 10); }); };
    auto neck = [] { return Cached("neck", [] { return Mesh::Cylinder(0.05f, 0.12f, 8); }); };
    std::vector<PartDef> v = {
        {"Chest", torso, {0, -0.02f, 0}, Slot::Kit},
        {"Hips", pelvis, {0, 0.0f, 0}, Slot::Shorts},
        {"Neck", neck, {0, 0.03f, 0}, Slot::Skin},
        {"Head", head, {0, 0.1f, 0}, Slot::Skin},
        {"Head", hair, {0, 0.13f, -0.015f}, Slot::Hair},
    };
    // Both sides share the same offsets, which have x = 0; the sideways distance comes from the
    // bones themselves.
    for (const char* side : {"Left", "Right"}) {
      std::string s = side;
      auto bone = [s](const char* b) { return s + b; };
      v.push_back({bone("UpperArm"), upperArm, {0, -0.14f, 0}, Slot::Kit});
      v.push_back({bone("LowerArm"), lowerArm, {0, -0.13f, 0}, Slot::Skin});
      v.push_back({bone("Hand"), hand, {0, -0.03f, 0}, Slot::Skin});
      v.push_back({bone("UpperLeg"), thigh, {0, -0.2f, 0}, Slot::Shorts});
      v.push_back({bone("LowerLeg"), shin, {0, -0.2f, 0}, Slot::Socks});
      v.push_back({bone("Foot"), foot, {0, -0.03f, 0.05f}, Slot::Boots});
    }
    return v;
  }();
  return parts;
}

// Searches depth first, starting with the root itself, and returns the first exact match or
// nullptr. Names should therefore be unique below the root; the "_part" suffix keeps attached
// parts from being taken for bones.
Transform* FindBone(Transform& root, const std::string& name) {
  if (root.gameObject()->name() == name) return &root;
  for (Transform* c : root.children())
    if (Transform* t = FindBone(*c, name)) return t;
  return nullptr;
}
}  // namespace

Transform* HumanoidFigure::CreateRig(Transform& root, float height) {
  // Offsets are for 1.8 m, so a height of 0.9 gives k = 0.5 and puts the hips at 0.475 above the
  // root.
  float k = height / 1.8f;
  std::map<std::string, Transform*> made;
  for (const auto& b : kBones) {
    Transform* parent = b.parent ? made[b.parent] : &root;
    GameObject* go = GameObject::Create(b.name, parent);
    go->transform().SetLocalPosition(b.offset * k);
    made[b.name] = &go->transform();
  }
  return made["Hips"];
}

Transform* HumanoidFigure::Bone(const std::string& name) const { return FindBone(transform(), name); }

void HumanoidFigure::ApplyLook(const HumanoidLook& look) {
  auto make = [](std::shared_ptr<Material>& m, Color c, float shininess) {
    // An existing material is recoloured in place, so a later call changes the same objects that
    // AttachParts handed to the renderers, with no need to attach again.
    if (!m) m = Material::Create(ShaderKind::Lit, c);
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

// Returns the number of parts added, 17 on the full default rig: five central ones and six per
// side. Earlier parts are not removed, so a second call on the same rig adds a second set.
int HumanoidFigure::AttachParts(Transform& rigRoot) {
  // The kit material stands for all six: code that sets it by hand must set the others too, or
  // their parts get a null material.
  if (!kitMaterial) ApplyLook({});
  int n = 0;
  for (const auto& p : Parts()) {
    Transform* bone = FindBone(rigRoot, p.bone);
    // A rig without this bone just goes without the part, so partial rigs work and lower the
    // count.
    if (!bone) continue;
    GameObject* part = GameObject::Create(p.bone + "_part", bone);
    part->transform().SetLocalPosition(p.offset);
    // The layer is copied once here; changing the figure's layer later does not reach the parts
    // through this code.
    part->SetLayer(gameObject()->layer());
    std::shared_ptr<Material> mat;
    switch (p.slot) {
      case Slot::Kit: mat = kitMaterial; break;
      case Slot::Shorts: mat = shortsMaterial; break;
      case Slot::Socks: mat = socksMaterial; break;
      case Slot::Skin: mat = skinMaterial; break;
      case Slot::Hair: mat = hairMaterial; break;
      case Slot::Boots: mat = bootsMaterial; break;
    }
    part->AddComponent<MeshRenderer>(p.mesh(), mat);
    ++n;
  }
  return n;
}

GameObject* HumanoidFigure::Create(const std::string& name, const HumanoidLook& look, Transform* parent) {
  GameObject* go = GameObject::Create(name, parent);
  auto* fig = go->AddComponent<HumanoidFigure>();
  fig->ApplyLook(look);
  CreateRig(go->transform(), look.height);
  fig->AttachParts(go->transform());
  return go;
}

}  // namespace pw
