// The VuD map (sub-scene 17), headless over a data folder seeded with vud-second-leg (a played
// leg, the knock-out open): the sub-scene's load and set-up to its first frame (target: median
// under 30 ms) in a fresh engine, where every sprite the map draws in code is drawn for the first
// time, and again in an engine that loaded it before (each later visit of a game's run); and one
// frame of an automatic scroll with every node, line and wave alive (target: median under 0.3 ms
// CPU).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/content/Database.h"
#include "game/core/Core.h"
#include "game/devtools/DevProfiles.h"
#include "game/progress/VuDProgress.h"
#include "game/scenes/GameApp.h"
#include "game/ui/maps/LoCUI.h"
#include "game/ui/maps/MapNode.h"

namespace {
const std::filesystem::path kDir = std::filesystem::temp_directory_path() / "pw-bench-cupmap";

void SeedOnce() {
  static bool seeded = false;
  if (seeded) return;
  std::filesystem::remove_all(kDir);
  std::filesystem::create_directories(kDir);
  std::string error;
  pw::Engine engine(pw::EngineConfig{.headless = true, .dataDir = kDir, .tracePath = {}, .seed = 1});
  if (!DevProfiles::Seed("vud-second-leg", kDir.string(), error)) fprintf(stderr, "seed: %s\n", error.c_str());
  seeded = true;
}

// The sub-scene is built in the frame after the request; the map is then set up from the saved
// progress as the hub does, and the next frame is its first shown one.
LoCUI* LoadMap(pw::Engine& engine) {
  pw::SceneManager::LoadScene(Core::SubSceneCareerVuD);
  engine.RunFrames(1);
  LoCUI* map = pw::GameObject::FindObjectOfType<LoCUI>(true);
  if (map) map->Setup(std::make_shared<VuDProgress>());
  engine.RunFrames(1);
  return map;
}
}  // namespace

static void BM_VuDMapSetupToFirstFrame(benchmark::State& state) {
  SeedOnce();
  for (auto _ : state) {
    state.PauseTiming();
    {
      pw::Engine engine(pw::EngineConfig{.headless = true, .dataDir = kDir, .tracePath = {}, .seed = 1});
      GameOptions options;
      options.headless = true;
      std::string error;
      PrepareEngine(engine, options, error);
      // The game's content tables are loaded long before a mode screen opens.
      Database::VuD();
      state.ResumeTiming();
      if (!LoadMap(engine)) state.SkipWithError("no map");
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
}
BENCHMARK(BM_VuDMapSetupToFirstFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

static void BM_VuDMapReloadToFirstFrame(benchmark::State& state) {
  SeedOnce();
  pw::Engine engine(pw::EngineConfig{.headless = true, .dataDir = kDir, .tracePath = {}, .seed = 1});
  GameOptions options;
  options.headless = true;
  std::string error;
  PrepareEngine(engine, options, error);
  LoadMap(engine);
  for (auto _ : state)
    if (!LoadMap(engine)) state.SkipWithError("no map");
}
BENCHMARK(BM_VuDMapReloadToFirstFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

static void BM_VuDMapScrollFrame(benchmark::State& state) {
  SeedOnce();
  pw::Engine engine(pw::EngineConfig{.headless = true, .dataDir = kDir, .tracePath = {}, .seed = 1});
  GameOptions options;
  options.headless = true;
  std::string error;
  PrepareEngine(engine, options, error);
  LoCUI* map = LoadMap(engine);
  engine.RunFrames(30);
  MapNode* ends[2] = {map ? map->GetNodeById(2) : nullptr, map ? map->GetNodeById(16) : nullptr};
  int k = 0;
  for (auto _ : state) {
    // A new forced scroll every 30 frames keeps the view moving.
    if (map && !map->Scrolling() && ends[k % 2]) map->SetScrolling(&ends[k++ % 2]->transform(), true);
    engine.RunFrames(1);
  }
}
BENCHMARK(BM_VuDMapScrollFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
