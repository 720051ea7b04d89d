#pragma once
// A window of the menu scene: knows the hub, opens and closes through its animator's bool "closed"
// (a hook on the open and close states reports the end), and goes home on back by default.
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/Ref.h"
#include "game/ui/base/GameWindow.h"

namespace pw {
class Animator;
}
class MainMenu;

enum class MenuWindowAnimationType { Open = 0, Close = 1 };

class MenuWindow : public GameWindow {
 public:
  void Awake() override;
  void PreSetup() override;

  bool Closed() const { return _closed; }
  virtual bool IsAnimating() const { return _isAnimating; }
  virtual void AnimationFinished(MenuWindowAnimationType type);
  // Both are ignored while animating or when already in the asked state.
  virtual void Close();
  virtual void Open();
  virtual void BackClicked();

  // Scene setting; taken from MainMenu::Instance at set-up when missing.
  pw::Ref<MainMenu> mainMenu;

 protected:
  pw::Animator* FindAnimator();
  bool _closed = false;
  bool _isAnimating = false;
  pw::Ref<pw::Animator> _a;
};

// Placed on the open and close states of a menu window's animator; reports their end.
class MenuWindowAnimation : public pw::StateMachineBehaviour {
 public:
  explicit MenuWindowAnimation(MenuWindowAnimationType type) : animationType(type) {}
  void OnStateEnter(pw::Animator& a, const pw::AnimatorStateInfo&, int) override;
  void OnStateExit(pw::Animator& a, const pw::AnimatorStateInfo&, int) override;
  // Puts one hook on each of a window animator's "Show" (open) and "Hide" (close) states.
  static void Attach(pw::Animator& a);

  MenuWindowAnimationType animationType;

 private:
  pw::Ref<MenuWindow> _m;
};
