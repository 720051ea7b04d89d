#include <gtest/gtest.h>

#include "game/players/PlayerRole.h"
#include "game/players/PlayerStats.h"

TEST(PlayerRole, ShortCodes) {
  using P = PlayerRolePosition;
  using S = PlayerRoleSide;
  struct Case { P p; S s; const char* code; };
  const Case cases[] = {
      {P::Defender, S::Left, "DL"},   {P::Midfielder, S::Center, "MC"}, {P::Attacker, S::Right, "FR"},
      {P::Goalkeeper, S::Left, "GK"}, {P::None, S::Right, "R"},        {P::Attacker, S::None, "F"},
      {P::None, S::None, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(PlayerRole(c.p, c.s).ToString(), c.code);
}

TEST(PlayerStats, CountsMatchesGoalsAndAssists) {
  PlayerStats s(42);
  EXPECT_EQ(s.PlayerId(), 42);
  s.AddMatchStats(2, 1);
  EXPECT_EQ(s.Goals(), 2);
  EXPECT_EQ(s.Assists(), 1);
  EXPECT_EQ(s.MatchesPlayed(), 0);
  s.AddMatchStats(0, 0, true);
  s.AddMatchPlayed();
  EXPECT_EQ(s.MatchesPlayed(), 2);
  EXPECT_EQ(s.Goals(), 2);
}
