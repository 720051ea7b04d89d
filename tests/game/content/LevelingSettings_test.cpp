/*
 * Checks experience levels, default team groups and ladder names on small hand-made tables, with
 * most of the weight on boundaries, gaps and empty tables.
 */
#include <gtest/gtest.h>

#include "game/content/DefaultTeamGroups.h"
#include "game/content/LadderNameDatabase.h"
#include "game/content/LevelingSettings.h"
#include "support/TestEngine.h"

namespace {

LevelingSettings Table(std::initializer_list<std::pair<int, int>> rows) {
  LevelingSettings s;
  for (auto [num, xp] : rows) {
    auto l = std::make_unique<LevelInfo>();
    l->levelNum = num;
    l->xpNeeded = xp;
    l->rewardKey = "level_" + std::to_string(num) + "_reward";
    s.levels.push_back(std::move(l));
  }
  return s;
}

TEST(LevelingSettings, LevelBoundaries) {
  const LevelingSettings s = Table({{1, 100}, {2, 200}, {3, 0}});
  // Each row holds the cost of leaving its level, not a running total: level 2 starts at 100 and
  // level 3 at 100 + 200 = 300. The last level has no end.
  for (auto [xp, level] : {std::pair{0, 1}, {99, 1}, {100, 2}, {299, 2}, {300, 3}, {5000, 3}})
    EXPECT_EQ(s.GetLevel(xp), level) << xp;
  EXPECT_EQ(s.GetCurrentLevelXp(150), 50);
  EXPECT_EQ(s.GetCurrentLevelXp(100), 0);
  // On a boundary the flag decides the side: 100 is 0 into level 2, or the full 100 of level 1.
  EXPECT_EQ(s.GetCurrentLevelXp(100, true), 100);
  EXPECT_EQ(s.GetCurrentLevelXp(350), 50);
  EXPECT_EQ(*s.GetRewardKey(2), "level_2_reward");
  EXPECT_EQ(s.GetRewardKey(9), nullptr);
  EXPECT_EQ(s.MaxLevel(), 3);

  // Level 2 costs nothing, so 3 points pass through it straight to level 3. Reaching 3 + 5 = 8
  // leads no further, as there is no fourth row.
  const LevelingSettings skip = Table({{1, 3}, {2, 0}, {3, 5}});
  for (auto [xp, level] : {std::pair{2, 1}, {3, 3}, {7, 3}, {8, 3}, {100, 3}}) EXPECT_EQ(skip.GetLevel(xp), level) << xp;

  const LevelingSettings empty;
  // Without rows there is no level, so the answer is 0 and all the points count as current.
  EXPECT_EQ(empty.GetLevel(10), 0);
  EXPECT_EQ(empty.GetLevelInfoByXp(10), nullptr);
  EXPECT_EQ(empty.GetCurrentLevelXp(10), 10);
}

TEST(DefaultTeamGroups, PlaceholdersAndFirstGroupWins) {
  DefaultTeamGroups groups;
  for (std::vector<int> ids : {std::vector<int>{4, 0, 9}, {9, 12}}) {
    auto g = std::make_unique<DefaultTeamGroup>();
    g->teamIds = ids;
    groups.groups.push_back(std::move(g));
  }
  // A null group is put between the two, which moves the second to index 2; lookups and Groups()
  // must step over it.
  groups.groups.insert(groups.groups.begin() + 1, nullptr);
  const DefaultTeamGroup& g = *groups.groups[0];
  // The 0 is a placeholder: it counts towards the size, but Teams() skips it and no group is found
  // for it.
  EXPECT_EQ(g.NumTeams(), 3);
  std::vector<int> teams(g.Teams().begin(), g.Teams().end());
  EXPECT_EQ(teams, (std::vector<int>{4, 9}));
  EXPECT_TRUE(g.HasTeam(0));
  EXPECT_EQ(groups.GetGroupForTeam(0), nullptr);
  EXPECT_EQ(groups.GetGroupForTeam(9), groups.groups[0].get());
  EXPECT_EQ(groups.GetGroupForTeam(12), groups.groups[2].get());
  int n = 0;
  for (auto& grp : groups.Groups()) n += grp.NumTeams();
  // The placeholder is counted again, 3 + 2 = 5.
  EXPECT_EQ(n, 5);
}

TEST(LadderNameDatabase, DrawsAreGuarded) {
  pwtest::TestEngine engine;
  LadderNameDatabase ladder;
  // An empty list gives an empty name instead of drawing from nothing.
  EXPECT_EQ(ladder.GetRandomName(), "");
  ladder.names = {"A", "B", "A"};
  EXPECT_EQ(ladder.DistinctCount(), 2);
  const std::string n = ladder.GetRandomName();
  EXPECT_TRUE(n == "A" || n == "B");
}

}  // namespace
