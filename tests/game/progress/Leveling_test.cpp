#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/storage/Prefs.h"
#include "game/core/Core.h"
#include "game/core/GameData.h"
#include "game/progress/Leveling.h"
#include "support/TestEngine.h"

namespace {

std::shared_ptr<LevelingSettings> Table(std::vector<std::pair<int, int>> levelAndXp) {
  auto t = std::make_shared<LevelingSettings>();
  for (auto [level, xp] : levelAndXp) {
    auto row = std::make_unique<LevelInfo>();
    row->levelNum = level;
    row->xpNeeded = xp;
    t->levels.push_back(std::move(row));
  }
  return t;
}

Leveling* Make() { return pw::GameObject::Create("Leveling")->AddComponent<Leveling>(); }

}  // namespace

// Experience needed 3, 0, 5: the row with 0 is skipped and past the last sum the last row holds.
TEST(Leveling, LevelsByTheTable) {
  pwtest::TestEngine te;
  Leveling* l = Make();
  l->SetSettings(Table({{1, 3}, {2, 0}, {3, 5}}));
  const int expected[] = {1, 1, 1, 3, 3, 3, 3, 3, 3, 3, 3};
  for (int xp = 0; xp <= 10; ++xp) {
    EXPECT_EQ(l->Settings()->GetLevel(xp), expected[xp]) << xp << " xp";
  }
  l->SetSettings(Table({}));
  EXPECT_EQ(l->CurrentLevel(), 0);  // an empty table
  l->SetSettings(nullptr);
  EXPECT_EQ(l->CurrentLevel(), 1);
  EXPECT_EQ(l->ClaimedLevel(), 1);
}

TEST(Leveling, TotalsAreStoredAndEveryScenesInstanceReadsThem) {
  pwtest::TestEngine te;
  Leveling* l = Make();
  EXPECT_EQ(Leveling::Instance(), l);
  l->SetSettings(Table({{1, 1}, {2, 1}, {3, 2}}));
  l->AddXp();
  l->AddXp();
  EXPECT_TRUE(l->HasUnclaimedXP());
  EXPECT_EQ(l->CurrentLevel(), 3);
  EXPECT_EQ(l->ClaimedLevel(), 1);
  l->ClaimXp();
  EXPECT_FALSE(l->HasUnclaimedXP());
  EXPECT_EQ(l->ClaimedLevel(), l->CurrentLevel());

  Leveling* next = Make();  // the next scene's instance replaces it and reads the stored totals
  EXPECT_EQ(Leveling::Instance(), next);
  EXPECT_EQ(next->CurrentXp(), 2);
  EXPECT_EQ(next->ClaimedXp(), 2);
  EXPECT_TRUE(next->Settings());  // the shipped level table

  te->prefs().SetInt(Core::LevelUpXPCurrent, 40);  // its companion no longer matches
  EXPECT_EQ(Make()->CurrentXp(), 0);
}
