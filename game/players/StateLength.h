#pragma once
// State hook that measures how long its state takes to play once, in game time; for inspection
// while developing.
#include "engine/anim/StateMachineBehaviour.h"

class StateLength : public pw::StateMachineBehaviour {
 public:
  void OnStateEnter(pw::Animator& animator, const pw::AnimatorStateInfo& state, int layerIndex) override;
  void OnStateUpdate(pw::Animator& animator, const pw::AnimatorStateInfo& state, int layerIndex) override;

  float startTime = 0.0f;
  float endTime = 0.0f;
};
