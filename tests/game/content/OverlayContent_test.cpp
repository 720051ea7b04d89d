// Rows the menu's overlays and start-up checks rely on.
#include <gtest/gtest.h>

#include "game/content/Database.h"
#include "game/core/Core.h"
#include "support/TestEngine.h"

namespace {

// Ties three trophy rows to constants in Core: each must exist with the expected game type, then
// its career node or achievement must match. Ids 15 and 16 are written out here, so renumbering
// those trophies in the content means changing this test too.
TEST(OverlayContent, RewardScreenTrophiesAreTheLastBasicsZeriAndVuDCups) {
  pwtest::TestEngine engine;
  TrophyDatabase* t = Database::Trophies();
  ASSERT_TRUE(t);
  const struct { int id; GameType type; } rows[] = {
      {Core::LastBasicsTrophyId, GameType::Pratcise}, {15, GameType::Zeri}, {16, GameType::VuD}};
  for (auto r : rows) {
    const TrophyDefinition* d = t->GetTrophyById(r.id);
    // ASSERT leaves the whole test at a missing row, which is why the three lookups after the loop
    // can be dereferenced without another null check.
    ASSERT_TRUE(d) << r.id;
    EXPECT_EQ(d->Type(), r.type) << r.id;
  }
  EXPECT_EQ(t->GetTrophyById(Core::LastBasicsTrophyId)->CareerId(), Core::BasicsLastTrophyNodeId);
  EXPECT_EQ(t->GetTrophyById(15)->AchievementId(), Core::AchievementCopaCompleteId);
  EXPECT_EQ(t->GetTrophyById(16)->AchievementId(), Core::AchievementChampionsCompleteId);
}

// The menu's start-up checks credit these from saved state at every start: a second stage would be
// won by restarting the game.
TEST(OverlayContent, AchievementsCreditedFromStateHaveOneStage) {
  pwtest::TestEngine engine;
  AchievementDatabase* a = Database::Achievements();
  ASSERT_TRUE(a);
  std::vector<int> ids = {Core::AchievementBasicsPickClubId,
                          Core::AchievementDailyChallengeSilverId,
                          Core::AchievementDailyChallengeGoldId,
                          Core::AchievementDailyChallengePlatinumId,
                          Core::AchievementDailyChallengeDiamondId,
                          Core::AchievementDailyChallengeUltraRushId,
                          Core::AchievementDailyChallengeZeroDefenceId,
                          Core::AchievementDailyChallengeBouncyBallId,
                          Core::AchievementDailyChallengeCrazyPowerId,
                          Core::AchievementDailyChallengeThunderKicksId,
                          Core::AchievementCopaTournamentQualificationId,
                          Core::AchievementChampionsTournamentQualificationId};
  // Adds a closed range, both ends included, so the achievements between these two constants have
  // to stay numbered consecutively; an unrelated one inserted there would be held to one stage as
  // well.
  for (int id = Core::AchievementBasicsAllMovementId; id <= Core::AchievementBasicsAllSpecialId; ++id) ids.push_back(id);
  for (const TrophyDefinition& t : Database::Trophies()->AllTrophies())
    if (t.CareerId() >= 1 && t.AchievementId() >= 1 && t.Type() != GameType::Tournament && t.Type() != GameType::Season)
      ids.push_back(t.AchievementId());  // the competitions' cups count wins: the reward screen credits those
  // An id that got in twice, say through two trophies sharing an achievement, is simply checked
  // again.
  for (int id : ids) {
    const AchievementDefinition* d = a->GetAchievementDefinition(id, true);
    ASSERT_TRUE(d) << id;
    // A wrong stage count is reported and the loop goes on, so one run can list several; a missing
    // definition stops the test because d is dereferenced here.
    EXPECT_EQ(d->TotalStages(), 1) << "achievement " << id;
  }
}

}  // namespace
