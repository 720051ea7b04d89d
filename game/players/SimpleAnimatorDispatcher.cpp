/*
 * Forwards the state's short name hash: entry finds the client through the animator, exit uses the
 * one _client holds, if any.
 */
#include "game/players/SimpleAnimatorDispatcher.h"

void SimpleAnimatorDispatcher::OnStateEnter(pw::Animator& animator, const pw::AnimatorStateInfo& state, int) {
  if (auto* c = _client.Find(animator)) c->AnimatorStateEntered(state.shortNameHash);
}

void SimpleAnimatorDispatcher::OnStateExit(pw::Animator&, const pw::AnimatorStateInfo& state, int) {
  if (auto* c = _client.Get()) c->AnimatorStateExited(state.shortNameHash);
}
