#pragma once
// An on-screen joystick: a touch zone with a base and a knob. A press inside the zone moves the
// base under the finger (unless it is locked in place) and dragging moves the knob up to the
// base's radius; the two axes read the knob's offset in -1..1. Release puts both back at rest.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"

namespace pw::ui {

class RectTransform;

class OnScreenStick : public Component,
                      public IPointerDownHandler,
                      public IPointerUpHandler,
                      public IDragHandler,
                      public IBeginDragHandler {
 public:
  void Awake() override;
  void OnDisable() override;

  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnBeginDrag(PointerEventData& e) override { OnDrag(e); }
  void OnDrag(PointerEventData& e) override;

  // The knob's offset, x right and y up, each in -1..1; (0, 0) at rest.
  Vector2 Value() const { return value_; }
  // The axis published under horizontalAxis or verticalAxis; 0 for any other name.
  float Axis(const std::string& name) const;
  bool IsHeld() const { return held_; }
  // Puts knob and base back at rest with both axes 0.
  void Release();
  // Where the base rests (anchored in the zone); a new one takes effect at once unless held.
  Vector2 RestPosition() const { return baseRest_; }
  void SetRestPosition(Vector2 anchored);

  Ref<RectTransform> base;  // the ring; its rest place is where it starts
  Ref<RectTransform> knob;  // a child of the base
  float radius = 70.0f;     // canvas units the knob may travel
  bool snapsToFinger = true;
  std::string horizontalAxis = "Horizontal";
  std::string verticalAxis = "Vertical";

 private:
  bool LocalPoint(const PointerEventData& e, Vector2& out) const;
  void SetKnob(Vector2 local);
  Vector2 baseRest_{0.0f};
  Vector2 value_{0.0f};
  bool held_ = false;
};

}  // namespace pw::ui
