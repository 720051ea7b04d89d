#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "game/match/Ball.h"
#include "game/minigames/challenge/BagoCareer.h"
#include "game/players/SoccerPlayer.h"
#include "game/players/TackleLine.h"
#include "game/practice/PratciseCheckpoint.h"
#include "game/practice/PratciseGame.h"
#include "support/PassRig.h"
#include "support/MiniGameRig.h"

using LT = LevelChallengeType;
using LF = LevelChallengeTypeFlag;
using pwtest::MiniGameRig;
using pwtest::RigLevel;

namespace {
struct Bago : PassRig<BagoCareer> {
  explicit Bago(LT type, int objectives = 10, std::vector<int> ranks = {300, 600, 900})
      : PassRig<BagoCareer>(objectives, type, std::move(ranks)) {}
  // A shot under way: the ball rolling free from the middle, into the gate or a cone.
  void Shoot(PratciseCheckpoint* into) {
    Kick({0.0f, 0.0f, 8.0f}, {0.0f, 0.0f, -8.0f}, 0);
    MiniGameRig::Enter(into, ball()->gameObject());
    rig.Frame();
  }
  void Pass() { Shoot(game()->GateCheckpoint()); }
  void Miss() { Shoot(game()->kuzelLeft.Get()); }
  // The next footballer receives it: the gate turns and re-arms.
  void Receive(size_t i) {
    game()->Footballer(i % game()->positions.size())->GiveBall(ball());
    rig.Frame();
  }
};
}  // namespace

// With the gate at yaw 90 the draws strictly within 45 degrees of 90 or of -90 are drawn again;
// the bounds themselves stand.
TEST(BagoCareer, AGateDrawNearItsFacingOrItsOppositeIsDrawnAgain) {
  struct Case {
    float r;
    bool rejected;
  };
  for (Case c : {Case{45.0f, false}, Case{135.0f, false}, Case{-45.0f, false}, Case{-135.0f, false}, Case{90.0f, true},
                 Case{46.0f, true}, Case{134.0f, true}, Case{-90.0f, true}, Case{-46.0f, true}, Case{0.0f, false},
                 Case{180.0f, false}, Case{-180.0f, false}}) {
    SCOPED_TRACE(c.r);
    EXPECT_EQ(BagoCareer::GateDrawRejected(90.0f, c.r), c.rejected);
  }
  // The real draw never lands in a rejected band.
  Bago b(LT::Score);
  for (int i = 0; i < 50; ++i) {
    const float y = pw::Mathf::Repeat(b.game()->gateTr->transform().eulerAngles().y, 360.0f);
    b.game()->GateRandomPosition();
    const float r = b.game()->gateTr->transform().eulerAngles().y;
    const float rr = r > 180.0f ? r - 360.0f : r;
    EXPECT_FALSE(BagoCareer::GateDrawRejected(y, rr)) << y << " -> " << rr;
  }
}

// The blocker: hidden at exactly fov off the gate's facing and nearer than rayRange, shown at
// exactly rayRange; a carrier on the gate's centre counts as in front.
TEST(BagoCareer, TheBlockerOpensWithinFovAndNearerThanTheRange) {
  EXPECT_EQ(BagoCareer::AngleFromFacing({0, 0, 0}, {0, 0, 1}, {0, 0, 0}), 0.0f);
  EXPECT_NEAR(BagoCareer::AngleFromFacing({0, 0, 0}, {0, 0, 1}, {0, 0, -5}), 180.0f, 1e-3f);
  Bago b(LT::Score);
  BagoCareer* g = b.game();
  b.Play();
  g->gateTr->transform().SetRotation(pw::Quat::Euler(0.0f, 0.0f, 0.0f));
  // Footballer 0 on his spot at (0, 0, 12): straight in front, 12 away.
  struct Case {
    pw::Vector3 spot;
    float fov, range;
    bool shown;
  };
  const float side = BagoCareer::AngleFromFacing({0, 0, 0}, {0, 0, 1}, {12, 0, 0});
  for (Case c : {Case{{0, 0, 12}, 45, 30, false}, Case{{0, 0, 12}, 45, 12, true}, Case{{0, 0, 12}, 45, 12.01f, false},
                 Case{{12, 0, 0}, side, 30, false}, Case{{12, 0, 0}, side - 0.01f, 30, true},
                 Case{{0, 0, -12}, 45, 30, true}}) {
    SCOPED_TRACE(std::to_string(c.spot.x) + "," + std::to_string(c.spot.z) + " fov " + std::to_string(c.fov));
    g->positions[0]->transform().SetPosition(c.spot);
    g->fov = c.fov;
    g->rayRange = c.range;
    b.rig.Frames(2);
    EXPECT_EQ(g->Blocker()->gameObject()->activeSelf(), c.shown);
  }
}

