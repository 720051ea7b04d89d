// The career map and the trophy room, headless over a data folder seeded with career-reward (the
// chain to node 33 won, the first trophy's node open). The map (sub-scene 14): its load and set-up
// from the saved progress to its first frame in a fresh engine (target: median under 20 ms), and
// one frame of a focus scroll between the path's two ends with every node, line and the three
// parallax layers alive (target: median under 0.5 ms CPU). The room (scene 9): its first Setup,
// which builds the three shelves, and Show (target: median under 20 ms together).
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
#include "game/progress/CareerProgress.h"
#include "game/scenes/GameApp.h"
#include "game/ui/maps/Career.h"
#include "game/ui/maps/CareerNode.h"
#include "game/ui/screens/Trophies3.h"

namespace {
std::filesystem::path Dir() { return std::filesystem::temp_directory_path() / "pw-bench-careermap"; }

void SeedOnce() {
  static bool seeded = false;
  if (seeded) return;
  std::filesystem::remove_all(Dir());
  std::filesystem::create_directories(Dir());
  std::string error;
  pw::Engine engine(pw::EngineConfig{.headless = true, .dataDir = Dir(), .tracePath = {}, .seed = 1});
  if (!DevProfiles::Seed("career-reward", Dir().string(), error)) fprintf(stderr, "seed: %s\n", error.c_str());
  seeded = true;
}

std::unique_ptr<pw::Engine> Prepared() {
  auto engine = std::make_unique<pw::Engine>(pw::EngineConfig{.headless = true, .dataDir = Dir(), .tracePath = {}, .seed = 1});
  GameOptions options;
  options.headless = true;
  std::string error;
  PrepareEngine(*engine, options, error);
  // The content tables are loaded long before a mode screen opens.
  Database::Career();
  Database::Trophies();
  return engine;
}

std::shared_ptr<CareerProgress> Loaded() {
  auto p = std::make_shared<CareerProgress>();
  p->LoadProgress(false);
  return p;
}

// The sub-scene is built in the frame after the request; the map is set up from the saved
// progress as the hub does and shown, and the next frame is its first shown one.
Career* LoadMap(pw::Engine& engine) {
  pw::SceneManager::LoadScene(Core::SubSceneCareerBasics);
  engine.RunFrames(1);
  auto* map = pw::GameObject::FindObjectOfType<Career>(true);
  if (map) {
    map->Setup(Loaded(), false);
    map->Show();
  }
  engine.RunFrames(1);
  return map;
}

void BM_CareerMapSetupToFirstFrame(benchmark::State& state) {
  SeedOnce();
  for (auto _ : state) {
    state.PauseTiming();
    {
      std::unique_ptr<pw::Engine> engine = Prepared();
      state.ResumeTiming();
      if (!LoadMap(*engine)) state.SkipWithError("no map");
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
}

void BM_CareerMapScrollFrame(benchmark::State& state) {
  SeedOnce();
  std::unique_ptr<pw::Engine> engine = Prepared();
  Career* map = LoadMap(*engine);
  engine->RunFrames(30);
  CareerNode* ends[2] = {nullptr, nullptr};
  if (map && !map->Nodes().empty()) {
    ends[0] = map->Nodes().front().Get();
    ends[1] = map->Nodes().back().Get();
  }
  int k = 0;
  for (auto _ : state) {
    // A new focus jump whenever the last one has landed keeps the view and its layers moving.
    if (map && !map->Scrolling() && ends[k % 2]) map->SetCareerScrolling(&ends[k++ % 2]->transform(), true, false);
    engine->RunFrames(1);
  }
}

void BM_TrophyRoomFirstSetupAndShow(benchmark::State& state) {
  SeedOnce();
  for (auto _ : state) {
    state.PauseTiming();
    {
      std::unique_ptr<pw::Engine> engine = Prepared();
      pw::SceneManager::LoadScene(Core::SceneTrophyRoom);
      engine->RunFrames(1);
      auto* room = pw::GameObject::FindObjectOfType<Trophies3>(true);
      std::shared_ptr<CareerProgress> progress = Loaded();
      state.ResumeTiming();
      if (!room) state.SkipWithError("no room");
      else {
        room->Setup(progress);
        room->Show();
        engine->RunFrames(1);
      }
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
}
}  // namespace

BENCHMARK(BM_CareerMapSetupToFirstFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_CareerMapScrollFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_TrophyRoomFirstSetupAndShow)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
