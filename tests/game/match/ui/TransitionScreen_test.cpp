/*
 * Follows the wipe frame by frame, from Play through the peak to the end, and checks what it
 * reports to the registered match controller. The recording double counts the reports, and the
 * canvas must be enabled only while a wipe runs. The tests also cover a stopped clock, a Play
 * during a running wipe and a scene with no controller.
 */
#include "game/match/ui/TransitionScreen.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "game/match/ui/MatchUi.h"
#include "support/TestEngine.h"
#include "MatchUiDoubles.h"

namespace {
// Members initialise in the order they are declared, so the engine has to stay above the wipe that
// is built in it.
struct WipeFixture : ::testing::Test {
  pwtest::TestEngine engine;
  TransitionScreen* wipe = MatchUi::BuildTransitionScreen();
  pw::ui::Canvas* Canvas() const { return wipe->GetComponent<pw::ui::Canvas>(); }
};
}  // namespace

TEST_F(WipeFixture, ReportsThePeakThenTheEndToTheControllerInAboutEightTenths) {
  auto* game = pw::GameObject::Create("Game")->AddComponent<doubles::RecordingController>();
  engine.Frames(2);
  EXPECT_FALSE(Canvas()->enabled());
  wipe->Play();
  EXPECT_TRUE(wipe->IsAnimating());
  EXPECT_TRUE(Canvas()->enabled());
  int peakFrame = -1, endFrame = -1;
  // The limit of 120 frames makes a wipe that never ends fail the checks below instead of looping
  // forever.
  for (int f = 1; f <= 120 && endFrame < 0; ++f) {
    engine.Frames(1);
    if (peakFrame < 0 && game->peaks) peakFrame = f;
    if (game->ends) endFrame = f;
    if (game->peaks && !game->ends) EXPECT_TRUE(wipe->IsAnimating());
  }
  // Frames are read as sixtieths of a second, so the tolerance of 0.05 allows three frames.
  EXPECT_NEAR(peakFrame / 60.0, TransitionScreen::PeakTime, 0.05);
  EXPECT_NEAR(endFrame / 60.0, TransitionScreen::Length, 0.05);
  EXPECT_EQ(game->peaks, 1);
  EXPECT_EQ(game->ends, 1);
  EXPECT_FALSE(wipe->IsAnimating());
  EXPECT_FALSE(Canvas()->enabled());

  // A second wipe reports again; a paused game holds it.
  wipe->Play();
  pw::Time::SetTimeScale(0.0f);
  // These 120 frames would outlast a whole wipe, yet no second peak may arrive while the time
  // scale is zero.
  engine.Frames(120);
  EXPECT_EQ(game->peaks, 1);
  EXPECT_TRUE(wipe->IsAnimating());
  pw::Time::SetTimeScale(1.0f);
  engine.Frames(60);
  EXPECT_EQ(game->peaks, 2);
  EXPECT_EQ(game->ends, 2);
}

TEST_F(WipeFixture, APlayDuringTheWipeRunsASecondOneStraightAfter) {
  auto* game = pw::GameObject::Create("Game")->AddComponent<doubles::RecordingController>();
  wipe->Play();
  engine.Frames(30);
  wipe->Play();
  // A wipe takes about 48 frames, so at frame 50 the first has ended and the second, asked for at
  // frame 30, is running.
  engine.Frames(20);
  EXPECT_EQ(game->ends, 1);
  EXPECT_TRUE(wipe->IsAnimating()) << "the second wipe is running";
  EXPECT_TRUE(Canvas()->enabled());
  engine.Frames(60);
  EXPECT_EQ(game->peaks, 2);
  EXPECT_EQ(game->ends, 2);
  EXPECT_FALSE(wipe->IsAnimating());
}

TEST_F(WipeFixture, WithoutAControllerItOnlyAnimates) {
  wipe->Play();
  engine.Frames(70);
  EXPECT_FALSE(wipe->IsAnimating());
  EXPECT_FALSE(Canvas()->enabled());
}
