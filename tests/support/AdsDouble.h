#pragma once
// A video provider whose answers a test sets: loaded or not, the state a show ends in, whether it
// rewards, and how many shows were asked for.
#include "game/services/IAdProvider.h"

namespace pwtest {

class AdsDouble : public IAdProvider {
 public:
  bool loaded = true;
  AdState after = AdState::Closed;
  bool reward = true;
  AdState state = AdState::None;
  int shown = 0;
  bool ShowRewarded() override { return ShowAdIfPossible(true); }
  bool ShowInterstitial() override { return ShowAdIfPossible(false); }
  AdState CurrentAdState() const override { return state; }
  bool ShowAdIfPossible(bool) override {
    ++shown;
    state = after;
    return true;
  }
  void ResetValues() override {}
  bool RewardedGiveReward() const override { return reward; }
  bool IsRewardedLoaded() const override { return loaded; }
  void RequestRewardBasedVideo() override {}
};

}  // namespace pwtest
