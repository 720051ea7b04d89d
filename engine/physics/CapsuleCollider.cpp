/*
 * Turns a radius, a height and an axis into a Bullet capsule at the object's world scale; the
 * setters clamp their input and call ShapeChanged only when the stored value really differs.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/BulletInternal.h"

namespace pw {

void CapsuleCollider::SetRadius(float r) {
  r = std::max(r, 0.0f);
  if (r == radius_) return;
  radius_ = r;
  ShapeChanged();
}

void CapsuleCollider::SetHeight(float h) {
  h = std::max(h, 0.0f);
  if (h == height_) return;
  height_ = h;
  ShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
  axis = std::clamp(axis, 0, 2);
  if (axis == direction_) return;
  direction_ = axis;
  ShapeChanged();
}

bool CapsuleCollider::BuildShape(const Vector3& scale, bool, ShapeBuild& out) const {
  Vector3 s = glm::abs(scale);
  float along = direction_ == 0 ? s.x : (direction_ == 1 ? s.y : s.z);
  // The wider of the two cross axes sets the radius: radius 0.5, height 2 and scale (1, 3, 2)
  // along y give r = 1 and a cylinder of 6 - 2 = 4.
  float across = direction_ == 0 ? std::max(s.y, s.z) : (direction_ == 1 ? std::max(s.x, s.z) : std::max(s.x, s.y));
  float r = std::max(radius_ * across, 1e-4f);
  // The caps are part of the height; a height below two radii is a sphere.
  float cyl = std::max(height_ * along - 2.0f * r, 0.0f);
  if (direction_ == 0)
    out.shape = std::make_unique<btCapsuleShapeX>(r, cyl);
  else if (direction_ == 1)
    out.shape = std::make_unique<btCapsuleShape>(r, cyl);
  else
    out.shape = std::make_unique<btCapsuleShapeZ>(r, cyl);
  return true;
}

}  // namespace pw
