// Cold start of the content: every table and the current vocabulary, as the first menu frame
// loads them.
#include <benchmark/benchmark.h>

#include "game/content/Database.h"
#include "game/services/LocalizationManager.h"
#include "game/services/Vud.h"
#include <filesystem>

#include "engine/core/Engine.h"

namespace {
const pw::EngineConfig kConfig{.dataDir = std::filesystem::temp_directory_path() / "pw-bench-content", .tracePath = {}, .seed = 1};
}  // namespace

static void BM_ContentColdStart(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    {
      pw::Engine engine(kConfig);
      PinDeviceLanguage(SystemLanguage::German);  // the pin goes with the engine
      Database::Use(nullptr);
      state.ResumeTiming();
      benchmark::DoNotOptimize(Database::Teams());
      benchmark::DoNotOptimize(Vud::Get("nation_2"));
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ContentColdStart)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// One text lookup in the current vocabulary.
static void BM_VudGet(benchmark::State& state) {
  pw::Engine engine(kConfig);
  Vud::Get("label_europe");
  for (auto _ : state) benchmark::DoNotOptimize(Vud::Get("achievement_73_desc"));
}
BENCHMARK(BM_VudGet);
