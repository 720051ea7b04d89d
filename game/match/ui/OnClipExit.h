#pragma once
// State hook of the wipe's state: leaving the state ends the wipe (TransitionScreen).
#include "engine/anim/StateMachineBehaviour.h"

class TransitionScreen;

class OnClipExit : public pw::StateMachineBehaviour {
 public:
  // Makes the type known to controller assets ("behaviours": [{"type": "OnClipExit"}]).
  static void Register();

  void OnStateEnter(pw::Animator& animator, const pw::AnimatorStateInfo& state, int layerIndex) override;
  void OnStateExit(pw::Animator& animator, const pw::AnimatorStateInfo& state, int layerIndex) override;

 private:
  TransitionScreen* _s = nullptr;  // on the animator's own object, which owns this hook
};
