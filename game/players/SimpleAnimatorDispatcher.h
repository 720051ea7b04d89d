/*
 * Carries an animator state's entry and exit to a client interface, so the receiver need not be a
 * state behaviour itself.
 */
#pragma once
// State hook reporting only entry and exit of its state.
#include <cstdint>

#include "engine/anim/StateMachineBehaviour.h"
#include "game/players/StateHookClient.h"

class ISimpleAnimatorDispatcherClient {
 public:
  virtual ~ISimpleAnimatorDispatcherClient() = default;
  // hash is the state's shortNameHash, the same on entry and exit.
  virtual void AnimatorStateEntered(int32_t hash) = 0;
  virtual void AnimatorStateExited(int32_t hash) = 0;
};

class SimpleAnimatorDispatcher : public pw::StateMachineBehaviour {
 public:
  void OnStateEnter(pw::Animator& animator, const pw::AnimatorStateInfo& state, int layerIndex) override;
  void OnStateExit(pw::Animator& animator, const pw::AnimatorStateInfo& state, int layerIndex) override;

 private:
  StateHookClient<ISimpleAnimatorDispatcherClient> _client;
};
