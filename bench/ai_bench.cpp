// Team-AI cost over the team sandbox's 22 footballers (target: mean under 0.1 ms a frame on one
// core, no allocation a turn; the allocation check is a test). One frame of AI work is one turn
// of each team at one frame a turn; the 99th percentile comes as a counter.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/match/Branka.h"
#include "game/match/GameInfo.h"
#include "game/match/Team.h"
#include "game/players/SoccerPlayer.h"
#include "game/players/ai/AIController.h"
#include "game/players/ai/TeamAI.h"
#include "game/scenes/GameApp.h"

namespace {

struct Sandbox {
  pw::Engine te;
  std::vector<TeamAI*> teams;
  explicit Sandbox(const pw::EngineConfig& cfg) : te(cfg) {
    RegisterGameScenes(te.scenes());
    GameInfo* info = GameInfo::Instance();
    info->SetHomeTeamId(2, true, KitType::Home);
    info->SetAwayTeamId(32, false, KitType::Away);
    pw::SceneManager::LoadScene("TeamSandbox");
    te.RunFrames(900);  // both teams out and playing
    for (Team* t : pw::GameObject::FindObjectsOfType<Team>())
      if (auto* ai = dynamic_cast<TeamAI*>(t->TeamAI())) teams.push_back(ai);
  }
};

pw::EngineConfig Config() {
  pw::EngineConfig cfg;
  cfg.dataDir = std::filesystem::temp_directory_path() / "pw-ai-bench";
  cfg.seed = 1;
  return cfg;
}

// Times `turn` once per frame of the sandbox; the 99th percentile and the median as counters.
template <class Turn>
void TimeTurns(benchmark::State& state, Sandbox& s, Turn turn) {
  std::vector<double> us;
  us.reserve(1 << 16);
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    for (TeamAI* t : s.teams) turn(t);
    us.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
    state.PauseTiming();
    s.te.RunFrames(1);
    state.ResumeTiming();
  }
  std::sort(us.begin(), us.end());
  if (!us.empty()) {
    state.counters["p99_us"] = us[std::min(us.size() - 1, us.size() * 99 / 100)];
    state.counters["median_us"] = us[us.size() / 2];
    // Most frames plan little, so the mean is what the timing's cost is judged on.
    double sum = 0.0;
    for (double u : us) sum += u;
    state.counters["mean_us"] = sum / static_cast<double>(us.size());
  }
  state.counters["teams"] = static_cast<double>(s.teams.size());
}

void BM_TeamAIFrame(benchmark::State& state) {
  Sandbox s(Config());
  TimeTurns(state, s, [](TeamAI* t) {
    t->DoRecalculateWeightsSingle();
    if (!t->SkipPlayer()) t->DoUsingWeights();
  });
}
BENCHMARK(BM_TeamAIFrame)->Unit(benchmark::kMicrosecond);

// The same frame as the turns run it, with the frame-time overlay's timing off (0) and on (1):
// on must stay within 10 % of off (compare the mean_us counters; the benchmark's own time also
// counts pausing the clock around each frame).
void BM_TeamAIFrameTiming(benchmark::State& state) {
  Sandbox s(Config());
  for (TeamAI* t : s.teams) t->EnableFpsDebug(state.range(0) != 0);
  TimeTurns(state, s, [](TeamAI* t) {
    t->RecalculateWeightsTimed();
    if (!t->SkipPlayer()) t->DoUsingWeights();
  });
}
BENCHMARK(BM_TeamAIFrameTiming)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// One brain's turn on the 43 x 25 grid.
void BM_DoWeights(benchmark::State& state) {
  Sandbox s(Config());
  AIController* brain = nullptr;
  for (TeamAI* t : s.teams)
    for (AIController* c : t->Players())
      if (c && c->ParentPlayer() && c->ParentPlayer()->Type() == FieldObjectType::FieldPlayer && !brain) brain = c;
  if (!brain) {
    state.SkipWithError("no brain");
    return;
  }
  for (auto _ : state) {
    brain->DoWeights();
    benchmark::DoNotOptimize(brain->BestRegion());
  }
}
BENCHMARK(BM_DoWeights)->Unit(benchmark::kMicrosecond);

}  // namespace
