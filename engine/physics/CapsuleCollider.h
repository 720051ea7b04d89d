#pragma once
#include "engine/physics/Collider.h"

namespace pw {

// A capsule along one local axis; height includes both caps.
class CapsuleCollider : public Collider {
 public:
  float radius() const { return radius_; }
  void SetRadius(float r);
  float height() const { return height_; }
  void SetHeight(float h);
  // 0 = x, 1 = y, 2 = z.
  int direction() const { return direction_; }
  void SetDirection(int axis);
  bool BuildShape(const Vector3& scale, bool dynamicBody, ShapeBuild& out) const override;

 private:
  float radius_ = 0.5f;
  float height_ = 2.0f;
  int direction_ = 1;
};

}  // namespace pw
