/*
 * Turns a radius and an object scale into a Bullet sphere, and reports a shape change only when
 * the clamped radius differs.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/BulletInternal.h"

namespace pw {

void SphereCollider::SetRadius(float r) {
  r = std::max(r, 0.0f);
  if (r == radius_) return;
  radius_ = r;
  ShapeChanged();
}

bool SphereCollider::BuildShape(const Vector3& scale, bool, ShapeBuild& out) const {
  // A sphere cannot stretch, so the largest absolute axis counts: scale (1, -3, 2) with radius 0.5
  // gives 1.5.
  float s = std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
  out.shape = std::make_unique<btSphereShape>(std::max(radius_ * s, 1e-4f));
  return true;
}

}  // namespace pw
