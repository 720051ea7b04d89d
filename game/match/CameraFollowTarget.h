#pragma once
// The match (and practice) camera: a list of presets, the one selected by index, and after each
// frame's work the move that preset asks for (fixed, following with smoothing and a clamp box,
// an animated flight, or placed relative to a set piece).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/match/CameraMode.h"

class Ball;
class IMatchController;
namespace pw {
class Animator;
class Camera;
class SpriteRenderer;
}  // namespace pw

class CameraFollowTarget : public pw::Component {
 public:
  // Raised each time a preset is applied.
  static inline pw::Event<const CameraMode&, int> CameraChanged;

  void Awake() override;
  void Start() override;
  void LateUpdate() override;
  bool ReceiveMessage(std::string_view name, const pw::MessageArg& arg) override;

  // Binds the ball and applies preset `initCameraMode`; an index outside the list is refused.
  void Setup(int initCameraMode);
  void SwitchCameraMode(int index);
  void SwitchCamera();
  void SetPositionAndRotation(const pw::Vector3& pos, float yRot);
  void SetupClampByField(const pw::Vector3& min, const pw::Vector3& max);
  void SetTarget(pw::GameObject* t) { target = pw::Ref<pw::GameObject>(t); }
  pw::GameObject* Target() const { return target.Get(); }
  void Freeze() { _isFrozen = true; }
  bool IsFrozen() const { return _isFrozen; }
  void ForceUpdate() { UpdatePosition(true); }
  void BlurEffect(bool b);
  void AnimationFinished(int mode);

  const CameraMode* CurrentMode() const;
  int CurrentIndex() const { return selectedModeIndex; }
  int ModeCount() const { return static_cast<int>(modes.size()); }

  // Where a smoothed Moving preset is heading this frame: the followed point with its side shift
  // and the preset's offset, clamped to the box.
  pw::Vector3 FollowGoal() const;
  void UpdatePosition(bool instant);

  pw::Ref<pw::SpriteRenderer> blurEffect;
  float defaultFieldOfView = 45.0f;
  pw::Ref<pw::GameObject> target;
  std::vector<CameraMode> modes;
  int selectedModeIndex = 0;
  pw::Ref<pw::Animator> animator;
  bool smooth = true;
  float tiltMaxDistance = 20.0f;
  float smoothTime = 0.25f;
  float smoothMaxSpeed = 200.0f;

 private:
  void ApplySelected();
  void BindBall();

  pw::Ref<::Ball> _b;
  pw::Vector3 _smoothVelocity{0.0f};
  pw::Vector3 _relPosition{0.0f};
  float _relYAngle = 0.0f;
  pw::Ref<pw::Camera> _c;
  bool _isFrozen = false;
};
