/*
 * Opens the match result window against a controller that only counts calls, and reads back its
 * texts, bars and buttons. A layout is chosen first with SetHalfTime or SetFullTime, then
 * SetValues fills the window from the team statistics and Show plays it in. Continue starts a hide
 * clip, and the end of that clip tells the controller what comes next. The experience bar depends
 * on both the match type and the layout, so the tests set these before SetValues.
 */
#include "game/match/ui/GameResultWindow.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/match/GameInfo.h"
#include "game/match/GameStats.h"
#include "game/match/ui/MatchUi.h"
#include "game/progress/Leveling.h"
#include "game/services/Vud.h"
#include "game/ui/base/XpBar.h"
#include "support/TestEngine.h"
#include "MatchUiDoubles.h"

namespace {

struct ResultWindowFixture : ::testing::Test {
  // Members are built in the order they are declared, so the engine comes first: the objects below
  // are created in it, and it outlives them when the fixture ends.
  pwtest::TestEngine engine;
  doubles::RecordingController* game = pw::GameObject::Create("Game")->AddComponent<doubles::RecordingController>();
  GameStats* stats = pw::GameObject::Create("Stats")->AddComponent<GameStats>();
  GameResultWindow* w = MatchUi::BuildResultWindow();

  float Width(const pw::Ref<pw::ui::Image>& bar) const { return bar->rectTransform()->sizeDelta().x; }
  // Any colour other than the plain bar colour counts as dimmed, so this tells which side was
  // drawn as the smaller one.
  bool Dimmed(const pw::Ref<pw::ui::Image>& bar) const { return bar->color() != GameResultWindow::BarColor; }
  // Keeps the order the window is used in: clear, fill, show. Equal experience values, here 0 and
  // 0, mean that nothing was gained.
  void Open(bool pause = false) {
    w->ResetValues();
    w->SetValues(pause, 0, 0);
    w->Show();
  }
};

}  // namespace

TEST_F(ResultWindowFixture, ScoreLinesWithAndWithoutAShootout) {
  struct Case {
    int h, a, oh, oa;
    bool shootout, practice;
    const char* main;
    const char* second;  // nullptr: hidden
  };
  // The first case puts the score without penalties in a second line, "(1 - 1)". A practice
  // shootout keeps the "p" but hides that line, and without a shootout the second pair of numbers
  // is ignored.
  for (const Case& c : {Case{2, 1, 1, 1, true, false, "2-1p", "(1 - 1)"}, Case{4, 3, 0, 0, true, true, "4-3p", nullptr},
                        Case{3, 0, 3, 0, false, false, "3-0", nullptr}}) {
    w->SetScore(c.h, c.a, c.oh, c.oa, c.shootout, c.practice);
    EXPECT_EQ(w->scoreValue->text(), c.main);
    EXPECT_EQ(w->penaltyScoreValue->enabled(), c.second != nullptr) << c.main;
    if (c.second) EXPECT_EQ(w->penaltyScoreValue->text(), c.second);
  }
}

TEST_F(ResultWindowFixture, NoShotsGiveStubBarsAndZeroesAndNoPossessionReadsEven) {
  w->SetHalfTime();
  Open();
  for (auto* bars : {&w->attemptsImage, &w->onTargetImage, &w->passesImage, &w->possessionImage})
    for (auto& bar : *bars) {
      // Comparing addresses singles out the possession bars: they take half of the 350 width, 175,
      // while the others shrink to the stub width.
      EXPECT_FLOAT_EQ(Width(bar), bars == &w->possessionImage ? 0.5f * 350.0f : GameResultWindow::MinBarWidth);
      EXPECT_FLOAT_EQ(bar->rectTransform()->sizeDelta().y, w->maxVisualHeight);
      EXPECT_FALSE(Dimmed(bar)) << "equal values: neither side darker";
    }
  EXPECT_EQ(w->attempts[0]->text(), "0");
  EXPECT_EQ(w->attempts[1]->text(), "0");
  // With no possession on either side there is no total to divide by, and the window shows an even
  // split.
  EXPECT_EQ(w->possession[0]->text(), "50%");
  EXPECT_EQ(w->possession[1]->text(), "50%");
}


