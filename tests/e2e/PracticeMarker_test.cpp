// The selection marker over the user's footballer is drawn under the practice's dialogs: on a first
// career visit the welcome covers the footballer, and the marker must not show through it.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Core.h"
#include "game/devtools/DevProfiles.h"
#include "game/players/PlayerSelector.h"
#include "game/practice/PratciseBubble.h"
#include "game/practice/PratciseGame.h"
#include "game/scenes/GameApp.h"
#include "support/TestEngine.h"

namespace {
// The first career level on a fresh career, loaded and past its start.
void StartFirstLevel(pwtest::TestEngine& te) {
  GameOptions opt;
  opt.headless = true;
  opt.practice = "career:1";
  std::string error;
  ASSERT_TRUE(PrepareEngine(te.engine(), opt, error)) << error;
  ASSERT_TRUE(DevProfiles::Seed("career-start", te.dataDir().string(), error)) << error;
  ASSERT_TRUE(ApplyPracticeOptions(opt, error)) << error;
  pw::SceneManager::LoadScene(Core::ScenePratcise);
  te.Frames(400);
}
}  // namespace

TEST(PracticeMarker, TheSelectionMarkerIsDrawnUnderTheWelcomeAndEveryPracticeWindow) {
  pwtest::TestEngine te;
  StartFirstLevel(te);
  if (::testing::Test::HasFatalFailure()) return;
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

// The first movement level's instructions point at the footballer from the screen's lower left:
// the bubble stays whole on the screen instead of running off its edges.
TEST(PracticeMarker, TheInstructionBubbleStaysWholeOnTheScreen) {
  pwtest::TestEngine te;
  StartFirstLevel(te);
  if (::testing::Test::HasFatalFailure()) return;
  te->input().FeedTouchDown(0, {640, 360});  // the welcome turns into the instructions
  te.Frames(6);
  te->input().FeedTouchUp(0, {640, 360});
  te.Frames(60);
  PratciseGame* game = PratciseGame::Instance();
  ASSERT_TRUE(game);
  PratciseBubble* b = game->bubble.Get();
  ASSERT_TRUE(b && b->BgRect() && b->mainCanvas);
  ASSERT_NE(b->GetCurrentText().find("JOYSTICK"), std::string::npos) << b->GetCurrentText();
  const pw::Vector2 half = b->mainCanvas->rectTransform()->size() * 0.5f;
  const pw::Vector2 pos = b->BgRect()->anchoredPosition(), size = b->BgRect()->sizeDelta();
  EXPECT_GE(pos.x, -half.x);
  EXPECT_GE(pos.y, -half.y);
  EXPECT_LE(pos.x + size.x, half.x);
  EXPECT_LE(pos.y + size.y, half.y);
}
