/*
 * Passes the target's position and the look weight to the cached animator on each IK callback, if
 * both exist.
 */
#include "game/players/PlayerIK.h"

#include "engine/anim/Animator.h"

void PlayerIK::Awake() { _a = GetComponent<pw::Animator>(); }

void PlayerIK::OnAnimatorIK(int) {
  pw::Animator* a = _a.Get();
  pw::GameObject* target = lookTarget.Get();
  if (!a || !target) return;
  a->SetLookAtPosition(target->transform().position());
  a->SetLookAtWeight(lookWeight);
}
