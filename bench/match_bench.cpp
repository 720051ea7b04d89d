// A whole quick match at length 1 on autoplay, headless on one core with a fixed seed, from the
// match scene's load to the menu's: simulated time (frames x 1/60 s) over wall time (goal: 100
// or more), with the shares of the physics steps, the animation phase and the team AI's turns.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "game/core/Core.h"
#include "game/devtools/MatchAutoplay.h"
#include "game/match/Game.h"
#include "game/scenes/GameApp.h"

namespace {

void BM_QuickMatchLengthOne(benchmark::State& state) {
  for (auto _ : state) {
    pw::EngineConfig cfg;
    cfg.headless = true;
    cfg.dataDir = std::filesystem::temp_directory_path() / "pw-bench-match";
    std::filesystem::remove_all(cfg.dataDir);
    cfg.seed = 11;
    pw::Engine engine(cfg);
    GameOptions opt;
    opt.headless = true;
    opt.quickMatch = true;
    opt.autoplay = true;
    opt.teams = "2:32";
    opt.length = 1;
    std::string err;
    if (!PrepareEngine(engine, opt, err) || !ApplyMatchOptions(opt, err)) {
      state.SkipWithError(err.c_str());
      return;
    }
    MatchAutoplay::Start(1, nullptr);
    engine.EnableProfile(true);
    const auto start = std::chrono::steady_clock::now();
    pw::SceneManager::LoadScene(Core::SceneMain);
    engine.Run(200000);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const pw::FrameProfile& p = engine.profile();
    const double total = p.Total() > 0.0 ? p.Total() : 1.0;
    state.SetIterationTime(wall);
    state.counters["frames"] = static_cast<double>(p.frames);
    state.counters["sim_over_wall"] = static_cast<double>(p.frames) / 60.0 / wall;
    state.counters["physics_pct"] = 100.0 * p.fixedSteps / total;
    state.counters["animation_pct"] = 100.0 * p.animate / total;
    state.counters["ai_pct"] = 100.0 * p.routines / total;
    state.counters["update_pct"] = 100.0 * p.update / total;
    state.counters["late_pct"] = 100.0 * p.lateUpdate / total;
  }
}
BENCHMARK(BM_QuickMatchLengthOne)
    ->Unit(benchmark::kSecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace
