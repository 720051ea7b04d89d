// The daily challenges (sub-scene 15), headless over a folder seeded with daily-cycle-won (every
// node completed, the special match open): from the daily card's tap in the career section to the
// screen's first shown frame (the sub-scene loaded, the ring, ladder and texts laid out), target:
// median under 30 ms. Each run is a fresh game whose menu already stands on the career section.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/PointerEvents.h"
#include "game/core/GameClock.h"
#include "game/devtools/DevProfiles.h"
#include "game/scenes/GameApp.h"
#include "game/ui/maps/DailyChallengesUI.h"
#include "game/ui/modes/CareerMode.h"
#include "game/ui/shell/MainMenu.h"

namespace {
const std::filesystem::path kDir = std::filesystem::temp_directory_path() / "pw-bench-daily";

void SeedOnce() {
  static bool seeded = false;
  if (seeded) return;
  std::filesystem::remove_all(kDir);
  std::filesystem::create_directories(kDir);
  std::string error;
  pw::Engine engine(pw::EngineConfig{.headless = true, .dataDir = kDir, .tracePath = {}, .seed = 1});
  GameClock::StartAt(1700000000);
  if (!DevProfiles::Seed("daily-cycle-won", kDir.string(), error)) fprintf(stderr, "seed: %s\n", error.c_str());
  seeded = true;
}

CareerMode* DailyCard() {
  for (CareerMode* card : pw::GameObject::FindObjectsOfType<CareerMode>())
    if (card->Id() == 2 && card->gameObject()->activeInHierarchy()) return card;
  return nullptr;
}
}  // namespace

static void BM_DailyCardTapToFirstShownFrame(benchmark::State& state) {
  SeedOnce();
  for (auto _ : state) {
    state.PauseTiming();
    {
      pw::Engine engine(pw::EngineConfig{.headless = true, .dataDir = kDir, .tracePath = {}, .seed = 1});
      GameOptions options;
      options.headless = true;
      std::string error;
      PrepareEngine(engine, options, error);
      GameClock::StartAt(1700003600);
      pw::SceneManager::LoadScene(1);
      engine.RunFrames(60);
      MainMenu* menu = MainMenu::Instance();
      if (menu) menu->CareerClicked(false);
      engine.RunFrames(150);
      CareerMode* card = DailyCard();
      if (!card) {
        state.SkipWithError("no daily card");
        break;
      }
      state.ResumeTiming();
      pw::ui::PointerEventData tap;
      card->OnPointerClick(tap);
      DailyChallengesUI* screen = nullptr;
      for (int frame = 0; frame < 120; ++frame) {
        engine.RunFrames(1);
        screen = menu->GetModeByType<DailyChallengesUI>(GameModeType::DailyChallenges);
        if (screen && screen->SetupDone() && !screen->IsHidden()) break;
      }
      state.PauseTiming();
      if (!screen || screen->IsHidden()) state.SkipWithError("the screen did not show");
    }
    state.ResumeTiming();
  }
}
BENCHMARK(BM_DailyCardTapToFirstShownFrame)->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(5)->ReportAggregatesOnly(true);
