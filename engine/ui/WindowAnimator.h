#pragma once
// The show / hide animation of a window on an Animator. States "Shown", "Hide", "Hidden" and
// "Show"; the bool "closed" and the triggers "show" and "hide" move between them. The clips
// fade the window's CanvasGroup ("groupAlpha") and scale its rectangle ("scale") in unscaled
// time, so menus animate while the game is paused. Leaving "Show" or "Hide" is reported by
// onFinished (true: now shown) through a state-exit hook.
#include <functional>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace pw {
class Animator;
class AnimatorController;
}  // namespace pw

namespace pw::ui {

// Calls back when its state is left.
class StateExitHook : public StateMachineBehaviour {
 public:
  explicit StateExitHook(std::function<void(Animator&)> f) : onExit_(std::move(f)) {}
  void OnStateExit(Animator& a, const AnimatorStateInfo&, int) override {
    if (onExit_) onExit_(a);
  }

 private:
  std::function<void(Animator&)> onExit_;
};

class WindowAnimator : public Component {
 public:
  explicit WindowAnimator(bool startClosed = false, float duration = 0.25f)
      : startClosed_(startClosed), duration_(duration) {}
  Event<bool> onFinished;

  void Awake() override;
  void Show();
  void Hide();
  void SetClosed(bool closed);
  bool closed() const;
  Animator* animator() const { return animator_.Get(); }

  // The controller asset as JSON, for windows that add hooks of their own by type name.
  static nlohmann::json ControllerJson(bool startClosed, float duration);
  static std::shared_ptr<const AnimatorController> Controller(bool startClosed, float duration);

 private:
  bool startClosed_;
  float duration_;
  Ref<Animator> animator_;
};

}  // namespace pw::ui
