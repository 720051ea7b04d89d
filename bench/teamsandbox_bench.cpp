// CPU cost of submitting one TeamSandbox frame: 22 dressed footballers, the billboard crowd,
// rain and the top bar (target: under 0.5 ms).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteBatch.h"
#include "game/match/GameInfo.h"
#include "game/scenes/GameApp.h"

namespace {
// Takes the frame's draw lists and draws nothing, so what is timed is collecting, culling, sorting.
class CountingBackend : public pw::RenderBackend {
 public:
  bool drawsFrames() const override { return true; }
  void DrawView(const pw::CameraView&, const pw::LightData&, const std::vector<pw::DrawItem>& o,
                const std::vector<pw::DrawItem>& t) override {
    items += o.size() + t.size();
  }
  size_t items = 0;
};

// The scene after its teams have run out in the rain, on a counting renderer.
struct Sandbox {
  pw::Engine te;
  CountingBackend* counting = nullptr;
  pw::RenderSystem* render = nullptr;
  explicit Sandbox(const pw::EngineConfig& cfg) : te(cfg) {
    te.AddSystem<pw::SpriteBatch>();
    auto backend = std::make_unique<CountingBackend>();
    counting = backend.get();
    render = &te.AddSystem<pw::RenderSystem>(std::move(backend));
    RegisterGameScenes(te.scenes());
    GameInfo* info = GameInfo::Instance();
    info->SetHomeTeamId(2, true, KitType::Home);
    info->SetAwayTeamId(32, false, KitType::Away);
    info->SetGameParams(1, 2, 1, info->SpecialMode());  // Rio de Janeiro, rain
    pw::SceneManager::LoadScene("TeamSandbox");
    te.RunFrames(600);  // both teams out, rain at its steady count
  }
};

pw::EngineConfig Config() {
  pw::EngineConfig cfg;
  cfg.dataDir = std::filesystem::temp_directory_path() / "pw-teamsandbox-bench";
  cfg.seed = 1;
  return cfg;
}

void BM_SubmitTeamSandboxFrame(benchmark::State& state) {
  Sandbox s(Config());
  for (auto _ : state) {
    s.render->Render();
    benchmark::DoNotOptimize(s.counting->items);
  }
  state.counters["draw_items"] = static_cast<double>(s.render->lastDrawItems());
}
BENCHMARK(BM_SubmitTeamSandboxFrame)->Unit(benchmark::kMillisecond);

// For scale: the whole frame (animators, particles, crowd, the top bar's UI and the submission).
void BM_TeamSandboxWholeFrame(benchmark::State& state) {
  Sandbox s(Config());
  for (auto _ : state) s.te.RunFrames(1);
}
BENCHMARK(BM_TeamSandboxWholeFrame)->Unit(benchmark::kMillisecond);
}  // namespace
