/*
 * Maps linear time to eased fractions and feeds them to a callback once a frame. Run and Loop add
 * up frame times in the chosen mode and pass their progress through Evaluate, whose clamp absorbs
 * overshoot.
 */
#include "engine/ui/Tween.h"

#include <cmath>

#include "engine/core/Math.h"
#include "engine/core/Time.h"

namespace pw::ui::Tween {

float Evaluate(Ease ease, float t) {
  t = Mathf::Clamp01(t);
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::SmoothStep: return t * t * (3.0f - 2.0f * t);
    case Ease::SineIn: return 1.0f - std::cos(t * Mathf::PI * 0.5f);
    case Ease::SineOut: return std::sin(t * Mathf::PI * 0.5f);
    case Ease::SineInOut: return 0.5f - 0.5f * std::cos(t * Mathf::PI);
  }
  return t;
}

float PingPong(float time, float period) {
  if (period <= 0.0f) return 0.0f;
  // With period 2, time 0.5 gives 0.5, time 1 gives 1 and time 1.5 gives 0.5 again.
  return Mathf::PingPong(time * 2.0f / period, 1.0f);
}

float DeltaTime(TimeMode mode) { return mode == TimeMode::Unscaled ? Time::unscaledDeltaTime() : Time::deltaTime(); }

Routine Run(float duration, std::function<void(float)> apply, Ease ease, TimeMode mode) {
  float elapsed = 0.0f;
  apply(Evaluate(ease, 0.0f));
  // A linear 0.3 s run with 0.2 s frames applies 0, about 0.67 and then 1; a zero duration skips
  // the loop and applies 0 and 1 at once.
  while (elapsed < duration) {
    co_await NextFrame();
    elapsed += DeltaTime(mode);
    apply(Evaluate(ease, duration > 0 ? elapsed / duration : 1.0f));
  }
  if (duration <= 0.0f) apply(Evaluate(ease, 1.0f));
}

Routine Loop(float period, std::function<void(float)> apply, int cycles, Ease ease, TimeMode mode) {
  float elapsed = 0.0f;
  apply(0.0f);
  while (cycles <= 0 || elapsed < period * cycles) {
    co_await NextFrame();
    elapsed += DeltaTime(mode);
    // Leaves before apply, so the closing 0 directly follows the last value inside the cycles.
    if (cycles > 0 && elapsed >= period * cycles) break;
    apply(Evaluate(ease, PingPong(elapsed, period)));
  }
  apply(0.0f);
}

}  // namespace pw::ui::Tween
