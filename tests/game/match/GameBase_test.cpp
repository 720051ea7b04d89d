/*
 * Drives the match controller through pausing, leaving, showing ads and low memory. The fixture
 * registers menu, game and background scenes, loads the game scene and installs an ad provider
 * whose answers the test sets. Tests call the controller, step frames and read the outcome from
 * its state, from stored values and from the engine's trace, where scene loads and ad events are
 * counted by name. Leaving is spread over frames: a finished game waits for its ad, and the menu
 * loads behind a loading animation, so the frame counts between calls and checks matter.
 */
#include "game/match/GameBase.h"

#include <fstream>

#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/platform/PlatformServices.h"
#include "game/core/Core.h"
#include "game/core/GameData.h"
#include "game/services/IAdFactory.h"
#include "game/services/MediationAds.h"
#include "support/TestEngine.h"

namespace {

// A controller that counts its hooks.
class TestController : public GameBase {
 public:
  int pauseTimeUi = 0, showPauseUi = 0, beforeMenu = 0, afterMenu = 0;
  void PauseTimeUi() override { ++pauseTimeUi; }
  void ShowPauseUi() override { ++showPauseUi; }
  void BeforeLoadingMenu(bool) override { ++beforeMenu; }
  void AfterLoadingMenu(bool) override { ++afterMenu; }
};

// The loading animation of the background scene: registers with the controller when it starts.
class TestLoadingAnim : public LoadingAnimBase {
 public:
  int resets = 0;
  float advanced = 0;
  void Start() override {
    // The lookup may find no controller, for instance when this scene runs by itself; the
    // animation then simply stays unregistered.
    if (auto* c = pw::GameObject::FindObjectOfType<TestController>()) c->BgLoaded(this);
  }
  void ResetLoading() override { ++resets; }
  void UpdateLoading(float dt) override { advanced += dt; }
};

// An ad provider whose answers the test sets.
class ScriptedAds : public IAdProvider {
 public:
  bool shows = false;
  AdState state = AdState::None;
  int showCalls = 0;
  // The comma operator counts the call first and then returns the scripted answer, so refused
  // requests are counted too.
  bool ShowRewarded() override { return ++showCalls, shows; }
  bool ShowInterstitial() override { return ++showCalls, shows; }
  AdState CurrentAdState() const override { return state; }
  bool ShowAdIfPossible(bool rewarded) override { return rewarded ? ShowRewarded() : ShowInterstitial(); }
  void ResetValues() override {}
  bool RewardedGiveReward() const override { return false; }
  bool IsRewardedLoaded() const override { return false; }
  void RequestRewardBasedVideo() override {}
};

class GameBaseTest : public ::testing::Test {
 protected:
  GameBaseTest() {
    // Has to be on disk before the ad service reads its settings. The half-second load and
    // two-second card determine the frame counts in the interstitial test: 30 frames to load, 120
    // on screen.
    std::ofstream(te.dataDir() / pw::PlatformSettings::FileName)
        << R"({"adFill": "always", "adAppKey": "test-key", "adLoadSeconds": 0.5, "adCardSeconds": 2})";
    auto& scenes = te->scenes();
    scenes.Register(1, "Menu", [](pw::Scene&) { pw::GameObject::Create("Menu"); });
    scenes.Register(2, "Game", [](pw::Scene&) { pw::GameObject::Create("Controller")->AddComponent<TestController>(); });
    scenes.Register(3, "MainBg", [](pw::Scene&) { pw::GameObject::Create("Loading")->AddComponent<TestLoadingAnim>(); });
    pw::SceneManager::LoadScene(2);
    // The scene change is carried out by a frame, so the controller can be looked up only after
    // this step.
    te.Frames(1);
    controller = pw::GameObject::FindObjectOfType<TestController>();
    IAdFactory::SetInstance(&ads);
  }
  // A negative index accepts any line with the event name. A line without an index reads as -1, so
  // it cannot match a request for a particular scene.
  int Count(const std::string& event, int index = -1) {
    int n = 0;
    for (auto& l : te->trace().lines())
      n += l["event"] == event && (index < 0 || l.value("index", -1) == index);
    return n;
  }
  pwtest::TestEngine te;
  ScriptedAds ads;
  // Belongs to an object in the game scene; tests stop using it once they have let the menu scene
  // load.
  TestController* controller = nullptr;
};

TEST_F(GameBaseTest, PauseTogglesTheTimeScaleAndCallsBothHooksOnlyOnChange) {
  ASSERT_NE(controller, nullptr);
  controller->PauseClicked();
  EXPECT_TRUE(controller->IsPaused());
  EXPECT_EQ(pw::Time::timeScale(), 0.0f);
  controller->SetIsPaused(true);  // already paused: nothing
  // Still 1 from the first click: setting the state it already has must not call the hooks again.
  EXPECT_EQ(controller->pauseTimeUi, 1);
  controller->PauseClicked();
  EXPECT_FALSE(controller->IsPaused());
  EXPECT_EQ(pw::Time::timeScale(), 1.0f);
  // One call for pausing and one for resuming; the hooks report each change, not only the pause.
  EXPECT_EQ(controller->pauseTimeUi, 2);
  EXPECT_EQ(controller->showPauseUi, 2);
}

TEST_F(GameBaseTest, BackKeyPausesAndThenResumes) {
  controller->DeviceBackClicked();
  EXPECT_TRUE(controller->IsPaused());
  controller->DeviceBackClicked();
  EXPECT_FALSE(controller->IsPaused());
  EXPECT_EQ(pw::Time::timeScale(), 1.0f);
}

TEST_F(GameBaseTest, CreationResetsAPausedTimeScale) {
  // Time scale is global and survives a scene change, so a match left while paused would otherwise
  // start the next one frozen.
  pw::Time::SetTimeScale(0.0f);
  pw::SceneManager::LoadScene(2);
  te.Frames(1);
  EXPECT_EQ(pw::Time::timeScale(), 1.0f);
}

TEST_F(GameBaseTest, QuitTwiceChangesSceneOnceBehindTheLoadingAnimation) {
  controller->PauseClicked();  // leaving works while paused
  controller->QuitClicked(false);
  controller->QuitClicked(false);
  EXPECT_TRUE(controller->isLoading());
  te.Frames(30);
  // No animation was registered beforehand, so the background scene is loaded to supply one, and
  // the menu follows. Counts of exactly 1 show that the second click started nothing.
  EXPECT_EQ(Count("scene_loaded", 3), 1);
  EXPECT_EQ(Count("scene_loaded", 1), 1);
  EXPECT_EQ(Count("prefs_flushed"), 1);
  EXPECT_EQ(ads.showCalls, 0);  // an unfinished game shows no ad
  EXPECT_EQ(pw::SceneManager::GetActiveScene()->buildIndex(), Core::SceneMainMenu);
}

TEST_F(GameBaseTest, ARegisteredLoadingAnimationIsReusedAndTurns) {
  pw::GameObject* canvas = pw::GameObject::Create("BgCanvas");
  canvas->SetActive(false);
  controller->bgCanvas = canvas;
  pw::GameObject* animObject = pw::GameObject::Create("Anim");
  auto* anim = animObject->AddComponent<TestLoadingAnim>();
  controller->BgLoaded(anim);
  // A null second registration would wipe the first if it were accepted, and the checks on anim
  // below would fail.
  controller->BgLoaded(nullptr);  // the first registration wins
  animObject->SetActive(false);
  controller->QuitClicked(false);
  EXPECT_TRUE(canvas->activeSelf());
  EXPECT_TRUE(animObject->activeSelf());
  EXPECT_EQ(anim->resets, 1);
  te.Frames(2);
  // Checked after two frames, while the animation still exists; the ten frames that follow bring
  // in the menu.
  EXPECT_GT(anim->advanced, 0.0f);
  te.Frames(10);
  // With an animation already registered, the background scene is not needed.
  EXPECT_EQ(Count("scene_loaded", 3), 0);
  EXPECT_EQ(Count("scene_loaded", 1), 1);
}

TEST_F(GameBaseTest, FinishedGameWaitsForTheAdToCloseAndRecordsIt) {
  // The state stays None for now, so the provider claims to show an ad but has not yet reported
  // its end.
  ads.shows = true;
  controller->QuitClicked(true);
  te.Frames(20);
  // Twenty frames of waiting and still one call: the wait watches the ad's state and does not
  // request the ad again.
  EXPECT_EQ(ads.showCalls, 1);
  EXPECT_FALSE(controller->adFinished());
  EXPECT_EQ(Count("scene_loaded", 1), 0);  // held by the ad
  ads.state = AdState::Closed;
  te.Frames(10);
  EXPECT_EQ(Count("scene_loaded", 1), 1);
  int lastAd = 0;
  EXPECT_TRUE(GameData::GetInt(Core::LastAdTimeKey, lastAd));
  EXPECT_GT(lastAd, 0);
}

TEST_F(GameBaseTest, FinishedGameShowsTheStandInInterstitialThenLeaves) {
  IAdFactory::SetInstance(nullptr);  // the real provider on the ad stand-in
  MediationAds* provider = MediationAds::Instance();
  provider->Init(false);
  provider->LoadInterstitial();
  // 40 frames are about 0.67 s, enough for the half-second load to finish before leaving.
  te.Frames(40);
  controller->QuitClicked(true);
  te.Frames(60);
  EXPECT_EQ(Count("ad_shown"), 1);
  EXPECT_EQ(Count("scene_loaded", 1), 0);  // the card is still up
  // Together with the 60 frames before, this makes 2.5 s, past the two-second card, with time left
  // for the menu to load.
  te.Frames(90);
  EXPECT_EQ(Count("ad_closed"), 1);
  EXPECT_EQ(Count("scene_loaded", 1), 1);
  // Practices starts at -1 so that reading 0 proves the counter was really written.
  int lastAd = 0, practices = -1;
  EXPECT_TRUE(GameData::GetInt(Core::LastAdTimeKey, lastAd));
  EXPECT_TRUE(GameData::GetInt(Core::PratciseCountSinceLastAdKey, practices));
  EXPECT_EQ(practices, 0);
  // The provider outlived the game scene and has the next interstitial on its way.
  EXPECT_EQ(MediationAds::Instance(), provider);
  EXPECT_TRUE(provider->interstitialLoading() || provider->interstitialLoaded());
}

TEST_F(GameBaseTest, AdWaitEndsOnOpenFailedOrWhenNoAdShows) {
  controller->StartRoutine(controller->WaitForAd(false));
  // No frame has run yet: starting the routine executes it up to its first wait, and without an ad
  // it has none.
  EXPECT_TRUE(controller->adFinished());  // nothing to show: on at once
  ads.shows = true;
  controller->StartRoutine(controller->WaitForAd(true));
  te.Frames(3);
  EXPECT_FALSE(controller->adFinished());
  ads.state = AdState::OpenFailed;
  te.Frames(1);
  EXPECT_TRUE(controller->adFinished());
  int lastAd = 0;
  // GetInt returns false for a key that was never stored, which is how the lack of a record shows.
  EXPECT_FALSE(GameData::GetInt(Core::LastAdTimeKey, lastAd));  // a failed ad is not recorded
}

TEST_F(GameBaseTest, AdWaitGivesUpAfterThirtyRealSeconds) {
  ads.shows = true;  // shows, then never reports
  controller->PauseClicked();  // real time runs on while paused
  controller->StartRoutine(controller->WaitForAd(false));
  te.Frames(60 * 29);
  EXPECT_FALSE(controller->adFinished());
  // The total is 1802 frames, just over 30 s; the two extra frames absorb rounding around the
  // limit.
  te.Frames(60 * 1 + 2);
  EXPECT_TRUE(controller->adFinished());
  EXPECT_EQ(Count("ad_wait_timeout"), 1);
}

TEST_F(GameBaseTest, LowMemoryStartsOneUnloadAtATime) {
  auto& app = pw::PlatformServices::Get().app();
  app.RaiseLowMemory();
  // The flag is set while the signal is being raised, before any frame, and that is what blocks
  // the second signal.
  EXPECT_TRUE(controller->isClearing());
  app.RaiseLowMemory();  // ignored while the first runs
  te.Frames(2);
  EXPECT_FALSE(controller->isClearing());
  controller->SetEnabled(false);
  app.RaiseLowMemory();
  // An enabled controller would have set the flag by now, so a clear one shows that a disabled
  // controller does not respond.
  EXPECT_FALSE(controller->isClearing());
}

}  // namespace