TEST_F(ResultWindowFixture, SharesRoundSeparatelyAndTheSmallerSideIsDarker) {
  // 1 of 8 is 12.5% and 7 of 8 is 87.5%; each side is rounded on its own.
  stats->Stats(TeamSide::Home)->Posession(1.0f);
  stats->Stats(TeamSide::Away)->Posession(7.0f);
  stats->Stats(TeamSide::Home)->Shot(true);
  // Three shots for the away side, of which only the first is on target.
  for (int i = 0; i < 3; ++i) stats->Stats(TeamSide::Away)->Shot(i == 0);
  Open();
  EXPECT_EQ(w->possession[0]->text(), "12%") << "12.5 rounds to the even 12";
  EXPECT_EQ(w->possession[1]->text(), "88%") << "87.5 rounds to the even 88";
  // The bar follows the rounded figure, 42 wide rather than the 43.75 that 12.5% would give.
  EXPECT_FLOAT_EQ(Width(w->possessionImage[0]), 0.12f * 350.0f);
  EXPECT_FLOAT_EQ(Width(w->possessionImage[1]), 0.88f * 350.0f);
  EXPECT_TRUE(Dimmed(w->possessionImage[0]));
  EXPECT_FALSE(Dimmed(w->possessionImage[1]));
  const pw::Color dim = w->possessionImage[0]->color();
  EXPECT_NEAR(dim.a, 0.7f, 1e-4f);
  EXPECT_NEAR(dim.g, 0.7f, 1e-4f);

  EXPECT_EQ(w->attempts[0]->text(), "1");
  EXPECT_EQ(w->attempts[1]->text(), "3");
  // Bars show a side's share of both teams' attempts: 1 of 4 gives 87.5 and 3 of 4 gives 262.5.
  EXPECT_FLOAT_EQ(Width(w->attemptsImage[0]), 350.0f / 4.0f);
  EXPECT_FLOAT_EQ(Width(w->attemptsImage[1]), 350.0f * 3.0f / 4.0f);
  // On target 1 and 1: level, neither darker.
  EXPECT_FALSE(Dimmed(w->onTargetImage[0]) || Dimmed(w->onTargetImage[1]));
  EXPECT_FLOAT_EQ(Width(w->passesImage[0]), GameResultWindow::MinBarWidth);
}

TEST_F(ResultWindowFixture, ContinueTwicePlaysTheHideOnceAndItsEndChoosesTheWayOn) {
  struct Case {
    const char* layout;
    int nextHalves, shootouts, quits;
  };
  for (const Case& c : {Case{"half", 1, 0, 0}, Case{"full", 0, 0, 1}, Case{"full+shootout", 0, 1, 0}}) {
    // One controller serves all three layouts, so its counters start again from zero for each.
    game->nextHalves = game->shootouts = game->quits = 0;
    // Wrapped in std::string because comparing two char pointers would compare addresses, not
    // text.
    if (std::string(c.layout) == "half") w->SetHalfTime();
    else w->SetFullTime(std::string(c.layout) == "full+shootout");
    Open();
    // Lets the show clip play before the first click.
    engine.Frames(30);
    EXPECT_FALSE(w->IsHidden());
    w->ContinueClicked();
    // The second click lands while the hide clip is running and must not start it again; otherwise
    // the counts below would reach 2.
    w->ContinueClicked();
    engine.Frames(60);
    EXPECT_EQ(game->nextHalves, c.nextHalves) << c.layout;
    EXPECT_EQ(game->shootouts, c.shootouts) << c.layout;
    EXPECT_EQ(game->quits, c.quits) << c.layout;
    if (c.quits) EXPECT_TRUE(game->lastQuitFinished);
    w->ContinueClicked();  // not re-armed: nothing more
    engine.Frames(60);
    // The sum over all three counters also catches a late click that chose a different way on.
    EXPECT_EQ(game->nextHalves + game->shootouts + game->quits, 1) << c.layout;
    w->Hide();
  }
}

