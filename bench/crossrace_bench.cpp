// One headless frame of the cross race against the computer runner (Zeri 20): two footballers
// with their controllers, both lanes' stations (cones, sweeping dummies, coins behind a gate,
// lava, turning bars) and the physics, with the user's footballer running down his lane.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "game/core/Core.h"
#include "game/minigames/challenge/CrossRaceCareer.h"
#include "game/practice/PratciseGame.h"
#include "game/scenes/GameApp.h"

namespace {

void BM_CrossRaceRunnerFrame(benchmark::State& state) {
  pw::EngineConfig cfg;
  cfg.headless = true;
  cfg.dataDir = std::filesystem::temp_directory_path() / "pw-bench-crossrace";
  std::filesystem::create_directories(cfg.dataDir);
  cfg.seed = 7;
  pw::Engine engine(cfg);
  GameOptions opt;
  opt.headless = true;
  opt.dataDir = cfg.dataDir.string();
  opt.practice = "zeri:20";
  std::string err;
  if (!PrepareEngine(engine, opt, err) || !ApplyPracticeOptions(opt, err)) {
    state.SkipWithError(err.c_str());
    return;
  }
  pw::SceneManager::LoadScene(Core::ScenePratcise);
  engine.RunFrames(60);
  PratciseGame* game = PratciseGame::Instance();
  auto* race = game ? dynamic_cast<CrossRaceCareer*>(game->Data()) : nullptr;
  if (!race || !race->Runner()) {
    state.SkipWithError("the runner's race did not start");
    return;
  }
  auto& input = engine.input();
  // A tap whenever the game waits for one, as the player gives it.
  auto tapIfWaiting = [&] {
    if (!game->WaitForTap()) return;
    input.FeedTouchDown(0, {640.0f, 360.0f});
    engine.Frame();
    input.FeedTouchUp(0, {640.0f, 360.0f});
  };
  for (int i = 0; i < 600 && !(game->IsPlaying() && !race->Blocked()); ++i) {
    tapIfWaiting();
    engine.Frame();
  }
  input.FeedAxis("Horizontal", 1.0f);  // down the lane
  int64_t playing = 0, frames = 0;
  for (auto _ : state) {
    engine.Frame();
    ++frames;
    if (game->IsPlaying() && !race->Blocked()) {
      ++playing;
      continue;
    }
    // Each attempt lasts a few seconds; the next one starts at once so the frames stay in play.
    state.PauseTiming();
    if (game->PratciseIsOver()) race->Restart(false);
    tapIfWaiting();
    state.ResumeTiming();
  }
  // The share of timed frames that were in play (near 1: the figure is the race's).
  state.counters["in_play"] = frames ? double(playing) / double(frames) : 0.0;
}
BENCHMARK(BM_CrossRaceRunnerFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
