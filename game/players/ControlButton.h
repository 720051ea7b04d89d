#pragma once
// An action button of the controls window: press, hold (every frame while pressed with the
// pointer inside), release, click and exit notices, and its with-ball and without-ball captions.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"

class ControlButton : public pw::Component,
                      public pw::ui::IPointerDownHandler,
                      public pw::ui::IPointerUpHandler,
                      public pw::ui::IPointerEnterHandler,
                      public pw::ui::IPointerExitHandler,
                      public pw::ui::IPointerClickHandler {
 public:
  using Action = std::function<void()>;

  void SetClickDelegate(Action a) { clickDelegate = std::move(a); }
  void SetHoldDelegate(Action a) { holdDelegate = std::move(a); }
  void SetDownDelegate(Action a) { downDelegate = std::move(a); }
  void SetUpDelegate(Action a) { upDelegate = std::move(a); }
  void SetExitDelegate(Action a) { exitDelegate = std::move(a); }
  // Shows one caption and hides the other; nothing unless both exist.
  void SetHasBall(bool b);
  bool PointerIn() const { return _pointerIn; }
  bool PointerDown() const { return _pointerDown; }

  void OnPointerDown(pw::ui::PointerEventData&) override;
  void OnPointerUp(pw::ui::PointerEventData&) override;
  void OnPointerEnter(pw::ui::PointerEventData&) override { _pointerIn = true; }
  void OnPointerExit(pw::ui::PointerEventData&) override;
  void OnPointerClick(pw::ui::PointerEventData&) override {
    if (clickDelegate) clickDelegate();
  }
  void Update() override;

  pw::Ref<pw::GameObject> hasBallText;
  pw::Ref<pw::GameObject> hasNoBallText;
  Action clickDelegate, holdDelegate, downDelegate, upDelegate, exitDelegate;

 private:
  bool _pointerIn = false;
  bool _pointerDown = false;
};
