/*
 * Tests the shared steps that mini-games are built from, first as plain calls and then inside a
 * running rig. The early tests check the guard, the lane and gate arithmetic, the pitch scaling
 * and the rule for counted steps against worked values. The later ones put a small probe game into
 * the rig, tap to start play, call a report step directly and compare what the rig received. Both
 * probes begin blocked and are opened by Play, so the tap has to come before a report that should
 * count.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/minigames/career/CareerDrillSteps.h"
#include "game/minigames/career/CourseDraws.h"
#include "game/minigames/career/PracticeField.h"
#include "game/minigames/challenge/ChallengeSteps.h"
#include "game/practice/DailyChallengePratcise.h"
#include "game/match/Team.h"
#include "game/players/SoccerPlayer.h"
#include "game/practice/PratciseGame.h"
#include "support/MiniGameRig.h"
#include "support/SteeringController.h"
#include "support/TestEngine.h"

using LT = LevelChallengeType;
using LF = LevelChallengeTypeFlag;

TEST(DrillGuard, BlockAllWaitsForPlayAndBlockedForTheRestart) {
  struct Case {
    DrillGuard::Kind kind;
    bool atStart, afterRestart, afterPlay;
  };
  // BlockAll starts set, survives a restart and is cleared by play; Blocked starts clear and stays
  // clear through both.
  for (Case c : {Case{DrillGuard::Kind::BlockAll, true, true, false}, Case{DrillGuard::Kind::Blocked, false, false, false}}) {
    DrillGuard g(c.kind);
    EXPECT_EQ(g.IsSet(), c.atStart);
    g.OnRestart();
    EXPECT_EQ(g.IsSet(), c.afterRestart);
    g.OnPlay();
    EXPECT_EQ(g.IsSet(), c.afterPlay);
    // Setting the guard by hand separates the two kinds: the next play clears BlockAll but leaves
    // Blocked set.
    g.Set();
    g.OnPlay();
    EXPECT_EQ(g.IsSet(), c.kind == DrillGuard::Kind::Blocked);
  }
}

TEST(CourseDraws, LaneDrawsKeepTheirGapAndCoverTheRange) {
  pwtest::TestEngine te(11);
  for (int gap : {1, 3}) {
    std::set<int> seen;
    std::optional<int> previous;
    for (int i = 0; i < 2000; ++i) {
      const int k = CourseDraws::DrawLane(previous, -5, 5, gap);
      ASSERT_GE(k, -5);
      ASSERT_LE(k, 5);
      // The first draw has no previous lane and so no gap to keep.
      if (previous) ASSERT_GE(std::abs(k - *previous), gap);
      seen.insert(k);
      previous = k;
    }
    // Lanes -5 to 5 with both ends included make 11, so each lane has to turn up within the 2000
    // draws.
    EXPECT_EQ(seen.size(), 11u);
  }
  // A gap the range cannot keep ends with a draw instead of hanging.
  const int k = CourseDraws::DrawLane(0, 0, 1, 5);
  // Neither 0 nor 1 lies five away from the previous lane 0, so either is accepted.
  EXPECT_TRUE(k == 0 || k == 1);
}

TEST(CourseDraws, PingPongStopsAtEachEndAndTurns) {
  // Speed 15 for 0.1 s is a step of 1.5. From 19 that gives 20.5, which is held at the limit of 20
  // and turns the direction; the next step goes down to 18.5. At the other end -19 would reach
  // -20.5, is held at -20 and turns back.
  CourseDraws::PingPong p{15.0f, 20.0f, true};
  EXPECT_FLOAT_EQ(p.Step(19.0f, 0.1f), 20.0f);
  EXPECT_FALSE(p.positive);
  EXPECT_FLOAT_EQ(p.Step(20.0f, 0.1f), 18.5f);
  EXPECT_FLOAT_EQ(p.Step(-19.0f, 0.1f), -20.0f);
  EXPECT_TRUE(p.positive);
}

TEST(CourseDraws, GateGapLinesAreSignedAndCentredOnTheirStretch) {
  // The gap reaches 6 to each side of 5, from -1 to 11. The top line runs from 11 to 24.5, so its
  // length is 13.5 and its centre 17.75; the bottom line runs from -1 to -24.5, which gives -23.5
  // and -12.75.
  const CourseDraws::GateLines g = CourseDraws::GateGap(5.0f, 6.0f, 24.5f);
  EXPECT_FLOAT_EQ(g.topLength, 13.5f);
  EXPECT_FLOAT_EQ(g.topCentre, 17.75f);
  EXPECT_FLOAT_EQ(g.bottomLength, -23.5f);
  EXPECT_FLOAT_EQ(g.bottomCentre, -12.75f);
  const CourseDraws::GateLines h = CourseDraws::GateGap(0.0f, 4.0f, 15.0f);
  EXPECT_FLOAT_EQ(h.topLength, 11.0f);
  EXPECT_FLOAT_EQ(h.bottomLength, -11.0f);
}

TEST(PracticeField, AlongPitchPositionsHalveAndOnlyFarZsDo) {
  EXPECT_FLOAT_EQ(PracticeField::X(100.0f), 50.0f);
  EXPECT_FLOAT_EQ(PracticeField::X(-90.0f), -45.0f);
  EXPECT_FLOAT_EQ(PracticeField::Z(20.0f), 20.0f);
  EXPECT_FLOAT_EQ(PracticeField::Z(-40.0f), -20.0f);
}

TEST(ChallengeSteps, CountedStepsByVariantTypeAndOutcome) {
  using V = CountedSteps;
  struct Case {
    V v;
    LT type;
    bool success;
    bool counted;
  };
  // TimeAndScore counts even a failed Time step but no Attempts step, TimeSuccess needs both Time
  // and success, and EverySuccessGoesOn counts a won Attempts step but not a lost Score one.
  const Case cases[] = {
      {V::TimeAndScore, LT::Time, false, true},  {V::TimeAndScore, LT::Score, true, true},
      {V::TimeAndScore, LT::Attempts, true, false}, {V::TimeSuccess, LT::Time, true, true},
      {V::TimeSuccess, LT::Time, false, false},  {V::TimeSuccess, LT::Score, true, false},
      {V::EverySuccessGoesOn, LT::Attempts, true, true}, {V::EverySuccessGoesOn, LT::Score, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.v) * 10 + static_cast<int>(c.type));
    EXPECT_EQ(ChallengeSteps::IsCountedStep(c.v, c.type, c.success, true), c.counted);
    // With the last argument false, not one of these cases counts, whatever its variant, type or
    // outcome.
    EXPECT_FALSE(ChallengeSteps::IsCountedStep(c.v, c.type, c.success, false));
  }
}

namespace {
// A challenge game that only reports, in the style and variant it is given.
class ReportProbe : public DailyChallengePratcise {
 public:
  void Init(const PratciseDefinition*) override { ChallengeSteps::ReadChallenge(*this); }
  // Opens the game for reports. A report that ends the attempt sets blockAll again, while one that
  // lets play go on leaves it clear.
  void Play() override { blockAll = false; }
  bool blockAll = true;
};
}  // namespace

TEST(ChallengeSteps, ReportTuplesOfBothStylesAndTheVariants) {
  struct Case {
    LT type;
    bool checkpointStyle;
    CountedSteps variant;
    bool success, checkpoint, forceFail;
    bool wantCheckpoint, wantForce, stillPlaying;
  };
  // The first three flags are passed in and the next two are what the rig must receive. A forced
  // fail arrives only with a failure: the second row passes it with a success and it is dropped.
  // The final style takes no checkpoint flag, and its reports arrive with none.
  const Case cases[] = {
      {LT::Score, false, CountedSteps::TimeAndScore, false, false, true, false, true, false},
      {LT::Score, false, CountedSteps::TimeAndScore, true, false, true, false, false, false},
      {LT::Score, true, CountedSteps::TimeAndScore, true, true, false, true, false, true},
      {LT::Time, true, CountedSteps::TimeSuccess, false, true, true, true, true, false},
      {LT::Score, true, CountedSteps::EverySuccessGoesOn, true, true, false, true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type) * 100 + c.checkpointStyle * 10 + static_cast<int>(c.variant));
    pwtest::MiniGameRig rig(pwtest::MiniGameRig::Options{2, {}, "", true});
    rig.UseTemplate([](pw::GameObject* go) -> PratciseData* { return go->AddComponent<ReportProbe>(); });
    pwtest::RigLevel l;
    l.data = "probe";
    l.challenge = c.type;
    l.flags = LF::None;
    l.ranks = {1000, 2000, 3000};
    l.attempts = 5;
    rig.Start(l);
    // The probe is created some frames after the start, so wait for it, with a limit, before using
    // the pointer.
    ASSERT_TRUE(rig.RunUntil([&] { return rig.As<ReportProbe>() != nullptr; }, 300));
    ReportProbe* p = rig.As<ReportProbe>();
    rig.Tap();
    rig.Frames(2);
    p->_score = 40;
    if (c.checkpointStyle)
      ChallengeSteps::ReportCheckpoint(*p, p->blockAll, c.success, c.checkpoint, c.variant, c.forceFail, true, nullptr);
    else
      ChallengeSteps::ReportFinal(*p, p->blockAll, c.success, c.forceFail, true, nullptr);
    rig.Frame();
    ASSERT_EQ(rig.Reports().size(), 1u);
    const pwtest::RigReport& r = rig.Reports()[0];
    EXPECT_EQ(r.success, c.success);
    EXPECT_EQ(r.checkpoint, c.wantCheckpoint);
    EXPECT_EQ(r.force, c.wantForce);
    // A Score challenge reports the 40 points set above; the Time case reports the timer instead.
    EXPECT_EQ(r.value, c.type == LT::Score ? 40.0f : p->_timer);
    EXPECT_EQ(p->blockAll, !c.stillPlaying);
  }
}

namespace {
// A career drill with two footballers that only reports, stopping them as it is told.
class StopProbe : public PratciseData {
 public:
  void Init(const PratciseDefinition*) override {
    game = CareerDrillSteps::Controller();
    team = game->gameObject()->AddComponent<Team>();
    players = CareerDrillSteps::MakeFootballers(game, team, 2, true);
    // The ball goes to the second footballer, so the stop steps are tried with the first one off
    // the ball.
    CareerDrillSteps::GiveBall(game, players[1].Get());
  }
  void Play() override { CareerDrillSteps::Play(game, guard, true); }
  PratciseGame* game = nullptr;
  Team* team = nullptr;
  CareerDrillSteps::Players players;
  DrillGuard guard{DrillGuard::Kind::BlockAll};
};
}  // namespace

TEST(CareerDrillSteps, StopStepsAndOneReportPerAttempt) {
  struct Case {
    DrillStop stop;
    std::vector<float> first, second;  // the stops each footballer's controller was asked for
  };
  // The stop step decides who halts and for how long: S1 and S2 stop the first footballer for 0.5
  // and 0.15 s, S3 the second for 0.25 s, and S4 nobody.
  const Case cases[] = {{DrillStop::S1, {0.5f}, {}}, {DrillStop::S2, {0.15f}, {}}, {DrillStop::S3, {}, {0.25f}},
                        {DrillStop::S4, {}, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.stop));
    pwtest::MiniGameRig rig(pwtest::MiniGameRig::Options{2, {}, "", true});
    rig.UseTemplate([](pw::GameObject* go) -> PratciseData* { return go->AddComponent<StopProbe>(); });
    pwtest::RigLevel l;
    l.type = ::GameType::Pratcise;
    l.data = "probe";
    l.objectives = 3;
    l.attempts = 10;
    rig.Start(l);
    ASSERT_TRUE(rig.RunUntil([&] { return rig.As<StopProbe>() != nullptr; }, 300));
    StopProbe* p = rig.As<StopProbe>();
    // The guard is still set before the first play, so the report is refused and must leave
    // nothing behind in the rig.
    EXPECT_FALSE(CareerDrillSteps::Report(p->game, p->guard, c.stop, p->players, true, true));  // before play
    rig.Tap();
    rig.Frames(2);
    EXPECT_TRUE(CareerDrillSteps::Report(p->game, p->guard, c.stop, p->players, true, true));
    // The accepted report has set the guard again, so this failure is refused and cannot replace
    // the success already sent.
    EXPECT_FALSE(CareerDrillSteps::Report(p->game, p->guard, c.stop, p->players, true, false));
    rig.Frame();
    ASSERT_EQ(rig.Reports().size(), 1u);
    EXPECT_TRUE(rig.Reports()[0].success);
    for (size_t i = 0; i < 2; ++i) {
      // The rig's footballers are steered by a controller that keeps a list of the stops it was
      // asked for, which is compared in order.
      auto* s = dynamic_cast<pwtest::SteeringController*>(p->players[i]->Controller());
      ASSERT_NE(s, nullptr);
      std::vector<float> times;
      for (const auto& st : s->stops) times.push_back(st.time);
      EXPECT_EQ(times, i == 0 ? c.first : c.second);
    }
  }
}
