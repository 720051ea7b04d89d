/*
 * Reads a daily challenge holder through its reminder source, first while it has no save and then
 * with a started challenge. The source refers to the holder it was given, so later changes to the
 * holder show through the same source.
 */
#include <gtest/gtest.h>

#include "Fixtures.h"
#include "game/core/GameClock.h"
#include "game/progress/ReminderSources.h"
#include "support/TestEngine.h"

TEST(ReminderSources, DailyChallengeViewOfTheHolder) {
  pwtest::TestEngine te;
  GameClock::StartAt(1'700'000'000);
  fixture::Tables t;
  for (int id = 1; id <= 5; ++id) t.Challenge(id);
  t.LadderNames({"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"});
  fixture::Use use(t);
  auto holder = std::make_shared<DailyChallengeProgress>();
  DailyChallengeReminderSource source(holder);
  double left = -1;
  // These starting values differ from the false and 1 expected further down, so those cannot be
  // leftovers.
  bool isPc = true;
  int round = -1;
  EXPECT_FALSE(source.HasSave());
  EXPECT_TRUE(source.ValidTimeSpan(left));
  EXPECT_FALSE(source.FirstLadderEntry(isPc, round));

  holder->Create();
  holder->StartWithName("Me", {1, 2, 3, 4, 5}, 0);
  EXPECT_TRUE(source.HasSave() && source.HasName());
  EXPECT_TRUE(source.ValidTimeSpan(left));
  EXPECT_DOUBLE_EQ(left, 86400.0);
  // The timeout is given in ticks, three days ahead. The span is then reported as invalid and
  // comes back as 86400 seconds, not 259200.
  holder->Save()->SetCycleTimeout(GameClock::FileTime() + 3 * 86400LL * GameClock::TicksPerSecond);
  EXPECT_FALSE(source.ValidTimeSpan(left));  // pulled back within a day
  EXPECT_DOUBLE_EQ(left, 86400.0);
  ASSERT_TRUE(source.FirstLadderEntry(isPc, round));
  EXPECT_FALSE(isPc);  // the computer played round 1 and leads
  EXPECT_EQ(round, 1);
  EXPECT_EQ(source.CurrentDivision(), 0);
  EXPECT_EQ(source.MaxDivision(), 4);
  EXPECT_FALSE(source.CycleIsComplete());

  // A source built on a null holder still answers, with false.
  CareerReminderSource none(nullptr);
  EXPECT_FALSE(none.LastTrophyIsClaimed());
}
