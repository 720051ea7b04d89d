#pragma once
#include "game/services/AdState.h"

// What all game code asks of the ads. Callers that wait for an ad call ShowAdIfPossible, go on
// at once when it returns false, and otherwise poll CurrentAdState once per frame until it
// reads Closed or OpenFailed.
class IAdProvider {
 public:
  virtual ~IAdProvider() = default;
  virtual bool ShowRewarded() = 0;
  virtual bool ShowInterstitial() = 0;
  virtual AdState CurrentAdState() const = 0;
  // A rewarded video when asked for one, else an interstitial.
  virtual bool ShowAdIfPossible(bool rewarded) = 0;
  virtual void ResetValues() = 0;
  virtual bool RewardedGiveReward() const = 0;
  virtual bool IsRewardedLoaded() const = 0;
  virtual void RequestRewardBasedVideo() = 0;
};
