#pragma once
// Locomotion prototype: drives a character's "Speed", "Direction" and "Angle" animation values from
// the stick relative to the camera, and turns it in place while it runs. Its animator's states
// report to it through the state dispatcher.
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/OnScreenStick.h"
#include "game/players/AnimatorDispatcher.h"

namespace pw {
class Animator;
class Camera;
}  // namespace pw

class TestController : public pw::Component, public IAnimatorDispatcherClient {
 public:
  struct Stick {
    float speed = 0.0f;
    float angle = 0.0f;      // signed degrees from the character's forward to the move direction
    float direction = 0.0f;  // angle / 180 x directionSpeed
    pw::Vector3 move{0.0f};
  };
  // The stick (x, y) against the character's and the camera's forward.
  static Stick StickToWorldspace(const pw::Vector3& rootForward, const pw::Vector3& cameraForward, float x, float y,
                                 float directionSpeed);

  float directionSpeed = 1.5f;
  float speedDampTime = 0.05f;
  float directionDampTime = 0.25f;
  float rotationDegreePerSecond = 120.0f;
  float joystickX = 0.0f, joystickY = 0.0f, charAngle = 0.0f, direction = 0.0f, speed = 0.0f;
  static constexpr float LocomotionThreshold = 0.2f;
  bool IsInPivot() const { return _inPivot; }
  bool IsInLocomotion() const { return _inLocomotion; }

  pw::Ref<pw::ui::OnScreenStick> stick;
  std::optional<pw::Vector2> stickOverride;  // tests hold the stick here

  void Awake() override;
  void Update() override;
  void FixedUpdate() override;

  void AnimatorStateUpdate(int32_t, float, AnimatorDispatcher*) override {}
  void AnimatorStateEntered(int32_t hash, AnimatorDispatcher* dispatcher) override;
  void AnimatorStateExited(int32_t hash, AnimatorDispatcher* dispatcher) override;

 private:
  pw::Ref<pw::Animator> _a;
  pw::Ref<pw::Camera> _c;
  bool _inPivot = false;
  bool _inLocomotion = false;
};
