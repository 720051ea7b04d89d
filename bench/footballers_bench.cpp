// 22 footballers' frame step with a grid cell handed to each every frame, plus one brain turn's
// worth of grid queries on one footballer's copy; the allocations made inside the measured loop
// are reported as allocs_per_frame (the target is none, and under 20 us a frame).
#include <benchmark/benchmark.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <new>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/match/TeamBase.h"
#include "game/players/AbstractController.h"
#include "game/players/SoccerPlayer.h"
#include "game/players/ai/AIController.h"
#include "game/players/ai/RegionFactory.h"
#include "game/players/ai/Regions.h"

namespace {
// Counts heap allocations by replacing the global new and delete operators, and counts only while
// a flag is raised. The benchmark builds two teams of eleven, lets the engine run two frames, then
// drives the footballers directly rather than through engine frames. Each iteration gives them a
// nearby cell and updates them, then runs a batch of grid queries on one footballer's regions. The
// flag is raised at the start of an iteration and dropped before its bookkeeping, so setup never
// reaches the reported figure.
long gAllocations = 0;
bool gCounting = false;
void* Allocate(std::size_t n) {
  if (gCounting) ++gAllocations;
  // malloc(0) may return null, which the next line would take for exhaustion, so an empty request
  // asks for one byte.
  void* p = std::malloc(n ? n : 1);
  if (!p) throw std::bad_alloc();
  return p;
}
}  // namespace

void* operator new(std::size_t n) { return Allocate(n); }
void* operator new[](std::size_t n) { return Allocate(n); }
// Memory from the operators above comes from malloc, so every delete form here must end in free.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

// Accepts every order and remembers nothing.
class QuietController : public AbstractController {
 public:
  BallOwner* GetPlayerComponent() const override { return nullptr; }
  bool MovePlayerTo(const pw::Vector3&, bool, bool, Callback) override { return true; }
  bool CanPass() const override { return true; }
  bool CanShoot() const override { return true; }
  float DefaultY() const override { return 0.0f; }
};

void BM_FootballersFrameStep(benchmark::State& state) {
  pw::EngineConfig cfg;
  cfg.headless = true;
  cfg.seed = 7;
  cfg.dataDir = std::filesystem::temp_directory_path() / "pw-bench-footballers";
  pw::Engine engine(cfg);
  RegionFactory* factory = CreatePitchRegionFactory();
  TeamBase* teams[2];
  for (int t = 0; t < 2; ++t) {
    teams[t] = pw::GameObject::Create("Team")->AddComponent<TeamBase>();
    teams[t]->teamSide = t ? TeamSide::Away : TeamSide::Home;
    teams[t]->fieldSide = t ? FieldSide::Right : FieldSide::Left;
  }
  for (int i = 0; i < 22; ++i) {
    auto* go = pw::GameObject::Create("P");
    // The object stays inactive until all four components are on it, so none of them goes live
    // beside a missing sibling.
    go->SetActive(false);
    go->AddComponent<QuietController>();
    go->AddComponent<Regions>();
    go->AddComponent<AIController>();
    auto* p = go->AddComponent<SoccerPlayer>();
    go->SetActive(true);
    TeamBase* team = teams[i % 2];
    // Even i goes to the first team and odd i to the second, numbered 1 to 11: i = 21 gives the
    // second team's number 11.
    p->SetupData(team, i / 2 + 1, nullptr);
    p->Regions()->Setup(factory);
    go->transform().SetPosition({-40.0f + 3.6f * i, 0.0f, -20.0f + 1.8f * i});
    team->players.push_back(p);
  }
  engine.RunFrames(2);
  std::array<Region*, 128> out{};
  long frames = 0;
  gAllocations = 0;
  int turn = 0;
  for (auto _ : state) {
    gCounting = true;
    for (TeamBase* team : teams)
      for (const auto& ref : team->Players()) {
        SoccerPlayer* p = ref.Get();
        Regions* r = p->Regions();
        Region& cur = p->RegionByPos();
        // The step ahead cycles through 1, 2, 3 and the sideways one through -1, 0, 1. From x =
        // 41, y = 0 with turn % 3 = 2, the cell is (42, 1), as 44 is cut to 42.
        Region* next = r->Item(std::min(42, cur.x + 1 + turn % 3), std::max(0, cur.y - 1 + turn % 3));
        if (!next) continue;
        r->SetFlag(next->Index, RegionFlags::MOVERANGE_FLAG);
        p->GiveNextRegion(next);
        p->Update();
      }
    // One brain turn's queries on one copy.
    Regions* r = teams[turn % 2]->Brankar()->Regions();
    r->ClearAll();
    Region& c = *r->Item(21, 12);
    // Each query reuses the same buffer from its start; only the summed counts are kept, to stop
    // the work being optimised away.
    int n = r->GetNeighbouringRegions(c, out, 2) + r->GetNeighbouringRegionsRing(c, out, 3);
    n += r->GetRegionsInDirection(c, static_cast<Heading>(turn % 8), out, Vector2Int(5, 1));
    n += r->GetRegionsInDirection(c, Heading::Right, out, 4);
    n += r->Trajectory(c, *r->Item(40, 3), out);
    n += r->GetRegionArea(*r->Item(10, 5), *r->Item(16, 11), out);
    // Unrolls the index into rows of 43: i = 50 is column 7, row 1, with weight 1.
    for (int i = 0; i < r->Count(); ++i) r->SetRegionWeight(RegionWeightType::GoalRegion, i % 43, i / 43, i % 7, true);
    benchmark::DoNotOptimize(n);
    gCounting = false;
    ++frames;
    ++turn;
  }
  state.counters["allocs_per_frame"] = frames ? static_cast<double>(gAllocations) / frames : 0.0;
}
BENCHMARK(BM_FootballersFrameStep)->Unit(benchmark::kMicrosecond);

}  // namespace
