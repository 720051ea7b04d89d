// The reward screen's trophies and their achievement steps, through the hub.
#include "engine/storage/Prefs.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"
#include "game/core/Core.h"
#include "game/progress/AchievementProgress.h"
#include "game/services/Vud.h"
#include "game/ui/screens/RewardScreen.h"
#include "game/ui/shell/MenuFixture.h"

namespace {
using menutest::MenuFixture;

// Unknown ids and a null item both read as 0 steps, so the tests can subtract two readings without
// a null check. The lookup fills item before the second half of the condition looks at it.
int Steps(MainMenu* m, int id) {
  std::shared_ptr<AchievementProgressItem> item;
  return m->AchievementProgressHeld()->GetProgressById(id, item) && item ? item->CurrentProgress() : 0;
}

::RewardScreen* Open(MenuFixture& f, MainMenu* m, int trophy) {
  // EXPECT is used because an ASSERT can't return from a function with a non-null result type;
  // callers test the returned window themselves. The five frames run before the window is fetched.
  EXPECT_TRUE(m->RewardScreen(trophy));
  f.te.Frames(5);
  return m->RewardScreenWindow();
}

TEST(RewardScreenShow, NoTrophyLeavesTheScreenWithoutTheShowClip) {
  MenuFixture f;
  MainMenu* m = f.Boot(20);
  ::RewardScreen* w = Open(f, m, 3);
  ASSERT_TRUE(w);
  // Open() has already shown trophy 3, so the id must drop to 0 here while the last trigger stays
  // the one from that first show.
  w->TriggerShow(0);
  EXPECT_EQ(w->RewardId(), 0);
  EXPECT_EQ(w->LastTrigger(), "show");  // only the first show fired the clip
}

TEST(RewardScreenShow, TheLastBasicsTrophyListsTheSevenModesItUnlocks) {
  MenuFixture f;
  MainMenu* m = f.Boot(20);
  ::RewardScreen* w = Open(f, m, Core::LastBasicsTrophyId);
  ASSERT_TRUE(w);
  EXPECT_TRUE(w->reward->activeSelf());
  const std::string list = w->rewardText2->text();
  // Seven names joined by line breaks hold six of them, so this also rules out a break after the
  // last name.
  EXPECT_EQ(std::count(list.begin(), list.end(), '\n'), 6);
  EXPECT_EQ(list.substr(0, list.find('\n')), Vud::Get("menu_quickmatch"));
  EXPECT_EQ(w->trophyName->text(), Vud::Get("trophy_7_title"));
  ASSERT_TRUE(w->trophyMeshRenderer->mesh);
}

struct NoLossCase {
  int trophy;
  const char* lostKey;
  int lost;
  int trophyAchievement, noLossAchievement;
  int noLossSteps;
};

class RewardAchievements : public ::testing::TestWithParam<NoLossCase> {};

TEST_P(RewardAchievements, TheTrophyCountsAndTheNoLossStepOnlyWithoutALoss) {
  const NoLossCase& c = GetParam();
  MenuFixture f;
  MainMenu* m = f.Boot(20);
  pw::Prefs::Current().SetInt(c.lostKey, c.lost);  // after the start, which may create the cup afresh
  ::RewardScreen* w = Open(f, m, c.trophy);
  ASSERT_TRUE(w);
  // Both counters are read with the screen open and before it is hidden, so the checks below
  // measure only what hiding adds, whatever progress the menu started with.
  const int trophy = Steps(m, c.trophyAchievement), noLoss = Steps(m, c.noLossAchievement);
  w->TriggerHide();
  w->TriggerHide();  // a second press before the clip ends
  EXPECT_EQ(Steps(m, c.trophyAchievement), trophy + 1);
  EXPECT_EQ(Steps(m, c.noLossAchievement), noLoss + c.noLossSteps);
  // The steps are checked right after the two presses, but the window goes and the buttons are
  // freed only once these frames have run.
  f.te.Frames(40);
  EXPECT_EQ(m->RewardScreenWindow(), nullptr);
  EXPECT_FALSE(m->BlockButtons());
}

// Trophy 16 runs twice: one stored loss gives no no-loss step, none gives one. Trophy 15 repeats
// the clean run with its own loss key and achievement pair, which shows the keys are not mixed up.
INSTANTIATE_TEST_SUITE_P(
    Trophies, RewardAchievements,
    ::testing::Values(NoLossCase{16, Core::VuDMatchLostKey, 1, Core::AchievementChampionsCompleteId, Core::AchievementChampionsNoLossId, 0},
                      NoLossCase{16, Core::VuDMatchLostKey, 0, Core::AchievementChampionsCompleteId, Core::AchievementChampionsNoLossId, 1},
                      NoLossCase{15, Core::CopaMatchLostKey, 0, Core::AchievementCopaCompleteId, Core::AchievementCopaNoLossId, 1}));

}  // namespace
