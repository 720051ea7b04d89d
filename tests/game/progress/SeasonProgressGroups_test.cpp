// The multi-group league: dealing, fillers, the group name and the computer's fixtures.
#include "game/progress/SeasonProgressGroups.h"

#include <gtest/gtest.h>

#include <set>

#include "game/services/Vud.h"
#include "support/TestEngine.h"

TEST(SeasonProgressGroups, AnOddGroupIsCompletedByAFillerWhoseFixturesAreByes) {
  SeasonProgressGroup g(1, 3);
  for (int id : {101, 102, 103}) g.AddTeam(id);
  EXPECT_FALSE(g.IsFull());
  // This call completes the group: a fourth row with club id 0 is added, and the group still
  // reports an odd number of teams although four rows now stand in it.
  g.UpdateGroup(101);
  ASSERT_EQ(g.Teams().size(), 4u);
  EXPECT_EQ(g.Teams()[3]->ClubId(), 0);
  EXPECT_TRUE(g.IsOddNumberOfTeams());
  // Six rounds; two of them against the filler are left out.
  EXPECT_EQ(g.NumGames(), 4);
  EXPECT_EQ(g.AllGames().size(), 4u);
  for (const auto& game : g.AllGames()) EXPECT_FALSE(game->IsDummy());
  // Fixtures keep their round numbers when the byes are left out: with four fixtures remaining,
  // round 6 is still found. Round 0 gives null.
  EXPECT_FALSE(g.GetGameByRound(0));
  EXPECT_TRUE(g.GetGameByRound(6));
  EXPECT_EQ(g.GetTeamByPosition(1)->ClubId(), 101);
  // Positions count from 1, so 5 is past the four rows and gives null.
  EXPECT_FALSE(g.GetTeamByPosition(5));
  EXPECT_EQ(g.ToString(), "101\n102\n103\n0\n");
}

TEST(SeasonProgressGroups, TeamsAreDealtOnePerGroupInTurn) {
  SeasonProgressGroups groups(4, 2, 103);
  // Four groups of two take eight clubs. They go to groups 1, 2, 3, 4 and then 1, 2, 3, 4 again,
  // so club 5 is the second of group 1 and a ninth club is refused.
  for (int id = 1; id <= 8; ++id) EXPECT_TRUE(groups.AddTeam(id));
  EXPECT_FALSE(groups.AddTeam(9));
  groups.Update();
  EXPECT_EQ(groups.GetGroupByNum(1)->Teams()[1]->ClubId(), 5);
  EXPECT_EQ(groups.GetGroupByNum(2)->Teams()[0]->ClubId(), 2);
  EXPECT_EQ(groups.GetGroupByNum(2)->Teams()[1]->ClubId(), 6);
  EXPECT_EQ(groups.NumQualifiers(), 8);
  // Club 103 was passed to the constructor but not added, so it has no group.
  EXPECT_FALSE(groups.MyGroup(103));
  EXPECT_EQ(groups.MyGroup(3)->GroupNum(), 3);
  EXPECT_EQ(groups.ToString().substr(0, 12), "Group 1\n1\n5\n");
}

TEST(SeasonProgressGroups, GroupNamesAreLocalised) {
  pwtest::TestEngine e;
  EXPECT_EQ(SeasonProgressGroup::GroupNumToName(1), "A");
  EXPECT_EQ(SeasonProgressGroup::GroupNumToFullName(2), Vud::Get("tournament_group") + " B");
  // The line above could pass with the placeholder text on both sides, so the key itself must have
  // a translation.
  EXPECT_NE(Vud::Get("tournament_group"), Vud::NotTranslated);
}

TEST(SeasonProgressGroups, ComputerFixturesAroundTheUsersAreEachSimulatedOnce) {
  pwtest::TestEngine e;
  SeasonProgressGroups groups(3, 4, 105);
  for (int id = 101; id <= 112; ++id) groups.AddTeam(id);
  groups.Update();
  SeasonProgressGroup* mine = groups.MyGroup(105);
  ASSERT_TRUE(mine);
  std::set<std::pair<int, int>> seen;
  int simulated = 0;
  auto play = [&](int from, int to) {
    for (const auto& g : groups.GetAllGamesUntil(from, to, 105)) {
      EXPECT_FALSE(g->Holds(105));
      // The key joins both clubs into one number, 101 against 102 giving 101102, next to the
      // round. A fixture handed out twice makes the insert fail.
      EXPECT_TRUE(seen.insert({g->Round(), g->HomeTeamId() * 1000 + g->AwayTeamId()}).second);
      EXPECT_TRUE(groups.AutoPlayGame(*g));
      ++simulated;
    }
  };
  const int rounds = mine->NumGames();
  // Fixtures ahead of the user's first one are played here; the loop then plays those between one
  // round of the user's and the next. After the last round the end is given as 0, which takes in
  // the rest.
  play(0, 1);
  for (int r = 1; r <= rounds; ++r) {
    auto game = mine->GetGameByRound(r);
    game->SetScore(1, 0);
    mine->ApplyGameResult(*game, false);
    play(r, r < rounds ? r + 1 : 0);
  }
  // Three groups of four, six rounds of two fixtures, the user's six left out.
  EXPECT_EQ(simulated, 3 * 6 * 2 - 6);
  EXPECT_TRUE(groups.IsFinished());
  // This fixture was built without a group, so there is no table to apply its result to.
  SeasonScheduleGame ungrouped(1, 101, 102);
  EXPECT_FALSE(groups.AutoPlayGame(ungrouped));
}
