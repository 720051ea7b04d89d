/*
 * Drives the ad service and keeps its callbacks as flags and one ad state that callers poll. Init
 * starts the service and Subscribe connects the handlers; until then the show calls return false.
 * Interstitials go through LoadInterstitial, whose loading and loaded flags keep a second request
 * from starting, while rewarded videos are only checked for availability and shown. Enabling and
 * disabling the component connects and drops the handlers.
 */
#include "game/services/MediationAds.h"

#include "engine/core/GameObject.h"
#include "engine/core/Singleton.h"
#include "engine/core/Trace.h"
#include "engine/platform/PlatformServices.h"
#include "game/core/Core.h"

MediationAds* MediationAds::Instance() {
  if (MediationAds* stored = pw::SceneInstance<MediationAds>::Instance()) return stored;
  if (auto* found = pw::GameObject::FindObjectOfType<MediationAds>()) return found;
  return pw::FindOrCreatePersistent<MediationAds>("MediationAds");
}

// One event for the whole process, not for one provider, so listeners need no provider to
// subscribe and stay subscribed when it is replaced.
pw::Event<bool>& MediationAds::RewardedAvailabilityChanged() {
  static pw::Event<bool> event;
  return event;
}

pw::AdMediation& MediationAds::Service() const { return pw::PlatformServices::Get().ads(); }

void MediationAds::Awake() {
  RegisterInstanceIfNone(this);
  pw::DontDestroyOnLoad(gameObject());
}

// Before Init only the application's focus and pause events are connected.
void MediationAds::OnEnable() {
  // Handlers are made at the first initialisation; a provider enabled again hears the service again.
  if (_isInit && _serviceHandlers.empty()) Subscribe();
  auto& app = pw::PlatformServices::Get().app();
  _appHandlers.clear();
  _appHandlers.push_back(app.focusChanged.Subscribe([this](bool f) { OnFocus(f); }));
  _appHandlers.push_back(app.pauseChanged.Subscribe([this](bool p) { Service().SetPaused(p); }));
}

void MediationAds::OnDisable() {
  _serviceHandlers.clear();
  _appHandlers.clear();
}

// A forced call starts the service again but keeps the existing handlers, so callbacks are not
// doubled.
void MediationAds::Init(bool force) {
  if (_isInit && !force) return;
  auto& services = pw::PlatformServices::Get();
  // The run's setting wins over the build's; neither is ever a literal in the code.
  const std::string& key = services.settings().adAppKey;
  services.ads().Init(key.empty() ? std::string(Core::AdNetworkAppKey()) : key);
  if (!_isInit) Subscribe();
  // Holds IsRewardedLoaded at false until the service first reports availability.
  _requestingRewardAd = true;
  _isInit = true;
}

void MediationAds::Subscribe() {
  pw::AdMediation& s = Service();
  // Dropping the old subscriptions first leaves one handler for each event, however often this
  // runs.
  _serviceHandlers.clear();
  _serviceHandlers.push_back(s.interstitialReady.Subscribe([this] {
    _interstitialLoaded = true;
    _interstitialNoNetwork = false;
    _interstitialLoading = false;
  }));
  _serviceHandlers.push_back(s.interstitialLoadFailed.Subscribe([this](const std::string&) {
    // Remembered so that OnFocus can try again; it is cleared only when an interstitial becomes
    // ready.
    _interstitialNoNetwork = true;
    _interstitialLoading = false;
  }));
  _serviceHandlers.push_back(s.interstitialShowSucceeded.Subscribe([] {}));
  _serviceHandlers.push_back(s.interstitialClicked.Subscribe([] {}));
  _serviceHandlers.push_back(s.interstitialOpened.Subscribe([this] { currentAdState = AdState::Opened; }));
  _serviceHandlers.push_back(
      s.interstitialShowFailed.Subscribe([this](const std::string&) { currentAdState = AdState::OpenFailed; }));
  _serviceHandlers.push_back(s.interstitialClosed.Subscribe([this] {
    currentAdState = AdState::Closed;
    // Cleared before the reload, since LoadInterstitial returns at once while an ad counts as
    // loaded.
    _interstitialLoaded = false;
    LoadInterstitial();
  }));
  _serviceHandlers.push_back(s.rewardedAvailabilityChanged.Subscribe([this](bool available) {
    _requestingRewardAd = false;
    // Stored before the event is raised, so a listener that asks IsRewardedLoaded gets the new
    // answer.
    _rewardedAdLoaded = available;
    RewardedAvailabilityChanged().Invoke(available);
  }));
  _serviceHandlers.push_back(s.rewardedClicked.Subscribe([] {}));
  _serviceHandlers.push_back(s.rewardedOpened.Subscribe([this] { currentAdState = AdState::Opened; }));
  _serviceHandlers.push_back(s.rewardedClosed.Subscribe([this] { currentAdState = AdState::Closed; }));
  // The reward arrives as its own event, apart from closing, so Closed alone does not mean that it
  // was earned.
  _serviceHandlers.push_back(s.rewarded.Subscribe([this](const std::string&) { rewardedGiveReward = true; }));
  _serviceHandlers.push_back(
      s.rewardedShowFailed.Subscribe([this](const std::string&) { currentAdState = AdState::OpenFailed; }));
}

// Coming back to the game is the moment to retry a failed load, as the player may have restored
// the connection meanwhile.
void MediationAds::OnFocus(bool hasFocus) {
  if (hasFocus && _isInit && _interstitialNoNetwork) LoadInterstitial();
}

void MediationAds::LoadInterstitial() {
  if (_interstitialLoading || _interstitialLoaded) return;
  _interstitialLoading = true;
  Service().LoadInterstitial(Core::BaseAdPlacementId);
}

bool MediationAds::ShowRewarded() {
  if (!_isInit) return false;
  // Reset before the availability check, so a Closed or a reward left from the previous ad is not
  // taken for this one, even when the call returns false.
  currentAdState = AdState::None;
  rewardedGiveReward = false;
  if (!IsRewardedLoaded()) return false;
  Service().ShowRewardedVideo(Core::RewardAdPlacementId);
  return true;
}

bool MediationAds::ShowInterstitial() {
  if (!_isInit) return false;
  currentAdState = AdState::None;
  rewardedGiveReward = false;
  // A load in progress refuses the show, and the LoadInterstitial call then does nothing. With
  // neither flag set the service is asked directly, and only if it has no ad either does a load
  // start, for a later call to use.
  if (_interstitialLoading || (!_interstitialLoaded && !Service().IsInterstitialReady(Core::BaseAdPlacementId))) {
    LoadInterstitial();
    return false;
  }
  Service().ShowInterstitial(Core::BaseAdPlacementId);
  return true;
}

void MediationAds::ResetValues() {
  currentAdState = AdState::None;
  rewardedGiveReward = false;
}

// While the first report is pending the answer is false without asking the service; after that
// either the last report or the service's own answer is enough.
bool MediationAds::IsRewardedLoaded() const {
  if (!_isInit || _requestingRewardAd) return false;
  return _rewardedAdLoaded || Service().IsRewardedVideoAvailable(Core::RewardAdPlacementId);
}
