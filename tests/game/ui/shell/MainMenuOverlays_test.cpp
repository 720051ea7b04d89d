// The hub's overlays end to end over seeded folders: the real overlay scenes load, show, hand back
// and unload; the routing, the stored codes and the unlock flags are read afterwards.
#include "engine/storage/Prefs.h"
#include "game/core/Core.h"
#include "game/core/GameData.h"
#include "game/devtools/DevProfiles.h"
#include "game/progress/AchievementProgress.h"
#include "game/progress/Leveling.h"
#include "game/ui/screens/CupFinished.h"
#include "game/ui/screens/DivisionUp.h"
#include "game/ui/screens/LevelUp.h"
#include "game/ui/screens/RewardScreen.h"
#include "engine/core/GameObject.h"
#include "game/ui/shell/OverlayContracts.h"
#include "game/ui/shell/PlaceholderMode.h"
#include "MenuFixture.h"

namespace {
using menutest::MenuFixture;
using Strings = std::vector<std::string>;

// An absent key reads as 0 here, the same as a stored 0, so a check for 0 accepts both a cleared
// code and one that was never written.
int Stored(const char* key) { return pw::Prefs::Current().GetInt(key, 0); }

// Call this after the fixture exists and before Boot, because the start routine reads the seeded
// state. The ASSERT leaves only this helper when the profile is unknown; the calling test runs on
// with unseeded data.
void Seed(const char* profile) {
  const DevProfiles::Profile* p = DevProfiles::Find(profile);
  ASSERT_TRUE(p) << profile;
  p->seed();
}

// Gives -1 when the hub holds no progress, the id is not found or the item is empty. A lookup that
// fails both before and after a step therefore still breaks a "before + 1" comparison, since -1 is
// not 0.
int Steps(MainMenu* m, int id) {
  std::shared_ptr<AchievementProgressItem> item;
  return m->AchievementProgressHeld() && m->AchievementProgressHeld()->GetProgressById(id, item) && item ? item->CurrentProgress() : -1;
}

// A career screen standing in for the map: records what the level-up's end asks of it.
class CareerDouble : public GameMode, public ICareerScreen, public ICareerOverlayReturn {
 public:
  CareerDouble() : GameMode(GameModeType::Career_Basics) {}
  // Keeps just the animation flag, so a test can read afterwards whether the hub left the map
  // blocked.
  void Setup(std::shared_ptr<CareerProgress>, bool blockAnim) override { block = blockAnim; }
  bool BlockAnimation() const override { return block; }
  void SetBlockAnimation(bool b) override { block = b; }
  bool DelayReward() const override { return false; }
  void UpdateSelectedTeam() override {}
  // Counted rather than flagged, so that a second request would show up as 2.
  void OpenSpecialNode() override { ++specialNodes; }
  void SetDelayReward(bool) override {}
  bool block = false;
  int specialNodes = 0;
};

// Register the double before Boot: the scene builder has to be in place by the time the hub loads
// the career screen.
void UseCareerDouble(MenuFixture& f) {
  f.te->scenes().Register(Core::SubSceneCareerBasics, "Mode_career_basics", [](pw::Scene&) {
    pw::GameObject::Create("Career")->AddComponent<CareerDouble>();
  });
}

// Taps through the reward screen: the tap once it waits, then the continue button.
void ThroughReward(MenuFixture& f, MainMenu* m) {
  ::RewardScreen* w = m->RewardScreenWindow();
  ASSERT_TRUE(w);
  // Waits at most 300 frames for the screen to ask for its tap, so a screen that never does cannot
  // hang the test. The frames run after the tap and after the hide give each of them time to play
  // out.
  for (int i = 0; i < 300 && !w->WaitingForTap(); ++i) f.te.Frames(1);
  w->TriggerTap();
  f.te.Frames(50);
  w->TriggerHide();
  f.te.Frames(40);
}

// With no reward or finished code waiting, closing the level-up leads to the career map, which is
// asked once to open its special node. The claimed level is expected to catch up with the current
// one, so the same level-up is not due again.
TEST(OverlayEnds, ALevelUpAloneClaimsTheLevelAndOpensTheCareerMap) {
  MenuFixture f;
  UseCareerDouble(f);
  Seed("career-levelup");
  MainMenu* m = f.Boot(30);
  ::LevelUp* w = m->LevelUpWindow();
  ASSERT_TRUE(w);
  EXPECT_TRUE(w->IsShown());
  EXPECT_TRUE(m->BlockButtons());
  w->TriggerHide();
  f.te.Frames(40);
  Leveling* l = Leveling::Instance();
  EXPECT_EQ(l->ClaimedLevel(), l->CurrentLevel());
  EXPECT_FALSE(m->BlockButtons());
  EXPECT_EQ(m->CurrentContext(), MenuContext::GameMode);
  EXPECT_EQ(m->CurrentGameMode(), GameModeType::Career_Basics);
  // The cast gives null unless the loaded screen really is the double, so the two checks below
  // cannot read some other career screen.
  auto* career = dynamic_cast<CareerDouble*>(m->GetBaseModeByType(GameModeType::Career_Basics));
  ASSERT_TRUE(career);
  EXPECT_EQ(career->specialNodes, 1);
  EXPECT_FALSE(career->block);
  EXPECT_EQ(m->LevelUpWindow(), nullptr);
  // The whole list is compared: one scene was unloaded during the run, the one with index 10.
  EXPECT_EQ(f.Field("scene_unloaded", "index"), Strings{"10"});
  EXPECT_GE(Steps(m, Core::AchievementBasicsReachLevelId), 1);
}

// The same seed as in the test above, but the loaded screen cannot be used as a career map. The
// hub then has to fall back to home, with context None and both the main buttons and the top bar
// visible.
TEST(OverlayEnds, ALevelUpWithoutTheCareerMapGoesHomeWithTheBarAndButtonsBack) {
  MenuFixture f;
  // The career slot holds a screen without the career map's contract.
  f.te->scenes().Register(Core::SubSceneCareerBasics, "Mode_career_basics", [](pw::Scene&) {
    PlaceholderMode::Build(GameModeType::Career_Basics)->Hide();
  });
  Seed("career-levelup");
  MainMenu* m = f.Boot(30);
  ASSERT_TRUE(m->LevelUpWindow());
  m->LevelUpWindow()->TriggerHide();
  f.te.Frames(40);
  EXPECT_EQ(Leveling::Instance()->ClaimedLevel(), Leveling::Instance()->CurrentLevel());
  EXPECT_EQ(m->CurrentContext(), MenuContext::None);
  EXPECT_FALSE(m->mainButtonsWindow->IsHidden());
  EXPECT_TRUE(m->topLeftMenuCanvas->enabled());
}

// One start carries three pending overlays. Each opens when the one before it has ended, and the
// reward and finished codes are read as 0 once their own overlay is through.
TEST(OverlayEnds, ALevelUpHandsOverToTheWaitingRewardAndFinishedOverlays) {
  MenuFixture f;
  Seed("levelup-tournament-won");
  MainMenu* m = f.Boot(30);
  ASSERT_TRUE(m->LevelUpWindow());
  m->LevelUpWindow()->TriggerHide();
  f.te.Frames(40);
  ThroughReward(f, m);
  EXPECT_EQ(Stored(Core::RewardKey), 0);
  auto* finished = dynamic_cast<::CupFinished*>(m->cupFinishedWindow.Get());
  ASSERT_TRUE(finished);
  EXPECT_FALSE(finished->IsHidden());
  finished->ContinueClicked();
  f.te.Frames(40);
  EXPECT_EQ(Stored(Core::FinishedKey), 0);
  EXPECT_EQ(m->CurrentGameMode(), GameModeType::Tournament);
  // Collects the closing rows in trace order, which proves both the sequence and that no overlay
  // closed twice.
  std::vector<std::string> states;
  for (auto& l : f.te->trace().lines())
    if (l["event"] == "menu_overlay" && l["state"] == "closed") states.push_back(l["overlay"]);
  EXPECT_EQ(states, (Strings{"level_up", "reward_screen", "cup_finished"}));
}

TEST(OverlayEnds, TheCareersEndUnlocksEveryModeAndGoesHome) {
  MenuFixture f;
  Seed("career-finished");
  MainMenu* m = f.Boot(30);
  auto* finished = dynamic_cast<::CupFinished*>(m->cupFinishedWindow.Get());
  ASSERT_TRUE(finished && !finished->IsHidden());
  finished->ContinueClicked();
  finished->ContinueClicked();  // a second press while closing changes nothing
  f.te.Frames(40);
  // The five unlock flags are read through Stored, where an unset flag gives 0, so each must
  // really have been written as 1.
  for (const char* key : {"unlockDailyChallenges", Core::UnlockCopaKey, Core::UnlockVuDKey, "unlockTournament", "unlockSeason"})
    EXPECT_EQ(Stored(key), 1) << key;
  EXPECT_EQ(Stored(Core::FinishedKey), 0);
  EXPECT_EQ(m->CurrentContext(), MenuContext::None);
  // A single value is expected although continue was pressed twice, so the second press must not
  // report the end again.
  EXPECT_EQ(f.Field("menu_overlay", "finished"), Strings{"4"});
}

// Calls the end of the finished overlay directly, with no code stored and no overlay open. It must
// still bring home back.
TEST(OverlayEnds, NothingFinishedBringsTheHomeButtonsBackAndStoresZero) {
  MenuFixture f;
  MainMenu* m = f.Boot(20);
  m->CupFinishedEnd();
  EXPECT_EQ(Stored(Core::FinishedKey), 0);
  EXPECT_FALSE(m->mainButtonsWindow->IsHidden());
}

// Trophy 0 is refused with false. A request made while another is loading returns true but is
// dropped: after asking for 3 and then 4, scene 6 has loaded once and the window shows reward 3.
TEST(OverlayStarts, RequestsWhileLoadingAndEmptyTrophiesAreIgnored) {
  MenuFixture f;
  MainMenu* m = f.Boot(20);
  EXPECT_FALSE(m->RewardScreen(0));
  EXPECT_TRUE(m->RewardScreen(3));
  EXPECT_TRUE(m->RewardScreen(4));  // loading: ignored
  f.te.Frames(10);
  const Strings loaded = f.Field("scene_loaded", "index");
  EXPECT_EQ(std::count(loaded.begin(), loaded.end(), "6"), 1);
  ASSERT_TRUE(m->RewardScreenWindow());
  EXPECT_EQ(m->RewardScreenWindow()->RewardId(), 3);
  // Codes the hub cannot honour (no competition progress) show nothing.
  EXPECT_FALSE(m->CupFinished(Core::TypeSeason));
  EXPECT_FALSE(m->CupFinished(9));
}

TEST(OverlayEnds, TheRewardScreenReturnsToItsModeAndLeavesTheFinishedCode) {
  MenuFixture f;
  Seed("career-complete");
  MainMenu* m = f.Boot(20);
  m->GameModeClicked(1, false);  // the daily challenges' slot: loads their screen and opens it
  f.te.Frames(30);
  ASSERT_EQ(m->CurrentGameMode(), GameModeType::DailyChallenges);
  // Both codes are set after the start, since the start routing would otherwise act on them. The
  // reward's end must clear its own code and leave the 3 alone, because this reward was opened
  // from a mode and not from the start.
  pw::Prefs::Current().SetInt(Core::FinishedKey, 3);
  pw::Prefs::Current().SetInt(Core::RewardKey, 2);
  ASSERT_TRUE(m->RewardScreen(11));
  f.te.Frames(10);
  ThroughReward(f, m);
  EXPECT_EQ(Stored(Core::RewardKey), 0);
  EXPECT_EQ(Stored(Core::FinishedKey), 3);
  EXPECT_EQ(m->CurrentGameMode(), GameModeType::DailyChallenges);
}

TEST(OverlayEnds, TheDivisionUpCountsOneStepPerContinue) {
  MenuFixture f;
  MainMenu* m = f.Boot(20);
  ASSERT_TRUE(m->DivisionUp(true, 3, 4, false));
  f.te.Frames(10);
  ::DivisionUp* w = m->DivisionUpWindow();
  ASSERT_TRUE(w);
  // Read while the window is open and before any hide, so the difference measures the ending
  // alone.
  const int before = Steps(m, Core::AchievementDailyChallengeDiamondId);
  w->TriggerHide();
  w->TriggerHide();  // the back key after the button
  f.te.Frames(40);
  EXPECT_EQ(Steps(m, Core::AchievementDailyChallengeDiamondId), before + 1);
  EXPECT_EQ(m->DivisionUpWindow(), nullptr);
  // "ended" appears once in spite of the two hides, which matches the single achievement step.
  EXPECT_EQ(f.Field("menu_overlay", "state"), (Strings{"shown", "ended", "closed"}));
}

}  // namespace
