#pragma once
// Scrolling a list so one element's centre comes to the centre of the view along one axis.
#include "engine/core/Bounds.h"

namespace pw::ui {
class RectTransform;
class ScrollRect;
}  // namespace pw::ui

namespace ScrollCentering {
// axis 0 horizontal, any other value vertical.
void ScrollToCenter(pw::ui::ScrollRect* scrollRect, pw::ui::RectTransform* target, int axis);
// The bounds, in target's local space, of source's four world corners; empty without a source.
pw::Bounds TransformBoundsTo(const pw::ui::RectTransform* source, const pw::ui::RectTransform* target);
// distance over the content's hidden length on the axis.
float NormalizeScrollDistance(pw::ui::ScrollRect* scrollRect, int axis, float distance);
}  // namespace ScrollCentering
