// One simulated frame of the AI test harness scene: 22 markers' pair distances, steering and
// movement (target: median under 50 us on one core).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/devtools/AiTest.h"
#include "game/scenes/GameApp.h"

namespace {

// Loads the scene and lets three frames pass before looking up the harness, then times direct
// calls to Simulate with a fixed step of 1/60 s, so no engine frame is in the measurement. It
// takes its own clock readings because the library reports a mean per iteration, not the median.
void BM_AiTestFrame(benchmark::State& state) {
  pw::EngineConfig cfg;
  cfg.dataDir = std::filesystem::temp_directory_path() / "pw-aitest-bench";
  cfg.seed = 1;
  pw::Engine te(cfg);
  RegisterGameScenes(te.scenes());
  pw::SceneManager::LoadScene("AiTest");
  te.RunFrames(3);
  AiTest* game = pw::GameObject::FindObjectOfType<AiTest>();
  if (!game || game->AllPlayers().size() != 22) {
    state.SkipWithError("no harness of 22 markers");
    return;
  }
  std::vector<double> us;
  // Room for 65,536 readings up front, so storing those never reallocates inside the timed loop.
  us.reserve(1 << 16);
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    game->Simulate(1.0f / 60.0f);
    us.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
  }
  std::sort(us.begin(), us.end());
  // For an even count this is the upper of the two middle readings: index 2 of 4.
  if (!us.empty()) state.counters["median_us"] = us[us.size() / 2];
}
BENCHMARK(BM_AiTestFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
