// The selection marker over the user's footballer is drawn under the practice's dialogs: on a first
// career visit the welcome covers the footballer, and the marker must not show through it.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "game/core/Core.h"
#include "game/devtools/DevProfiles.h"
#include "game/players/PlayerSelector.h"
#include "game/scenes/GameApp.h"
#include "support/TestEngine.h"

TEST(PracticeMarker, TheSelectionMarkerIsDrawnUnderTheWelcomeAndEveryPracticeWindow) {
  pwtest::TestEngine te;
  GameOptions opt;
  opt.headless = true;
  opt.practice = "career:1";
  std::string error;
  ASSERT_TRUE(PrepareEngine(te.engine(), opt, error)) << error;
  ASSERT_TRUE(DevProfiles::Seed("career-start", te.dataDir().string(), error)) << error;
  ASSERT_TRUE(ApplyPracticeOptions(opt, error)) << error;
  pw::SceneManager::LoadScene(Core::ScenePratcise);
  te.Frames(400);
  int selectors = 0, windows = 0;
  for (pw::ui::Canvas* c : pw::GameObject::FindObjectsOfType<pw::ui::Canvas>()) {
    const std::string name = c->gameObject()->name();
    if (name == "PlayerSelector") {
      ++selectors;
      EXPECT_EQ(c->sortingOrder, PlayerSelector::SortingOrder);
      continue;
    }
    for (const char* w : {"Bubble", "Bublinka", "Banner", "TapToContinue", "PracticeResultUI", "Controls"})
      if (name.find(w) != std::string::npos) {
        ++windows;
        EXPECT_GT(c->sortingOrder, PlayerSelector::SortingOrder) << name << " is drawn under the marker";
      }
  }
  EXPECT_EQ(selectors, 2);
  EXPECT_GE(windows, 5);
}
