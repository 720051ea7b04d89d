// Leaving the menu for a match or a practice level, and the daily-challenge cycle deadline.
#include "engine/core/SceneManager.h"
#include "engine/storage/Prefs.h"
#include "game/core/Core.h"
#include "game/core/GameClock.h"
#include "game/core/GameData.h"
#include "game/progress/DailyChallengeProgress.h"
#include "game/progress/DailyChallengeProgressSave.h"
#include "game/services/IAdFactory.h"
#include "game/services/IAdProvider.h"
#include "MenuFixture.h"

namespace {
using menutest::MenuFixture;

// An interstitial that opens and stays up until the test closes it.
class HeldAd : public IAdProvider {
 public:
  bool ready = true;
  AdState state = AdState::None;
  // Counts the ads that opened; a request refused because none is ready is not counted.
  int shown = 0;
  bool ShowRewarded() override { return false; }
  bool ShowInterstitial() override { return ShowAdIfPossible(false); }
  AdState CurrentAdState() const override { return state; }
  bool ShowAdIfPossible(bool) override {
    if (!ready) return false;
    ++shown;
    // Nothing in this class moves the state on from here. The test writes Closed itself, or leaves
    // the ad open to reach the timeout.
    state = AdState::Opened;
    return true;
  }
  void ResetValues() override {}
  bool RewardedGiveReward() const override { return false; }
  bool IsRewardedLoaded() const override { return false; }
  void RequestRewardBasedVideo() override {}
};

class Leaving : public ::testing::Test {
 protected:
  // The scenes and the ad provider are in place before Boot, so the menu finds both when it runs.
  // The fatal assertion ends a test here if the menu did not finish its start.
  void SetUp() override {
    // The game scenes stand in as empty scenes.
    for (int index : {Core::SceneMain, Core::ScenePratcise})
      f.te->scenes().Register(index, "Game" + std::to_string(index), [](pw::Scene&) { pw::GameObject::Create("Game"); });
    IAdFactory::SetInstance(&ads);
    menu = f.Boot();
    ASSERT_TRUE(menu && menu->StartDone());
  }
  int ActiveIndex() { return pw::SceneManager::GetActiveScene()->buildIndex(); }
  size_t Count(const char* event) { return f.Events({event}).size(); }

