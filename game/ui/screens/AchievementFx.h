#pragma once
// What the achievements window's cards and rows share: the colour helpers of their animations,
// the timed phase of their stepwise routines and the done badge's burst.
#include <cmath>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"

namespace pw::ui {
class CanvasGroup;
class Image;
}  // namespace pw::ui

namespace AchievementFx {
inline float Smooth(float v) { return v * v * (3.0f - 2.0f * v); }
inline float SinEase(float t) { return std::sin(t * pw::Mathf::PI / 2.0f); }
inline pw::Color White(float a) { return {1, 1, 1, a}; }
pw::Color Lerp(const pw::Color& a, const pw::Color& b, float t);
// The image keeps its red, green and blue and takes alpha `a`.
void OwnAlpha(pw::ui::Image* i, float a);
void Tint(pw::ui::Image* i, const pw::Color& c);
void Show(pw::ui::Image* i, bool on);

// One timed phase: each frame t grows by the scaled frame time x rate and the caller applies its
// values with the new t; the frame after t reached 1 the phase is over.
//   for (AchievementFx::Phase p(4); p.Next();) { apply(p.t); co_await pw::NextFrame(); }
struct Phase {
  explicit Phase(float rate) : rate(rate) {}
  bool Next() {
    if (done) return false;
    t += pw::Time::deltaTime() * rate;
    if (t >= 1.0f) {
      t = 1.0f;
      done = true;
    }
    return true;
  }
  float rate;
  float t = 0.0f;
  bool done = false;
};

// The done badge bursts in: it grows past full size and settles, its glow flashes and the wave
// ring spreads and fades (about 1.44 s). Ends one frame after its last phase.
pw::Routine DoneBurst(pw::Ref<pw::ui::CanvasGroup> badge, pw::Ref<pw::ui::Image> glow, pw::Ref<pw::ui::Image> wave);
}  // namespace AchievementFx
