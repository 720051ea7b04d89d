// The menu's overlay scenes, loaded additively over the menu: the reward screen (6), the
// level-up (10) and the division-up (13). Each window registers with the hub when it starts.
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/core/Core.h"
#include "game/ui/screens/DivisionUp.h"
#include "game/ui/screens/LevelUp.h"
#include "game/ui/screens/OverlayPrefabs.h"
#include "game/ui/screens/RewardScreen.h"
#include "game/ui/shell/MainMenu.h"

namespace {
// Started alone (--scene), an overlay shows itself with sample values.
template <class W, class F>
void ShowAlone(W* w, F setup) {
  if (MainMenu::Instance()) return;
  setup(w);
}
}  // namespace

void RegisterOverlayScenes(pw::SceneSystem& scenes) {
  scenes.Register(Core::SceneMainMenuRewardScreen, "RewardScreen", [](pw::Scene&) {
    ShowAlone(OverlayPrefabs::BuildRewardScreen(), [](RewardScreen* w) {
      w->Show();
      w->TriggerShow(Core::LastBasicsTrophyId);
    });
  });
  scenes.Register(Core::SceneLevelUp, "LevelUp", [](pw::Scene&) {
    ShowAlone(OverlayPrefabs::BuildLevelUp(), [](LevelUp* w) {
      w->Setup(3, 4);
      w->Show();
    });
  });
  scenes.Register(Core::SceneDivisionUp, "DivisionUp", [](pw::Scene&) {
    ShowAlone(OverlayPrefabs::BuildDivisionUp(), [](DivisionUp* w) {
      w->Setup(true, 1, 2, true);
      w->Show();
    });
  });
}
