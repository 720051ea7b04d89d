// The trophy reward screen from the hub's request to its first shown frame, headless: the
// reward scene loads additively over a started menu, registers its window and shows the trophy.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "game/core/Core.h"
#include "game/scenes/GameApp.h"
#include "game/ui/screens/RewardScreen.h"
#include "game/ui/shell/MainMenu.h"

static void BM_RewardScreenToFirstShownFrame(benchmark::State& state) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "pw-bench-overlays";
  // An empty data folder on each run means files left by an earlier run cannot change what is
  // measured.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  pw::Engine engine(pw::EngineConfig{.headless = true, .dataDir = dir, .tracePath = {}, .seed = 1});
  GameOptions options;
  options.headless = true;
  std::string error;
  PrepareEngine(engine, options, error);
  pw::SceneManager::LoadScene(1);
  // Instance() is tested before StartDone() because it can be null until the menu scene has
  // loaded. The cap of 600 frames keeps the wait finite.
  for (int n = 0; n < 600 && !(MainMenu::Instance() && MainMenu::Instance()->StartDone()); ++n) engine.RunFrames(1);
  MainMenu* menu = MainMenu::Instance();
  int frames = 0;
  for (auto _ : state) {
    menu->RewardScreen(Core::LastBasicsTrophyId);
    int n = 0;
    // The window pointer stays null until the reward scene has registered it, so it is tested
    // before IsShown(). A count of 600 means the limit was reached.
    while (n < 600 && !(menu->RewardScreenWindow() && menu->RewardScreenWindow()->IsShown())) {
      engine.RunFrames(1);
      ++n;
    }
    frames = n;
    state.PauseTiming();
    if (::RewardScreen* w = menu->RewardScreenWindow()) w->TriggerHide();
    // Runs frames, untimed, until the old window is gone. Otherwise the next iteration could find
    // it still registered and count too few frames.
    for (int i = 0; i < 120 && menu->RewardScreenWindow(); ++i) engine.RunFrames(1);
    engine.RunFrames(5);
    state.ResumeTiming();
  }
  state.counters["frames"] = frames;
}
BENCHMARK(BM_RewardScreenToFirstShownFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
