#pragma once
// Rigid meshes hung on the bones of a transform hierarchy: figures made of parts that follow an
// animated rig, each part drawn with the material of its slot.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"

namespace pw {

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
  // Optional, coarser: drawn instead while the figure stands small on the screen (see
  // BonePartsRenderer::farBelowPixels).
  std::shared_ptr<Mesh> farMesh;
  // Optional, coarser still: drawn while the figure stands smaller yet (tinyBelowPixels).
  std::shared_ptr<Mesh> tinyMesh;
};

// The first transform at or below root named `name` (depth first); nullptr when there is none.
Transform* FindBone(Transform& root, std::string_view name);

// Builds the bones under root, each offset scaled by `scale`; parents come before children.
// Returns the transforms in the order of `bones`.
std::vector<Transform*> BuildBones(Transform& root, const std::vector<BoneDef>& bones, float scale = 1.0f);

// Draws the parts of one figure: the parts whose opaque built-in materials and overrides differ
// at most in colour, shininess, main texture tiling and a blank detail texture go out as one draw
// item whose palette places and colours each part, instead of a draw item a part. Each part keeps its own renderer, so its material, property
// block, layer and enabled state work as before; a part the group cannot merge (a custom or
// blended material, a mesh rebuilt every frame) is collected as it would be on its own. Under a
// software renderer every draw call costs the calling thread vertex set-up, so a few calls a
// figure instead of one a part.
class BonePartsRenderer : public Renderer {
 public:
  BonePartsRenderer() { checksPartLayers_ = true; }
  // farMesh, when given, stands in for the part's mesh while the figure is small on the screen.
  // tinyMesh, when given, stands in while the figure is smaller still (a part without one
  // draws its far mesh there, or its own).
  void Add(MeshRenderer* part, std::shared_ptr<Mesh> farMesh = nullptr, std::shared_ptr<Mesh> tinyMesh = nullptr);
  // While `height` metres at the figure's origin span fewer screen pixels than this, its parts
  // draw their far meshes (0: never): a few pixels of head or arm show no difference between a
  // fine and a coarse mesh, but a software renderer sets up every triangle on the calling thread.
  float farBelowPixels = 0.0f;
  // Under this many pixels the parts draw their tiny meshes (0: never).
  float tinyBelowPixels = 0.0f;
  float height = 1.8f;
  void Collect(const RenderView& view, std::vector<DrawItem>& out) override;
  void OnDestroy() override;
  size_t partCount() const { return parts_.size(); }

 private:
  struct Batch {
    const Material* material = nullptr;   // the draw's: the detail texture's part's, else the first's
    const MeshRenderer* first = nullptr;  // whose overrides the draw binds
    const Texture* detail = nullptr;      // the one detail texture that shows, if any
    bool visible = false;
    float distance = 0;
    std::vector<MeshRenderer*> members;  // this frame's parts, in palette order
    std::vector<const std::shared_ptr<Mesh>*> meshes;  // the mesh each draws this frame
    std::vector<Matrix4> models;
    std::vector<glm::mat3> normals;
    std::vector<Vector4> mainTexST;
    std::vector<Vector4> colors, looks;
    // The merged mesh and what it was built from.
    std::shared_ptr<Mesh> merged;
    std::vector<const Mesh*> mergedFrom;
    std::vector<uint64_t> mergedVersions;
    PartPalette palette;
  };
  std::vector<Ref<MeshRenderer>> parts_;
  std::vector<std::shared_ptr<Mesh>> far_, tiny_;  // by part; empty: none
  std::vector<Batch> batches_;  // kept between frames, so a steady frame allocates nothing
};

// Hangs a "<bone>_part" object with a mesh renderer on each bone found below rigRoot, on the
// given layer, drawn through rigRoot's BonePartsRenderer (added when it has none). Parts whose
// bone is missing or whose slot has no material are skipped. Returns how many parts were attached.
int AttachBoneParts(Transform& rigRoot, const std::vector<BonePart>& parts,
                    const std::vector<std::shared_ptr<Material>>& slotMaterials, int layer = 0);

}  // namespace pw
