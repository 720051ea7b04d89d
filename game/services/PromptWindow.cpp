/*
 * Switches a prompt's canvas and input catcher together and gives it "show" and "hide" triggers. A
 * "hide" trigger leaves both on until HideAnimation has waited its quarter second; HideFinished,
 * supplied by the derived window, then does the rest.
 */
#include "game/services/PromptWindow.h"

#include "engine/core/Trace.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

void CloseMark(pw::GameObject* button) {
  pw::ui::RectTransform* rt = pw::ui::CreateUiObject("X", button);
  rt->SetAnchors({0, 0}, {1, 1});
  rt->SetSizeDelta({0, 0});
  auto* t = rt->gameObject()->AddComponent<pw::ui::Text>();
  t->SetSupportRichText(false);
  // The cross must not take the tap meant for the button under it.
  t->raycastTarget = false;
  t->SetText("X");
  t->SetFontSize(32);
  t->SetFontStyle(pw::ui::FontStyle::Bold);
  t->SetAlignment(pw::ui::TextAnchor::MiddleCenter);
}

void PromptWindow::Show() {
  if (mainCanvas) mainCanvas->SetActive(true);
  if (raycaster) raycaster->SetEnabled(true);
}

void PromptWindow::Hide() {
  if (mainCanvas) mainCanvas->SetActive(false);
  if (raycaster) raycaster->SetEnabled(false);
}

bool PromptWindow::IsHidden() const { return !mainCanvas || !mainCanvas->activeInHierarchy(); }

void PromptWindow::SetTrigger(const std::string& trigger) {
  _lastTrigger = trigger;
  pw::Trace::Write("window_trigger", {{"window", gameObject()->name()}, {"trigger", trigger}});
  if (trigger == "show") Show();
  // On an inactive window the trigger is still traced and remembered, but no routine starts and
  // HideFinished isn't called.
  if (trigger == "hide" && isActiveAndEnabled()) StartRoutine(HideAnimation());
}

pw::Routine PromptWindow::HideAnimation() {
  co_await pw::RealSeconds(HideSeconds);
  HideFinished();
}
