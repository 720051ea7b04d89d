/*
 * Drives the ad provider through loading, showing, closing and rewarding, with an ad service set
 * to fill every request or none. The service answers as frames pass, so the tests step frames
 * between a call and its check. Results are read from the ad state, the loading flags, the
 * availability event and the trace. The provider is one persistent object, which the ad factory
 * hands out as well. A last test covers the backup provider, which shows no ads.
 */
#include "game/services/MediationAds.h"

#include <gtest/gtest.h>

#include "AdTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Trace.h"
#include "engine/platform/PlatformServices.h"
#include "game/services/BackupAds.h"
#include "game/services/IAdFactory.h"

namespace {

class MediationAdsTest : public ::testing::Test {
 protected:
  // The settings are written before Init so that the service starts with the wanted fill, "always"
  // or "never" in these tests.
  MediationAds* Start(const std::string& fill) {
    pwtest::WriteAdSettings(te.dataDir(), fill);
    auto* ads = MediationAds::Instance();
    ads->Init(false);
    return ads;
  }
  pwtest::TestEngine te;
};

TEST_F(MediationAdsTest, InstanceIsOnePersistentObjectAndTheFactoryCachesIt) {
  MediationAds* ads = MediationAds::Instance();
  EXPECT_EQ(ads->gameObject()->name(), "__MediationAds");
  EXPECT_EQ(MediationAds::Instance(), ads);
  EXPECT_EQ(IAdFactory::Instance(), static_cast<IAdProvider*>(ads));
  // Before initialisation nothing shows and no video is reported.
  EXPECT_FALSE(ads->ShowInterstitial());
  EXPECT_FALSE(ads->ShowRewarded());
  EXPECT_FALSE(ads->IsRewardedLoaded());
}

TEST_F(MediationAdsTest, InterstitialWithFillShowsOpensAndCloses) {
  MediationAds* ads = Start("always");
  ads->LoadInterstitial();
  EXPECT_FALSE(ads->ShowInterstitial());  // still loading: no second load is asked for
  te.Frames(40);
  ASSERT_TRUE(ads->interstitialLoaded());
  ASSERT_TRUE(ads->ShowAdIfPossible(false));
  // A true result only says that the service was asked. The state changes when the service reports
  // back, one frame later.
  EXPECT_EQ(ads->CurrentAdState(), AdState::None);
  te.Frames(1);
  EXPECT_EQ(ads->CurrentAdState(), AdState::Opened);
  te.Frames(70);  // the card's second runs out
  EXPECT_EQ(ads->CurrentAdState(), AdState::Closed);
  EXPECT_FALSE(ads->interstitialLoaded());
  EXPECT_TRUE(ads->interstitialLoading());  // the next one is on its way
  int loads = 0, shown = 0;
  for (auto& l : te->trace().lines()) {
    loads += l["event"] == "ad_load";
    shown += l["event"] == "ad_shown";
  }
  // One load was asked for by the test and one was started by the close; the refused show during
  // loading added none.
  EXPECT_EQ(loads, 2);
  EXPECT_EQ(shown, 1);
}

TEST_F(MediationAdsTest, WithoutFillShowsReturnFalseAndFocusRetriesTheLoad) {
  MediationAds* ads = Start("never");
  ads->LoadInterstitial();
  te.Frames(40);
  EXPECT_TRUE(ads->interstitialNoNetwork());
  EXPECT_FALSE(ads->ShowInterstitial());
  te.Frames(40);
  EXPECT_FALSE(ads->IsRewardedLoaded());
  EXPECT_FALSE(ads->ShowRewarded());
  // Coming back to the app starts a new load after one that failed, without a call from the game.
  pw::PlatformServices::Get().app().RaiseFocus(true);
  EXPECT_TRUE(ads->interstitialLoading());
}

TEST_F(MediationAdsTest, RewardedWaitsForTheFirstAvailabilityReport) {
  MediationAds* ads = Start("always");
  std::vector<bool> told;
  // The handle is kept to the end of the test so that the reports keep arriving; the callback
  // writes to the local list.
  auto sub = MediationAds::RewardedAvailabilityChanged().Subscribe([&](bool a) { told.push_back(a); });
  EXPECT_FALSE(ads->IsRewardedLoaded());
  // No load is asked for here: after Init the service reports a rewarded video by itself within
  // these frames.
  te.Frames(40);
  ASSERT_TRUE(ads->IsRewardedLoaded());
  ASSERT_TRUE(ads->ShowRewarded());
  te.Frames(5);
  EXPECT_EQ(ads->CurrentAdState(), AdState::Opened);
  pw::PlatformServices::Get().ads().CloseCard();  // closed before the countdown ends
  te.Frames(1);
  EXPECT_EQ(ads->CurrentAdState(), AdState::Closed);
  EXPECT_FALSE(ads->RewardedGiveReward());
  te.Frames(40);
  ASSERT_TRUE(ads->ShowRewarded());
  // This time the countdown runs out before the card closes, and that is what earns the reward.
  te.Frames(80);
  EXPECT_EQ(ads->CurrentAdState(), AdState::Closed);
  EXPECT_TRUE(ads->RewardedGiveReward());
  // Each of the two videos gives true when it is ready and false once it is used up. The 80 frames
  // end before a third one is reported.
  EXPECT_EQ(told, (std::vector<bool>{true, false, true, false}));
  // Clears the state and the reward mark together, so an old reward is not read as that of the
  // next ad.
  ads->ResetValues();
  EXPECT_EQ(ads->CurrentAdState(), AdState::None);
  EXPECT_FALSE(ads->RewardedGiveReward());
}

TEST_F(MediationAdsTest, SecondShowBeforeCloseStillAsksTheService) {
  MediationAds* ads = Start("always");
  ads->LoadInterstitial();
  te.Frames(40);
  EXPECT_TRUE(ads->ShowInterstitial());
  EXPECT_TRUE(ads->ShowInterstitial());  // the loaded mark clears only on close
  te.Frames(1);
  // The failure shows only in the state, a frame after the call returned true, so a caller cannot
  // take that result as proof that an ad opened.
  EXPECT_EQ(ads->CurrentAdState(), AdState::OpenFailed);
}

TEST(BackupAds, DoesNothing) {
  pwtest::TestEngine te;
  BackupAds* b = BackupAds::Instance();
  EXPECT_EQ(b->gameObject()->name(), "__BackupAds");
  // Refuses every kind of show and stays at None, so a caller that checks the result goes on as it
  // does without an ad.
  EXPECT_FALSE(b->ShowAdIfPossible(true));
  EXPECT_FALSE(b->ShowInterstitial());
  EXPECT_EQ(b->CurrentAdState(), AdState::None);
  EXPECT_FALSE(b->IsRewardedLoaded());
}

}  // namespace
