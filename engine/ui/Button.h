#pragma once
#include "engine/ui/Selectable.h"

namespace pw::ui {

// A tap on an interactable button raises onClick.
class Button : public Selectable, public IPointerClickHandler {
 public:
  Event<> onClick;
  void OnPointerClick(PointerEventData& e) override;
  // Clicks the button as a tap would (keyboard and gamepad confirm, tests).
  void Press();
};

}  // namespace pw::ui
