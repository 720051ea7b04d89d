// The board over the pitch: its texts, the fade on game time, and what a new show does to a fade.
#include "game/match/ui/FieldCanvas.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/match/ui/MatchUi.h"
#include "support/TestEngine.h"

namespace {
struct FieldCanvasFixture : ::testing::Test {
  pwtest::TestEngine te;
  FieldCanvas* f = MatchUi::BuildFieldCanvas();
  void TearDown() override { pw::Time::SetTimeScale(1.0f); }
};
}  // namespace

TEST_F(FieldCanvasFixture, ScoresAsPlainNumbers) {
  EXPECT_TRUE(f->IsHidden());
  f->SetHomeTeam(nullptr, 3);
  f->SetAwayScore(12);
  EXPECT_EQ(f->homeTeamScore->text(), "3");
  EXPECT_EQ(f->awayTeamScore->text(), "12");
}

TEST_F(FieldCanvasFixture, FadeStartsFromFullOpacityAndHidesAfterHalfASecond) {
  f->ShowDefault();
  f->canvasGroup->alpha = 0.5f;
  f->HideAlphaOut();
  EXPECT_GT(f->Alpha(), 0.9f) << "a fade starts at 1 whatever the board showed";
  te.Frames(15);  // a quarter of a second
  EXPECT_NEAR(f->Alpha(), 0.5f, 0.05f);
  EXPECT_FALSE(f->IsHidden());
  te.Frames(20);
  EXPECT_TRUE(f->IsHidden());
  EXPECT_FALSE(f->IsFading());
}

TEST_F(FieldCanvasFixture, FadeStandsStillWhilePausedAndAShowStopsIt) {
  f->ShowDefault();
  f->HideAlphaOut();
  te.Frames(10);
  const float before = f->Alpha();
  pw::Time::SetTimeScale(0.0f);
  te.Frames(60);
  EXPECT_FLOAT_EQ(f->Alpha(), before);
  pw::Time::SetTimeScale(1.0f);
  f->ShowDefault();  // the next kick-off's board
  te.Frames(60);
  EXPECT_FALSE(f->IsHidden());
  EXPECT_FLOAT_EQ(f->Alpha(), 1.0f);
}
