/*
 * Builds a static Bullet triangle mesh from shared mesh data. BuildShape bakes the world scale
 * into its own copy of the vertices, checks the indices, then builds the bounding volume tree and
 * the edge data on top. Bullet keeps raw pointers into that copy, so the shape and its data leave
 * together through ShapeBuild.
 */
#include "engine/physics/MeshCollider.h"

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BulletInternal.h"

namespace pw {

void MeshCollider::SetSharedMesh(std::shared_ptr<const CollisionMesh> mesh) {
  mesh_ = std::move(mesh);
  // There is no equality test, so setting the same mesh again still marks the shape dirty.
  ShapeChanged();
}

void MeshCollider::SetMesh(std::vector<Vector3> vertices, std::vector<uint32_t> indices) {
  auto m = std::make_shared<CollisionMesh>();
  m->vertices = std::move(vertices);
  m->indices = std::move(indices);
  SetSharedMesh(std::move(m));
}

namespace {
// Scaled copy of the mesh that the Bullet mesh interface points into.
struct MeshData {
  // Bullet reads both vectors by address, so they must not grow or be reassigned once the shape is
  // built.
  std::vector<btScalar> vertices;
  std::vector<int> indices;
  btTriangleIndexVertexArray array;
  btTriangleInfoMap edges;
};
}  // namespace

bool MeshCollider::BuildShape(const Vector3& scale, bool dynamicBody, ShapeBuild& out) const {
  if (dynamicBody) {
    Log::Warn("MeshCollider on a moving body is ignored: " + (gameObject() ? gameObject()->name() : std::string()));
    return false;
  }
  if (!mesh_ || mesh_->indices.size() < 3) return false;
  auto data = std::make_shared<MeshData>();
  size_t vcount = mesh_->vertices.size();
  data->vertices.reserve(vcount * 3);
  for (const Vector3& v : mesh_->vertices) {
    data->vertices.push_back(v.x * scale.x);
    data->vertices.push_back(v.y * scale.y);
    data->vertices.push_back(v.z * scale.z);
  }
  // Integer division drops an incomplete last triangle: 7 indices give 2 triangles, and 6 indices
  // are copied.
  size_t tris = mesh_->indices.size() / 3;
  data->indices.reserve(tris * 3);
  for (size_t i = 0; i < tris * 3; ++i) {
    uint32_t idx = mesh_->indices[i];
    // Bullet would read past the vertex array on such an index, so one bad index rejects the whole
    // mesh.
    if (idx >= vcount) {
      Log::Warn("MeshCollider: index out of range in " + (gameObject() ? gameObject()->name() : std::string()));
      return false;
    }
    data->indices.push_back(static_cast<int>(idx));
  }
  btIndexedMesh part;
  part.m_numTriangles = static_cast<int>(tris);
  part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(data->indices.data());
  part.m_triangleIndexStride = 3 * sizeof(int);
  part.m_numVertices = static_cast<int>(vcount);
  part.m_vertexBase = reinterpret_cast<const unsigned char*>(data->vertices.data());
  part.m_vertexStride = 3 * sizeof(btScalar);
  data->array.addIndexedMesh(part, PHY_INTEGER);
  auto shape = std::make_unique<btBvhTriangleMeshShape>(&data->array, true);
  // Smooth rolling over shared triangle edges (the pitch is one mesh).
  btGenerateInternalEdgeInfo(shape.get(), &data->edges);
  out.shape = std::move(shape);
  // The shape owns none of its data; this reference keeps the arrays and edge map alive after the
  // function returns.
  out.keep.push_back(data);
  return true;
}

}  // namespace pw
