/*
 * Checks the match clock, the score and the team badges of the top bar by reading the texts and
 * colours they show. The bar is built on a headless engine, and running frames is what moves the
 * clock. At length 0 the clock covers 45 match seconds per real second, and the expected times
 * follow from that rate. The badge test also sets the game mode through GameInfo, because the
 * emblem depends on it.
 */
#include "game/match/GameTime.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/Database.h"
#include "game/match/GameInfo.h"
#include "game/match/GameScore.h"
#include "game/match/MatchTopBar.h"
#include "game/ui/base/Team.h"
#include "support/TestEngine.h"

namespace {
// Members are initialised in the order they are declared: the engine must come before the bar,
// whose objects live in it, and the bar before the clock pointer taken from it.
struct ClockFixture : ::testing::Test {
  pwtest::TestEngine engine;
  MatchTopBar bar = BuildMatchTopBar();
  GameTime* clock = bar.time;

  std::string Shown() const { return clock->minutes->text() + ":" + clock->seconds->text(); }
  bool ExtraShown() const { return clock->extraTimeField->gameObject()->activeSelf(); }
  bool Red() const { return clock->bg->color() == pw::Color(1, 0, 0, 1); }
  // Runs the clock for this much real time at the headless 1/60 s frame.
  void Run(double seconds) { engine.Frames(static_cast<int>(seconds * 60.0 + 0.5)); }
};
}  // namespace

TEST_F(ClockFixture, HalvesStopAtTheirAddedTimeForEachLength) {
  struct Case { int m; double firstHalf; double secondHalf; };
  // The first half runs to 47:00, and 47 * 60 / 45 = 62.67 s. The second runs from 45:00 to 94:00,
  // and 49 * 60 / 45 = 65.33 s. Length 4 is five times slower.
  for (const Case& c : {Case{0, 62.67, 65.33}, Case{4, 62.67 * 5, 65.33 * 5}}) {
    pwtest::TestEngine local;
    MatchTopBar b = BuildMatchTopBar();
    b.time->Setup(c.m);
    b.time->StartPlaying();
    // Stops 0.2 s short of the end; the 30 frames that follow last 0.5 s and so cross it. This
    // pins the end down without relying on an exact frame.
    local.Frames(static_cast<int>((c.firstHalf - 0.2) * 60));
    EXPECT_LT(b.time->GameMinutes(), 47) << c.m;
    EXPECT_FALSE(b.time->IsHalfTime());
    local.Frames(30);
    EXPECT_EQ(b.time->GameMinutes(), 47) << c.m;
    EXPECT_TRUE(b.time->IsHalfTime());
    EXPECT_TRUE(b.time->ShouldFinish());
    local.Frames(600);
    EXPECT_EQ(b.time->GameMinutes(), 47) << "the clock stops itself";
    // Half-time sets the clock back from 47 to 45:00 and it runs on from there, with no further
    // StartPlaying.
    b.time->SetHalfTime();
    EXPECT_EQ(b.time->minutes->text() + ":" + b.time->seconds->text(), "45:00");
    local.Frames(static_cast<int>((c.secondHalf - 0.2) * 60));
    EXPECT_LT(b.time->GameMinutes(), 94) << c.m;
    local.Frames(30);
    EXPECT_EQ(b.time->GameMinutes(), 94) << c.m;
    EXPECT_TRUE(b.time->IsFullTime());
  }
}

TEST_F(ClockFixture, AddedTimeShowsTheLabelOnRedAndFreezesTheSeconds) {
  clock->Setup(0);
  EXPECT_FALSE(ExtraShown());
  EXPECT_FALSE(Red());
  // One second later the clock is at 44:50 + 45 s = 45:35, inside added time, though the display
  // holds at 45:00.
  clock->SetGameTime(44, 50);
  clock->StartPlaying();
  Run(1.0);
  EXPECT_EQ(Shown(), "45:00");
  EXPECT_TRUE(ExtraShown());
  EXPECT_EQ(clock->extraTimeField->text(), "+1");
  EXPECT_TRUE(Red());
  Run(2.0);
  EXPECT_EQ(Shown(), "45:00") << "seconds no longer move in added time";
  clock->SetHalfTime();
  EXPECT_FALSE(ExtraShown());
  EXPECT_FALSE(Red());
  // Reaches 90:40 after a second. The label now reads +3, where the first half showed +1.
  clock->SetGameTime(89, 55);
  Run(1.0);
  EXPECT_EQ(Shown(), "90:00");
  EXPECT_EQ(clock->extraTimeField->text(), "+3");
  EXPECT_TRUE(Red());
  // Hiding takes the red away but does not forget added time, so showing the clock again brings
  // the colour back.
  clock->Show(false);
  EXPECT_FALSE(clock->timeCanvas->enabled());
  EXPECT_FALSE(Red());
  clock->Show(true);
  EXPECT_TRUE(Red());
}

