// The menu scene from its load to the end of its start routine, headless, over a data folder
// seeded with the career-complete profile (every mode's progress on disk, quick match preloaded).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/Prefs.h"
#include "game/core/Core.h"
#include "game/devtools/DevProfiles.h"
#include "game/progress/SeasonSchedule.h"
#include "game/progress/TournamentProgress.h"
#include "game/scenes/GameApp.h"
#include "game/ui/screens/AchievementUI.h"
#include "game/ui/screens/PlayoffTree.h"
#include "game/ui/screens/SeasonMainTable.h"
#include "game/ui/shell/MainMenu.h"

namespace {
const std::filesystem::path kDir = std::filesystem::temp_directory_path() / "pw-bench-menu";

void SeedOnce() {
  static bool seeded = false;
  if (seeded) return;
  std::filesystem::remove_all(kDir);
  std::filesystem::create_directories(kDir);
  std::string error;
  pw::Engine engine(pw::EngineConfig{.headless = true, .dataDir = kDir, .tracePath = {}, .seed = 1});
  if (!DevProfiles::Seed("career-complete", kDir.string(), error)) fprintf(stderr, "seed: %s\n", error.c_str());
  seeded = true;
}
}  // namespace

static void BM_MenuStartCareerComplete(benchmark::State& state) {
  SeedOnce();
  int64_t frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    {
      pw::Engine engine(pw::EngineConfig{.headless = true, .dataDir = kDir, .tracePath = {}, .seed = 1});
      GameOptions options;
      options.headless = true;
      std::string error;
      PrepareEngine(engine, options, error);
      state.ResumeTiming();
      pw::SceneManager::LoadScene(1);
      int n = 0;
      while (n < 600 && !(MainMenu::Instance() && MainMenu::Instance()->StartDone())) {
        engine.RunFrames(1);
        ++n;
      }
      frames = n;
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
  state.counters["frames"] = static_cast<double>(frames);
}
BENCHMARK(BM_MenuStartCareerComplete)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The achievements window's first opening (8 cards, 18 rows) to its first frame, then a frame of
// a re-sort under way, over the same career-complete folder.
namespace {
AchievementUI* BootToHome(pw::Engine& engine) {
  GameOptions options;
  options.headless = true;
  std::string error;
  PrepareEngine(engine, options, error);
  pw::SceneManager::LoadScene(1);
  for (int n = 0; n < 600 && !(MainMenu::Instance() && MainMenu::Instance()->StartDone()); ++n) engine.RunFrames(1);
  MainMenu* m = MainMenu::Instance();
  if (!m) return nullptr;
  m->ResetWindows(false);
  engine.RunFrames(5);
  return dynamic_cast<AchievementUI*>(m->achievementsWindow.Get());
}
}  // namespace

static void BM_AchievementsFirstOpening(benchmark::State& state) {
  SeedOnce();
  for (auto _ : state) {
    state.PauseTiming();
    {
      pw::Engine engine(pw::EngineConfig{.headless = true, .dataDir = kDir, .tracePath = {}, .seed = 1});
      AchievementUI* w = BootToHome(engine);
      state.ResumeTiming();
      MainMenu::Instance()->AchievementsClicked();
      engine.RunFrames(1);
      state.PauseTiming();
      if (!w || w->Categories().size() != 8 || w->Wrappers().size() != 18) state.SkipWithError("not 8 cards and 18 rows");
    }
    state.ResumeTiming();
  }
}
BENCHMARK(BM_AchievementsFirstOpening)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

static void BM_AchievementsResortFrame(benchmark::State& state) {
  SeedOnce();
  pw::Engine engine(pw::EngineConfig{.headless = true, .dataDir = kDir, .tracePath = {}, .seed = 1});
  AchievementUI* w = BootToHome(engine);
  MainMenu::Instance()->AchievementsClicked();
  engine.RunFrames(5);
  int frame = 0;
  for (auto _ : state) {
    // A new re-sort every 1.5 s of frames, so every timed frame has one running.
    if (frame++ % 90 == 0) w->CategoryCompletedAnimation();
    engine.RunFrames(1);
  }
}
BENCHMARK(BM_AchievementsResortFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The season (18) and tournament (19) sub-scenes over a folder with a season and a tournament
// under way: the additive load to the first frame, in which the screen registers and the hub
// sets it up from the saved progress; then one frame of the knock-out tree's page change.
namespace {
const std::filesystem::path kCompetitions = std::filesystem::temp_directory_path() / "pw-bench-menu-competitions";

void SeedCompetitionsOnce() {
  static bool seeded = false;
  if (seeded) return;
  std::filesystem::remove_all(kCompetitions);
  std::filesystem::create_directories(kCompetitions);
  std::string error;
  {
    pw::Engine engine(pw::EngineConfig{.headless = true, .dataDir = kCompetitions, .tracePath = {}, .seed = 1});
    if (!DevProfiles::Seed("career-complete", kCompetitions.string(), error)) fprintf(stderr, "seed: %s\n", error.c_str());
  }
  pw::Engine engine(pw::EngineConfig{.headless = true, .dataDir = kCompetitions, .tracePath = {}, .seed = 1});
  GameOptions options;
  options.headless = true;
  PrepareEngine(engine, options, error);
  if (!TournamentProgress::StartTournament(2) || !SeasonSchedule::StartSeason(103)) fprintf(stderr, "competitions not started\n");
  (void)pw::Prefs::Current().Flush();
  seeded = true;
}

MainMenu* BootCompetitions(pw::Engine& engine) {
  GameOptions options;
  options.headless = true;
  std::string error;
  PrepareEngine(engine, options, error);
  pw::SceneManager::LoadScene(1);
  for (int n = 0; n < 600 && !(MainMenu::Instance() && MainMenu::Instance()->StartDone()); ++n) engine.RunFrames(1);
  if (MainMenu* m = MainMenu::Instance()) m->ResetWindows(false);
  engine.RunFrames(5);
  return MainMenu::Instance();
}

void SubSceneLoad(benchmark::State& state, int buildIndex, GameModeType type) {
  SeedCompetitionsOnce();
  bool setUp = true;
  int frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    {
      pw::Engine engine(pw::EngineConfig{.headless = true, .dataDir = kCompetitions, .tracePath = {}, .seed = 1});
      MainMenu* hub = BootCompetitions(engine);
      auto ready = [&] {
        GameMode* screen = hub ? hub->GetBaseModeByType(type) : nullptr;
        auto* tree = dynamic_cast<PlayoffTree*>(screen);
        auto* table = dynamic_cast<SeasonMainTable*>(screen);
        return tree ? tree->NextMatch() != nullptr : table && table->SetupDone();
      };
      state.ResumeTiming();
      // The load builds the scene at the frame's end; the next frame starts the screen, which
      // registers and is set up, and draws it.
      pw::SceneManager::LoadScene(buildIndex, pw::LoadSceneMode::Additive);
      int n = 0;
      while (n < 10 && !ready()) {
        engine.RunFrames(1);
        ++n;
      }
      state.PauseTiming();
      frames = n;
      setUp = setUp && ready();
    }
    state.ResumeTiming();
  }
  if (!setUp) state.SkipWithError("the screen was not set up");
  state.counters["frames"] = frames;
}
}  // namespace

static void BM_SeasonSceneLoad(benchmark::State& state) { SubSceneLoad(state, Core::SubSceneSeason, GameModeType::Season); }
BENCHMARK(BM_SeasonSceneLoad)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(5)->ReportAggregatesOnly(true);

static void BM_TournamentSceneLoad(benchmark::State& state) {
  SubSceneLoad(state, Core::SubSceneTournament, GameModeType::Tournament);
}
BENCHMARK(BM_TournamentSceneLoad)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(5)->ReportAggregatesOnly(true);

static void BM_TournamentPageChangeFrame(benchmark::State& state) {
  SeedCompetitionsOnce();
  pw::Engine engine(pw::EngineConfig{.headless = true, .dataDir = kCompetitions, .tracePath = {}, .seed = 1});
  MainMenu* hub = BootCompetitions(engine);
  pw::SceneManager::LoadScene(Core::SubSceneTournament, pw::LoadSceneMode::Additive);
  engine.RunFrames(2);
  auto* tree = hub ? dynamic_cast<PlayoffTree*>(hub->GetBaseModeByType(GameModeType::Tournament)) : nullptr;
  if (!tree) {
    state.SkipWithError("no tree");
    return;
  }
  hub->TournamentClicked(true, false);
  engine.RunFrames(2);
  int target = 1;
  for (auto _ : state) {
    if (!tree->IsChanging()) {
      // Each page change's first frame only waits; every timed frame samples all eight pairs.
      state.PauseTiming();
      tree->ChangeStageProgress(target);
      target = target == 1 ? 0 : 1;
      engine.RunFrames(1);
      state.ResumeTiming();
    }
    engine.RunFrames(1);
  }
}
BENCHMARK(BM_TournamentPageChangeFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
