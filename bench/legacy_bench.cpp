// The older team window's carousel over every club, headless: one scrolling frame's work of the
// row (the position moves a little, each of the few cell objects is placed and scaled, the cells
// whose item changed take their new flag). Target: median under 0.3 ms, no allocation.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/RecyclingScrollView.h"
#include "game/scenes/GameApp.h"
#include "game/ui/screens/legacy/LegacyPrefabs.h"
#include "game/ui/screens/legacy/SelectTeamScrollRect.h"
#include "game/ui/screens/legacy/SelectTeamWindow.h"

namespace {
long gAllocations = 0;
bool gCounting = false;
void* Allocate(std::size_t n) {
  if (gCounting) ++gAllocations;
  void* p = std::malloc(n ? n : 1);
  if (!p) throw std::bad_alloc();
  return p;
}
}  // namespace

void* operator new(std::size_t n) { return Allocate(n); }
void* operator new[](std::size_t n) { return Allocate(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {
void BM_TeamWindowCarouselScrollFrame(benchmark::State& state) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "pw-bench-legacy";
  std::filesystem::create_directories(dir);
  pw::Engine engine(pw::EngineConfig{.headless = true, .dataDir = dir, .tracePath = {}, .seed = 1});
  GameOptions options;
  options.headless = true;
  std::string error;
  PrepareEngine(engine, options, error);
  SelectTeamWindow* w = LegacyPrefabs::BuildTeamWindow(0, [] {});
  w->Show();
  engine.RunFrames(2);
  w->Setup(TeamType::Club, TeamTypeFlag::None);  // every club
  SelectTeamScrollRect* carousel = w->scrollRect.Get();
  pw::ui::ScrollPositionController* controller = carousel->scrollPositionController.Get();
  const float last = static_cast<float>(carousel->ItemCount() - 1);
  float p = 0, step = 0.07f;
  // One pass over the whole list first: every cell made, every name shown once.
  while (p < last) controller->JumpToPosition(p += step);
  p = 0;
  long frames = 0;
  gAllocations = 0;
  for (auto _ : state) {
    gCounting = true;
    p += step;
    if (p > last || p < 0) step = -step;
    controller->JumpToPosition(p);
    gCounting = false;
    ++frames;
  }
  state.counters["items"] = carousel->ItemCount();
  state.counters["allocs_per_frame"] = frames ? static_cast<double>(gAllocations) / frames : 0.0;
}
BENCHMARK(BM_TeamWindowCarouselScrollFrame)->Unit(benchmark::kMicrosecond);
}  // namespace
