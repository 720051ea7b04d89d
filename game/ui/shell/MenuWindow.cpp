/*
 * Opening and closing run as a round trip through the animator: Open or Close sets the bool, the
 * state plays, and the hook on that state calls AnimationFinished. Until then _isAnimating holds
 * off further requests.
 */
#include "game/ui/shell/MenuWindow.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "game/ui/shell/MainMenu.h"

void MenuWindow::Awake() {
  pw::Animator* a = FindAnimator();
  // Starts from the animator's own value, so a window laid out as closed can be opened first.
  _closed = a && a->GetBool("closed");
}

pw::Animator* MenuWindow::FindAnimator() {
  if (!_a) _a = pw::Ref<pw::Animator>(gameObject()->GetComponent<pw::Animator>());
  return _a.Get();
}

void MenuWindow::PreSetup() {
  if (!mainMenu) mainMenu = pw::Ref<MainMenu>(MainMenu::Instance());
  GameWindow::PreSetup();
}

void MenuWindow::Close() {
  if (_closed || _isAnimating) return;
  _isAnimating = true;
  if (pw::Animator* a = FindAnimator()) a->SetBool("closed", true);
}

void MenuWindow::Open() {
  if (!_closed || _isAnimating) return;
  _isAnimating = true;
  if (pw::Animator* a = FindAnimator()) a->SetBool("closed", false);
}

void MenuWindow::AnimationFinished(MenuWindowAnimationType type) {
  _isAnimating = false;
  // _closed changes only here, so Closed() still gives the old state during the animation.
  _closed = type == MenuWindowAnimationType::Close;
}

void MenuWindow::BackClicked() {
  if (MainMenu* m = mainMenu.Get()) m->BackClicked(false);
}

void MenuWindowAnimation::OnStateEnter(pw::Animator& a, const pw::AnimatorStateInfo&, int) {
  if (!_m) _m = pw::Ref<MenuWindow>(a.gameObject()->GetComponent<MenuWindow>());
}

void MenuWindowAnimation::OnStateExit(pw::Animator& a, const pw::AnimatorStateInfo& s, int layer) {
  // Reuses the enter step to find the window if it is not cached yet.
  OnStateEnter(a, s, layer);
  if (MenuWindow* m = _m.Get()) m->AnimationFinished(animationType);
}

void MenuWindowAnimation::Attach(pw::Animator& a) {
  // The names must match the states on layer 0 of the window's animator.
  a.AddStateBehaviour(0, "Show", std::make_unique<MenuWindowAnimation>(MenuWindowAnimationType::Open));
  a.AddStateBehaviour(0, "Hide", std::make_unique<MenuWindowAnimation>(MenuWindowAnimationType::Close));
}
