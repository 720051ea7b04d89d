/*
 * Fills a missing start time and seed in its own copy, then runs the game.
 */
#include "support/GameRun.h"

#include "support/TestEngine.h"

namespace pwtest {

int RunGame(GameOptions options) {
  if (!options.now) options.now = TestEngine::StartUnixSeconds;
  if (!options.seed) options.seed = DefaultRunSeed;
  return ::RunGame(options);
}

}  // namespace pwtest
