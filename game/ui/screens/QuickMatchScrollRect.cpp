/*
 * LerpScroll records the start and the target, and Update moves the content between them frame by
 * frame until the glide ends or a drag cancels it.
 */
#include "game/ui/screens/QuickMatchScrollRect.h"

#include <algorithm>

#include "engine/core/Time.h"

void QuickMatchScrollRect::LerpScroll(pw::Vector3 pos) {
  pw::ui::RectTransform* c = content.Get();
  if (!c) return;
  oldPos = c->transform().localPosition();
  newPos = pos;
  scrollTimer = 0.0f;
  scrolling = true;
}

void QuickMatchScrollRect::OnBeginDrag(pw::ui::PointerEventData& e) {
  ScrollRect::OnBeginDrag(e);
  scrolling = false;
}

void QuickMatchScrollRect::Update() {
  if (!scrolling) return;
  pw::ui::RectTransform* c = content.Get();
  if (!c) {
    scrolling = false;
    return;
  }
  scrollTimer += GlideRate * pw::Time::deltaTime();
  const float t = std::min(scrollTimer, 1.0f);
  c->transform().SetLocalPosition(oldPos + (newPos - oldPos) * t);
  // Clamping after the move keeps a target beyond the list from overshooting its edge; reaching 0
  // or 1 also ends the glide early.
  const pw::Vector2 n = normalizedPosition();
  const float v = std::clamp(n.y, 0.0f, 1.0f);
  SetNormalizedPosition({n.x, v});
  if (scrollTimer >= 1.0f || v == 0.0f || v == 1.0f) scrolling = false;
}
