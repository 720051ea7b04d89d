#pragma once
// Objects that turn their front towards the match camera every frame where something draws (a
// headless run leaves them as they are: no rule reads which way a board faces).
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
  bool _drawn = false;
};

// Asks the match controller for its camera every frame (it needs a match).
class RotateTowardsCamera : public pw::Component {
 public:
  void Awake() override;
  void Update() override;

 private:
  bool _drawn = false;
};