TEST_F(ClockFixture, SetGameTimeJumpsIntoTheSecondHalfOrToTheEnd) {
  clock->SetGameTime(60, 0);
  EXPECT_EQ(Shown(), "60:00");
  EXPECT_TRUE(clock->IsSecondHalf());
  EXPECT_FALSE(clock->IsFullTime());
  EXPECT_FALSE(clock->ShouldFinish());
  // A jump to 90:00 counts as full time at once, whereas a clock left to run goes on to 94.
  clock->SetGameTime(90, 0);
  EXPECT_TRUE(clock->IsFullTime());
  EXPECT_TRUE(clock->ShouldFinish());
}

TEST_F(ClockFixture, AStopAddsNoMatchTime) {
  clock->Setup(0);  // 45 match seconds per real second
  clock->StartPlaying();
  Run(1.0);
  EXPECT_EQ(Shown(), "00:45");
  clock->PausePlaying();
  // Real time moves on while the clock is paused. If the restart counted it, ten seconds would add
  // 450 match seconds; instead two running seconds give 2 * 45 = 90, shown as 01:30.
  pw::Time::State().realtime += 10.0;  // ten real seconds stopped
  Run(0.5);
  EXPECT_EQ(Shown(), "00:45");
  clock->StartPlaying();
  Run(1.0);
  EXPECT_EQ(Shown(), "01:30");
}

TEST_F(ClockFixture, ScoreRedrawsOnlyWhenAsked) {
  GameScore* score = bar.score;
  EXPECT_EQ(score->scoreValue->text(), "0-0");
  // False stores the goal without touching the text. The next call passes true and draws both
  // numbers, so the held-back home goal appears as well.
  score->IncHomeScore(false);
  EXPECT_EQ(score->HomeScore(), 1);
  EXPECT_EQ(score->scoreValue->text(), "0-0");
  score->IncAwayScore(true);
  EXPECT_EQ(score->scoreValue->text(), "1-1");
  score->SetScore(3, 2);
  EXPECT_EQ(score->scoreValue->text(), "3-2");
  score->ResetScore();
  EXPECT_EQ(score->scoreValue->text(), "0-0");
}

namespace {
// A row of penalty marks reduced to a count: a scored and a missed kick add the same, and five
// fill it.
class FakeRow : public IPenaltyAttemptsRow {
 public:
  int attempts = 0;
  bool shown = false;
  int AttemptCount() const override { return attempts; }
  bool IsFull() const override { return attempts >= 5; }
  void ClearAttempts() override { attempts = 0; }
  void AddAttempt(bool) override { ++attempts; }
  void ShowRow(bool s) override { shown = s; }
};
}  // namespace

TEST_F(ClockFixture, BadgesShowFlagAndShortNameAndHideNamesInAShootOut) {
  GameScore* score = bar.score;
  const TeamDefinition* home = Database::Teams()->GetTeamById(2);
  ASSERT_NE(home, nullptr);
  score->SetHomeTeam(*home);
  ASSERT_NE(score->homeTeam->logo->sprite(), nullptr);
  EXPECT_EQ(score->homeTeam->logo->sprite()->name, home->Flag());
  EXPECT_FALSE(score->homeTeam->teamName->text().empty());
  // The mode is changed first and the team set again, so that the badge is filled under the new
  // mode.
  GameInfo::Instance()->SetCopaGame(10);  // a cup match shows the alternate emblem
  score->SetHomeTeam(*home);
  EXPECT_EQ(score->homeTeam->logo->sprite()->name, home->AlternateFlag());

  score->homePenaltyAttempts = score->awayPenaltyAttempts = nullptr;
  EXPECT_FALSE(score->BothHadPenaltyAttempt()) << "no rows: the queries are false";
  EXPECT_FALSE(score->IsMaxPenaltyAttempts());
  score->SetPenaltyMode(true);  // absent rows are skipped

  FakeRow h, a;
  score->homePenaltyAttempts = &h;
  score->awayPenaltyAttempts = &a;
  score->SetPenaltyMode(true);
  EXPECT_FALSE(score->homeTeam->teamName->enabled());
  EXPECT_TRUE(h.shown && a.shown);
  // One side's kick is not enough; the query turns true when both rows have an attempt.
  h.attempts = 1;
  EXPECT_FALSE(score->BothHadPenaltyAttempt());
  a.attempts = 1;
  EXPECT_TRUE(score->BothHadPenaltyAttempt());
  h.attempts = a.attempts = 5;
  EXPECT_TRUE(score->IsMaxPenaltyAttempts());
  score->ClearPenaltyAttempts();
  EXPECT_EQ(h.attempts + a.attempts, 0);
  score->SetPenaltyMode(false);
  EXPECT_TRUE(score->homeTeam->teamName->enabled());
  EXPECT_FALSE(h.shown);
}
