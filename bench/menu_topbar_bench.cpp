// A home-screen frame of the menu scene while the top bar slides: the slide's step, layout, a
// pointer hit test, the draw list and its submission; and the whole engine frame beside it.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/render/SpriteBatch.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/UiSystem.h"
#include "game/scenes/GameApp.h"
#include "game/ui/shell/MainMenu.h"
#include "game/ui/shell/MainMenuButtonsWindow.h"
#include "game/ui/shell/TopLeftMenu.h"

namespace {
// Builds one headless engine with the menu scene loaded and keeps it for both benchmarks, which
// measure frames while the top bar is moving. The first calls the interface stages by hand in
// order, from the bar's step to submission into a sprite batch; the second runs the whole engine
// frame. Both ask for a new slide before each frame, so the bar does not come to rest between
// iterations.
const std::filesystem::path kDir = std::filesystem::temp_directory_path() / "pw-bench-topbar";

struct Home {
  // Owns the engine; the raw pointers below are borrowed, and the batch belongs to this engine.
  std::unique_ptr<pw::Engine> engine;
  pw::SpriteBatch* batch = nullptr;
  pw::ui::UiSystem* ui = nullptr;
  TopLeftMenu* bar = nullptr;
  bool in = true;

  Home() {
    std::filesystem::remove_all(kDir);
    std::filesystem::create_directories(kDir);
    engine = std::make_unique<pw::Engine>(pw::EngineConfig{.headless = true, .dataDir = kDir, .tracePath = {}, .seed = 1});
    batch = &engine->AddSystem<pw::SpriteBatch>();
    GameOptions options;
    options.headless = true;
    std::string error;
    PrepareEngine(*engine, options, error);
    // Set before the scene loads, so the menu finds the key already in place when it starts.
    pw::Prefs::Current().SetInt(MainMenuButtonsWindow::OnboardingSeenKey, 1);
    pw::SceneManager::LoadScene(1);
    engine->RunFrames(40);
    ui = &pw::ui::UiSystem::Get();
    bar = MainMenu::Instance()->TopBar();
  }
  // Keeps the bar sliding: a new target whenever a slide ends.
  void Slide() {
    // A running slide is left alone. The flag flips before use, so the first call sends the header
    // out.
    if (!bar->Sliding()) {
      in = !in;
      bar->HeaderActive(in, false, in ? "Settings" : "");
    }
  }
};

// Built on the first call, so repetitions continue from the bar state the previous run left.
Home& Shared() {
  static Home h;
  return h;
}

void BM_MenuHomeFrame_TopBarSliding(benchmark::State& state) {
  Home& h = Shared();
  float x = 0;
  for (auto _ : state) {
    h.Slide();
    h.bar->Update();
    h.ui->UpdateLayout();
    // Sweeps the pointer across the screen: 0, 37, 74 and so on up to 1221, then back to 0.
    x = x > 1200 ? 0 : x + 37;
    benchmark::DoNotOptimize(h.ui->Raycast({x, 360}));
    h.ui->BuildDrawList();
    // Emptied first, so the size read below covers this iteration's submission only.
    h.batch->Clear();
    h.ui->Submit(*h.batch);
    benchmark::DoNotOptimize(h.batch->size());
  }
  // Read after the loop, so both counters describe the last draw list built, not an average.
  state.counters["quads"] = double(h.ui->drawList().quadCount());
  state.counters["batches"] = double(h.ui->drawList().batches.size());
}
BENCHMARK(BM_MenuHomeFrame_TopBarSliding)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_MenuHomeEngineFrame_TopBarSliding(benchmark::State& state) {
  Home& h = Shared();
  for (auto _ : state) {
    h.Slide();
    h.engine->RunFrames(1);
  }
}
BENCHMARK(BM_MenuHomeEngineFrame_TopBarSliding)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
