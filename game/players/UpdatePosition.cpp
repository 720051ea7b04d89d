/*
 * Saves the animator's root-motion flag on entry, applies keepRootMotion and restores the flag on
 * exit. There is one saved value, so each entry needs its exit before the next entry.
 */
#include "game/players/UpdatePosition.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "game/match/BallOwner.h"

void UpdatePosition::OnStateEnter(pw::Animator& animator, const pw::AnimatorStateInfo&, int) {
  if (!_b && animator.gameObject()) _b = animator.gameObject()->GetComponent<BallOwner>();
  _previousRootMotion = animator.applyRootMotion;
  animator.applyRootMotion = keepRootMotion;
}

void UpdatePosition::OnStateExit(pw::Animator& animator, const pw::AnimatorStateInfo&, int) {
  animator.applyRootMotion = _previousRootMotion;
}
