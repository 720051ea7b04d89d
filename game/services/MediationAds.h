#pragma once
// The working ad provider: a component kept across scene loads that initialises the ad service
// with the application key, keeps one interstitial loaded and turns the service's callbacks into
// the state that waiting routines poll once per frame.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"
#include "game/services/IAdProvider.h"

namespace pw {
class AdMediation;
}

class MediationAds : public pw::Component, public IAdProvider, public pw::SceneInstance<MediationAds> {
 public:
  // The live provider; else the first in the loaded scenes; else a new "__MediationAds".
  static MediationAds* Instance();
  // Raised when the service reports a change of rewarded availability; the practice scene
  // listens to refresh its offer of a video.
  static pw::Event<bool>& RewardedAvailabilityChanged();

  void Init(bool force);
  void LoadInterstitial();

  bool ShowRewarded() override;
  bool ShowInterstitial() override;
  AdState CurrentAdState() const override { return currentAdState; }
  bool ShowAdIfPossible(bool rewarded) override { return rewarded ? ShowRewarded() : ShowInterstitial(); }
  void ResetValues() override;
  bool RewardedGiveReward() const override { return rewardedGiveReward; }
  bool IsRewardedLoaded() const override;
  void RequestRewardBasedVideo() override {}

  bool isInit() const { return _isInit; }
  bool interstitialLoading() const { return _interstitialLoading; }
  bool interstitialLoaded() const { return _interstitialLoaded; }
  bool interstitialNoNetwork() const { return _interstitialNoNetwork; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Subscribe();
  void OnFocus(bool hasFocus);
  pw::AdMediation& Service() const;

  bool _isInit = false;
  AdState currentAdState = AdState::None;
  bool _interstitialNoNetwork = false;
  bool _interstitialLoading = false;
  bool _interstitialLoaded = false;
  bool _rewardedAdLoaded = false;
  bool _requestingRewardAd = false;
  bool rewardedGiveReward = false;
  std::vector<pw::Subscription> _serviceHandlers;
  std::vector<pw::Subscription> _appHandlers;
};
