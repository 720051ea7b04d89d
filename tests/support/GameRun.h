#pragma once
// The game run in this process as the executable runs it, for the end-to-end tests. A run that
// gives no --now starts its game clock where every test engine's starts, and one that gives no
// --seed gets a fixed seed, so no run reads the date or the clock: daily challenges, cycles,
// countdowns and the seeds drawn from them come out the same on every day and machine. A test
// that needs a particular instant or seed sets it.
#include "game/scenes/GameApp.h"

namespace pwtest {

inline constexpr uint64_t DefaultRunSeed = 1;

int RunGame(GameOptions options);

}  // namespace pwtest
