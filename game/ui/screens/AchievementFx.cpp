/*
 * Applies colours, alpha and visibility to images that may be missing, and plays the done badge's
 * burst as three timed phases built on Phase. Each helper skips a null image, so a template may
 * lack a part and the rest still animates.
 */
#include "game/ui/screens/AchievementFx.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace AchievementFx {

pw::Color Lerp(const pw::Color& a, const pw::Color& b, float t) {
  // Values outside 0 to 1 stop at the end colours.
  t = pw::Mathf::Clamp01(t);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

void OwnAlpha(pw::ui::Image* i, float a) {
  if (i) i->SetAlpha(a);
}

void Tint(pw::ui::Image* i, const pw::Color& c) {
  if (i) i->SetColor(c);
}

void Show(pw::ui::Image* i, bool on) {
  if (i) i->SetEnabled(on);
}

namespace {
void BadgeScale(pw::ui::CanvasGroup* g, float s) {
  if (g) g->transform().SetLocalScale({s, s, s});
}
}  // namespace

pw::Routine DoneBurst(pw::Ref<pw::ui::CanvasGroup> badge, pw::Ref<pw::ui::Image> glow, pw::Ref<pw::ui::Image> wave) {
  Tint(glow.Get(), White(0));
  Tint(wave.Get(), White(0));
  if (wave) wave->transform().SetLocalScale({0.5f, 0.5f, 0.5f});
  if (badge) badge->alpha = 0;
  BadgeScale(badge.Get(), 0);
  Show(glow.Get(), true);
  Show(wave.Get(), true);
  co_await pw::NextFrame();
  for (Phase p(3); p.Next();) {
    // Fully opaque halfway through the phase, while the scale goes on to 1.5.
    if (badge) badge->alpha = pw::Mathf::Clamp01(2 * p.t);
    BadgeScale(badge.Get(), 1.5f * Smooth(SinEase(p.t)));
    co_await pw::NextFrame();
  }
  for (Phase p(9); p.Next();) {
    Tint(glow.Get(), White(pw::Mathf::Clamp01(2 * p.t)));
    BadgeScale(badge.Get(), 1.5f - 0.5f * Smooth(SinEase(p.t)));
    // On the phase's last step the wave appears at half size, ready to spread in the next one.
    if (p.done) {
      Tint(wave.Get(), White(1));
      if (wave) wave->transform().SetLocalScale({0.5f, 0.5f, 0.5f});
    }
    co_await pw::NextFrame();
  }
  for (Phase p(1); p.Next();) {
    const float s = SinEase(p.t);
    // The glow is gone after a third of the phase; the wave keeps spreading, from 0.5 to 1.5.
    Tint(glow.Get(), White(pw::Mathf::Clamp01(1 - 3 * p.t)));
    Tint(wave.Get(), White(1 - s));
    if (wave) wave->transform().SetLocalScale({0.5f + s, 0.5f + s, 0.5f + s});
    co_await pw::NextFrame();
  }
}

}  // namespace AchievementFx
