#pragma once
// The footballer-controller contract as the ball, the goals and the stadium use it. Both controller
// generations and both goalkeeper controllers implement it.
#include "engine/core/Math.h"
#include "game/match/MatchEnums.h"

namespace pw {
class Transform;
}

class AbstractController {
 public:
  virtual ~AbstractController() = default;
  virtual FieldObjectType Type() const = 0;
  // Standing height: the y of his position on the pitch.
  virtual float DefaultY() const = 0;
  // The point the match camera follows for this footballer, or nullptr.
  virtual pw::Transform* CameraTransform() const { return nullptr; }
  // Home position; the goalkeeper's spot in goal for the goalkeeper controllers.
  virtual pw::Vector3 BasePosition() const { return pw::Vector3(0.0f); }
  virtual void SetRotation(float /*angle*/) {}
  virtual void SetIsPlayerControlled(bool /*on*/) {}
};
