/*
 * Swaps additive scenes one at a time through a coroutine, with `_loading` barring a second swap
 * meanwhile; GameSetup separately loads the splash scene by name.
 */
#include "game/core/Bootstrap.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/platform/PlatformServices.h"
#include "game/core/Core.h"

void Bootstrap::Awake() { RegisterInstance(this); }

void Bootstrap::Start() { LoadScene(Core::SceneSplash); }

void Bootstrap::OnEnable() {
  auto& scenes = pw::SceneManager::System();
  _loaded = scenes.sceneLoaded.Subscribe([](pw::Scene*, pw::LoadSceneMode) {});
  _unloaded = scenes.sceneUnloaded.Subscribe([](pw::Scene*) {});
}

void Bootstrap::OnDisable() {
  // Drops the subscriptions made in OnEnable, so enabling again does not pile up handlers.
  _loaded.Reset();
  _unloaded.Reset();
}

void Bootstrap::LoadScene(int buildIndex) {
  // A request made during a swap is dropped, not queued.
  if (_loading) return;
  StartRoutine(LoadRoutine(buildIndex));
}

pw::Routine Bootstrap::LoadRoutine(int buildIndex) {
  _loading = true;
  // -1 means no scene is loaded yet, so the first load skips the unloading.
  if (_currentSceneId >= 0) {
    auto unload = pw::SceneManager::UnloadSceneAsync(_currentSceneId);
    while (unload && !unload->isDone()) co_await pw::NextFrame();
    _currentSceneId = -1;
    // Runs after the unload has finished, when the old scene no longer holds its assets, and
    // before the new scene loads.
    auto release = pw::PlatformServices::Get().app().UnloadUnusedAssets();
    while (!release->isDone) co_await pw::NextFrame();
  }
  auto load = pw::SceneManager::LoadSceneAsync(buildIndex, pw::LoadSceneMode::Additive);
  while (load && !load->isDone()) co_await pw::NextFrame();
  // Set only once loading is done; during a swap the id reads -1 after the old scene has gone.
  _currentSceneId = buildIndex;
  _loading = false;
}

void GameSetup::Start() {
  int width = pw::Screen::width(), height = pw::Screen::height();
  pw::Log::Info("Screen Width: " + std::to_string(width));
  pw::Log::Info("Screen Height: " + std::to_string(height));
  // The desktop window keeps its own size; only the full-screen wish is passed on.
  pw::Screen::SetFullScreen(true);
  pw::SceneManager::LoadScene("Splash");
}
