#pragma once
#include "engine/core/Math.h"

namespace pw {

// Axis-aligned box, shared by meshes (local space) and colliders (world space).
struct Bounds {
  Vector3 min{0, 0, 0};
  Vector3 max{0, 0, 0};
  Vector3 center() const { return (min + max) * 0.5f; }
  Vector3 size() const { return max - min; }
  Vector3 extents() const { return (max - min) * 0.5f; }
  bool Contains(const Vector3& p) const {
    return p.x >= min.x && p.y >= min.y && p.z >= min.z && p.x <= max.x && p.y <= max.y && p.z <= max.z;
  }
};

}  // namespace pw
