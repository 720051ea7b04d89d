// The developer view of the match screens: every key shows its screen with localised texts.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/match/ui/GameResultWindow.h"
#include "game/match/ui/GoalScorerCopa.h"
#include "game/match/ui/TransitionScreen.h"
#include "game/scenes/GameApp.h"
#include "game/services/Vud.h"
#include "support/TestEngine.h"

TEST(MatchScreensScene, KeysShowEachScreen) {
  pwtest::TestEngine te;
  RegisterGameScenes(te->scenes());
  pw::SceneManager::LoadScene("MatchScreens");
  te.Frames(3);
  auto* window = pw::GameObject::FindObjectOfType<GameResultWindow>();
  auto* banner = pw::GameObject::FindObjectOfType<GoalScorerCopa>();
  auto* wipe = pw::GameObject::FindObjectOfType<TransitionScreen>();
  // All three must exist before any key is pressed, since each is dereferenced below.
  ASSERT_TRUE(window && banner && wipe);
  EXPECT_FALSE(window->IsHidden()) << "opens on the half-time window";
  EXPECT_EQ(window->header->text(), Vud::Get("game_halftime"));
  // One frame with the key down and one with it up, so every press is a new one and costs two
  // frames.
  auto press = [&](const char* key) {
    te->input().FeedKeyDown(key);
    te.Frames(1);
    te->input().FeedKeyUp(key);
    te.Frames(1);
  };
  press("2");
  EXPECT_EQ(window->scoreValue->text(), "2-1p");
  EXPECT_EQ(window->penaltyScoreValue->text(), "(1 - 1)");
  press("4");
  EXPECT_TRUE(window->IsPause());
  press("5");
  // The window was showing the pause just before, so this key has to hide it as well as bring up
  // the banner.
  EXPECT_TRUE(window->IsHidden());
  EXPECT_TRUE(banner->mainCanvas->enabled());
  // Looks only for a run of four spaces, so the test does not depend on which name is shown.
  EXPECT_NE(banner->scorerName->text().find("    "), std::string::npos);
  press("8");
  // The press has already run two frames, so the wipe must outlast those and be finished 60 frames
  // later.
  EXPECT_TRUE(wipe->IsAnimating());
  te.Frames(60);
  EXPECT_FALSE(wipe->IsAnimating());
}
