#pragma once
// A triangle mesh for static scenery (pitch, nets, stands). Not simulated on moving bodies.
#include <memory>
#include <vector>

#include "engine/physics/Collider.h"

namespace pw {

struct CollisionMesh {
  std::vector<Vector3> vertices;
  std::vector<uint32_t> indices;  // three per triangle
};

class MeshCollider : public Collider {
 public:
  const std::shared_ptr<const CollisionMesh>& sharedMesh() const { return mesh_; }
  void SetSharedMesh(std::shared_ptr<const CollisionMesh> mesh);
  void SetMesh(std::vector<Vector3> vertices, std::vector<uint32_t> indices);
  bool BuildShape(const Vector3& scale, bool dynamicBody, ShapeBuild& out) const override;

 private:
  std::shared_ptr<const CollisionMesh> mesh_;
};

}  // namespace pw
