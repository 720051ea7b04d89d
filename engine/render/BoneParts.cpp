#include "engine/render/BoneParts.h"

#include <map>

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"

namespace pw {

Transform* FindBone(Transform& root, std::string_view name) {
  if (root.gameObject()->name() == name) return &root;
  for (Transform* c : root.children())
    if (Transform* t = FindBone(*c, name)) return t;
  return nullptr;
}

std::vector<Transform*> BuildBones(Transform& root, const std::vector<BoneDef>& bones, float scale) {
  std::map<std::string, Transform*, std::less<>> made;
  std::vector<Transform*> out;
  out.reserve(bones.size());
  for (const auto& b : bones) {
    auto parent = made.find(b.parent);
    GameObject* go = GameObject::Create(b.name, parent == made.end() ? &root : parent->second);
    go->transform().SetLocalPosition(b.offset * scale);
    made[b.name] = &go->transform();
    out.push_back(&go->transform());
  }
  return out;
}

int AttachBoneParts(Transform& rigRoot, const std::vector<BonePart>& parts,
                    const std::vector<std::shared_ptr<Material>>& slotMaterials, int layer) {
  int n = 0;
  for (const auto& p : parts) {
    Transform* bone = FindBone(rigRoot, p.bone);
    if (!bone || p.slot < 0 || static_cast<size_t>(p.slot) >= slotMaterials.size() || !slotMaterials[p.slot]) continue;
    GameObject* part = GameObject::Create(p.bone + "_part", bone);
    part->transform().SetLocalPosition(p.offset);
    part->SetLayer(layer);
    part->AddComponent<MeshRenderer>(p.mesh, slotMaterials[static_cast<size_t>(p.slot)]);
    ++n;
  }
  return n;
}

}  // namespace pw
