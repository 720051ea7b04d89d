// The long run: 30 computer-against-computer matches in one process. Reports the resident
// memory after matches 5 and 30 and the engine's live counts after each, and fails the run
// when memory grew by more than 10 % or a live count grew between matches, or a save written
// during the run no longer loads.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>

#include "bench/SoakRun.h"

namespace {

void BM_Soak30Matches(benchmark::State& state) {
  const int matches = 30;
  for (auto _ : state) {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("pw-soak-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::vector<soak::Sample> samples;
    std::string error;
    if (!soak::Run({.matches = matches, .dataDir = dir}, samples, error)) {
      state.SkipWithError(error.c_str());
      return;
    }
    for (const soak::Sample& s : samples)
      std::printf("after match %2d: rss %ld KB, objects %zu, components %zu, routines %zu, subscriptions %lld\n", s.match,
                  s.rssKb, s.live.objects, s.live.components, s.live.routines, static_cast<long long>(s.live.subscriptions));
    const soak::Sample& fifth = samples.at(4);
    const soak::Sample& last = samples.back();
    state.counters["rss_after_5_kb"] = static_cast<double>(fifth.rssKb);
    state.counters["rss_after_30_kb"] = static_cast<double>(last.rssKb);
    state.counters["rss_growth_pct"] = 100.0 * (last.rssKb - fifth.rssKb) / static_cast<double>(fifth.rssKb);
    bool steady = true;
    for (size_t i = 1; i < samples.size(); ++i) steady &= samples[i].live == samples[1].live;
    // Each save as the game would load it, by the save tool beside this binary.
    int unreadable = 0;
    const auto tool = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "pitchwise-savetool";
    for (const auto& e : std::filesystem::directory_iterator(dir))
      if (e.path().extension() == ".save")
        unreadable += std::system((tool.string() + " check " + e.path().string() + " >/dev/null").c_str()) != 0;
    std::filesystem::remove_all(dir);
    if (last.rssKb > fifth.rssKb * 11 / 10) state.SkipWithError("resident memory grew by more than 10 % from match 5 to 30");
    else if (!steady) state.SkipWithError("live objects, routines or subscriptions grew between matches");
    else if (unreadable) state.SkipWithError("a save written during the run no longer reads");
  }
}
BENCHMARK(BM_Soak30Matches)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
