#pragma once
// Catches the taps that would reach what lies behind a popup and closes the popup instead.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"
#include "game/ui/shell/MenuWindow.h"

class InputBlocker : public pw::Component, public pw::ui::IPointerClickHandler {
 public:
  pw::Ref<MenuWindow> relatedWindow;
  void OnPointerClick(pw::ui::PointerEventData&) override {
    if (MenuWindow* w = relatedWindow.Get(); w && !w->Closed()) w->Close();
  }
};
