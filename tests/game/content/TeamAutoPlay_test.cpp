#include "game/content/TeamAutoPlay.h"

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "support/TestEngine.h"

// The simulation's draws are Utils::AutoPlayGame's (tested beside it); this form adds the table.
TEST(TeamAutoPlay, ReadsTheTeamTable) {
  pwtest::TestEngine te(21);
  pw::RandomGen twin(21);
  int a = -1, b = -1;
  EXPECT_FALSE(AutoPlayTeams(0, 5, a, b));
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 0);
  EXPECT_FALSE(AutoPlayTeams(1, 99999, a, b));
  EXPECT_EQ(pw::Random::Gen().Next(), twin.Next());  // no draws for refused ids
  // Teams 1 (89/83/83) and 2 (91/89/81) of the authored table.
  ASSERT_TRUE(AutoPlayTeams(1, 2, a, b));
  int expectA = 0, expectB = 0;
  int chancesA = (83 - 81) / 4 + 8, convA = (89 - 81) / 2 + 25;
  int chancesB = (89 - 83) / 4 + 8, convB = (91 - 83) / 2 + 25;
  for (int i = 0; i < chancesA; ++i) expectA += twin.IntInclusive(0, 99) + 1 < convA;
  for (int i = 0; i < chancesB; ++i) expectB += twin.IntInclusive(0, 99) + 1 < convB;
  EXPECT_EQ(a, expectA);
  EXPECT_EQ(b, expectB);
}
