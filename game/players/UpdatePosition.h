#pragma once
// State hook that switches the animator's root motion for the duration of its state and puts
// back what was there at entry.
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/Ref.h"

class BallOwner;

enum class AnimationType { Unknown = 0, KickOff = 1, Dive = 2, Catch = 3 };

class UpdatePosition : public pw::StateMachineBehaviour {
 public:
  void OnStateEnter(pw::Animator& animator, const pw::AnimatorStateInfo& state, int layerIndex) override;
  void OnStateExit(pw::Animator& animator, const pw::AnimatorStateInfo& state, int layerIndex) override;

  pw::Ref<BallOwner> _b;
  bool keepRootMotion = true;
  AnimationType animationType = AnimationType::Unknown;
  bool _previousRootMotion = false;
};
