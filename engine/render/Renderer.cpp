/*
 * Keeps the engine's list of enabled renderers and provides the culling and draw item helpers they
 * share. OnEnable and OnDisable maintain the list, and each renderer remembers its slot so that
 * removal needs no search. Draw items hold raw pointers to meshes, materials and property blocks,
 * so those must outlive the use of the items.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace pw {

namespace {
// The enabled renderers of a run. Order carries no meaning: removal swaps in the last one.
struct RendererList {
  std::vector<Renderer*> items;
};
}  // namespace

const std::vector<Renderer*>& Renderer::allRenderers() { return Engine::Current().State<RendererList>().items; }

void Renderer::OnEnable() {
  auto& list = Engine::Current().State<RendererList>().items;
  listIndex_ = list.size();
  list.push_back(this);
}

void Renderer::OnDisable() {
  auto& list = Engine::Current().State<RendererList>().items;
  // A renderer that is not listed has an index past the end, so a second disable does nothing.
  if (listIndex_ >= list.size() || list[listIndex_] != this) return;
  list[listIndex_] = list.back();
  // If this renderer is itself the last one, this line writes its own index, which is why the
  // reset comes at the end.
  list[listIndex_]->listIndex_ = listIndex_;
  list.pop_back();
  listIndex_ = static_cast<size_t>(-1);
}

Material* Renderer::material() {
  if (!ownsCopy_) {
    // Without a shared material a new one is created, so the result can be edited either way.
    sharedMaterial = sharedMaterial ? sharedMaterial->Clone() : Material::Create();
    ownsCopy_ = true;
  }
  return sharedMaterial.get();
}

void RenderView::SetFrustum(const Matrix4& m) {
  // Rows of the clip matrix combine into the six planes (Gribb and Hartmann).
  Vector4 r0{m[0][0], m[1][0], m[2][0], m[3][0]}, r1{m[0][1], m[1][1], m[2][1], m[3][1]};
  Vector4 r2{m[0][2], m[1][2], m[2][2], m[3][2]}, r3{m[0][3], m[1][3], m[2][3], m[3][3]};
  planes[0] = r3 + r0;
  planes[1] = r3 - r0;
  planes[2] = r3 + r1;
  planes[3] = r3 - r1;
  planes[4] = r3 + r2;
  planes[5] = r3 - r2;
  // Scaling by the normal's length turns the plane equation into a distance in world units, which
  // SphereVisible compares with a radius.
  for (auto& p : planes) p /= glm::length(Vector3(p));
}

bool RenderView::SphereVisible(const Vector3& c, float r) const {
  // A sphere is rejected only when it lies wholly behind one plane; some spheres just outside a
  // frustum corner still pass.
  for (const auto& p : planes)
    if (glm::dot(Vector3(p), c) + p.w < -r) return false;
  return true;
}

DrawItem Renderer::MakeItem(const Mesh* mesh, const Matrix4& model) const {
  DrawItem d;
  d.mesh = mesh;
  d.material = sharedMaterial.get();
  d.overrides = block_.empty() ? nullptr : &block_;
  d.model = model;
  d.queue = sharedMaterial ? sharedMaterial->renderQueue : 2000;
  d.sortingOrder = sortingOrder;
  return d;
}

void Renderer::CollectWorldMesh(const Mesh& mesh, const Material* fallback, const RenderView& view,
                                std::vector<DrawItem>& out) const {
  // One of the two materials must be set, since the queue is read from it below.
  const Material* mat = sharedMaterial ? sharedMaterial.get() : fallback;
  DrawItem d = MakeItem(&mesh, Matrix4(1));
  d.material = mat;
  d.queue = mat->renderQueue;
  d.distance = glm::dot(mesh.bounds().center() - view.position, view.forward);
  out.push_back(d);
}

void MeshRenderer::Collect(const RenderView& view, std::vector<DrawItem>& out) {
  if (!mesh || !sharedMaterial || mesh->indices.empty()) return;
  Matrix4 m = transform().localToWorldMatrix();
  Vector3 center = Vector3(m * Vector4(mesh->bounds().center(), 1.0f));
  // The longest axis scales the radius, so the sphere still encloses the mesh: scales of 1, 3 and
  // 2 give 3.
  float sc = std::sqrt(std::max({glm::dot(Vector3(m[0]), Vector3(m[0])), glm::dot(Vector3(m[1]), Vector3(m[1])),
                                 glm::dot(Vector3(m[2]), Vector3(m[2]))}));
  if (!view.SphereVisible(center, glm::length(mesh->bounds().extents()) * sc)) return;
  DrawItem d = MakeItem(mesh.get(), m);
  d.distance = glm::dot(center - view.position, view.forward);
  out.push_back(d);
}

}  // namespace pw
