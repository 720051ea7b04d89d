// The hub's start-up achievement checks and the category rule the cup cards ask.
#include "engine/storage/Prefs.h"
#include "game/content/AchievementDefinition.h"
#include "game/core/Core.h"
#include "game/core/GameData.h"
#include "game/progress/AchievementProgress.h"
#include "MenuFixture.h"

namespace {
using menutest::MenuFixture;

int Steps(MainMenu* m, int id) {
  std::shared_ptr<AchievementProgressItem> item;
  return m->AchievementProgressHeld()->GetProgressById(id, item) && item ? item->CurrentProgress() : -1;
}

class ReachLevel : public ::testing::TestWithParam<std::pair<int, int>> {};

// Experience totals: level 4 starts at 4, level 5 at 6 in the shipped table.
TEST_P(ReachLevel, AClaimedLevelOfFiveCompletesTheCurrentStage) {
  const auto [xp, expected] = GetParam();
  MenuFixture f;
  GameData::SetInt(Core::LevelUpXPCurrent, xp);
  GameData::SetInt(Core::LevelUpXPClaimed, xp);
  MainMenu* m = f.Boot(20);
  EXPECT_EQ(Steps(m, Core::AchievementBasicsReachLevelId), expected);
}

INSTANTIATE_TEST_SUITE_P(Checks, ReachLevel, ::testing::Values(std::pair{4, 0}, std::pair{6, 2}));

TEST(Checks, ACategoryWithAMissingItemGainsItAndIsNotComplete) {
  MenuFixture f;
  MainMenu* m = f.Boot(20);
  auto progress = m->AchievementProgressHeld();
  ASSERT_TRUE(progress);
  progress->Clear();
  EXPECT_FALSE(m->AchievementsInCategoryComplete(AchievementCategoryType::Zeri));
  std::shared_ptr<AchievementProgressItem> item;
  EXPECT_TRUE(progress->GetProgressById(Core::AchievementCopaMaxStarsId, item));
  EXPECT_FALSE(m->AchievementsInCategoryComplete(AchievementCategoryType::Zeri));
}

}  // namespace
