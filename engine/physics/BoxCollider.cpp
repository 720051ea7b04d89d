#include "engine/physics/BoxCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/BulletInternal.h"

namespace pw {

void BoxCollider::SetSize(const Vector3& s) {
  Vector3 v = glm::max(s, Vector3(0.0f));
  if (v == size_) return;
  size_ = v;
  ShapeChanged();
}

bool BoxCollider::BuildShape(const Vector3& scale, bool, ShapeBuild& out) const {
  Vector3 half = glm::max(size_ * glm::abs(scale) * 0.5f, Vector3(1e-4f));
  auto box = std::make_unique<btBoxShape>(ToBt(half));
  // Thin boxes (posts, bars) keep their full size: the margin must fit inside them.
  float minHalf = std::min({half.x, half.y, half.z});
  if (box->getMargin() > minHalf * 0.5f) box->setMargin(minHalf * 0.5f);
  out.shape = std::move(box);
  return true;
}

}  // namespace pw
