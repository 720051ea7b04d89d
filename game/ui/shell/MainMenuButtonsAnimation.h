#pragma once
// The home buttons' idle animation: one of the triggers "1" to "4" (and "5" once the modes button
// is unlocked) every 4 to 6 seconds, never the same twice in a row.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace pw {
class Animator;
}

class MainMenuButtonsAnimation : public pw::Component {
 public:
  void Awake() override;
  void Show();
  void Hide() { StopAllRoutines(); }
  pw::Routine StartAnim(float delay);
  void RandomAnim();

  pw::Ref<pw::Animator> animator;
  int lastNum = 0;
  int num = 0;
};
