/*
 * Converts an element's position into a scroll view's normalized 0 to 1 range and moves the view
 * to centre that element. Everything is measured in the view's local space, so content and element
 * can be compared directly.
 */
#include "game/ui/shell/ScrollToCenter.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace ScrollCentering {

pw::Bounds TransformBoundsTo(const pw::ui::RectTransform* source, const pw::ui::RectTransform* target) {
  pw::Bounds b;
  if (!source || !target) return b;
  // Corners come in world space; the inverse matrix takes them into the target's own space.
  const pw::Matrix4 toTarget = glm::inverse(target->transform().localToWorldMatrix());
  bool first = true;
  for (const pw::Vector3& corner : source->GetWorldCorners()) {
    const pw::Vector3 p(toTarget * pw::Vector4(corner, 1.0f));
    // The first corner seeds both ends, so the default box never widens the result.
    if (first) {
      b.min = b.max = p;
      first = false;
    } else {
      b.min = glm::min(b.min, p);
      b.max = glm::max(b.max, p);
    }
  }
  return b;
}

float NormalizeScrollDistance(pw::ui::ScrollRect* scrollRect, int axis, float distance) {
  if (!scrollRect) return 0.0f;
  pw::ui::RectTransform* view = scrollRect->viewRect();
  const pw::Bounds content = TransformBoundsTo(scrollRect->content.Get(), view);
  const int a = axis == 0 ? 0 : 1;
  // Content of 1000 in a view of 400 hides 600, so a distance of 150 gives 0.25.
  const float hidden = content.size()[a] - (view ? view->rect().size()[a] : 0.0f);
  return hidden > 0.0f ? distance / hidden : 0.0f;
}

void ScrollToCenter(pw::ui::ScrollRect* scrollRect, pw::ui::RectTransform* target, int axis) {
  if (!scrollRect || !target) return;
  pw::ui::RectTransform* view = scrollRect->viewRect();
  if (!view) return;
  const int a = axis == 0 ? 0 : 1;
  const pw::Bounds element = TransformBoundsTo(target, view);
  const auto r = view->rect();
  const float viewCentre = (a == 0 ? r.x + r.width * 0.5f : r.y + r.height * 0.5f);
  const float offset = viewCentre - element.center()[a];
  const float step = NormalizeScrollDistance(scrollRect, a, offset);
  if (step == 0.0f) return;  // the content fits: nothing scrolls
  const float now = scrollRect->normalizedPosition()[a];
  // An element 300 past the centre with 600 hidden gives a step of -0.5, so 0.2 becomes 0.7; the
  // clamp stops at the list's ends.
  scrollRect->SetNormalizedPositionAxis(std::clamp(now - step, 0.0f, 1.0f), a);
}

}  // namespace ScrollCentering
