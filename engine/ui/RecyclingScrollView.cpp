/*
 * Moves a row position, counted in items, by animated scrolls and by drags, and reports it through
 * events. ScrollTo records start, end and duration for Update to play, while a drag maps pointer
 * travel onto the position it began at and hands over to ScrollTo on release. Starting either one
 * ends the other, and position changes go through SetPosition, so listeners hear of them.
 */
#include "engine/ui/RecyclingScrollView.h"

#include <algorithm>

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

namespace pw::ui {
using namespace pw::Mathf;

namespace {
// Eases out: quick start, soft arrival.
float EaseOutCubic(float t) {
  const float u = 1.0f - t;
  return 1.0f - u * u * u;
}
}  // namespace

void ScrollPositionController::SetItemCount(int n) {
  itemCount_ = std::max(n, 0);
  if (!scrolling_ && !dragging_) SetPosition(Clamped(position_));
}

float ScrollPositionController::Clamped(float p) const {
  // With no items the upper bound is max(-1, 0) = 0, so the range shrinks to 0 instead of
  // inverting.
  return Clamp(p, 0.0f, static_cast<float>(std::max(itemCount_ - 1, 0)));
}

void ScrollPositionController::SetPosition(float p) {
  position_ = p;
  onPositionChanged.Invoke(position_);
}

void ScrollPositionController::ScrollTo(int index, float duration) {
  target_ = itemCount_ > 0 ? Clamp(index, 0, itemCount_ - 1) : 0;
  dragging_ = false;
  if (duration <= 0.0f) {
    scrolling_ = false;
    SetPosition(static_cast<float>(target_));
    onItemSelected.Invoke(target_);
    return;
  }
  from_ = position_;
  to_ = static_cast<float>(target_);
  elapsed_ = 0;
  duration_ = duration;
  scrolling_ = true;
}

void ScrollPositionController::JumpToPosition(float position) {
  scrolling_ = false;
  SetPosition(Clamped(position));
}

void ScrollPositionController::Update() {
  if (!scrolling_) return;
  elapsed_ += Time::deltaTime();
  // duration_ is above zero because ScrollTo completes shorter scrolls itself. Halfway, t = 0.5
  // eases to 0.875, so a scroll from 2 to 6 stands at 5.5.
  const float t = Clamp01(elapsed_ / duration_);
  SetPosition(LerpUnclamped(from_, to_, EaseOutCubic(t)));
  if (t >= 1.0f) {
    // Cleared before the event, so a scroll that a listener starts from it is kept.
    scrolling_ = false;
    onItemSelected.Invoke(target_);
  }
}

void ScrollPositionController::OnDisable() {
  // A scroll cut short lands on its item, so the row never rests between two.
  if (scrolling_) {
    scrolling_ = false;
    SetPosition(to_);
  }
  dragging_ = false;
}

void ScrollPositionController::OnBeginDrag(PointerEventData& e) {
  if (e.button != 0 || !isActiveAndEnabled() || itemCount_ == 0) return;
  auto* rt = gameObject()->GetComponent<RectTransform>();
  Vector2 local;
  // From the press, so the drag threshold's few units are not lost.
  if (!rt || !RectUtil::ScreenPointToLocalPoint(*rt, e.pressPosition, local)) return;
  scrolling_ = false;
  dragging_ = true;
  // Measured from the start instead of summed per event: from position 3, 150 units left at 100
  // per item gives 4.5.
  dragStartPosition_ = position_;
  dragStartX_ = local.x;
}

void ScrollPositionController::OnDrag(PointerEventData& e) {
  if (!dragging_ || unitsPerItem <= 0) return;
  auto* rt = gameObject()->GetComponent<RectTransform>();
  Vector2 local;
  if (!rt || !RectUtil::ScreenPointToLocalPoint(*rt, e.position, local)) return;
  // Dragging the row left brings later items in.
  SetPosition(Clamped(dragStartPosition_ - (local.x - dragStartX_) / unitsPerItem));
}

void ScrollPositionController::OnEndDrag(PointerEventData&) {
  if (!dragging_) return;
  dragging_ = false;
  ScrollTo(static_cast<int>(std::lround(position_)), snapDuration);
}

}  // namespace pw::ui
