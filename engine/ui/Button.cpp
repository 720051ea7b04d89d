/*
 * Invokes onClick for pointer button 0, provided the control is active, enabled and interactable.
 */
#include "engine/ui/Button.h"

namespace pw::ui {

void Button::OnPointerClick(PointerEventData& e) {
  if (e.button != 0) return;
  Press();
}

void Button::Press() {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  onClick.Invoke();
}

}  // namespace pw::ui
