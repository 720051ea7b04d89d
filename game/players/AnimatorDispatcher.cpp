#include "game/players/AnimatorDispatcher.h"

void AnimatorDispatcher::OnStateEnter(pw::Animator& animator, const pw::AnimatorStateInfo& state, int) {
  IAnimatorDispatcherClient* c = _client.Find(animator);
  if (!c) return;
  c->AnimatorStateEntered(state.shortNameHash, this);
  // Every entry is followed at once by an update at the start of the state.
  c->AnimatorStateUpdate(state.shortNameHash, 0.0f, this);
}

void AnimatorDispatcher::OnStateUpdate(pw::Animator&, const pw::AnimatorStateInfo& state, int) {
  if (IAnimatorDispatcherClient* c = _client.Get()) c->AnimatorStateUpdate(state.shortNameHash, state.normalizedTime, this);
}

void AnimatorDispatcher::OnStateExit(pw::Animator&, const pw::AnimatorStateInfo& state, int) {
  if (IAnimatorDispatcherClient* c = _client.Get()) c->AnimatorStateExited(state.shortNameHash, this);
}
