/*
 * Turns presses, drags and direct calls into one clamped value, shown by moving the anchors of the
 * fill and handle rectangles. Pointer input becomes a fraction of the track in UpdateDrag, then
 * passes through SetNormalizedValue and SetValue to Set, which alone writes value_, redraws and
 * notifies.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/GameObject.h"

namespace pw::ui {

void Slider::SetRange(float mn, float mx) {
  min_ = mn;
  max_ = mx;
  Set(value_, true);
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

void Slider::Set(float v, bool notify) {
  float lo = std::min(min_, max_), hi = std::max(min_, max_);
  v = Mathf::Clamp(v, lo, hi);
  if (wholeNumbers) v = std::round(v);
  bool changed = v != value_;
  value_ = v;
  // Redrawn even when the value is unchanged, because SetRange may have moved the ends: value 1 in
  // 0..1 drops from fraction 1 to 0.5 when the range becomes 0..2, with no event.
  UpdateVisuals();
  if (changed && notify) onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
  if (Mathf::Approximately(min_, max_)) return 0.0f;
  return Mathf::InverseLerp(min_, max_, value_);
}

void Slider::SetNormalizedValue(float n) { SetValue(Mathf::LerpUnclamped(min_, max_, Mathf::Clamp01(n))); }

void Slider::OnEnable() {
  Selectable::OnEnable();
  UpdateVisuals();
}

void Slider::UpdateVisuals() {
  float n = normalizedValue();
  bool horiz = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
  bool reverse = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
  int axis = horiz ? 0 : 1;
  if (RectTransform* f = fillRect.Get()) {
    Vector2 mn(0, 0), mx(1, 1);
    // A reversed fill stays pinned to the far edge: n = 0.25 gives anchors 0.75 to 1 on the axis.
    if (reverse) mn[axis] = 1.0f - n;
    else mx[axis] = n;
    f->SetAnchors(mn, mx);
  }
  if (RectTransform* h = handleRect.Get()) {
    Vector2 mn(0, 0), mx(1, 1);
    mn[axis] = mx[axis] = reverse ? 1.0f - n : n;
    h->SetAnchors(mn, mx);
  }
}

void Slider::UpdateDrag(const PointerEventData& e) {
  // Measured along the rectangle the handle (or the fill) moves in.
  RectTransform* area = nullptr;
  if (RectTransform* h = handleRect.Get()) area = h->parentRect();
  if (!area)
    if (RectTransform* f = fillRect.Get()) area = f->parentRect();
  if (!area) area = GetComponent<RectTransform>();
  if (!area) return;
  Vector2 lp;
  if (!RectUtil::ScreenPointToLocalPoint(*area, e.position, lp)) return;
  Rect r = area->rect();
  bool horiz = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
  float n = horiz ? (r.width > 0 ? (lp.x - r.x) / r.width : 0) : (r.height > 0 ? (lp.y - r.y) / r.height : 0);
  // Mirrors the flip in UpdateVisuals, so the handle lands under the pointer in reversed
  // directions too.
  if (direction == Direction::RightToLeft || direction == Direction::TopToBottom) n = 1.0f - n;
  SetNormalizedValue(n);
}

void Slider::OnPointerDown(PointerEventData& e) {
  Selectable::OnPointerDown(e);
  if (e.button == 0 && IsInteractable()) UpdateDrag(e);
}

void Slider::OnDrag(PointerEventData& e) {
  if (e.button == 0 && IsInteractable()) UpdateDrag(e);
}

}  // namespace pw::ui
