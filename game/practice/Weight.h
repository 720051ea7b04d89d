#pragma once
// A weighted cell marker placed in content; the game never reads it. In developer drawing it
// shows a box of its collider's size tinted from cyan (0) to red (1).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/PhysicsTypes.h"

namespace pw {
class BoxCollider;
}

class Weight : public pw::Component {
 public:
  // Appends the box's edges and keeps their tint in GizmoColor.
  void DrawGizmos(std::vector<pw::PhysicsDebugLine>& out);

  pw::Ref<pw::BoxCollider> _col;
  pw::Vector2 matrixPos{0, 0};
  float weight = 0.0f;
  pw::Color GizmoColor;
};
