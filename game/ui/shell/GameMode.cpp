/*
 * Links a mode screen to the hub and to the connectivity check. While the screen is enabled, the
 * check's two outcomes update the flags that are later passed to the rewarded-ad gate. The wrapper
 * sends set-up to its screen, or to the hub if it has none.
 */
#include "game/ui/shell/GameMode.h"

#include "engine/platform/PlatformServices.h"
#include "game/services/AdWait.h"
#include "game/services/Vud.h"
#include "game/ui/shell/MainMenu.h"
#include "game/ui/shell/RewardedGate.h"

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
  RewardedGate::Configure();
  _done = Check().checkFinished.Subscribe([this] { OnConnectionStatusDone(); });
  _timeout = Check().checkTimedOut.Subscribe([this] { OnConnectionStatusTimeout(); });
  _language = Vud::LanguageChanged().Subscribe([this] { UpdateTexts(); });
  // A language change while the screen was disabled went unheard, so the texts are refreshed here.
  UpdateTexts();
}

void GameMode::OnDisable() {
  _language.Reset();
  _timeout.Reset();
  _done.Reset();
}

void GameMode::OnConnectionStatusDone() {
  // A finished check may still mean no connection. The flag is only raised here, so an earlier
  // success stands.
  if (RewardedGate::Connected()) _canConnect = true;
  _waitingForConnectionCheck = false;
}

void GameMode::OnConnectionStatusTimeout() { _waitingForConnectionCheck = false; }

pw::Routine GameMode::ProceedAfterRewardedAd(RewardResultCallback callback) {
  pw::Routine gate = RewardedGate::Run(_waitingForConnectionCheck, _canConnect, std::move(callback));
  co_await gate;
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
  // Read first, as the assignment below overwrites the slot.
  const bool wasEmpty = !mode;
  mode = pw::Ref<GameMode>(m);
  if (wasEmpty && m) m->SetupMode();
}