// Score: every gate used, passed (+100) or missed (+0), is a counted step until the tenth,
// which hides the gate and ends the run with its score; a used gate never scores twice.
TEST(BagoCareer, TheTenthScoreGatePassedOrMissedEndsTheRun) {
  for (bool lastPassed : {true, false}) {
    SCOPED_TRACE(lastPassed);
    Bago b(LT::Score);
    BagoCareer* g = b.game();
    b.Play();
    for (int i = 0; i < 9; ++i) {
      if (i % 3 == 2) b.Miss();
      else b.Pass();
      MiniGameRig::Enter(g->GateCheckpoint(), b.ball()->gameObject());  // used: nothing more
      b.Receive(static_cast<size_t>(i + 1));
    }
    ASSERT_EQ(b.rig.Reports().size(), 9u);
    for (const auto& r : b.rig.Reports()) EXPECT_TRUE(r.checkpoint && r.success);
    EXPECT_EQ(g->_score, 600);
    EXPECT_TRUE(g->gateTr->activeSelf());
    if (lastPassed) b.Pass();
    else b.Miss();
    b.rig.Frame();
    ASSERT_EQ(b.rig.Reports().size(), 10u);
    const auto& last = b.rig.Reports().back();
    EXPECT_TRUE(last.success);
    EXPECT_FALSE(last.checkpoint);
    EXPECT_EQ(last.value, lastPassed ? 700.0f : 600.0f);
    EXPECT_FALSE(g->gateTr->activeSelf());
    ASSERT_TRUE(b.rig.RunUntil([&] { return b.rig.End().has_value(); }, 600));
    EXPECT_EQ(b.rig.End()->rank, lastPassed ? 2 : 2);
  }
}

// Attempts: passes report nothing until the tenth, a final success; a miss is a final failure.
// Time: every pass is a counted step carrying the time, a miss a final failure.
TEST(BagoCareer, ReportsPerLevelType) {
  {
    Bago b(LT::Attempts, 0, {3, 6, 9});
    b.Play();
    for (int i = 0; i < 9; ++i) {
      b.Pass();
      b.Receive(static_cast<size_t>(i + 1));
    }
    EXPECT_TRUE(b.rig.Reports().empty());
    b.Pass();
    ASSERT_EQ(b.rig.Reports().size(), 1u);
    EXPECT_TRUE(b.rig.Reports()[0].success);
    EXPECT_FALSE(b.rig.Reports()[0].checkpoint);
    EXPECT_EQ(b.rig.Reports()[0].value, 10.0f);
  }
  {
    Bago b(LT::Attempts, 0, {3, 6, 9});
    b.Play();
    b.Miss();
    ASSERT_EQ(b.rig.Reports().size(), 1u);
    EXPECT_FALSE(b.rig.Reports()[0].success);
    EXPECT_TRUE(b.rig.Reports()[0].force);
  }
  {
    Bago b(LT::Time, 10, {90, 60, 45});
    b.Play();
    b.rig.Frames(60);
    b.Pass();
    ASSERT_EQ(b.rig.Reports().size(), 1u);
    EXPECT_TRUE(b.rig.Reports()[0].checkpoint);
    EXPECT_NEAR(b.rig.Reports()[0].value, 1.0f, 0.1f);
    // A miss against the clock ends the run.
    b.Receive(1);
    b.Miss();
    ASSERT_EQ(b.rig.Reports().size(), 2u);
    EXPECT_FALSE(b.rig.Reports()[1].success);
    EXPECT_FALSE(b.rig.Reports()[1].checkpoint);
    EXPECT_TRUE(b.rig.Reports()[1].force);
  }
}

// Every reception re-arms a used gate at a new yaw and names the new carrier; the aim line
// shows at the carrier, full length along his base facing, and goes with the ball.
TEST(BagoCareer, AReceptionReArmsTheGateAndTheAimLineFollowsTheCarrier) {
  Bago b(LT::Score);
  BagoCareer* g = b.game();
  ASSERT_TRUE(g->aimLine);
  EXPECT_FALSE(g->aimLine->IsShown());
  b.Play();
  EXPECT_TRUE(g->aimLine->IsShown());
  EXPECT_EQ(g->BallOwnerIndex(), 0);
  EXPECT_FLOAT_EQ(g->AimLineLength(), BagoCareer::AimLineFull);
  b.Pass();
  EXPECT_EQ(g->GateCheckpoint()->IntData(), 0);
  b.rig.Frame();
  EXPECT_FALSE(g->aimLine->IsShown());
  EXPECT_EQ(g->BallOwnerIndex(), -1);
  const float yaw = g->gateTr->transform().eulerAngles().y;
  b.Receive(3);
  EXPECT_EQ(g->BallOwnerIndex(), 3);
  EXPECT_EQ(g->GateCheckpoint()->IntData(), 1);
  EXPECT_FALSE(g->WaitingForReset());
  EXPECT_NE(g->gateTr->transform().eulerAngles().y, yaw);
  EXPECT_TRUE(g->aimLine->IsShown());
  EXPECT_FALSE(b.rig.TraceOf("minigame_event").empty());
  // Turned 45 degrees off his base facing the line is half as long (linear curve).
  SoccerPlayer* c = g->Footballer(3);
  c->SetAngle(g->positions[3]->transform().eulerAngles().y + 45.0f);
  b.rig.Frame();
  EXPECT_NEAR(g->AimLineLength(), BagoCareer::AimLineFull * 0.5f, 0.5f);
}

// A ball left to stop with nobody ends the run at once, forced.
TEST(BagoCareer, ABallLeftToStopFailsForced) {
  Bago b(LT::Score);
  b.Play();
  b.Free();
  b.rig.Frames(2);
  ASSERT_EQ(b.rig.Reports().size(), 1u);
  EXPECT_FALSE(b.rig.Reports()[0].success);
  EXPECT_TRUE(b.rig.Reports()[0].force);
}
