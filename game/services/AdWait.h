#pragma once
// The one wait for an ad that every scene controller and mode screen uses: ask the provider, and
// when it shows something poll its state once per frame until the ad closes or fails to open, or
// until a real-time limit passes (a provider that never reports must not hold the game).
#include "engine/core/Routine.h"

namespace AdWait {
constexpr double LimitSeconds = 30.0;
// Sets *shown (when given) to whether the provider showed an ad at all.
pw::Routine Run(bool rewarded, bool* shown = nullptr);
}  // namespace AdWait
