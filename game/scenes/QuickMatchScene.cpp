// The quick-match sub-scene (build index 20): the quick-match and match-preview screen.
#include "engine/core/SceneManager.h"
#include "game/core/Core.h"
#include "game/ui/screens/QuickMatchNew.h"
#include "game/ui/screens/QuickMatchPrefabs.h"
#include "game/ui/shell/MainMenu.h"

namespace {
constexpr int QuickMatchOrder = 30;
}  // namespace

void RegisterQuickMatchScene(pw::SceneSystem& scenes) {
  scenes.Register(Core::SubSceneQuickMatch, "Mode_QuickMatch", [](pw::Scene&) {
    QuickMatchNew* screen = QuickMatchPrefabs::BuildQuickMatch(QuickMatchOrder);
    // The hub shows the screen when its section opens; started alone (--scene) it shows.
    if (MainMenu::Instance()) screen->Hide();
  });
}
