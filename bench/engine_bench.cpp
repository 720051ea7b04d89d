// Frame cost of the engine core, and a whole headless run of the start-up scenes.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/core/GameObject.h"
#include "game/scenes/GameApp.h"

using namespace pw;

namespace {
// Times single engine frames with 1000 objects alive, each carrying ten updating components and
// one endless routine, after a first frame run outside the timed loop. A second benchmark times a
// complete 600-frame game run per iteration instead.
class Spinner : public Component {
 public:
  void Update() override { angle += Time::deltaTime() * 90.0f; }
  float angle = 0;
};

// Holds the counter by reference across every suspension, so the counter must outlive the last
// resume.
Routine Tick(int& counter) {
  for (;;) {
    ++counter;
    co_await NextFrame();
  }
}

void BM_FrameWith10kComponentsAnd1kRoutines(benchmark::State& state) {
  EngineConfig cfg;
  cfg.dataDir = std::filesystem::temp_directory_path() / "pw-bench-engine";
  cfg.seed = 1;
  Engine engine(cfg);
  int ticks = 0;
  for (int i = 0; i < 1000; ++i) {
    auto* go = GameObject::Create("o");
    for (int c = 0; c < 10; ++c) go->AddComponent<Spinner>();
    // One routine per object, not per component: 1000 routines beside 10000 Spinners.
    go->GetComponent<Spinner>()->StartRoutine(Tick(ticks));
  }
  engine.Frame();
  for (auto _ : state) engine.Frame();
  benchmark::DoNotOptimize(ticks);
}
BENCHMARK(BM_FrameWith10kComponentsAnd1kRoutines)->Unit(benchmark::kMicrosecond);

void BM_Headless600FramesOfStartupScenes(benchmark::State& state) {
  auto dir = std::filesystem::temp_directory_path() / "pw-bench-run";
  for (auto _ : state) {
    GameOptions opt;
    opt.headless = true;
    opt.frames = 600;
    opt.dataDir = dir.string();
    opt.seed = 1;
    benchmark::DoNotOptimize(RunGame(opt));
  }
  // Deleted after the loop, so iterations share one folder and the removal stays untimed.
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_Headless600FramesOfStartupScenes)->Unit(benchmark::kMillisecond);
}  // namespace
