/*
 * Stamps game time at state entry and again at the first update that finds one full play finished;
 * endTime 0 means not finished yet.
 */
#include "game/players/StateLength.h"

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"

void StateLength::OnStateEnter(pw::Animator&, const pw::AnimatorStateInfo&, int) {
  startTime = pw::Time::time();
  endTime = 0.0f;
}

void StateLength::OnStateUpdate(pw::Animator&, const pw::AnimatorStateInfo& state, int) {
  if (state.normalizedTime >= 1.0f && endTime == 0.0f) endTime = pw::Time::time();
}
