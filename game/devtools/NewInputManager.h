#pragma once
// A lighter locomotion prototype: "speed" and "direction" animation values from the stick.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/OnScreenStick.h"

namespace pw {
class Animator;
class Camera;
class Transform;
}  // namespace pw

class NewInputManager : public pw::Component {
 public:
  // Signed direction in -1..1 from the player's forward to the move direction.
  static float Direction(const pw::Vector3& playerForward, const pw::Vector3& move);

  pw::Ref<pw::Camera> movementCamera;
  pw::Ref<pw::Animator> playerAnimator;
  pw::Ref<pw::GameObject> playerTransform;
  pw::Ref<pw::ui::OnScreenStick> stick;
  float acceleration = 20.0f;

  void Update() override;
};
