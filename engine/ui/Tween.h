#pragma once
// Easing and timed tweens for routines, in scaled or unscaled time:
//   co_await Tween::Run(0.3f, [&](float t) { group->alpha = t; }, Ease::SmoothStep, TimeMode::Unscaled);
#include <functional>

#include "engine/core/Routine.h"

namespace pw::ui {

enum class Ease { Linear, SmoothStep, SineIn, SineOut, SineInOut };
enum class TimeMode { Scaled, Unscaled };

namespace Tween {
// Eased 0..1 for a linear 0..1 (t is clamped).
float Evaluate(Ease ease, float t);
// 0..1..0 over `period` seconds, repeating.
float PingPong(float time, float period);
// Calls `apply` with the eased fraction on the first frame (0) and every frame until it has
// been called with 1 after `duration` seconds.
Routine Run(float duration, std::function<void(float)> apply, Ease ease = Ease::Linear, TimeMode mode = TimeMode::Scaled);
// Calls `apply` with a ping-pong 0..1..0 fraction for `cycles` periods (forever when cycles <= 0),
// ending at 0.
Routine Loop(float period, std::function<void(float)> apply, int cycles = 0, Ease ease = Ease::SineInOut,
             TimeMode mode = TimeMode::Scaled);
// Seconds since the last frame in the given time.
float DeltaTime(TimeMode mode);
}  // namespace Tween

}  // namespace pw::ui
