#pragma once
// State hook for camera animations: reports the end of its state with the state's animation type.
#include <cstdint>

#include "engine/anim/StateMachineBehaviour.h"
#include "game/players/StateHookClient.h"

enum class CameraAnimationType { Unknown = 0, Kickoff = 1 };

class CameraAnimatorDispatcher;

class ICameraAnimatorDispatcherClient {
 public:
  virtual ~ICameraAnimatorDispatcherClient() = default;
  virtual void AnimatorStateExited(int32_t hash, CameraAnimatorDispatcher* dispatcher) = 0;
};

class CameraAnimatorDispatcher : public pw::StateMachineBehaviour {
 public:
  void OnStateExit(pw::Animator& animator, const pw::AnimatorStateInfo& state, int layerIndex) override;

  CameraAnimationType animationType = CameraAnimationType::Unknown;

 private:
  StateHookClient<ICameraAnimatorDispatcherClient> _client;
};
