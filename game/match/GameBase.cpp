/*
 * Handles pausing, leaving for another scene and clearing unused assets when memory runs low. A
 * pause change sets the time scale, then calls the two pause UI hooks. Leaving is one routine:
 * loading background, the ad wait of a finished match, the hooks around the loading screen, then
 * the load itself. The _isLoading and _isClearing flags turn away a repeated request.
 */
#include "game/match/GameBase.h"

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/platform/PlatformServices.h"
#include "game/core/Core.h"
#include "game/core/GameData.h"
#include "game/core/Utils.h"
#include "game/services/AdWait.h"
#include "game/services/AudioManager.h"
#include "game/services/IAdFactory.h"

void GameBase::Awake() { Core::ResetConstants(); }

void GameBase::SetIsPaused(bool paused) {
  // An unchanged value stops here, so the trace line and the hooks run once per real change.
  if (paused == _isPaused) return;
  _isPaused = paused;
  pw::Time::SetTimeScale(paused ? 0.0f : Core::BaseTimeScale);
  pw::Trace::Write("game_paused", {{"paused", paused}});
  PauseTimeUi();
  ShowPauseUi();
}

void GameBase::DeviceBackClicked() {
  if (IsPaused()) ResumeClicked();
  else PauseClicked();
}

void GameBase::BgLoaded(LoadingAnimBase* anim) {
  // The first animation is kept; with one present, LoadScene shows bgCanvas instead of loading the
  // background scene.
  if (!_loadingAnim) _loadingAnim = pw::Ref<LoadingAnimBase>(anim);
}

void GameBase::QuitClicked(bool finished) {
  if (_isLoading) return;
  StartRoutine(LoadScene(finished, Core::SceneMainMenu));
}

pw::Routine GameBase::BeforeLoadScene(bool finished) {
  if (finished) co_await WaitForAd(false);
}

pw::Routine GameBase::LoadScene(bool finished, int scene) {
  _isLoading = true;
  if (_audio) _audio->Stop();
  if (!_loadingAnim) {
    auto bg = pw::SceneManager::LoadSceneAsync(Core::SceneMainBg, pw::LoadSceneMode::Additive);
    while (bg && !bg->isDone()) co_await pw::NextFrame();
  } else if (bgCanvas) {
    bgCanvas->SetActive(true);
  }
  co_await BeforeLoadScene(finished);
  BeforeLoadingMenu(finished);
  // Tested again because BgLoaded may have set it during the waits above.
  if (_loadingAnim) {
    _loadingAnim->gameObject()->SetActive(true);
    _loadingAnim->ResetLoading();
  }
  AfterLoadingMenu(finished);
  GameData::ApplyChanges();
  auto op = pw::SceneManager::LoadSceneAsync(scene, pw::LoadSceneMode::Single);
  while (op && !op->isDone()) {
    // Unscaled, since a scene left while paused can still have a time scale of 0, which would
    // freeze the animation.
    if (_loadingAnim) _loadingAnim->UpdateLoading(pw::Time::unscaledDeltaTime());
    co_await pw::NextFrame();
  }
}

pw::Routine GameBase::WaitForAd(bool rewarded) {
  _adFinished = false;
  co_await AdWait::Run(rewarded);
  _adFinished = true;
}

void GameBase::OnEnable() {
  _lowMemory = pw::PlatformServices::Get().app().lowMemory.Subscribe([this] { OnLowMemory(); });
}

void GameBase::OnDisable() { _lowMemory.Reset(); }

void GameBase::OnLowMemory() {
  // Further warnings during a running clear are dropped.
  if (_isClearing) return;
  StartRoutine(ClearAssets());
}

pw::Routine GameBase::ClearAssets() {
  _isClearing = true;
  auto op = pw::PlatformServices::Get().app().UnloadUnusedAssets();
  while (!op->isDone) co_await pw::NextFrame();
  _isClearing = false;
}
