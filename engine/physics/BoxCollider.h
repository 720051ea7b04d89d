#pragma once
#include "engine/physics/Collider.h"

namespace pw {

class BoxCollider : public Collider {
 public:
  // Full edge lengths in the object's local space.
  const Vector3& size() const { return size_; }
  void SetSize(const Vector3& s);
  bool BuildShape(const Vector3& scale, bool dynamicBody, ShapeBuild& out) const override;

 private:
  Vector3 size_{1, 1, 1};
};

}  // namespace pw
