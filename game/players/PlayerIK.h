#pragma once
// Makes the footballer's head look at a target through the animator's inverse kinematics.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace pw {
class Animator;
}

class PlayerIK : public pw::Component {
 public:
  void Awake() override;
  void OnAnimatorIK(int layer) override;

  pw::Ref<pw::GameObject> lookTarget;  // a template setting
  float lookWeight = 1.0f;

 private:
  pw::Ref<pw::Animator> _a;
};
