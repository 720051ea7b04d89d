// The season sub-scene (build index 18): the league table, the user's fixtures and the next match.
#include "engine/core/SceneManager.h"
#include "game/core/Core.h"
#include "game/ui/screens/SeasonMainTable.h"
#include "game/ui/screens/SeasonPrefabs.h"
#include "game/ui/shell/MainMenu.h"

namespace {
constexpr int SeasonOrder = 30;
}  // namespace

void RegisterSeasonScene(pw::SceneSystem& scenes) {
  scenes.Register(Core::SubSceneSeason, "Mode_Season", [](pw::Scene&) {
    SeasonMainTable* screen = SeasonPrefabs::BuildSeason(SeasonOrder);
    // The hub shows the screen when its section opens; started alone (--scene) it shows.
    if (MainMenu::Instance()) screen->Hide();
  });
}
