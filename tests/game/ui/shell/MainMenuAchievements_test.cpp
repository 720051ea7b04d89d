// The hub's start-up achievement checks and the category rule the cup cards ask.
#include "engine/storage/Prefs.h"
#include "game/content/AchievementDefinition.h"
#include "game/core/Core.h"
#include "game/core/GameData.h"
#include "game/devtools/DevProfiles.h"
#include "game/progress/AchievementProgress.h"
#include "game/content/Database.h"
#include "game/content/DailyChallengeDatabase.h"
#include "game/content/TrophyDatabase.h"
#include "game/progress/CareerProgress.h"
#include "game/progress/DailyChallengeProgress.h"
#include "game/progress/DailyChallengeProgressLadder.h"
#include "game/progress/VuDProgress.h"
#include "MenuFixture.h"

namespace {
using menutest::MenuFixture;

// Gives -1 when the achievement has no entry or a null one. Callers that expect no progress
// therefore test for at most 0, which accepts both a missing entry and an untouched one. The menu
// must already hold its achievement progress, as the pointer is used unchecked.
int Steps(MainMenu* m, int id) {
  std::shared_ptr<AchievementProgressItem> item;
  return m->AchievementProgressHeld()->GetProgressById(id, item) && item ? item->CurrentProgress() : -1;
}

// The pair holds the experience total and the progress expected on the reach-level achievement.
class ReachLevel : public ::testing::TestWithParam<std::pair<int, int>> {};

// Experience totals: level 4 starts at 4, level 5 at 6 in the shipped table.
TEST_P(ReachLevel, AClaimedLevelOfFiveCompletesTheCurrentStage) {
  const auto [xp, expected] = GetParam();
  MenuFixture f;
  GameData::SetInt(Core::LevelUpXPCurrent, xp);
  // Claimed equals current, so no level is left waiting to be claimed. Both values are stored
  // before Boot because the checks under test run during the menu's start.
  GameData::SetInt(Core::LevelUpXPClaimed, xp);
  MainMenu* m = f.Boot(20);
  EXPECT_EQ(Steps(m, Core::AchievementBasicsReachLevelId), expected);
}

// A total of 4 is one level short and earns nothing; 6 reaches level five and brings the progress
// to 2.
INSTANTIATE_TEST_SUITE_P(Checks, ReachLevel, ::testing::Values(std::pair{4, 0}, std::pair{6, 2}));

TEST(Checks, ACategoryWithAMissingItemGainsItAndIsNotComplete) {
  MenuFixture f;
  MainMenu* m = f.Boot(20);
  auto progress = m->AchievementProgressHeld();
  ASSERT_TRUE(progress);
  // Emptying the list makes each item of the category missing, which is the case the first query
  // has to meet.
  progress->Clear();
  EXPECT_FALSE(m->AchievementsInCategoryComplete(AchievementCategoryType::Zeri));
  std::shared_ptr<AchievementProgressItem> item;
  EXPECT_TRUE(progress->GetProgressById(Core::AchievementCopaMaxStarsId, item));
  // The first query answered false and added the item as a side effect. Now that the item exists,
  // the answer must still be false, because an added item is not a completed one.
  EXPECT_FALSE(m->AchievementsInCategoryComplete(AchievementCategoryType::Zeri));
}

// The assertion needs a void function, and a failure returns from this helper only: later profiles
// in the list are not seeded, but the calling test runs on.
void Seed(std::initializer_list<const char*> profiles) {
  for (const char* p : profiles) {
    const DevProfiles::Profile* profile = DevProfiles::Find(p);
    ASSERT_TRUE(profile) << p;
    profile->seed();
  }
}

// What the saved state alone earns at a menu start, by the state seeded.
struct StateCase {
  // Becomes the suffix of the test name, so it must be unique and made of letters and digits.
  const char* name;
  std::vector<const char*> profiles;
  // The first list needs at least one step of progress; the second needs none, and an achievement
  // without an entry passes as well.
  std::vector<int> advanced, untouched;
};

class StartChecks : public ::testing::TestWithParam<StateCase> {};

TEST_P(StartChecks, CreditWhatTheSavedStateDeserves) {
  const StateCase& c = GetParam();
  MenuFixture f;
  // The profiles are seeded one by one in the listed order, all before Boot, since the start-up
  // checks read the state once the menu starts.
  for (const char* p : c.profiles) Seed({p});
  MainMenu* m = f.Boot(20);
  for (int id : c.advanced) EXPECT_GE(Steps(m, id), 1) << id;
  for (int id : c.untouched) EXPECT_LE(Steps(m, id), 0) << id;
}

const std::vector<int> AllPracticeTypes = {Core::AchievementBasicsAllMovementId, Core::AchievementBasicsAllPassId,
                                           Core::AchievementBasicsAllShootId,    Core::AchievementBasicsAllKickId,
                                           Core::AchievementBasicsAllDefendId,   Core::AchievementBasicsAllTrickId,
                                           Core::AchievementBasicsAllSpecialId};
// The achievements of the special daily-challenge modes. The table below expects them untouched,
// while later tests open single modes and expect just the matching ones to move.
const std::vector<int> SpecialModes = {Core::AchievementDailyChallengeUltraRushId, Core::AchievementDailyChallengeZeroDefenceId,
                                       Core::AchievementDailyChallengeBouncyBallId, Core::AchievementDailyChallengeCrazyPowerId,
                                       Core::AchievementDailyChallengeThunderKicksId};

// Takes the first list by value, so the shared constant lists stay unchanged.
std::vector<int> Join(std::vector<int> a, const std::vector<int>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The first two rows share the same career and differ only in the daily profile. Adding it must
// not credit a special mode, nor the silver division.
INSTANTIATE_TEST_SUITE_P(
    Checks, StartChecks,
    ::testing::Values(
        // Every practice type done, every special mode open, but no daily progress to credit them to.
        StateCase{"FinishedCareer", {"career-complete"}, AllPracticeTypes, SpecialModes},
        StateCase{"FinishedCareerAndDailyChallenges", {"career-complete", "daily-midcycle"}, AllPracticeTypes,
                  Join(SpecialModes, {Core::AchievementDailyChallengeSilverId})},
        // Nodes past the first trophy have no progress yet: their types stay incomplete.
        StateCase{"FirstTrophyOnly",
                  {"career-levelup"},
                  {},
                  {Core::AchievementBasicsAllTrickId, Core::AchievementBasicsAllSpecialId}},
        StateCase{"QualifiedForTheCups", {"zeri-qualified", "vud-qualified"},
                  {Core::AchievementCopaTournamentQualificationId, Core::AchievementChampionsTournamentQualificationId}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Checks, EachOpenSpecialModeCreditsItsOwnAchievement) {
  MenuFixture f;
  Seed({"career-complete", "daily-midcycle"});
  {
    // This object is gone before Boot, so the menu's start works from the saved career and not
    // from this instance.
    CareerProgress career;
    ASSERT_TRUE(career.LoadProgress(false));
    // Three of the modes are opened and the others are left alone, so a check that credited all of
    // them together would fail below.
    for (SpecialMode mode : {SpecialMode::NoGoalies, SpecialMode::BouncyBall, SpecialMode::MaxPower}) {
      const DailyChallengeSpecialDefinition* special = Database::DailyChallenges()->GetSpecialModeByType(mode);
      ASSERT_TRUE(special);
      career.OpenNode(special->UniqueID());
    }
  }
  MainMenu* m = f.Boot(20);
  for (int id : {Core::AchievementDailyChallengeZeroDefenceId, Core::AchievementDailyChallengeBouncyBallId,
                 Core::AchievementDailyChallengeThunderKicksId})
    EXPECT_GE(Steps(m, id), 1) << id;
  // MaxPower is open here, yet the CrazyPower achievement must not move; the names alone do not
  // tell which mode belongs to which achievement.
  for (int id : {Core::AchievementDailyChallengeUltraRushId, Core::AchievementDailyChallengeCrazyPowerId})
    EXPECT_LE(Steps(m, id), 0) << id;
}

// A career saved before the special modes had nodes: the menu gives each a closed one, so the
// won division-4 trophy opens its mode at the start and the mode's achievement is earned.
TEST(Checks, TheDivisionFourTrophyOpensItsSpecialModeOnACareerWithoutItsNodes) {
  MenuFixture f;
  Seed({"career-complete", "daily-midcycle"});
  const TrophyDefinition* trophy = Database::Trophies()->GetTrophyByChallengeDivision(4);
  const DailyChallengeSpecialDefinition* fourth = Database::DailyChallenges()->SpecialModeByDivision(4);
  ASSERT_TRUE(trophy && fourth);
  {
    CareerProgress career;
    ASSERT_TRUE(career.LoadProgress(false));
    // Proves the precondition: the seeded career holds no node for a special mode, so the nodes
    // found after the boot were added by the menu.
    for (const DailyChallengeSpecialDefinition& s : Database::DailyChallenges()->AllSpecialModes()) {
      std::shared_ptr<CareerProgressNode> n;
      ASSERT_FALSE(career.GetProgressById(s.UniqueID(), n)) << s.UniqueID();
    }
    // Adds the trophy's node already completed, which stands for the won division.
    ASSERT_TRUE(career.AddAndCompleteNode(trophy->CareerId()));
  }
  MainMenu* m = f.Boot(20);
  EXPECT_GE(Steps(m, Core::AchievementDailyChallengeUltraRushId), 1);
  // A second career object loads the progress again, so the checks see what the menu saved and not
  // only what it holds in memory.
  CareerProgress back;
  ASSERT_TRUE(back.LoadProgress(false));
  for (const DailyChallengeSpecialDefinition& s : Database::DailyChallenges()->AllSpecialModes()) {
    std::shared_ptr<CareerProgressNode> n;
    ASSERT_TRUE(back.GetProgressById(s.UniqueID(), n)) << s.UniqueID();
    // Each special mode must have a node by now, but only the one tied to division 4 may be open.
    EXPECT_EQ(n->Open(), s.UniqueID() == fourth->UniqueID()) << s.UniqueID();
    // Opening a mode does not count as playing it, so even the opened node stays uncompleted.
    EXPECT_FALSE(n->Completed());
  }
}

TEST(Checks, DivisionTwoCreditsSilverAndGoldOnly) {
  MenuFixture f;
  Seed({"daily-midcycle"});
  {
    DailyChallengeProgress daily;
    ASSERT_TRUE(daily.LoadProgress(true));
    ASSERT_TRUE(daily.Save() && daily.Save()->Ladder());
    // Two steps bring the seeded ladder to division 2, as the assertion below confirms. Without
    // the save that follows, the menu would start from the unchanged ladder.
    daily.Save()->Ladder()->NextDivision();
    daily.Save()->Ladder()->NextDivision();
    ASSERT_EQ(daily.Save()->Ladder()->CurrentDivision(), 2);
    daily.SaveProgress();
  }
  MainMenu* m = f.Boot(20);
  EXPECT_GE(Steps(m, Core::AchievementDailyChallengeSilverId), 1);
  EXPECT_GE(Steps(m, Core::AchievementDailyChallengeGoldId), 1);
  // Platinum and diamond lie beyond the division reached, so they must have no progress.
  EXPECT_LE(Steps(m, Core::AchievementDailyChallengePlatinumId), 0);
  EXPECT_LE(Steps(m, Core::AchievementDailyChallengeDiamondId), 0);
}

TEST(Checks, ALostVuDLegIsNotedWithoutATournament) {
  MenuFixture f;
  Seed({"vud-qualified"});
  {
    VuDProgress vud;
    ASSERT_TRUE(vud.LoadProgress(false));
    vud.RecordMatch(0, 0, 2, false);
  }
  // As a game that stopped before its own note: only the menu's check can set it now.
  pw::Prefs::Current().SetInt(Core::VuDMatchLostKey, 0);
  // Writes the cleared flag out before the menu starts, so the stored value is 0 as well.
  pw::Prefs::Current().Flush();
  MainMenu* m = f.Boot(20);
  // Team 0 means no tournament is chosen, so the loss found below can only be credited to the VuD
  // and the tournament's own flag must stay 0.
  ASSERT_EQ(m->SelectedTournamentTeamID(), 0);
  EXPECT_EQ(pw::Prefs::Current().GetInt(Core::VuDMatchLostKey, 0), 1);
  EXPECT_EQ(pw::Prefs::Current().GetInt(Core::TournamentMatchLostKey, 0), 0);
}

}  // namespace
