#pragma once
// State hook that reports its state's entry, updates and exit to the controller on the animator's
// object. The five switches are set per state in the controller asset.
#include <cstdint>

#include "engine/anim/StateMachineBehaviour.h"
#include "game/players/StateHookClient.h"

class AnimatorDispatcher;

// Receives the animator state callbacks of an AnimatorDispatcher.
class IAnimatorDispatcherClient {
 public:
  virtual ~IAnimatorDispatcherClient() = default;
  virtual void AnimatorStateUpdate(int32_t hash, float normalizedTime, AnimatorDispatcher* dispatcher) = 0;
  virtual void AnimatorStateEntered(int32_t hash, AnimatorDispatcher* dispatcher) = 0;
  virtual void AnimatorStateExited(int32_t hash, AnimatorDispatcher* dispatcher) = 0;
};

class AnimatorDispatcher : public pw::StateMachineBehaviour {
 public:
  void OnStateEnter(pw::Animator& animator, const pw::AnimatorStateInfo& state, int layerIndex) override;
  void OnStateUpdate(pw::Animator& animator, const pw::AnimatorStateInfo& state, int layerIndex) override;
  void OnStateExit(pw::Animator& animator, const pw::AnimatorStateInfo& state, int layerIndex) override;

  IAnimatorDispatcherClient* Client() const { return _client.Get(); }

  bool keepRootMotion = false;
  bool blockInput = false;
  bool pauseMovementUpdate = false;
  bool proceduralUpdate = false;
  bool goalkeeperMode = false;

 private:
  StateHookClient<IAnimatorDispatcherClient> _client;
};
