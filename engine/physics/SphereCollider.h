/*
 * A sphere collider whose radius changes only through SetRadius, so that the built shape can
 * follow.
 */
#pragma once
#include "engine/physics/Collider.h"

namespace pw {

class SphereCollider : public Collider {
 public:
  float radius() const { return radius_; }
  void SetRadius(float r);
  bool BuildShape(const Vector3& scale, bool dynamicBody, ShapeBuild& out) const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace pw
