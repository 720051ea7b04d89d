// The one wait for an ad ends on every state after which no further answer comes.
#include "game/services/AdWait.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/services/IAdFactory.h"
#include "game/services/IAdProvider.h"
#include "support/TestEngine.h"

namespace {

// Reports whatever state the test last wrote and claims every show succeeds, so the state alone
// decides when the wait ends.
class StateAds : public IAdProvider {
 public:
  AdState state = AdState::Opened;
  bool ShowRewarded() override { return true; }
  bool ShowInterstitial() override { return true; }
  AdState CurrentAdState() const override { return state; }
  bool ShowAdIfPossible(bool) override { return true; }
  void ResetValues() override {}
  bool RewardedGiveReward() const override { return false; }
  bool IsRewardedLoaded() const override { return true; }
  void RequestRewardBasedVideo() override {}
};

// Exists only to own the routine.
struct Holder : pw::Component {};

TEST(AdWait, EndsOnEveryTerminalStateOfTheVideoAndWaitsWhileItPlays) {
  struct Case {
    AdState reported;
    bool ends;
  };
  const Case cases[] = {{AdState::Closed, true},   {AdState::OpenFailed, true}, {AdState::FailedToLoad, true},
                        {AdState::Capped, true},   {AdState::LeftApp, true},    {AdState::Opened, false},
                        {AdState::Started, false}, {AdState::Loaded, false}};
  for (const Case& c : cases) {
    // Locals are destroyed in reverse order, so declaring this first keeps the pointer given to
    // IAdFactory valid while the engine shuts down.
    StateAds ads;  // outlives the engine that holds it
    pwtest::TestEngine te;
    IAdFactory::SetInstance(&ads);
    auto* holder = pw::GameObject::Create("Holder")->AddComponent<Holder>();
    bool shown = false, done = false;
    // Pointers come in as parameters because a coroutine copies those into its frame; captures
    // would live in the temporary lambda, gone once this statement ends.
    holder->StartRoutine([](bool* s, bool* d) -> pw::Routine {
      co_await AdWait::Run(true, s);
      *d = true;
    }(&shown, &done));
    te.Frames(3);
    EXPECT_TRUE(shown);
    EXPECT_FALSE(done) << "the video plays on";
    ads.state = c.reported;
    // For the Opened case nothing has changed, so done must stay false; a Closed case must finish
    // within these two frames.
    te.Frames(2);
    EXPECT_EQ(done, c.ends) << static_cast<int>(c.reported);
  }
}

}  // namespace
