/*
 * Takes the two penalty rows of a built score bar through one shoot-out, adding attempts on the
 * rows themselves but switching the mode, asking about both sides and clearing through the score,
 * so the link between score and rows is tested too.
 */
#include "game/match/ui/PenaltyAttempts.h"

#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/match/MatchTopBar.h"
#include "game/match/ui/MatchUi.h"
#include "game/ui/base/Team.h"
#include "support/TestEngine.h"

TEST(PenaltyAttempts, ScoreBarRowsCountColourAndClear) {
  pwtest::TestEngine engine;
  MatchTopBar bar = BuildMatchTopBar();
  GameScore* score = bar.score;
  auto* home = dynamic_cast<PenaltyAttempts*>(score->HomePenalties());
  auto* away = dynamic_cast<PenaltyAttempts*>(score->AwayPenalties());
  ASSERT_TRUE(home && away);
  ASSERT_EQ(home->attemptIcons.size(), static_cast<size_t>(MatchUi::PenaltyIconCount));
  EXPECT_TRUE(home->IsHidden()) << "rows show only in a shoot-out";
  score->SetPenaltyMode(true);
  EXPECT_FALSE(home->IsHidden());
  EXPECT_FALSE(score->homeTeam->teamName->enabled());

  home->AddAttempt(true);
  home->AddAttempt(false);
  EXPECT_EQ(home->attemptIcons[0]->color(), home->successColor);
  EXPECT_EQ(home->attemptIcons[1]->color(), home->failColor);
  EXPECT_EQ(home->attemptIcons[2]->color(), home->clearedColor);
  // Home has two attempts and away none, so the answer is still false; it turns true once both
  // have two.
  EXPECT_FALSE(score->BothHadPenaltyAttempt());
  away->AddAttempt(true);
  away->AddAttempt(true);
  EXPECT_TRUE(score->BothHadPenaltyAttempt());

  home->SetAttempt(-1, true);
  home->SetAttempt(5, true);  // outside the row: nothing
  // Recolours the failed second icon without moving the count, which stays at two, so the three
  // adds below bring it to exactly five.
  home->SetAttempt(1, true);
  EXPECT_EQ(home->attemptIcons[1]->color(), home->successColor);

  for (int i = 0; i < 3; ++i) home->AddAttempt(true);
  EXPECT_TRUE(home->IsMaxAttempt());
  home->AddAttempt(false);  // past the last icon: counted, nothing coloured
  EXPECT_EQ(home->CurrentAttempt(), 6);
  EXPECT_FALSE(home->IsMaxAttempt()) << "full only at exactly the icon count";

  score->ClearPenaltyAttempts();
  EXPECT_EQ(home->CurrentAttempt(), 0);
  EXPECT_EQ(away->CurrentAttempt(), 0);
  for (auto& icon : home->attemptIcons) EXPECT_EQ(icon->color(), home->clearedColor);
  score->SetPenaltyMode(false);
  EXPECT_TRUE(home->IsHidden());
}