TEST_F(ResultWindowFixture, PauseLayoutShowsItsButtonsAndTalksToTheController) {
  w->SetHalfTime();
  w->SetScore(1, 0, 0, 0, false, false);
  Open(true);
  EXPECT_TRUE(w->IsPause());
  // The pause title wins over the half-time layout that is still set underneath.
  EXPECT_EQ(w->header->text(), Vud::Get("pause_title"));
  EXPECT_TRUE(w->pauseButtons->activeSelf());
  EXPECT_FALSE(w->continueButtonTr->gameObject()->activeSelf());
  auto* resume = w->pauseButtons->transform().Find("Resume")->gameObject()->GetComponent<pw::ui::Button>();
  resume->onClick.Invoke();
  EXPECT_EQ(game->resumes, 1);
  // Unlike Continue, a plain Hide reports nothing to the controller, even with the half-time
  // layout set.
  w->Hide();
  engine.Frames(10);
  EXPECT_EQ(game->nextHalves, 0) << "closing the pause screen is not the hide clip";

  // The pause closed and the half-time window opened in one frame: it is the one that shows.
  Open(true);
  engine.Frames(5);
  // No frame runs between this Hide and the next Show, so whatever the closing left pending must
  // not fade out the newly opened window.
  w->Hide();
  w->SetHalfTime();
  Open(false);
  engine.Frames(40);
  EXPECT_FLOAT_EQ(w->GetComponent<pw::ui::CanvasGroup>()->alpha, 1.0f);
  EXPECT_EQ(w->header->text(), Vud::Get("game_halftime"));
  EXPECT_FALSE(w->pauseButtons->activeSelf());
  EXPECT_EQ(w->continueButtonTr->anchoredPosition(), pw::Vector2(0, -300));
  GameInfo::Instance()->SetPratciseGame(1);
  Open(false);
  EXPECT_EQ(w->continueButtonTr->anchoredPosition(), pw::Vector2(380, -300)) << "room for the experience bar";
}

TEST_F(ResultWindowFixture, PracticeMatchFillsTheExperienceBarUnlessAShootoutFollows) {
  pw::GameObject::Create("Leveling")->AddComponent<Leveling>();  // the game's level table
  GameInfo::Instance()->SetPratciseGame(1);
  w->SetFullTime(false);
  w->ResetValues();
  w->SetValues(false, 10, 20);
  EXPECT_TRUE(w->xpBar->gameObject()->activeSelf());
  // Read after SetValues and before Show, so the comparison measures only what the show clip adds.
  const float before = w->xpBar->Fill();
  w->Show();
  engine.Frames(60);  // the show clip asks for the fill near its end
  EXPECT_GT(w->xpBar->Fill(), before + 0.01f);

  w->SetValues(false, 100, 100);  // nothing gained: shown, not filled
  w->Show();
  engine.Frames(30);
  EXPECT_TRUE(w->xpBar->gameObject()->activeSelf());

  // 80 points are gained here, but the match is not over while a shootout follows, so a notice
  // takes the place of the bar.
  w->SetFullTime(true);
  w->SetValues(false, 100, 180);
  EXPECT_FALSE(w->xpBar->gameObject()->activeSelf());
  EXPECT_TRUE(w->shootoutNotice->enabled());
  EXPECT_EQ(w->shootoutNotice->text(), Vud::Get("game_shootout_notice"));
  GameInfo::Instance()->SetQuickMatchGame(false);
  w->SetValues(false, 100, 180);
  EXPECT_FALSE(w->xpBar->gameObject()->activeSelf()) << "only a practice match shows the bar";
}
