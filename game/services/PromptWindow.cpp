#include "game/services/PromptWindow.h"

#include "engine/core/Trace.h"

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
  if (trigger == "hide" && isActiveAndEnabled()) StartRoutine(HideAnimation());
}

pw::Routine PromptWindow::HideAnimation() {
  co_await pw::RealSeconds(HideSeconds);
  HideFinished();
}
