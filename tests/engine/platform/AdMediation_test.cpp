/*
 * Drives the ad service by hand and compares the order of its callbacks with an expected list.
 * Tick takes the time of the clock, not a step, so the numbers in a test only rise, and loads and
 * countdowns run from the last time given. Each test makes its own service, attaches a recorder
 * before Init so that no early callback is missed, then loads, ticks, shows and ticks again.
 */
#include "engine/platform/AdMediation.h"

#include <gtest/gtest.h>

#include "engine/core/Trace.h"
#include "engine/input/Input.h"
#include "support/TestEngine.h"

namespace {

// Records the order of the service's callbacks.
struct Recorder {
  std::vector<std::string> calls;
  // Holds the subscriptions for as long as the recorder lives. The callbacks capture its address,
  // so a recorder must not be copied or moved once built.
  std::vector<pw::Subscription> subs;
  explicit Recorder(pw::AdMediation& ads) {
    // Makes a callback without arguments that records a fixed name. Events that carry a value need
    // a lambda of their own below. The name is kept as a bare pointer, which is fine for string
    // literals.
    auto on = [this](const char* name) { return [this, name] { calls.push_back(name); }; };
    subs.push_back(ads.interstitialReady.Subscribe(on("i.ready")));
    subs.push_back(ads.interstitialLoadFailed.Subscribe([this](std::string) { calls.push_back("i.loadFailed"); }));
    subs.push_back(ads.interstitialOpened.Subscribe(on("i.opened")));
    subs.push_back(ads.interstitialShowSucceeded.Subscribe(on("i.succeeded")));
    subs.push_back(ads.interstitialShowFailed.Subscribe([this](std::string) { calls.push_back("i.showFailed"); }));
    subs.push_back(ads.interstitialClosed.Subscribe(on("i.closed")));
    subs.push_back(ads.rewardedAvailabilityChanged.Subscribe(
        [this](bool a) { calls.push_back(a ? "r.available" : "r.unavailable"); }));
    subs.push_back(ads.rewardedOpened.Subscribe(on("r.opened")));
    subs.push_back(ads.rewardedClosed.Subscribe(on("r.closed")));
    subs.push_back(ads.rewarded.Subscribe([this](std::string) { calls.push_back("r.rewarded"); }));
    subs.push_back(ads.rewardedShowFailed.Subscribe([this](std::string) { calls.push_back("r.showFailed"); }));
  }
};

// The half second load and the three second card are what the tick times in the tests are worked
// out from.
pw::PlatformSettings Settings(pw::AdFill fill) {
  pw::PlatformSettings s;
  s.adFill = fill;
  s.adAppKey = "test-key";
  s.adLoadSeconds = 0.5f;
  s.adCardSeconds = 3.0f;
  return s;
}

TEST(AdMediation, FilledInterstitialLoadsShowsAndClosesAfterItsCountdown) {
  pwtest::TestEngine te;
  pw::AdMediation ads(Settings(pw::AdFill::Always), 1);
  Recorder rec(ads);
  ads.Init("test-key");
  ads.LoadInterstitial("DefaultInterstitial");
  ads.LoadInterstitial("DefaultInterstitial");  // one load at a time
  ads.Tick(0.4);
  EXPECT_FALSE(ads.IsInterstitialReady("DefaultInterstitial"));
  ads.Tick(0.5);
  EXPECT_TRUE(ads.IsInterstitialReady("DefaultInterstitial"));
  ads.ShowInterstitial("DefaultInterstitial");
  EXPECT_TRUE(ads.card().showing);
  // Showing uses the loaded ad up, so another load is needed before the next show.
  EXPECT_FALSE(ads.IsInterstitialReady("DefaultInterstitial"));
  ads.Tick(2.0);
  EXPECT_TRUE(ads.card().showing);
  // Shown at 0.5 with a three second card, the ad ends at 3.5, which leaves 1.5 at time 2.0.
  EXPECT_NEAR(ads.card().secondsLeft, 1.5f, 1e-4);
  ads.Tick(3.6);
  EXPECT_FALSE(ads.card().showing);
  EXPECT_EQ(rec.calls, (std::vector<std::string>{"r.available", "i.ready", "i.opened", "i.succeeded", "i.closed"}));
  int loads = 0;
  // The comparison adds 1 for each load line. The second request, made while the first was still
  // loading, must not add one.
  for (auto& l : te->trace().lines()) loads += l["event"] == "ad_load";
  EXPECT_EQ(loads, 1);
}

TEST(AdMediation, NoFillFailsLoadsAndShows) {
  for (bool withKey : {true, false}) {
    pwtest::TestEngine te;
    pw::AdMediation ads(Settings(pw::AdFill::Always), 1);
    // Without a key the fill stays at Always, so the empty key alone has to cause the failures.
    // With a key, the fill setting does.
    if (!withKey) ads.SetFill(pw::AdFill::Always);
    else ads.SetFill(pw::AdFill::Never);
    Recorder rec(ads);
    ads.Init(withKey ? "test-key" : "");  // no key: nothing fills either
    ads.LoadInterstitial("DefaultInterstitial");
    ads.Tick(1.0);
    ads.ShowInterstitial("DefaultInterstitial");
    ads.ShowRewardedVideo("DefaultRewardedVideo");
    ads.Tick(1.1);
    EXPECT_FALSE(ads.card().showing);
    // A show with nothing loaded reports a failure through its callback and opens no card, so no
    // opened or closed event may appear here.
    EXPECT_EQ(rec.calls, (std::vector<std::string>{"r.unavailable", "i.loadFailed", "i.showFailed", "r.showFailed"}))
        << "withKey " << withKey;
  }
}

TEST(AdMediation, RewardedVideoEarnsOnlyWhenWatchedToTheEnd) {
  pwtest::TestEngine te;
  pw::AdMediation ads(Settings(pw::AdFill::Always), 1);
  Recorder rec(ads);
  ads.Init("test-key");
  // No load call is needed for rewarded videos: after Init the first one is there once the load
  // time has passed.
  ads.Tick(0.5);
  ASSERT_TRUE(ads.IsRewardedVideoAvailable("DefaultRewardedVideo"));
  ads.ShowRewardedVideo("DefaultRewardedVideo");
  ads.Tick(1.0);
  ads.CloseCard();  // closed early
  // Closed at 1.0, plus the half second load, gives 1.5 for the next video.
  ads.Tick(1.5);    // the next video arrives by itself
  ASSERT_TRUE(ads.IsRewardedVideoAvailable("DefaultRewardedVideo"));
  ads.ShowRewardedVideo("DefaultRewardedVideo");
  ads.Tick(1.6);
  // Shown at 1.5, the video ends at exactly 4.5, so reaching the end time is enough. The reward
  // has to come before the close, and the video closed early must have none.
  ads.Tick(4.5);  // countdown over: reward, then closed
  EXPECT_EQ(rec.calls, (std::vector<std::string>{"r.available", "r.unavailable", "r.opened", "r.closed", "r.available",
                                                 "r.unavailable", "r.opened", "r.rewarded", "r.closed"}));
}

TEST(AdMediation, CloseButtonTapAndBackKeyCloseTheCard) {
  pwtest::TestEngine te;
  pw::AdMediation ads(Settings(pw::AdFill::Always), 1);
  Recorder rec(ads);
  ads.Init("test-key");
  ads.LoadInterstitial("DefaultInterstitial");
  ads.Tick(0.5);
  ads.ShowInterstitial("DefaultInterstitial");
  ads.Tick(0.6);
  pw::InputState input;
  input.SetScreenHeight(720);
  input.FeedTouchDown(0, {640, 360});  // the card's body: a click, not a close
  input.BeginFrame();
  ads.HandleInput(input, 1280, 720);
  EXPECT_TRUE(ads.card().showing);
  auto r = pw::AdMediation::CloseButtonRect(1280, 720);
  // The first finger is lifted so that the new touch is the one press left to judge.
  input.FeedTouchUp(0, {640, 360});
  // The button's rectangle has its origin at the bottom left, so its centre is turned over with
  // 720 - y before it is fed as a window position.
  input.FeedTouchDown(1, {r.x + r.w / 2, 720 - (r.y + r.h / 2)});  // window coordinates, top left origin
  input.BeginFrame();
  ads.HandleInput(input, 1280, 720);
  EXPECT_FALSE(ads.card().showing);
  EXPECT_EQ(rec.calls.back(), "i.closed");
}

TEST(AdMediation, RandomFillIsReproducibleFromTheSeed) {
  auto run = [](uint64_t seed) {
    pwtest::TestEngine te;
    auto s = Settings(pw::AdFill::Random);
    pw::AdMediation ads(s, seed);
    ads.Init("test-key");
    std::string pattern;
    for (int i = 0; i < 20; ++i) {
      ads.LoadInterstitial("DefaultInterstitial");
      // Each round ticks a full second later than the one before, longer than the half second
      // load, so the outcome is settled before it is read.
      ads.Tick(1.0 * (i + 1));
      pattern += ads.IsInterstitialReady("DefaultInterstitial") ? 'y' : 'n';
      if (ads.IsInterstitialReady("DefaultInterstitial")) {
        // A ready ad is shown and closed at once, so that the next round has to draw a new outcome
        // instead of finding the old ad still ready.
        ads.ShowInterstitial("DefaultInterstitial");
        ads.CloseCard();
      }
    }
    return pattern;
  };
  std::string a = run(7);
  EXPECT_EQ(a, run(7));
  // Both letters must occur, otherwise a service that ignored chance and gave the same answer each
  // time would pass the comparison above.
  EXPECT_NE(a.find('y'), std::string::npos);
  EXPECT_NE(a.find('n'), std::string::npos);
}

}  // namespace
