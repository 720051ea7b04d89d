// Render submission cost of the demo scene (22 figures, stadium, particles), and frames per
// second through OpenGL when a display is available (Xvfb + llvmpipe at 1280x720).
#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlPlatform.h"
#include "engine/render/SpriteBatch.h"
#include "game/scenes/GameApp.h"
#include <filesystem>

namespace {

pw::EngineConfig BenchConfig() {
  pw::EngineConfig cfg;
  cfg.dataDir = std::filesystem::temp_directory_path() / "pw-render-bench";
  cfg.seed = 1;
  return cfg;
}

// Accepts the frame's draw lists and draws nothing: what remains is the CPU work of collecting,
// culling and sorting.
class CountingBackend : public pw::RenderBackend {
 public:
  bool drawsFrames() const override { return true; }
  void DrawView(const pw::CameraView&, const pw::LightData&, const std::vector<pw::DrawItem>& o,
                const std::vector<pw::DrawItem>& t) override {
    items += o.size() + t.size();
  }
  size_t items = 0;
};

void BM_SubmitDemoFrame(benchmark::State& state) {
  pw::Engine te(BenchConfig());
  auto backend = std::make_unique<CountingBackend>();
  auto* counting = backend.get();
  auto& render = te.AddSystem<pw::RenderSystem>(std::move(backend));
  RegisterGameScenes(te.scenes());
  pw::SceneManager::LoadScene("Demo");
  te.RunFrames(120);  // particles at their steady count
  for (auto _ : state) {
    render.Render();
    benchmark::DoNotOptimize(counting->items);
  }
  state.counters["draw_items"] = render.lastDrawItems();
}
BENCHMARK(BM_SubmitDemoFrame)->Unit(benchmark::kMillisecond);

void BM_DemoFrameGL(benchmark::State& state) {
  std::string err;
  auto platform = pw::SdlPlatform::Create(pw::WindowOptions{}, err);
  if (!platform) {
    state.SkipWithError(("no display: " + err).c_str());
    return;
  }
  {
    pw::Engine te(BenchConfig());
    platform->RefreshScreenSize();
    auto gl = std::make_unique<pw::GLRenderer>();
    if (!gl->ok()) {
      state.SkipWithError(gl->error().c_str());
      return;
    }
    te.AddSystem<pw::SpriteBatch>();
    auto& render = te.AddSystem<pw::RenderSystem>(std::move(gl));
    RegisterGameScenes(te.scenes());
    pw::SceneManager::LoadScene("Demo");
    te.RunFrames(10);
    for (auto _ : state) {
      te.RunFrames(1);  // the whole frame: game, render, present
      platform->Present();
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["draw_calls"] = render.backend().drawCalls;
  }
}
BENCHMARK(BM_DemoFrameGL)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

}  // namespace
