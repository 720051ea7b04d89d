#include "game/ui/shell/GameMode.h"

#include "engine/platform/PlatformServices.h"
#include "game/core/Utils.h"
#include "game/services/AdWait.h"
#include "game/services/IAdFactory.h"
#include "game/services/Vud.h"
#include "game/ui/shell/MainMenu.h"

namespace {
pw::Connectivity& Check() { return pw::PlatformServices::Get().connectivity(); }
}  // namespace

void GameMode::Start() {
  // Replaces the window's own first-active step: set up, then register with the hub.
  if (!PresetupDone()) PreSetup();
  if (MainMenu* m = mainMenu.Get()) m->GameModeLoaded(this);
}

void GameMode::SetupMode() {
  if (!PresetupDone()) PreSetup();
}

void GameMode::OnEnable() {
  Check().debugOutput = false;
  Check().checkInterval = 4.0f;
  _done = Check().checkFinished.Subscribe([this] { OnConnectionStatusDone(); });
  _timeout = Check().checkTimedOut.Subscribe([this] { OnConnectionStatusTimeout(); });
  _language = Vud::LanguageChanged().Subscribe([this] { UpdateTexts(); });
  UpdateTexts();
}

void GameMode::OnDisable() {
  _language.Reset();
  _timeout.Reset();
  _done.Reset();
}

void GameMode::OnConnectionStatusDone() {
  if (Check().status() == pw::ConnectivityStatus::Connected) _canConnect = true;
  _waitingForConnectionCheck = false;
}

void GameMode::OnConnectionStatusTimeout() { _waitingForConnectionCheck = false; }

pw::Routine GameMode::ProceedAfterRewardedAd(RewardResultCallback callback) {
  _canConnect = false;
  _waitingForConnectionCheck = true;
  Check().StartCheck(true, true);
  while (_waitingForConnectionCheck) co_await pw::NextFrame();
  Check().StopCheck();
  if (!_canConnect) {
    if (callback) callback(false, false, false, false);
    co_return;
  }
  IAdProvider* ads = IAdFactory::Instance();
  if (ads && ads->IsRewardedLoaded()) {
    Utils::ToggleAudio(false);
    co_await WaitForAd(true);
    Utils::ToggleAudio(true);
    ads = IAdFactory::Instance();
    // A video that failed to open ends the gate without a call.
    if (ads && ads->CurrentAdState() == AdState::Closed && callback)
      callback(true, true, ads->RewardedGiveReward(), false);
    co_return;
  }
  if (callback) callback(true, false, false, true);
}

pw::Routine GameMode::WaitForAd(bool rewarded) { co_await AdWait::Run(rewarded); }

void GameModeWrapper::Setup() {
  if (GameMode* m = mode.Get()) {
    m->SetupMode();
    return;
  }
  if (MainMenu* hub = MainMenu::Instance()) hub->SetupWrappedMode(type);
}

void GameModeWrapper::SetMode(GameMode* m) {
  const bool wasEmpty = !mode;
  mode = pw::Ref<GameMode>(m);
  if (wasEmpty && m) m->SetupMode();
}
