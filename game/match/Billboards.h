#pragma once
// Objects that turn their front towards the match camera every frame.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace pw {
class Transform;
class GameObject;
}  // namespace pw

class LookAtCamera : public pw::Component {
 public:
  void Start() override;
  void Update() override;

 private:
  pw::Ref<pw::GameObject> _camera;
};

// Asks the match controller for its camera every frame (it needs a match).
class RotateTowardsCamera : public pw::Component {
 public:
  void Update() override;
};
