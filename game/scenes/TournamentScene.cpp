// The tournament sub-scene (build index 19): the knock-out tree.
#include "engine/core/SceneManager.h"
#include "game/core/Core.h"
#include "game/ui/screens/PlayoffTree.h"
#include "game/ui/screens/TournamentPrefabs.h"
#include "game/ui/shell/MainMenu.h"

namespace {
constexpr int TreeOrder = 30;
}  // namespace

void RegisterTournamentScene(pw::SceneSystem& scenes) {
  scenes.Register(Core::SubSceneTournament, "Mode_Tournament", [](pw::Scene&) {
    PlayoffTree* screen = TournamentPrefabs::BuildTree(TreeOrder);
    // The hub shows the screen when its section opens; started alone (--scene) it shows.
    if (MainMenu::Instance()) screen->Hide();
  });
}
