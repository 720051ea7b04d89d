#include "engine/ui/OnScreenStick.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace pw::ui {

void OnScreenStick::Awake() {
  if (RectTransform* b = base.Get()) baseRest_ = b->anchoredPosition();
}

void OnScreenStick::OnDisable() { Release(); }

bool OnScreenStick::LocalPoint(const PointerEventData& e, Vector2& out) const {
  auto* zone = gameObject()->GetComponent<RectTransform>();
  return zone && RectUtil::ScreenPointToLocalPoint(*zone, e.position, out);
}

void OnScreenStick::OnPointerDown(PointerEventData& e) {
  held_ = true;
  RectTransform* b = base.Get();
  Vector2 p;
  if (!b || !LocalPoint(e, p)) return;
  // The base's anchored position is relative to the zone's centre when anchored there.
  if (snapsToFinger) b->SetAnchoredPosition(p);
  OnDrag(e);
}

void OnScreenStick::OnDrag(PointerEventData& e) {
  if (!held_) return;
  RectTransform* b = base.Get();
  Vector2 p;
  if (!b || !LocalPoint(e, p)) return;
  SetKnob(p - b->anchoredPosition());
}

void OnScreenStick::SetKnob(Vector2 offset) {
  float len = glm::length(offset);
  if (len > radius && len > 0.0f) offset *= radius / len;
  if (RectTransform* k = knob.Get()) k->SetAnchoredPosition(offset);
  value_ = radius > 0.0f ? offset / radius : Vector2(0.0f);
}

void OnScreenStick::OnPointerUp(PointerEventData&) { Release(); }

void OnScreenStick::Release() {
  held_ = false;
  value_ = Vector2(0.0f);
  if (RectTransform* k = knob.Get()) k->SetAnchoredPosition(Vector2(0.0f));
  if (RectTransform* b = base.Get()) b->SetAnchoredPosition(baseRest_);
}

void OnScreenStick::SetRestPosition(Vector2 anchored) {
  baseRest_ = anchored;
  if (RectTransform* b = base.Get(); b && !held_) b->SetAnchoredPosition(baseRest_);
}

float OnScreenStick::Axis(const std::string& name) const {
  if (name == horizontalAxis) return value_.x;
  if (name == verticalAxis) return value_.y;
  return 0.0f;
}

}  // namespace pw::ui
