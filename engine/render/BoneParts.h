#pragma once
// Rigid meshes hung on the bones of a transform hierarchy: figures made of parts that follow an
// animated rig, each part drawn with the material of its slot.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace pw {

class Material;
class Mesh;
class Transform;

struct BoneDef {
  std::string name;
  std::string parent;  // empty: hangs under the root
  Vector3 offset;      // from the parent
};

struct BonePart {
  std::string bone;
  std::shared_ptr<Mesh> mesh;
  Vector3 offset;  // in the bone's frame
  int slot = 0;    // index into the materials given to AttachBoneParts
};

// The first transform at or below root named `name` (depth first); nullptr when there is none.
Transform* FindBone(Transform& root, std::string_view name);

// Builds the bones under root, each offset scaled by `scale`; parents come before children.
// Returns the transforms in the order of `bones`.
std::vector<Transform*> BuildBones(Transform& root, const std::vector<BoneDef>& bones, float scale = 1.0f);

// Hangs a "<bone>_part" object with a mesh renderer on each bone found below rigRoot, on the
// given layer. Parts whose bone is missing or whose slot has no material are skipped. Returns
// how many parts were attached.
int AttachBoneParts(Transform& rigRoot, const std::vector<BonePart>& parts,
                    const std::vector<std::shared_ptr<Material>>& slotMaterials, int layer = 0);

}  // namespace pw
