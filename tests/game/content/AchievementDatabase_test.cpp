/*
 * Builds achievement and trophy rows by hand and checks the arithmetic and lookups on them,
 * without loading content files. Stages turns a list of stage sizes into a definition, which most
 * of the achievement tests put values through; the two database tests fill the row vector directly
 * with owned rows and then query it. Each test makes its own objects, so they can run in any
 * order.
 */
#include <gtest/gtest.h>

#include "game/content/AchievementDatabase.h"
#include "game/content/TrophyDatabase.h"

namespace {

AchievementDefinition Stages(std::vector<int> values) {
  AchievementDefinition a;
  a.values = std::move(values);
  return a;
}

TEST(AchievementDefinition, StageArithmetic) {
  const AchievementDefinition a = Stages({10, 20, 30});  // stage ends 10, 30, 60
  struct Case {
    int value, stage;
    bool complete;
    int progress;
  };
  // A value on a stage's end still belongs to that stage: 10 is stage 0 complete, 11 is stage 1
  // with progress 11 - 10 = 1. Progress on a finished stage reads 0, except on the last one, where
  // 60 gives the full 60 - 30 = 30.
  const Case cases[] = {{0, 0, false, 0}, {10, 0, true, 0}, {11, 1, false, 1},  {25, 1, false, 15},
                        {29, 1, false, 19}, {30, 1, true, 0}, {60, 2, true, 30}, {59, 2, false, 29}};
  for (const auto& c : cases) {
    // Starts as the opposite of the expected flag, so a call that leaves the out-parameter
    // unwritten fails the check below.
    bool complete = !c.complete;
    EXPECT_EQ(a.StageByValue(c.value), c.stage) << c.value;
    EXPECT_EQ(a.StageByValue(c.value, complete), c.stage) << c.value;
    EXPECT_EQ(complete, c.complete) << c.value;
    EXPECT_EQ(a.StageProgressByValue(c.value), c.progress) << c.value;
  }
  EXPECT_EQ(a.GetValue(1), 20);
  // With true the sizes are summed up to and including the stage, 10 + 20 = 30; stage 3 is one
  // past the end and gives 0.
  EXPECT_EQ(a.GetValue(1, true), 30);
  EXPECT_EQ(a.GetValue(3, true), 0);
  EXPECT_EQ(a.MaxStage(), 2);
  EXPECT_EQ(AchievementDefinition().MaxStage(), 0);
}

TEST(AchievementDefinition, BeyondTheLastStageStaysOnTheLastStageCompleted) {
  // Fractional progress (distance) can jump over the end; it must still finish the row.
  const AchievementDefinition a = Stages({10, 20, 30});
  bool complete = false;
  EXPECT_EQ(a.StageByValue(75, complete), 2);
  EXPECT_TRUE(complete);
  EXPECT_EQ(a.StageByValue(75), a.MaxStage());
  EXPECT_TRUE(a.IsClaimable(30, 75));
}

TEST(AchievementDefinition, Claimable) {
  const AchievementDefinition a = Stages({10, 20, 30});
  EXPECT_TRUE(a.IsClaimable(0, 10));
  // 25 is halfway through stage 1, so nothing beyond 10 is finished; 30 finishes it. With 30
  // already passed as the first argument, a value of 30 brings nothing new.
  EXPECT_FALSE(a.IsClaimable(10, 25));
  EXPECT_TRUE(a.IsClaimable(10, 30));
  EXPECT_TRUE(a.IsClaimable(10, 35));
  EXPECT_FALSE(a.IsClaimable(30, 30));
  EXPECT_FALSE(a.IsClaimable(0, 5));
  const AchievementDefinition one = Stages({5});
  bool complete = true;
  // A one-stage row matches its end exactly: 5 is claimable, while 7 stays on stage 0 without
  // completing it.
  EXPECT_EQ(one.StageByValue(7, complete), 0);
  EXPECT_FALSE(complete);
  EXPECT_TRUE(one.IsClaimable(0, 5));
  EXPECT_FALSE(one.IsClaimable(0, 7));
  EXPECT_EQ(Stages({}).StageByValue(4, complete), 0);
  EXPECT_FALSE(complete);
}

TEST(AchievementDefinition, RewardsAndDescriptions) {
  AchievementDefinition a = Stages({1, 2});
  a.rewardValues = {50, 100};
  EXPECT_EQ(a.GetRewardValue(1), 100);
  // Only two rewards are stored, so index 2 is past the end and gives 0.
  EXPECT_EQ(a.GetRewardValue(2), 0);
  a.name = "Score goals";
  EXPECT_EQ(a.LocalizedDescription(), "SCORE GOALS");
  a.name.clear();
  EXPECT_EQ(a.LocalizedDescription(), "");
}

TEST(AchievementDatabase, LookupsSkipInactiveRows) {
  AchievementDatabase db;
  // Two rows share id 3 and the inactive one comes first, so a lookup that ignored the active flag
  // would return the wrong row.
  for (auto [id, active, cat] : {std::tuple{3, false, AchievementCategoryType::Zeri}, {3, true, AchievementCategoryType::Zeri},
                                 {0, true, AchievementCategoryType::Zeri}, {4, true, AchievementCategoryType::Season}}) {
    auto a = std::make_unique<AchievementDefinition>();
    a->id = id;
    a->active = active;
    a->categoryType = cat;
    db.achievements.push_back(std::move(a));
  }
  // A row with id 0 is in the table and active, yet asking for id 0 finds nothing.
  EXPECT_EQ(db.GetAchievementDefinition(0), nullptr);
  EXPECT_TRUE(db.GetAchievementDefinition(3)->IsActive());
  EXPECT_FALSE(db.GetAchievementDefinition(3, true)->IsActive());
  int n = 0;
  for (auto& a : db.GetAchievementsByCategory(AchievementCategoryType::Zeri)) n += a.Id();
  EXPECT_EQ(n, 3);  // the inactive row and the row with id 0 are left out
  int all = 0;
  // Adds 1 per row; the zero product merely uses the loop variable. Passing false brings back the
  // inactive row and the row with id 0.
  for (auto& a : db.AllAchievements(false)) all += 1 + 0 * a.Id();
  EXPECT_EQ(all, 4);
  db.icons = {"a", "b"};
  EXPECT_EQ(db.GetIcon(2), nullptr);
  EXPECT_EQ(db.GetIconId("b"), 1);
  // An unknown name gives index 0, the same answer as for "a".
  EXPECT_EQ(db.GetIconId("zzz"), 0);
}

TEST(TrophyDatabase, CareerIdsByMode) {
  TrophyDatabase db;
  for (auto [id, career, type, hidden] : {std::tuple{1, 1201, GameType::Zeri, false}, {2, 1203, GameType::Zeri, false},
                                          {3, 1102, GameType::Season, false}, {4, 5, GameType::Pratcise, true},
                                          {5, 1316, GameType::VuD, false}}) {
    auto t = std::make_unique<TrophyDefinition>();
    t->id = id;
    t->careerId = career;
    t->type = type;
    t->hidden = hidden;
    db.trophies.push_back(std::move(t));
  }
  // The mode adds a base to the short id: 3 with Zeri finds 1203, 16 with VuD finds 1316.
  EXPECT_EQ(db.GetTrophyByCareerId(3, GameType::Zeri)->ID(), 2);
  EXPECT_EQ(db.GetTrophyByCareerId(16, GameType::VuD)->ID(), 5);
  EXPECT_EQ(db.GetTrophyByCareerId(5)->ID(), 4);
  // Without a mode the id is matched as stored, so 5 finds a row but 3 does not find 1203.
  EXPECT_EQ(db.GetTrophyByCareerId(3), nullptr);
  EXPECT_EQ(db.GetTrophyByChallengeDivision(2)->ID(), 3);  // any type
  // Trophies 1 and 2 are both Zeri; the earlier row wins.
  EXPECT_EQ(db.GetTrophyByType(GameType::Zeri)->ID(), 1);
  EXPECT_EQ(db.Size(), 4);  // hidden trophies are not counted
}

}  // namespace
