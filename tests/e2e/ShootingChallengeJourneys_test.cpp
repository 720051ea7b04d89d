// Shooting challenges played through the game from committed --script files: every row runs
// to its end and ranks.
#include <gtest/gtest.h>

#include "support/Journeys.h"
#include "support/TestEngine.h"

using pwtest::ReplayJourney;

TEST(ShootingChallengeJourneys, EachRowPlaysItsKicksToTheEndAndRanks) {
  struct Case {
    const char* script;
    const char* practice;
    int reports;
  } cases[] = {{"free_kick_wall_vud4.json", "vud:4", 8}, {"bowling.json", "daily:12", 5}, {"minigoals.json", "daily:11", 5},
               {"box_shoot.json", "vud:3", 10}, {"dummy_shooting.json", "vud:5", 8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.practice);
    pwtest::TempDir dir;
    const pwtest::JourneyReplay r = ReplayJourney(c.script, c.practice, "", dir.path());
    EXPECT_EQ(r.successes + r.failures, c.reports);
    EXPECT_TRUE(r.won.has_value());
  }
}
