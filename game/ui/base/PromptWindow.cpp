/*
 * Drives a prompt through showing and hiding. SetTrigger activates the object and starts the
 * animation; the animator reports its end to AnimationFinished, which calls the derived window's
 * HideFinished. The _hiding flag links the two, marking a requested hide whose end has not been
 * reported yet.
 */
#include "game/ui/base/PromptWindow.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Trace.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/WindowAnimator.h"

void CloseMark(pw::GameObject* button) {
  pw::ui::RectTransform* rt = pw::ui::CreateUiObject("X", button);
  rt->SetAnchors({0, 0}, {1, 1});
  rt->SetSizeDelta({0, 0});
  auto* t = rt->gameObject()->AddComponent<pw::ui::Text>();
  t->SetSupportRichText(false);
  t->raycastTarget = false;
  t->SetText("X");
  t->SetFontSize(32);
  t->SetFontStyle(pw::ui::FontStyle::Bold);
  t->SetAlignment(pw::ui::TextAnchor::MiddleCenter);
}

void PromptWindow::Awake() {
  // The animator scales its object: a child of the canvas, so the canvas keeps its scaler's size.
  pw::ui::RectTransform* rt = pw::ui::CreateUiObject("Body", gameObject());
  rt->SetAnchors({0, 0}, {1, 1});
  rt->SetSizeDelta({0, 0});
  _body = rt->gameObject();
  auto* a = _body->AddComponent<pw::ui::WindowAnimator>(true, AnimationSeconds);
  _animator = pw::Ref<pw::ui::WindowAnimator>(a);
  // The callback holds a bare this, so the subscription is kept in a member and ends with the
  // window.
  _finished = a->onFinished.Subscribe([this](bool shown) { AnimationFinished(shown); });
}

void PromptWindow::Show() {
  gameObject()->SetActive(true);
  GameWindow::Show();
  if (raycaster) raycaster->SetEnabled(true);
}

void PromptWindow::Hide() {
  GameWindow::Hide();
  if (raycaster) raycaster->SetEnabled(false);
  gameObject()->SetActive(false);
}

bool PromptWindow::IsHidden() const { return !gameObject()->activeInHierarchy() || GameWindow::IsHidden(); }

void PromptWindow::SetTrigger(const std::string& trigger) {
  _lastTrigger = trigger;
  pw::Trace::Write("window_trigger", {{"window", gameObject()->name()}, {"trigger", trigger}});
  pw::ui::WindowAnimator* a = _animator.Get();
  if (trigger == "show") {
    Show();
    // Showing again during a hide drops that hide: its late end report is then ignored.
    _hiding = false;
    if (a) a->Show();
  }
  // A second request during a hide does nothing, so HideFinished runs once for each hide.
  if (trigger == "hide" && isActiveAndEnabled() && !_hiding) {
    _hiding = true;
    pw::Animator* anim = a ? a->animator() : nullptr;
    // Read before Hide is called, so the choice below rests on the state at the time of the
    // request. An opening that is 0.4 done starts the fade at 0.6, leaving 0.1 of the 0.25
    // seconds.
    const pw::AnimatorStateInfo state = anim ? anim->GetCurrentAnimatorStateInfo(0) : pw::AnimatorStateInfo{};
    if (a) a->Hide();
    if (!anim || state.IsName("Hidden") || state.shortNameHash == 0) {
      // Not opened yet: nothing to fade out.
      AnimationFinished(false);
    } else if (state.IsName("Show")) {
      // Closed while opening: fade out from where the opening got to, not after it.
      anim->Play("Hide", 0, std::max(0.0f, 1.0f - state.normalizedTime));
    }
  }
}

void PromptWindow::AnimationFinished(bool shown) {
  if (shown || !_hiding) return;
  // Cleared before the call, so HideFinished may itself start a new show or hide.
  _hiding = false;
  HideFinished();
}
