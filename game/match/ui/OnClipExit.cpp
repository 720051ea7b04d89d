/*
 * Takes the screen from the animator's object on the first state entry and tells it the wipe has
 * ended on each exit; with no screen found, exits do nothing.
 */
#include "game/match/ui/OnClipExit.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "game/match/ui/TransitionScreen.h"

void OnClipExit::Register() {
  pw::StateBehaviourRegistry::Register("OnClipExit", [](const nlohmann::json&) { return std::make_unique<OnClipExit>(); });
}

void OnClipExit::OnStateEnter(pw::Animator& animator, const pw::AnimatorStateInfo&, int) {
  if (!_s) _s = animator.GetComponent<TransitionScreen>();
}

void OnClipExit::OnStateExit(pw::Animator&, const pw::AnimatorStateInfo&, int) {
  if (_s) _s->OnTransitionEnded();
}
