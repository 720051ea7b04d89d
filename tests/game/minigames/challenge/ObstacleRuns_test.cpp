/*
 * Plays three obstacle-course games in a test rig and checks their moving dummies, random layouts,
 * penalties, time limits and reports. A test builds a Course, which starts the level and waits for
 * its game to exist, then calls Play if the run has to be under way. Nobody steers through the
 * course: a touch is made by entering a zone with the player's object, and elapsed time is made by
 * writing _timer. Penalties are read straight after the touch, while reports are read after at
 * least one more frame.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/match/Ball.h"
#include "game/match/Team.h"
#include "game/minigames/challenge/ObstacleFieldRun.h"
#include "game/minigames/challenge/ObstacleRunCareer.h"
#include "game/minigames/challenge/ObstacleRunCareer2.h"
#include "game/players/SoccerPlayer.h"
#include "game/practice/PratciseCheckpoint.h"
#include "game/practice/PratciseGame.h"
#include "game/practice/Target.h"
#include "support/MiniGameRig.h"

using LT = LevelChallengeType;
using LF = LevelChallengeTypeFlag;
using pwtest::MiniGameRig;
using pwtest::RigLevel;

namespace {
// A level of the game made here, waiting for its first tap, on the steering double.
template <class T>
struct Course {
  // The fixed seed makes the random draws repeat from run to run.
  explicit Course(RigLevel level, uint64_t seed = 5) : rig(MiniGameRig::Options{seed, {}, "", true}) {
    rig.Start(level);
    rig.RunUntil([this] { return game() != nullptr; }, 300);
  }
  // Looked up on every call, not cached, because the constructor polls it until the game appears.
  T* game() const { return rig.As<T>(); }
  void Play() {
    rig.Tap();
    rig.Frames(2);
  }
  pw::GameObject* body() const { return game()->Player()->gameObject(); }
  MiniGameRig rig;
};

// The order of ranks depends on the type: falling seconds for Time, rising counts or points for
// the others.
RigLevel Level(const char* data, LT type, LF flags, std::vector<int> ranks, int attempts = 0) {
  RigLevel l;
  l.data = data;
  l.challenge = type;
  l.flags = flags;
  l.ranks = std::move(ranks);
  l.attempts = attempts;
  return l;
}
// 60 s is the limit, 45 s earns the second rank and 30 s the third.
RigLevel TimeLevel(const char* data) { return Level(data, LT::Time, LF::Time, {60, 45, 30}); }
}  // namespace

TEST(ObstacleFieldRun, DummiesSpeedUpByAFifthAndTurnAtTwentyEitherSide) {
  Course<ObstacleFieldRun> run(TimeLevel(ObstacleFieldRun::Name));
  ObstacleFieldRun* g = run.game();
  ASSERT_EQ(g->PanaksSpeed().size(), 4u);
  // Each speed is the one before times 1.2: 15, 18, 21.6, 25.92.
  const float want[] = {15.0f, 18.0f, 21.6f, 25.92f};
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(g->PanaksSpeed()[i], want[i], 1e-4f);
  EXPECT_TRUE(g->PanaksDir()[0]);  // no objective yet: the first towards +z
  EXPECT_FALSE(g->PanaksDir()[1]);
  run.Play();
  float lo = 0, hi = 0;
  for (int f = 0; f < 240; ++f) {
    run.rig.Frame();
    for (auto& t : g->panaks) {
      lo = std::min(lo, t->transform().localPosition().z);
      hi = std::max(hi, t->transform().localPosition().z);
    }
  }
  // The exact bounds hold only if a dummy is clamped as it turns. The fastest moves about 0.43 a
  // frame at 60 frames a second and would otherwise overshoot 20.
  EXPECT_FLOAT_EQ(lo, -20.0f);
  EXPECT_FLOAT_EQ(hi, 20.0f);
}

TEST(ObstacleFieldRun, ATouchedDummyStandsStillAndCostsOnceInEveryType) {
  struct Case {
    LT type;
    float timer;
    int score;
  };
  // A touch costs five seconds on the clock in Time and 50 points in the other two, whose clock
  // takes no penalty.
  for (Case c : {Case{LT::Time, 5.0f, 0}, Case{LT::Score, 0.0f, -50}, Case{LT::Attempts, 0.0f, -50}}) {
    SCOPED_TRACE(static_cast<int>(c.type));
    Course<ObstacleFieldRun> run(Level(ObstacleFieldRun::Name, c.type, LF::None, {60, 45, 30}, 10));
    ObstacleFieldRun* g = run.game();
    run.Play();
    Target* t = g->panaks[0].Get();
    PratciseCheckpoint* z = ObstacleFieldRun::PanakZone(t);
    MiniGameRig::Enter(z, run.body());
    MiniGameRig::Enter(z, run.body());  // inert now
    EXPECT_EQ(z->IntData(), 0);
    // The tolerance covers the two frames Play has already put on the clock, about 0.03 s. A
    // second penalty would give 10 and fail.
    EXPECT_NEAR(g->_timer, c.timer, 0.1f);
    EXPECT_EQ(g->_score, c.score);
    const pw::Vector3 still = t->transform().position();
    // At 15 units a second this dummy would move 2.5 in ten frames if it were still running.
    run.rig.Frames(10);
    EXPECT_EQ(t->transform().position(), still);
    EXPECT_TRUE(run.rig.Reports().empty());
  }
}

TEST(ObstacleFieldRun, AHazardFiveSecondsBeforeTheLimitFailsWithTheElapsedTimeAndFive) {
  Course<ObstacleFieldRun> run(TimeLevel(ObstacleFieldRun::Name));
  run.Play();
  // 55.5 plus the penalty of 5 is 60.5, past the limit of 60. The narrow tolerance below also
  // shows that no further frame of about 0.017 s gets into the reported value.
  run.game()->_timer = 55.5f;
  MiniGameRig::Enter(ObstacleFieldRun::PanakZone(run.game()->panaks[1].Get()), run.body());
  run.rig.Frame();
  ASSERT_EQ(run.rig.Reports().size(), 1u);
  EXPECT_FALSE(run.rig.Reports()[0].success);
  EXPECT_NEAR(run.rig.Reports()[0].value, 60.5f, 1e-3f);
  EXPECT_TRUE(run.rig.Reports()[0].force);
}

// Time 60/45/30 on the real ranking: 40 s and one dummy report 45 and two stars; 29 s clean
// three; the clock running out fails forced with none.
TEST(ObstacleFieldRun, TheRealRankingOfTimeRuns) {
  struct Case {
    float timer;
    int dummies;
    bool finish;
    bool won;
    int rank;
    float value;
  };
  // 40 + 5 lands on 45 exactly, so a time equal to a rank's bound still earns it. From 59.99 a
  // single frame crosses 60, with no touch needed.
  for (Case c : {Case{40.0f, 1, true, true, 2, 45.0f}, Case{29.0f, 0, true, true, 3, 29.0f},
                 Case{59.99f, 0, false, false, 0, 60.0f}}) {
    SCOPED_TRACE(c.timer);
    Course<ObstacleFieldRun> run(TimeLevel(ObstacleFieldRun::Name));
    run.Play();
    ObstacleFieldRun* g = run.game();
    g->_timer = c.timer;
    for (int i = 0; i < c.dummies; ++i) MiniGameRig::Enter(ObstacleFieldRun::PanakZone(g->panaks[i].Get()), run.body());
    if (c.finish) {
      PratciseCheckpoint* finish = nullptr;
      std::vector<PratciseCheckpoint*> zones;
      g->gameObject()->GetComponentsInChildren<PratciseCheckpoint>(zones, true);
      // The finish is the zone whose IntData is 2; a spent hazard reads 0.
      for (auto* z : zones)
        if (z->IntData() == 2) finish = z;
      MiniGameRig::Enter(finish, run.body());
    }
    run.rig.RunUntil([&] { return run.rig.End().has_value(); }, 120);
    ASSERT_TRUE(run.rig.End().has_value());
    EXPECT_EQ(run.rig.End()->won, c.won);
    EXPECT_EQ(run.rig.End()->rank, c.rank);
    ASSERT_FALSE(run.rig.Reports().empty());
    EXPECT_NEAR(run.rig.Reports()[0].value, c.value, 0.05f);
  }
}

TEST(ObstacleRunCareer, NeighbouringZonesShiftAtLeastThreeStepsApart) {
  Course<ObstacleRunCareer> run(Level(ObstacleRunCareer::Name, LT::Attempts, LF::Goals | LF::Attempts, {3, 5, 7}, 10));
  ObstacleRunCareer* g = run.game();
  // Shifts are measured from these positions, not from the previous layout, so repeated restarts
  // must not drift.
  const auto defaults = g->DefaultPositions();
  std::set<float> first;
  for (int i = 0; i < 200; ++i) {
    g->Restart(true);
    float previous = 1e9f;
    // The last checkpoint is left out, since it is the finish. Defender k + 1 stands level with
    // checkpoint k.
    for (size_t k = 0; k + 1 < g->checkpoints.size(); ++k) {
      const float dz = g->checkpoints[k]->transform().position().z - defaults[k].z;
      EXPECT_LE(std::fabs(dz), 12.5f);
      if (k == 0) first.insert(dz);
      else EXPECT_GE(std::fabs(dz - previous), 7.5f - 1e-4f);
      previous = dz;
      EXPECT_NEAR(g->Defender(k + 1)->transform().position().z, g->checkpoints[k]->transform().position().z, 1e-3f);
    }
  }
  // Steps of 2.5 from -12.5 to 12.5 make 11 values. The first zone has no earlier neighbour to
  // keep away from, so it can take all of them.
  EXPECT_EQ(first.size(), 11u);
}

TEST(ObstacleRunCareer, GateLinesRunSignedToTheBorders) {
  Course<ObstacleRunCareer> run(Level(ObstacleRunCareer::Name, LT::Attempts, LF::Goals | LF::Attempts, {3, 5, 7}, 10));
  ObstacleRunCareer* g = run.game();
  for (int i = 0; i < 20; ++i) {
    // The flag picks the side: true puts the gate's centre in 4..8, false in -8..-4. The opening
    // reaches 6 either way and the lines fill the rest up to 24.5. With z = 6 the top line runs
    // from 12 to 24.5, size 12.5 centred on 18.25, and the bottom one from 0 to -24.5, size -24.5
    // centred on -12.25.
    g->SetMiddle(g->gates[0].Get(), g->gateTopLines[0].Get(), g->gateBottomLines[0].Get(), i % 2 == 0);
    const float z = g->gates[0]->transform().position().z;
    EXPECT_TRUE(i % 2 == 0 ? (z >= 4.0f && z <= 8.0f) : (z >= -8.0f && z <= -4.0f)) << z;
    PratciseCheckpoint* top = g->gateTopLines[0].Get();
    PratciseCheckpoint* bottom = g->gateBottomLines[0].Get();
    EXPECT_NEAR(top->Fill()->size.x, 24.5f - (z + 6.0f), 1e-4f);
    EXPECT_NEAR(bottom->Fill()->size.x, -24.5f - (z - 6.0f), 1e-4f);  // signed: the sprite takes it so
    EXPECT_LT(bottom->Fill()->size.x, 0.0f);
    EXPECT_NEAR(top->transform().position().z, (z + 6.0f + 24.5f) / 2.0f, 1e-4f);
    EXPECT_NEAR(bottom->transform().position().z, (z - 6.0f - 24.5f) / 2.0f, 1e-4f);
  }
}

TEST(ObstacleRunCareer, ReportsZeroInEveryTypeAndADefenderOnTheLooseBallLeavesControlAlone) {
  for (LT type : {LT::Time, LT::Score, LT::Attempts}) {
    SCOPED_TRACE(static_cast<int>(type));
    Course<ObstacleRunCareer> run(Level(ObstacleRunCareer::Name, type, LF::None, {3, 5, 7}, 10));
    ObstacleRunCareer* g = run.game();
    run.Play();
    // Entering the last checkpoint completes the run, and the report carries 0 whatever the level
    // type counts.
    MiniGameRig::Enter(g->checkpoints.back().Get(), run.body());
    run.rig.Frame();
    ASSERT_EQ(run.rig.Reports().size(), 1u);
    EXPECT_EQ(run.rig.Reports()[0].value, 0.0f);
    EXPECT_TRUE(run.rig.Reports()[0].success);
    // A defender takes the ball: control stays with the user's footballer.
    SoccerPlayer* user = run.rig.Game()->ControlledPlayer();
    run.rig.GiveBall(g->Defender(2));
    run.rig.Frame();
    EXPECT_EQ(run.rig.Game()->ControlledPlayer(), user);
  }
}

TEST(ObstacleRunCareer2, TheSweepTakesTheLimitOrFortyFiveSecondsAndFailsAFrameAfterItsEnd) {
  struct Case {
    LT type;
    float sweep;
  };
  // Time takes its sweep from the first rank, 60; Score ignores the ranks' meaning as seconds and
  // uses 45.
  for (Case c : {Case{LT::Time, 60.0f}, Case{LT::Score, 45.0f}}) {
    SCOPED_TRACE(static_cast<int>(c.type));
    Course<ObstacleRunCareer2> run(Level(ObstacleRunCareer2::Name, c.type, LF::None, {60, 45, 30}));
    ObstacleRunCareer2* g = run.game();
    EXPECT_FLOAT_EQ(g->PanakTime(), c.sweep);
    run.Play();
    // The dummy's place follows from _timer, so writing the clock moves it on the next frame
    // without playing the whole sweep.
    g->_timer = c.sweep;
    run.rig.Frame();  // the dummy reaches the end of its sweep
    EXPECT_FLOAT_EQ(g->panak->transform().position().x, 45.0f);
    EXPECT_TRUE(run.rig.Reports().empty());
    run.rig.Frame();
    ASSERT_EQ(run.rig.Reports().size(), 1u);
    EXPECT_FALSE(run.rig.Reports()[0].success);
  }
}

TEST(ObstacleRunCareer2, WithoutTheDummyThereIsNoTimeOut) {
  pwtest::RigLevel l = Level(ObstacleRunCareer2::Name, LT::Score, LF::None, {100, 200, 300});
  Course<ObstacleRunCareer2> run(l);
  ObstacleRunCareer2* g = run.game();
  pw::Destroy(g->panak.Get());
  run.rig.Frame();
  run.Play();
  // Far beyond the 45 s sweep, yet nothing is reported: the time-out hangs on the dummy, not on
  // the clock alone.
  g->_timer = 500.0f;
  run.rig.Frames(5);
  EXPECT_TRUE(run.rig.Reports().empty());
}

TEST(ObstacleRunCareer2, AHazardInATimeLevelMovesTheDummyFiveSecondsOn) {
  Course<ObstacleRunCareer2> run(TimeLevel(ObstacleRunCareer2::Name));
  ObstacleRunCareer2* g = run.game();
  run.Play();
  run.rig.Frames(2);
  const float before = g->panak->transform().position().x;
  MiniGameRig::Enter(g->badCheckpoints[0].Get(), run.body());
  run.rig.Frames(2);
  // The sweep covers 90 units in 60 s, so five seconds are worth 7.5. The two frames run here add
  // about 0.05, well inside the tolerance.
  EXPECT_NEAR(g->panak->transform().position().x - before, 90.0f * 5.0f / 60.0f, 0.2f);
  EXPECT_EQ(g->badCheckpoints[0]->IntData(), 0);
}
