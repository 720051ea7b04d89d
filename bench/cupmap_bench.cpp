// The cup maps, headless over a data folder seeded with a profile: the VuD map (sub-scene 17) on
// vud-second-leg (a played leg, the knock-out open) and the Zeri map (sub-scene 16) on
// zeri-knockout (the group won, the quarter-final open, every line passed and the pinned meter
// full). For each: the sub-scene's load and set-up to its first frame (target: median under
// 30 ms) in a fresh engine, where every sprite the map draws in code is drawn for the first
// time, and again in an engine that loaded it before (each later visit of a game's run); and one
// frame of an automatic scroll with every node, line and wave alive and, on the Zeri map, the
// pinned meter following (target: median under 0.3 ms CPU).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/content/Database.h"
#include "game/core/Core.h"
#include "game/devtools/DevProfiles.h"
#include "game/progress/CopaProgress.h"
#include "game/progress/VuDProgress.h"
#include "game/scenes/GameApp.h"
#include "game/ui/maps/CopaUI.h"
#include "game/ui/maps/LoCUI.h"
#include "game/ui/maps/MapNode.h"

namespace {
struct VuDMap {
  using Screen = LoCUI;
  using Progress = VuDProgress;
  static constexpr int Scene = Core::SubSceneCareerVuD;
  static constexpr const char* Profile = "vud-second-leg";
  static constexpr int Ends[2] = {2, 16};
  static void Tables() { Database::VuD(); }
};
struct ZeriMap {
  using Screen = CopaUI;
  using Progress = CopaProgress;
  static constexpr int Scene = Core::SubSceneCareerCopa;
  static constexpr const char* Profile = "zeri-knockout";
  static constexpr int Ends[2] = {7, 17};
  static void Tables() { Database::Zeri(); }
};

template <class Map>
std::filesystem::path Dir() {
  return std::filesystem::temp_directory_path() / (std::string("pw-bench-cupmap-") + Map::Profile);
}

template <class Map>
void SeedOnce() {
  static bool seeded = false;
  if (seeded) return;
  const std::filesystem::path dir = Dir<Map>();
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  std::string error;
  pw::Engine engine(pw::EngineConfig{.headless = true, .dataDir = dir, .tracePath = {}, .seed = 1});
  if (!DevProfiles::Seed(Map::Profile, dir.string(), error)) fprintf(stderr, "seed: %s\n", error.c_str());
  seeded = true;
}

template <class Map>
std::unique_ptr<pw::Engine> Prepared() {
  auto engine = std::make_unique<pw::Engine>(pw::EngineConfig{.headless = true, .dataDir = Dir<Map>(), .tracePath = {}, .seed = 1});
  GameOptions options;
  options.headless = true;
  std::string error;
  PrepareEngine(*engine, options, error);
  return engine;
}

// The sub-scene is built in the frame after the request; the map is then set up from the saved
// progress as the hub does, and the next frame is its first shown one.
template <class Map>
typename Map::Screen* LoadMap(pw::Engine& engine) {
  pw::SceneManager::LoadScene(Map::Scene);
  engine.RunFrames(1);
  auto* map = pw::GameObject::FindObjectOfType<typename Map::Screen>(true);
  if (map) map->Setup(std::make_shared<typename Map::Progress>());
  engine.RunFrames(1);
  return map;
}

template <class Map>
void SetupToFirstFrame(benchmark::State& state) {
  SeedOnce<Map>();
  for (auto _ : state) {
    state.PauseTiming();
    {
      std::unique_ptr<pw::Engine> engine = Prepared<Map>();
      // The game's content tables are loaded long before a mode screen opens.
      Map::Tables();
      state.ResumeTiming();
      if (!LoadMap<Map>(*engine)) state.SkipWithError("no map");
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
}

template <class Map>
void ReloadToFirstFrame(benchmark::State& state) {
  SeedOnce<Map>();
  std::unique_ptr<pw::Engine> engine = Prepared<Map>();
  LoadMap<Map>(*engine);
  for (auto _ : state)
    if (!LoadMap<Map>(*engine)) state.SkipWithError("no map");
}

template <class Map>
void ScrollFrame(benchmark::State& state) {
  SeedOnce<Map>();
  std::unique_ptr<pw::Engine> engine = Prepared<Map>();
  auto* map = LoadMap<Map>(*engine);
  engine->RunFrames(30);
  MapNode* ends[2] = {map ? map->GetNodeById(Map::Ends[0]) : nullptr, map ? map->GetNodeById(Map::Ends[1]) : nullptr};
  int k = 0;
  for (auto _ : state) {
    // A new forced scroll every 30 frames keeps the view moving.
    if (map && !map->Scrolling() && ends[k % 2]) map->SetScrolling(&ends[k++ % 2]->transform(), true);
    engine->RunFrames(1);
  }
}
}  // namespace

static void BM_VuDMapSetupToFirstFrame(benchmark::State& state) { SetupToFirstFrame<VuDMap>(state); }
static void BM_VuDMapReloadToFirstFrame(benchmark::State& state) { ReloadToFirstFrame<VuDMap>(state); }
static void BM_VuDMapScrollFrame(benchmark::State& state) { ScrollFrame<VuDMap>(state); }
static void BM_ZeriMapSetupToFirstFrame(benchmark::State& state) { SetupToFirstFrame<ZeriMap>(state); }
static void BM_ZeriMapReloadToFirstFrame(benchmark::State& state) { ReloadToFirstFrame<ZeriMap>(state); }
static void BM_ZeriMapScrollFrame(benchmark::State& state) { ScrollFrame<ZeriMap>(state); }
BENCHMARK(BM_VuDMapSetupToFirstFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_VuDMapReloadToFirstFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_VuDMapScrollFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_ZeriMapSetupToFirstFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_ZeriMapReloadToFirstFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_ZeriMapScrollFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
