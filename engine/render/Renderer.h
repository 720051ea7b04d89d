#pragma once
// Base of everything that puts geometry in the 3D frame (mesh, sprite, line, particle and
// shadow renderers). Each one turns itself into draw items for a camera.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace pw {

class Camera;

// What a renderer needs to know about the camera it is collected for.
struct RenderView {
  const Camera* camera = nullptr;
  Vector3 position{0, 0, 0};
  Vector3 forward{0, 0, 1};
  Vector3 up{0, 1, 0};
  Vector4 planes[6];  // frustum planes in world space, normals pointing inward
  // Developer switch: objects whose name holds one of these are left out (nullptr: none).
  const std::vector<std::string>* hiddenNames = nullptr;
  void SetFrustum(const Matrix4& viewProj);
  bool SphereVisible(const Vector3& c, float r) const;
};

// Rigid parts drawn in one call: the mesh's vertex i is placed by entry partIndices[i], with that
// entry's model and normal matrices and main texture tiling (model and the tiling of the
// material and overrides are then unused).
struct PartPalette {
  static constexpr int kMaxParts = 24;
  const Matrix4* models = nullptr;
  const glm::mat3* normals = nullptr;
  const Vector4* mainTexST = nullptr;
  int count = 0;
  // Each part's "_Color", and its "_Shininess" (x) and whether the draw's detail texture shows
  // on it (y, 0 or 1); the material's values are then unused. Null: the material's for all.
  const Vector4* colors = nullptr;
  const Vector4* looks = nullptr;
  bool shiny = true;  // some part has a shininess other than 0
};

struct DrawItem {
  const Mesh* mesh = nullptr;
  const Material* material = nullptr;
  const PropertySet* overrides = nullptr;  // per-renderer property block, or nullptr
  Matrix4 model{1.0f};
  float distance = 0.0f;  // from the camera, for sorting
  int queue = 2000;
  int sortingOrder = 0;
  const PartPalette* parts = nullptr;
};

class Renderer : public Component {
 public:
  // Shared material; material() makes a private copy on first use, as editing one renderer's
  // material must not change every other user of it.
  std::shared_ptr<Material> sharedMaterial;
  Material* material();
  void SetMaterial(std::shared_ptr<Material> m) { sharedMaterial = std::move(m); ownsCopy_ = false; }

  void SetPropertyBlock(const MaterialPropertyBlock& b) { block_ = b; }
  const MaterialPropertyBlock& propertyBlock() const { return block_; }
  MaterialPropertyBlock& editablePropertyBlock() { return block_; }
  int sortingOrder = 0;

  // Appends this frame's draw items for the view, culling what lies outside it. Only called for
  // enabled renderers of active objects in the camera's culling mask.
  virtual void Collect(const RenderView& view, std::vector<DrawItem>& out) = 0;

  static const std::vector<Renderer*>& allRenderers();
  void OnEnable() override;
  void OnDisable() override;

  // A renderer collected by a group renderer (which draws it merged with others) is not
  // collected on its own; nullptr to be collected again.
  void SetCollectedBy(const Renderer* group) { collectedBy_ = group; }
  const Renderer* collectedBy() const { return collectedBy_; }
  // True for a group renderer that checks each part's layer against the camera itself.
  bool checksPartLayers() const { return checksPartLayers_; }

 protected:
  DrawItem MakeItem(const Mesh* mesh, const Matrix4& model) const;
  // A mesh built in world space each frame (lines, particles): drawn with the shared material,
  // else `fallback`, sorted by its bounds' centre.
  void CollectWorldMesh(const Mesh& mesh, const Material* fallback, const RenderView& view, std::vector<DrawItem>& out) const;
  bool checksPartLayers_ = false;

 private:
  const Renderer* collectedBy_ = nullptr;
  MaterialPropertyBlock block_;
  bool ownsCopy_ = false;
  size_t listIndex_ = static_cast<size_t>(-1);  // slot in the run's renderer list
};

class MeshRenderer : public Renderer {
 public:
  MeshRenderer() = default;
  MeshRenderer(std::shared_ptr<Mesh> m, std::shared_ptr<Material> mat) : mesh(std::move(m)) { SetMaterial(std::move(mat)); }
  std::shared_ptr<Mesh> mesh;
  void Collect(const RenderView& view, std::vector<DrawItem>& out) override;
};

}  // namespace pw
