/*
 * Moves content behind a view in response to drags, the wheel and its own velocity. The input
 * handlers compute a wanted position, CalculateOffset says how far that leaves an edge inside the
 * view, and SetContentAnchoredPosition writes the result on the enabled axes. LateUpdate then
 * springs back or coasts, samples velocity while a drag lasts, and reports changes against the
 * bounds and position it stored the last time.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace pw::ui {

namespace {
// Softens an overshoot: the result keeps its sign and nears viewSize without reaching it. With a
// view of 100, an overshoot of 100 gives about 35.5.
float RubberDelta(float overStretch, float viewSize) {
  if (viewSize <= 0) return 0;
  return (1.0f - 1.0f / (std::fabs(overStretch) * 0.55f / viewSize + 1.0f)) * viewSize * Mathf::Sign(overStretch);
}
}  // namespace

RectTransform* ScrollRect::viewRect() const {
  if (RectTransform* v = viewport.Get()) return v;
  return GetComponent<RectTransform>();
}

Rect ScrollRect::ViewBounds() const {
  RectTransform* v = viewRect();
  return v ? v->rect() : Rect{};
}

Rect ScrollRect::ContentBounds() const {
  RectTransform* v = viewRect();
  RectTransform* c = content.Get();
  if (!v || !c) return {};
  Rect b = RectUtil::TransformBoundsTo(*v, *c);
  Rect view = ViewBounds();
  // Content smaller than the view is treated as view-sized, grown about its pivot.
  Vector2 size = b.size(), mn = b.min();
  Vector2 excess = view.size() - size;
  for (int a = 0; a < 2; ++a)
    if (excess[a] > 0) {
      // A content 60 high in a view of 100 with its pivot at the top has its bottom lowered by 40,
      // so the top edge stays where it is.
      mn[a] -= excess[a] * c->pivot()[a];
      size[a] = view.size()[a];
    }
  return {mn.x, mn.y, size.x, size.y};
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
  Vector2 offset(0, 0);
  if (movementType == MovementType::Unrestricted) return offset;
  Rect cb = ContentBounds(), vb = ViewBounds();
  Vector2 mn = cb.min(), mx = cb.max();
  if (horizontal) {
    mn.x += delta.x;
    mx.x += delta.x;
    // Bounds are at least view-sized, so at most one edge per axis can lie inside the view. For a
    // view 0..100 and content -50..150, a delta of 70 puts the left edge at 20 and gives -20.
    if (mn.x > vb.xMin()) offset.x = vb.xMin() - mn.x;
    else if (mx.x < vb.xMax()) offset.x = vb.xMax() - mx.x;
  }
  if (vertical) {
    mn.y += delta.y;
    mx.y += delta.y;
    if (mx.y < vb.yMax()) offset.y = vb.yMax() - mx.y;
    else if (mn.y > vb.yMin()) offset.y = vb.yMin() - mn.y;
  }
  return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 p) {
  RectTransform* c = content.Get();
  if (!c) return;
  Vector2 cur = c->anchoredPosition();
  if (!horizontal) p.x = cur.x;
  if (!vertical) p.y = cur.y;
  if (p != cur) c->SetAnchoredPosition(p);
}

Vector2 ScrollRect::normalizedPosition() const {
  Rect cb = ContentBounds(), vb = ViewBounds();
  Vector2 out;
  for (int a = 0; a < 2; ++a) {
    float hidden = cb.size()[a] - vb.size()[a];
    // With nothing hidden there is no range to divide by, so the answer is one end or the other.
    if (hidden <= 0.0f) out[a] = vb.min()[a] > cb.min()[a] ? 1.0f : 0.0f;
    else out[a] = (vb.min()[a] - cb.min()[a]) / hidden;
  }
  return out;
}

void ScrollRect::SetNormalizedPosition(Vector2 p) {
  SetNormalizedPositionAxis(p.x, 0);
  SetNormalizedPositionAxis(p.y, 1);
}

void ScrollRect::SetNormalizedPositionAxis(float v, int axis) {
  RectTransform* c = content.Get();
  if (!c) return;
  Rect cb = ContentBounds(), vb = ViewBounds();
  float hidden = cb.size()[axis] - vb.size()[axis];
  // Inverts normalizedPosition: with 100 units hidden, v = 1 puts the content's lower edge 100
  // below the view's. v is not clamped.
  float wantMin = vb.min()[axis] - v * hidden;
  Vector2 ap = c->anchoredPosition();
  float next = ap[axis] + wantMin - cb.min()[axis];
  if (std::fabs(next - ap[axis]) > 0.01f) {
    ap[axis] = next;
    c->SetAnchoredPosition(ap);
    // Otherwise inertia would carry the content away from the place just set.
    velocity_[axis] = 0;
  }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& e) {
  if (e.button != 0) return;
  velocity_ = {0, 0};
  // Reset on press and not on release, so it can still be read once the drag has ended.
  dragHappened_ = false;
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
  if (e.button != 0 || !isActiveAndEnabled() || !content) return;
  RectTransform* v = viewRect();
  if (!v || !RectUtil::ScreenPointToLocalPoint(*v, e.position, pointerStart_)) return;
  contentStart_ = content->anchoredPosition();
  dragging_ = true;
  dragHappened_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
  if (!dragging_ || e.button != 0 || !isActiveAndEnabled() || !content) return;
  Vector2 local;
  RectTransform* v = viewRect();
  if (!v || !RectUtil::ScreenPointToLocalPoint(*v, e.position, local)) return;
  Vector2 pos = contentStart_ + (local - pointerStart_);
  Vector2 offset = CalculateOffset(pos - content->anchoredPosition());
  pos += offset;
  if (movementType == MovementType::Elastic) {
    Rect vb = ViewBounds();
    // The offset has already put the edge on the border; this gives part of the overshoot back. An
    // offset of -20 in a view of 100 leaves the content about 9.9 past the edge.
    if (offset.x != 0) pos.x -= RubberDelta(offset.x, vb.width);
    if (offset.y != 0) pos.y -= RubberDelta(offset.y, vb.height);
  }
  SetContentAnchoredPosition(pos);
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
  if (e.button != 0) return;
  dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& e) {
  if (!isActiveAndEnabled() || !content) return;
  Vector2 delta = e.delta;
  delta.y *= -1.0f;  // wheel up shows what is above
  if (vertical && !horizontal) {
    // A one-axis view follows the larger wheel component, so an ordinary wheel also moves a
    // horizontal row.
    if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
    delta.x = 0;
  }
  if (horizontal && !vertical) {
    if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
    delta.y = 0;
  }
  Vector2 pos = content->anchoredPosition() + delta * scrollSensitivity;
  if (movementType == MovementType::Clamped) pos += CalculateOffset(pos - content->anchoredPosition());
  // Lasts until the end of the next LateUpdate and makes the elastic return there three times
  // slower.
  scrolling_ = true;
  SetContentAnchoredPosition(pos);
}

void ScrollRect::OnDisable() {
  dragging_ = false;
  velocity_ = {0, 0};
}

void ScrollRect::LateUpdate() {
  RectTransform* c = content.Get();
  if (!c) return;
  float dt = Time::unscaledDeltaTime();
  Vector2 offset = CalculateOffset({0, 0});
  if (!dragging_ && dt > 0 && (offset != Vector2(0) || velocity_ != Vector2(0))) {
    Vector2 pos = c->anchoredPosition();
    for (int a = 0; a < 2; ++a) {
      if (movementType == MovementType::Elastic && offset[a] != 0) {
        float speed = velocity_[a];
        float smooth = scrolling_ ? elasticity * 3.0f : elasticity;
        pos[a] = Mathf::SmoothDamp(pos[a], pos[a] + offset[a], speed, smooth, dt);
        if (std::fabs(speed) < 1.0f) speed = 0;
        velocity_[a] = speed;
      } else if (inertia) {
        // Raising the rate to dt makes the decay independent of frame rate: at 0.135, a speed of
        // 1000 is down to 135 after one second.
        velocity_[a] *= std::pow(decelerationRate, dt);
        if (std::fabs(velocity_[a]) < 1.0f) velocity_[a] = 0;
        pos[a] += velocity_[a] * dt;
      } else {
        velocity_[a] = 0;
      }
    }
    if (movementType == MovementType::Clamped) pos += CalculateOffset(pos - c->anchoredPosition());
    SetContentAnchoredPosition(pos);
  }
  if (dragging_ && inertia && dt > 0) {
    // Needs prevPosition_ from the last update, so it has to run before the block below replaces
    // it. The blend weight is 0.2 at a dt of 0.02 and reaches 1 from 0.1 up.
    Vector2 v = (c->anchoredPosition() - prevPosition_) / dt;
    velocity_ = glm::mix(velocity_, v, std::min(1.0f, dt * 10.0f));
  }
  Rect cb = ContentBounds(), vb = ViewBounds();
  Vector2 now = c->anchoredPosition();
  if (!hasPrev_ || !(cb == prevContent_) || !(vb == prevView_) || now != prevPosition_) {
    // The first pass only records. `now` was read before the event, so a move made by a listener
    // is noticed at the next update.
    if (hasPrev_) onValueChanged.Invoke(normalizedPosition());
    prevContent_ = cb;
    prevView_ = vb;
    prevPosition_ = now;
    hasPrev_ = true;
  }
  scrolling_ = false;
}

}  // namespace pw::ui
