/*
 * Rebuilds a ribbon mesh on every Collect call, since its sideways direction depends on the camera
 * position. Each point yields two vertices, and each pair of neighbouring points is joined by two
 * triangles.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/ResourceCache.h"
#include "engine/core/Transform.h"

namespace pw {

namespace {
std::shared_ptr<Material> DefaultLineMaterial() {
  return ResourceCache::Shared<Material>("Line", [](const std::string& name) {
    auto mat = Material::Create(ShaderKind::UnlitTransparent);
    mat->name = name;
    return mat;
  });
}
Color Mix(const Color& a, const Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
}  // namespace

void LineRenderer::Collect(const RenderView& view, std::vector<DrawItem>& out) {
  size_t n = positions.size();
  if (n < 2) return;
  std::vector<Vector3> pts;
  pts.reserve(n + 1);
  Matrix4 m = useWorldSpace ? Matrix4(1) : transform().localToWorldMatrix();
  for (const auto& p : positions) pts.push_back(Vector3(m * Vector4(p, 1)));
  // Repeating the first point closes the strip; four positions then give five points, with t
  // rising by 0.25.
  if (loop) pts.push_back(pts.front());
  mesh_.BeginRefill();
  size_t count = pts.size();
  for (size_t i = 0; i < count; ++i) {
    // At least two points remain here, so the divisor is never zero.
    float t = static_cast<float>(i) / (count - 1);
    // Inner points use the direction between both neighbours; the ends use their single segment.
    Vector3 tangent = pts[std::min(i + 1, count - 1)] - pts[i > 0 ? i - 1 : 0];
    Vector3 toCam = view.position - pts[i];
    Vector3 side = Vec3::Normalized(glm::cross(tangent, toCam));
    // A line pointing straight at the camera, or coinciding points, gives no usable cross product,
    // so a fixed direction keeps the width.
    if (glm::dot(side, side) < 0.5f) side = Vec3::Right;
    float w = Mathf::Lerp(startWidth, endWidth, t) * 0.5f;
    Color c = Mix(startColor, endColor, t);
    mesh_.vertices.push_back(pts[i] - side * w);
    mesh_.vertices.push_back(pts[i] + side * w);
    Vector3 nrm = Vec3::Normalized(toCam);
    mesh_.normals.insert(mesh_.normals.end(), {nrm, nrm});
    mesh_.uvs.insert(mesh_.uvs.end(), {{t, 0}, {t, 1}});
    mesh_.colors.insert(mesh_.colors.end(), {c, c});
    if (i + 1 < count) {
      // Segment 0 uses vertices 0, 1, 3 and 0, 3, 2; segment 1 starts at vertex 2.
      uint32_t b = static_cast<uint32_t>(i * 2);
      mesh_.indices.insert(mesh_.indices.end(), {b, b + 1, b + 3, b, b + 3, b + 2});
    }
  }
  mesh_.Changed();
  CollectWorldMesh(mesh_, DefaultLineMaterial().get(), view, out);
}

}  // namespace pw
