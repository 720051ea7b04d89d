#pragma once
// Animation preview prototype: buttons step through a character's eleven clips ("AnimIndex"),
// change the time scale, switch between a first- and third-person camera and turn the character.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace pw {
class Animator;
class Camera;
}  // namespace pw

class AnimPreviewScript : public pw::Component {
 public:
  static constexpr int AnimCount = 11;

  pw::Ref<pw::GameObject> player;
  pw::Ref<pw::Camera> thirdPersonCamera;
  pw::Ref<pw::Camera> firstPersonCamera;
  bool turningLeft = false;
  bool turningRight = false;

  int AnimIndex() const { return _animIndex; }
  void SetAnimIndex(int i);
  void NextAnim();
  void PreviousAnim();
  void TimeUp();
  // Never below a stopped clock: a negative time scale is no speed at all.
  void TimeDown();
  void ChangeToFirstPersonCamera();
  void ChangeToThirdPersonCamera();
  void TurnCharacterLeftButtonDown() { turningLeft = true; }
  void TurnCharacterLeftButtonUp() { turningLeft = false; }
  void TurnCharacterRightButtonDown() { turningRight = true; }
  void TurnCharacterRightButtonUp() { turningRight = false; }

  void Start() override;
  void Update() override;
  void LateUpdate() override;

 private:
  int _animIndex = 0;
  pw::Ref<pw::Animator> _playerAnimator;
};
