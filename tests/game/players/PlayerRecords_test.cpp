/*
 * Checks the small records kept about a footballer: the short code of his role, the counters of
 * his statistics, and that both survive being encoded to save bytes and decoded again.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game/core/Core.h"

#include "game/players/PlayerRole.h"
#include "game/progress/PlayerStats.h"

// The code is the position's letter followed by the side's, and None adds nothing: Attacker with
// Right gives "FR", None with Right just "R". A goalkeeper is "GK" whatever his side.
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
  // Goals and assists alone count no match; that takes the third argument or AddMatchPlayed. The
  // two calls below use one each, hence 2.
  EXPECT_EQ(s.MatchesPlayed(), 0);
  s.AddMatchStats(0, 0, true);
  s.AddMatchPlayed();
  EXPECT_EQ(s.MatchesPlayed(), 2);
  EXPECT_EQ(s.Goals(), 2);
}

TEST(PlayerRecordsSave, RoundTripAndRefuseAnotherClass) {
  auto stats = std::make_shared<PlayerStats>(17);
  stats->AddMatchStats(3, 2, true);
  std::string bytes, error;
  ASSERT_TRUE(pw::nrbf::Encode(stats, Core::SaveLibraryName, bytes, &error)) << error;
  // The field's name is part of the saved bytes, so renaming it changes the save format.
  EXPECT_NE(bytes.find("matchesPlayed"), std::string::npos);
  std::shared_ptr<PlayerStats> back;
  ASSERT_TRUE(pw::nrbf::Decode(std::string_view(bytes), Core::SaveLibraryName, back, &error)) << error;
  EXPECT_EQ(back->PlayerId(), 17);
  EXPECT_EQ(back->Goals(), 3);
  EXPECT_EQ(back->Assists(), 2);
  EXPECT_EQ(back->MatchesPlayed(), 1);
  std::shared_ptr<PlayerRole> wrong;
  // The bytes hold a PlayerStats, so asking for a PlayerRole must fail rather than fill one in.
  EXPECT_FALSE(pw::nrbf::Decode(std::string_view(bytes), Core::SaveLibraryName, wrong, &error));

  auto role = std::make_shared<PlayerRole>(PlayerRolePosition::Midfielder, PlayerRoleSide::Right);
  ASSERT_TRUE(pw::nrbf::Encode(role, Core::SaveLibraryName, bytes, &error)) << error;
  std::shared_ptr<PlayerRole> roleBack;
  ASSERT_TRUE(pw::nrbf::Decode(std::string_view(bytes), Core::SaveLibraryName, roleBack, &error)) << error;
  EXPECT_EQ(roleBack->ToString(), "MR");
}
