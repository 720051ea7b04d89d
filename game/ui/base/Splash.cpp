/*
 * Runs the splash in two routines: one does the start-up work and then brings up the tap prompt,
 * the other loads a scene while feeding the loading animation. Update joins them by starting the
 * load at the first input. The _isLoading flag is set there, so later taps can't start a second
 * load.
 */
#include "game/ui/base/Splash.h"

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/input/Input.h"
#include "game/core/Core.h"
#include "game/core/GameData.h"
#include "game/services/MediationAds.h"

void Splash::Awake() { Core::ResetConstants(); }

void Splash::Start() { StartRoutine(StartRoutineBody()); }

pw::Routine Splash::StartRoutineBody() {
  _ads = MediationAds::Instance();
  _ads->Init(false);
  _isLoading = false;
  pw::Time::SetVSyncCount(0);
  pw::Time::SetTargetFrameRate(60);
  // About 75 fixed steps a second, against a target of 60 frames.
  pw::Time::SetFixedDeltaTime(0.0133f);
  int sessions = 0;
  // A missing count is taken as 0, so the first start stores 1.
  if (!GameData::GetInt(Core::SessionsStartedSinceRate, sessions)) sessions = 0;
  GameData::SetInt(Core::SessionsStartedSinceRate, sessions + 1);
  pw::Trace::Write("splash_started", {{"sessionsStarted", sessions + 1}});
  if (loadingAnim) loadingAnim->Hide();
  // The prompt waits until the start-up work is done, so it never shows on a frame that
  // could not yet go on.
  if (tapCanvas && !_isLoading) tapCanvas->SetActive(false);
  co_await pw::NextFrame();
  if (_ads) _ads->LoadInterstitial();
  // Checked again after the wait: a tap in that frame may have begun the load, and the prompt must
  // then stay hidden.
  if (tapCanvas && !_isLoading) {
    tapCanvas->SetActive(true);
    pw::Trace::Write("splash_ready");
  }
}

void Splash::Update() {
  if (_isLoading) return;
  if (pw::Input::anyKeyDown() || pw::Input::touchCount() > 0) {
    _isLoading = true;
    pw::Trace::Write("splash_tap");
    LoadScene(Core::SceneMainMenu);
  }
}

void Splash::LoadScene(int buildIndex) { StartRoutine(LoadRoutine(buildIndex)); }

pw::Routine Splash::LoadRoutine(int buildIndex) {
  if (tapCanvas) tapCanvas->SetActive(false);
  if (loadingAnim) {
    loadingAnim->Show();
    loadingAnim->ResetLoading();
  }
  // Applied before the scene that made the changes is replaced.
  GameData::ApplyChanges();
  auto op = pw::SceneManager::LoadSceneAsync(buildIndex, pw::LoadSceneMode::Single);
  while (op && !op->isDone()) {
    if (loadingAnim) loadingAnim->UpdateLoading(pw::Time::unscaledDeltaTime());
    co_await pw::NextFrame();
  }
}
