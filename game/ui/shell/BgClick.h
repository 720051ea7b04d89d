#pragma once
// Passes a tap on a screen's background to the screen (the daily challenges close their panel).
#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"

class IBgClickClient {
 public:
  virtual ~IBgClickClient() = default;
  virtual void BgClicked() = 0;
};

class BgClick : public pw::Component, public pw::ui::IPointerClickHandler {
 public:
  // The client must outlive this component (it is the screen that owns it).
  void SetParent(IBgClickClient* p) { _parent = p; }
  void OnPointerClick(pw::ui::PointerEventData&) override {
    if (_parent) _parent->BgClicked();
  }

 private:
  IBgClickClient* _parent = nullptr;
};
