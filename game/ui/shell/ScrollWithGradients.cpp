/*
 * Fades the edge images of a scroll view by scroll position and can bring a given world point into
 * place. Awake must record the images' alphas before the first OnScrolled, which overwrites them.
 */
#include "game/ui/shell/ScrollWithGradients.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace {
void SetAlpha(pw::ui::Image* i, float a) {
  if (!i) return;
  pw::Color c = i->color();
  c.a = a;
  i->SetColor(c);
}
}  // namespace

void ScrollWithGradients::Awake() {
  // Start scrolls to y 1, which makes the top image transparent; reading its alpha after that
  // would give 0 as the base.
  if (hornyGradient) hornaAlphaBase = hornyGradient->color().a;
  if (dolnyGradient) dolnaAlphaBase = dolnyGradient->color().a;
}

void ScrollWithGradients::OnScrolled(pw::Vector2 pos) {
  const float y = std::clamp(pos.y, 0.0f, 1.0f);
  // Full strength up to 0.9, then a linear fade to nothing at 1: with a base of 0.8, y 0.95 gives
  // 0.4.
  SetAlpha(hornyGradient.Get(), y > 0.9f ? hornaAlphaBase + (0.0f - hornaAlphaBase) * (y - 0.9f) / 0.1f : hornaAlphaBase);
  // The mirror case: y 0.05 gives half the base, y 0 none.
  SetAlpha(dolnyGradient.Get(), y < 0.1f ? dolnaAlphaBase * (y / 0.1f) : dolnaAlphaBase);
}

void ScrollWithGradients::GradientsActive(bool active) {
  if (hornyGradient) hornyGradient->SetEnabled(active);
  if (dolnyGradient) dolnyGradient->SetEnabled(active);
}

void ScrollWithGradients::ScrollTo(pw::Vector3 worldPosition) {
  pw::ui::ScrollRect* scroll = scrollRect.Get();
  if (!scroll || !scroll->content) return;
  pw::Transform* parent = scroll->content->transform().parent();
  if (!parent) return;
  // Both points in the content's parent space: the content moves by their difference.
  const pw::Vector3 target = parent->InverseTransformPoint(worldPosition);
  const pw::Vector3 origin = parent->InverseTransformPoint(scroll->transform().position());
  pw::Vector2 p = scroll->content->anchoredPosition();
  if (scroll->horizontal) p.x += origin.x - target.x;
  if (scroll->vertical) p.y += origin.y - target.y;
  scroll->content->SetAnchoredPosition(p);
  const pw::Vector2 n = scroll->normalizedPosition();
  // Reading the position back and clamping it pulls the content in when the move went past an end.
  scroll->SetNormalizedPosition({std::clamp(n.x, 0.0f, 1.0f), std::clamp(n.y, 0.0f, 1.0f)});
  // Called directly, so the edges match the new position at once.
  OnScrolled(scroll->normalizedPosition());
}
