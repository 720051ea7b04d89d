/*
 * Refuses requests to show an ad and reports that none is loaded, so game code written against
 * IAdProvider runs on without an ad service.
 */
#pragma once
// The inert ad provider: nothing is ever shown. No operation of the game selects it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"
#include "game/services/IAdProvider.h"

class BackupAds : public pw::Component, public IAdProvider, public pw::SceneInstance<BackupAds> {
 public:
  static BackupAds* Instance();

  bool ShowRewarded() override { return false; }
  bool ShowInterstitial() override { return false; }
  // Stays None, so a routine that polled it after a refused show would never read Closed or
  // OpenFailed.
  AdState CurrentAdState() const override { return AdState::None; }
  bool ShowAdIfPossible(bool) override { return false; }
  void ResetValues() override {}
  bool RewardedGiveReward() const override { return false; }
  bool IsRewardedLoaded() const override { return false; }
  void RequestRewardBasedVideo() override {}
  void ShowMediationTestSuite() {}

  void Awake() override;

 private:
};
