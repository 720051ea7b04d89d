#include "game/ui/shell/ScrollWithGradients.h"

#include <algorithm>

#include "engine/ui/Image.h"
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
  if (hornyGradient) hornaAlphaBase = hornyGradient->color().a;
  if (dolnyGradient) dolnaAlphaBase = dolnyGradient->color().a;
}

void ScrollWithGradients::OnScrolled(pw::Vector2 pos) {
  const float y = std::clamp(pos.y, 0.0f, 1.0f);
  SetAlpha(hornyGradient.Get(), y > 0.9f ? hornaAlphaBase + (0.0f - hornaAlphaBase) * (y - 0.9f) / 0.1f : hornaAlphaBase);
  SetAlpha(dolnyGradient.Get(), y < 0.1f ? dolnaAlphaBase * (y / 0.1f) : dolnaAlphaBase);
}

void ScrollWithGradients::GradientsActive(bool active) {
  if (hornyGradient) hornyGradient->SetEnabled(active);
  if (dolnyGradient) dolnyGradient->SetEnabled(active);
}
