#pragma once
// Triangle meshes in the game's frame. Front faces wind clockwise seen from outside (the
// left-handed convention); the renderer's z flip turns that into OpenGL's counter-clockwise.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/core/Math.h"
#include "engine/render/GpuReleaseQueue.h"

namespace pw {


class Mesh {
 public:
  std::string name;
  std::vector<Vector3> vertices;
  std::vector<Vector3> normals;
  std::vector<Vector2> uvs;
  std::vector<Color> colors;  // optional, per vertex
  // Optional, per vertex: the entry of a draw's part palette that places the vertex (meshes of
  // several rigid parts drawn at once, see DrawItem::parts).
  std::vector<float> partIndices;
  std::vector<uint32_t> indices;

  // Call after editing the arrays: recomputes bounds and marks the GPU copy stale.
  void Changed();
  const Bounds& bounds() const { return bounds_; }
  uint64_t version() const { return version_; }
  // When vertex data changes every frame (particles, lines), GPU buffers are streamed.
  bool dynamic = false;
  void RecalculateNormals();
  // Swaps triangles whose winding disagrees with their vertex normals.
  void FixWinding();
  // Appends another mesh transformed by m (normals by its rotation part).
  void Append(const Mesh& other, const Matrix4& m, const Color* tint = nullptr);
  void Clear();
  // A mesh filled anew every frame (lines, particles): dynamic, its arrays emptied but keeping
  // their room; call Changed() once it is filled.
  void BeginRefill();

  // Procedural primitives, centred on the origin unless said otherwise.
  static std::shared_ptr<Mesh> Quad(float width = 1, float height = 1);             // in the XY plane, facing -z
  static std::shared_ptr<Mesh> Plane(float width = 10, float depth = 10, int segments = 1);  // XZ, facing up
  static std::shared_ptr<Mesh> Box(Vector3 size = {1, 1, 1});
  static std::shared_ptr<Mesh> Sphere(float radius = 0.5f, int slices = 24, int stacks = 16);
  static std::shared_ptr<Mesh> Capsule(float radius = 0.5f, float height = 2, int slices = 16);  // along y
  static std::shared_ptr<Mesh> Cylinder(float radius = 0.5f, float height = 2, int slices = 24, bool caps = true);
  static std::shared_ptr<Mesh> Cone(float radius = 0.5f, float height = 1, int slices = 24);  // apex up
  static std::shared_ptr<Mesh> Ring(float innerRadius, float outerRadius, int slices = 48);  // XZ, facing up
  // A tube of the given radius through points (goal frames).
  static std::shared_ptr<Mesh> Tube(const std::vector<Vector3>& points, float radius, int slices = 10);

  // GPU side, owned by the GL renderer.
  uint32_t gpuVao = 0, gpuVbo = 0, gpuIbo = 0;
  uint64_t gpuVersion = 0;
  std::weak_ptr<GpuReleaseQueue> gpuOwner;  // the renderer the handles belong to
  size_t gpuVertexCapacity = 0, gpuIndexCapacity = 0;
  Mesh() = default;
  Mesh(const Mesh& o);
  Mesh& operator=(const Mesh&) = delete;
  ~Mesh();

 private:
  Bounds bounds_;
  uint64_t version_ = 1;
};

}  // namespace pw
