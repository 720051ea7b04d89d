/*
 * Runs the idle animation as a chain: Show starts a delayed routine, which calls RandomAnim, which
 * fires a trigger and starts the next delay. Hide breaks the chain by stopping the routines.
 */
#include "game/ui/shell/MainMenuButtonsAnimation.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/storage/Prefs.h"

void MainMenuButtonsAnimation::Awake() {
  animator = pw::Ref<pw::Animator>(gameObject()->GetComponent<pw::Animator>());
}

void MainMenuButtonsAnimation::Show() { StartRoutine(StartAnim(2.0f)); }

pw::Routine MainMenuButtonsAnimation::StartAnim(float delay) {
  co_await pw::Seconds(delay);
  RandomAnim();
}

void MainMenuButtonsAnimation::RandomAnim() {
  // "modesButtonUnlock" 2: the modes button has played its unlock and joins the idle set.
  const int bound = pw::Prefs::Current().GetInt("modesButtonUnlock", 0) == 2 ? 6 : 5;
  // The upper bound is excluded, so 5 draws 1 to 4. lastNum starts at 0, which lets the first draw
  // pass.
  do num = pw::Random::IntExclusive(1, bound);
  while (num == lastNum);
  lastNum = num;
  if (pw::Animator* a = animator.Get()) a->SetTrigger(std::to_string(num));
  StartRoutine(StartAnim(pw::Random::Float(4.0f, 6.0f)));
}