  HeldAd ads;  // outlives the engine that holds it
  MenuFixture f;
  MainMenu* menu = nullptr;
};

TEST_F(Leaving, TheAdClosesBeforeTheFlushTheFadeAndTheLoad) {
  // The start of the menu may already have flushed, so the test compares against this count
  // instead of zero.
  const size_t flushes = Count("prefs_flushed");
  menu->PlayClicked();
  // The ad is still open after these frames, so neither the flush nor the scene change may have
  // happened, while the spinner is already up.
  f.te.Frames(20);
  EXPECT_EQ(ads.shown, 1);
  EXPECT_EQ(Count("prefs_flushed"), flushes);
  EXPECT_EQ(ActiveIndex(), Core::SceneMainMenu);
  ASSERT_TRUE(menu->loadingAnim->IsShown());
  ads.state = AdState::Closed;
  f.te.Frames(200);
  EXPECT_GT(Count("prefs_flushed"), flushes);
  EXPECT_EQ(ActiveIndex(), Core::SceneMain);
  // The flush came before the game scene.
  auto order = f.Events({"prefs_flushed", "scene_loaded"});
  // Looks at the last event only: once the game scene has loaded, no further flush may follow.
  EXPECT_EQ(order.back(), "scene_loaded");
}

TEST_F(Leaving, ASilentAdTimesOut) {
  menu->PlayClicked();
  // The ad stays open throughout. The first 1860 frames let the wait run out, and the other 200
  // leave room for the fade and the load, as in the test above.
  f.te.Frames(60 * 31 + 200);
  EXPECT_EQ(f.Events({"ad_wait_timeout"}).size(), 1u);
  EXPECT_EQ(ActiveIndex(), Core::SceneMain);
}

TEST_F(Leaving, PracticeLevelsNeverAskForAnAd) {
  struct Case {
    bool isMatch;
    int scene;
  };
  for (Case c : {Case{true, Core::SceneMain}, Case{false, Core::ScenePratcise}}) {
    SCOPED_TRACE(c.scene);
    // The first case ends in the match scene, where the menu instance is gone, so the second case
    // has to load the menu again.
    if (!MainMenu::Instance()) {
      pw::SceneManager::LoadScene(Core::SceneMainMenu);
      f.te.Frames(20);
    }
    MainMenu::Instance()->PlayPratciseClicked(c.isMatch);
    f.te.Frames(200);
    // The provider is ready and its count runs across both cases, so a single request in either
    // would show up here.
    EXPECT_EQ(ads.shown, 0);
    EXPECT_EQ(ActiveIndex(), c.scene);
  }
}

struct DeadlineCase {
  const char* name;
  double secondsFromNow;  // negative: past
  // Value of the stored reset check before the call; a reset needs it set and leaves it at 0.
  int flag;
  bool reset;
};

class CycleDeadline : public ::testing::TestWithParam<DeadlineCase> {};

TEST_P(CycleDeadline, ResetsTheRunOfDailyPlaysOnlyAfterAWholeDayPast) {
  const DeadlineCase& c = GetParam();
  MenuFixture f;
  GameClock::StartAt(1'700'000'000);  // "exactly a day past" holds only on a clock that stands still
  MainMenu* menu = f.Boot();
  auto progress = menu->GetGameModeProgress<DailyChallengeProgress>(GameModeType::DailyChallenges);
  ASSERT_TRUE(progress && progress->Save());
  const int64_t now = GameClock::FileTime();
  progress->Save()->SetCycleTimeout(now + static_cast<int64_t>(c.secondsFromNow * GameClock::TicksPerSecond));
  // The deadline and the flag are written after Boot, so the explicit call below is what acts on
  // them and not the menu's start.
  pw::Prefs::Current().SetInt("dailyChallengeConsecutivePlaysResetCheck", c.flag);
  menu->CheckDailyChallengeCycleTime();
  EXPECT_EQ(f.Field("menu_achievement_reset", "id").size(), c.reset ? 1u : 0u);
  // Without a reset the flag keeps its value, so a later check can still act on it.
  EXPECT_EQ(pw::Prefs::Current().GetInt("dailyChallengeConsecutivePlaysResetCheck", 0), c.reset ? 0 : c.flag);
}

// The limit is strict: 86400 seconds past does not reset, 86401 does. Even 200000 seconds past
// does nothing while the flag is 0.
const DeadlineCase kDeadlines[] = {
    {"ExactlyADayPast", -86400.0, 1, false},
    {"ADayAndASecondPast", -86401.0, 1, true},
    {"LongPastWithoutTheFlag", -200000.0, 0, false},
    {"StillRunning", 3600.0, 1, false},
};
INSTANTIATE_TEST_SUITE_P(Menu, CycleDeadline, ::testing::ValuesIn(kDeadlines),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CycleDeadlineAhead, ADeadlineMoreThanADayAheadIsPulledBackByWholeDaysAndStored) {
  MenuFixture f;
  GameClock::StartAt(1'700'000'000);
  MainMenu* menu = f.Boot();
  auto progress = menu->GetGameModeProgress<DailyChallengeProgress>(GameModeType::DailyChallenges);
  ASSERT_TRUE(progress && progress->Save());
  const int64_t day = 86400 * GameClock::TicksPerSecond;
  // Three and a half days ahead. Taking off three whole days leaves half a day, which keeps the
  // time of day at which the cycle ends.
  const int64_t timeout = GameClock::FileTime() + 3 * day + day / 2;
  progress->Save()->SetCycleTimeout(timeout);
  menu->CheckDailyChallengeCycleTime();
  std::string stored;
  // The deadline is stored as decimal text, so it is read and compared as a string.
  ASSERT_TRUE(GameData::GetString(Core::DailyChallengeCycleTimeoutKey, stored));
  EXPECT_EQ(stored, std::to_string(timeout - 3 * day));
}

}  // namespace
