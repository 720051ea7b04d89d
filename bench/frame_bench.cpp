// One whole headless frame of the demo scene (22 animated figures, physics, particles, crowd
// sound, null renderer): the engine's share of a match frame before footballers and AI.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/core/SceneManager.h"
#include "game/scenes/GameApp.h"

namespace {

void BM_DemoSceneHeadlessFrame(benchmark::State& state) {
  pw::EngineConfig cfg;
  cfg.headless = true;
  cfg.dataDir = std::filesystem::temp_directory_path() / "pw-bench-frame";
  cfg.seed = 1;
  pw::Engine engine(cfg);
  GameOptions opt;
  opt.headless = true;
  std::string err;
  if (!PrepareEngine(engine, opt, err)) {
    state.SkipWithError(err.c_str());
    return;
  }
  pw::SceneManager::LoadScene("Demo");
  engine.RunFrames(300);  // particles and pools at their steady size
  for (auto _ : state) engine.Frame();
  // Frames of 1/60 s a second of one core could run: 100 times real time needs 6000.
  state.counters["frames_per_s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DemoSceneHeadlessFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
