/*
 * Pins down constants and small helpers of Core that other code relies on: scene indices,
 * achievement ids, save paths and the reset of global engine settings. The path tests run inside a
 * TestEngine because the data folder belongs to the running engine.
 */
#include "game/core/Core.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "support/TestEngine.h"

TEST(Core, SharedBuildIndicesCarryBothNames) {
  EXPECT_EQ(Core::SceneSplash, Core::SubSceneCareerBasics);
  EXPECT_EQ(Core::SceneMainTest, Core::SubSceneCareerDailyChallenge);
  EXPECT_EQ(Core::SubSceneQuickMatch, 20);
}

TEST(Core, AchievementIdsRunOneToEightyFiveWithoutGaps) {
  // The ids are listed as the first and last of each group. A group starts right after the one
  // before it ends, as in 16 then 17 or 29 then 30, which rules out gaps and overlaps at the
  // borders; ids inside a group are not looked at.
  const int ids[] = {Core::AchievementBasicsPickClubId, Core::AchievementBasicsAllSpecialId,
                     Core::AchievementDailyChallengeProfileId, Core::AchievementDailyChallengeReplayLevelId,
                     Core::AchievementCopaMaxStarsId, Core::AchievementCopaEnterId,
                     Core::AchievementChampionsMaxStarsId, Core::AchievementChampionsEnterId,
                     Core::AchievementTournamentWinHomeId, Core::AchievementTournamentCompleteId,
                     Core::AchievementSeasonCompleteId, Core::AchievementSeasonFinishTop5Id,
                     Core::AchievementQuickMatchWinRioId, Core::AchievementQuickMatchUseRandomId,
                     Core::AchievementGeneralDailyLoginId, Core::AchievementGeneralModifyMatchLengthId};
  const int expected[] = {1, 16, 17, 29, 30, 36, 37, 43, 44, 51, 52, 55, 56, 67, 68, 85};
  for (size_t i = 0; i < std::size(ids); ++i) EXPECT_EQ(ids[i], expected[i]) << i;
}

TEST(Core, SavePathsJoinTheEngineDataFolder) {
  pwtest::TestEngine te;
  const auto expected = (te.dataDir() / "careerProgress.save").string();
  EXPECT_EQ(Core::CareerProgressSaveFile(), expected);
  EXPECT_EQ(Core::DataPath(), te.dataDir().string());
}

TEST(Core, DataPathFollowsEachNewRun) {
  std::string first;
  {
    // The inner scope ends the first run before the second starts. A path cached on first use
    // would still name the first folder and fail below.
    pwtest::TestEngine a;
    first = Core::DataPath();
  }
  pwtest::TestEngine b;
  EXPECT_NE(Core::DataPath(), first);
  EXPECT_EQ(Core::DataPath(), b.dataDir().string());
}

TEST(Core, ResetConstantsRestoresTimeScaleAndVerticalGravity) {
  pwtest::TestEngine te;
  // Both settings are global and outlive the code that changed them, so the test moves them off
  // their defaults first: a stopped clock and a weaker pull.
  pw::Time::SetTimeScale(0.0f);
  pw::Physics::SetGravity({0.0f, -5.0f, 0.0f});
  Core::ResetConstants();
  EXPECT_EQ(pw::Time::timeScale(), 1.0f);
  EXPECT_EQ(pw::Physics::gravity(), pw::Vector3(0.0f, -9.81f, 0.0f));
  // Only y is compared, so a sideways pull with the right y stays.
  pw::Physics::SetGravity({1.0f, -9.81f, 0.0f});
  Core::ResetConstants();
  EXPECT_EQ(pw::Physics::gravity(), pw::Vector3(1.0f, -9.81f, 0.0f));
}
