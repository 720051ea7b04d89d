#include "game/players/CameraAnimatorDispatcher.h"

void CameraAnimatorDispatcher::OnStateExit(pw::Animator& animator, const pw::AnimatorStateInfo& state, int) {
  // The only call of this hook, so the look-up happens here.
  if (auto* c = _client.Find(animator)) c->AnimatorStateExited(state.shortNameHash, this);
}
