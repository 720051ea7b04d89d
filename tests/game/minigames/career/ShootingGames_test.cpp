#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/CapsuleCollider.h"
#include "game/match/Ball.h"
#include "game/minigames/career/PracticeField.h"
#include "game/minigames/career/ShootingGames.h"
#include "game/players/PlayerInputManager.h"
#include "game/players/SoccerPlayer.h"
#include "game/players/TackleLine.h"
#include "game/practice/PratciseCheckpoint.h"
#include "game/practice/PratciseGame.h"
#include "support/MiniGameRig.h"

using pwtest::MiniGameRig;
using pwtest::RigLevel;

namespace {
// A career level of `data` with many objectives, started and waiting for its first tap.
struct ShotLevel {
  explicit ShotLevel(const std::string& data, int objectives = 6) : rig(MiniGameRig::Options{4, {}, {}, false}) {
    RigLevel l;
    l.type = ::GameType::Pratcise;
    l.objectives = objectives;
    l.attempts = 20;
    l.data = data;
    rig.Start(l);
    rig.RunUntil([this] { return rig.MiniGame() != nullptr; }, 300);
  }
  template <class T>
  T* As() const {
    return rig.As<T>();
  }
  void Tap() {
    rig.Tap();
    rig.Frames(2);
  }
  Ball* ball() const { return Ball::Instance(); }
  float cap() const { return rig.Game()->gameControls->ShootMaxPower(); }
  MiniGameRig rig;
};
}  // namespace

TEST(ShootingCareer1, SpotAndCapFollowTheObjectivesReached) {
  ShotLevel level(ShootingCareer1::Name);
  auto* g = level.As<ShootingCareer1>();
  ASSERT_NE(g, nullptr);
  level.Tap();
  struct Row {
    float x, zLo, zHi, cap;
  };
  // The long pitch's 70, 67.5, 65 and 70 - 2.5 n on our half-length pitch.
  const Row rows[] = {{35.0f, -5, 5, 0.9f}, {33.75f, -15, -5, 0.8f}, {32.5f, 15, 25, 0.7f}, {31.25f, -5, 5, 0.9f}};
  for (int n = 0; n < 4; ++n) {
    SCOPED_TRACE(n);
    const pw::Vector3 at = g->Player()->transform().position();
    EXPECT_NEAR(at.x, rows[n].x, 1e-3f);
    EXPECT_GE(at.z, rows[n].zLo);
    EXPECT_LE(at.z, rows[n].zHi);
    EXPECT_NEAR(level.cap(), rows[n].cap, 1e-4f);
    EXPECT_NEAR(g->AimLineLength(), 0.85f * pw::Vec3::Distance(at, {PracticeField::HalfLength, 0, 0}), 2.0f);
    g->CheckFlags(true, false, false);  // a goal
    level.rig.Frame();
    level.Tap();                        // the next attempt starts at once
  }
  EXPECT_EQ(level.rig.Successes(), 4);
  const auto layouts = level.rig.TraceOf("minigame_layout");
  ASSERT_GE(layouts.size(), 4u);
  EXPECT_NEAR(layouts[1]["x"].get<float>(), 33.75f, 1e-3f);
  EXPECT_NEAR(layouts[1]["cap"].get<float>(), 0.8f, 1e-4f);
}

TEST(ShootingCareer1, AFreeBallFailsWhenStillOrAfterThreeSecondsAndTheAimLineFollowsTheHolder) {
  ShotLevel level(ShootingCareer1::Name);
  auto* g = level.As<ShootingCareer1>();
  ASSERT_NE(g, nullptr);
  // Before the first tap nothing counts.
  g->CheckFlags(true, false, false);
  level.rig.Frame();
  EXPECT_TRUE(level.rig.Reports().empty());
  level.Tap();
  EXPECT_TRUE(g->aimLine->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(g->FailTimer(), 3.0f);
  // A ball left still without an owner fails at once.
  level.rig.GiveBall(nullptr);
  level.rig.Frames(2);
  ASSERT_EQ(level.rig.Failures(), 1);
  // A goal or the ball behind the line end the attempt; one report per attempt.
  level.Tap();
  g->CheckFlags(false, true, false);
  g->CheckFlags(true, false, false);
  level.rig.Frame();
  EXPECT_EQ(level.rig.Failures(), 2);
  EXPECT_EQ(level.rig.Successes(), 0);
}

TEST(ShootingCareer1, AShotStillRollingAtThreeSecondsFailsAndAGoalBeforeItCounts) {
  ShotLevel level(ShootingCareer1::Name);
  auto* g = level.As<ShootingCareer1>();
  ASSERT_NE(g, nullptr);
  level.Tap();
  // A long low shot away from the goal: it keeps rolling well past three seconds.
  auto rollAway = [&] {
    const pw::Vector3 at = level.ball()->transform().position();
    level.rig.GiveBall(nullptr);
    level.ball()->SetParent(nullptr);
    level.ball()->PassTo({at.x - 45.0f, 0.0f, at.z}, 1.0f);
  };
  rollAway();
  level.rig.Frames(30);
  EXPECT_FALSE(g->aimLine->IsShown());  // off while the ball flies
  EXPECT_TRUE(level.rig.Reports().empty());
  int frames = 30;
  while (level.rig.Reports().empty() && frames < 400) {
    level.rig.Frame();
    ++frames;
  }
  ASSERT_EQ(level.rig.Failures(), 1);
  EXPECT_NEAR(frames, 180, 2);
  bool timeUp = false;  // the time ran out, not a ball at rest
  for (const auto& e : level.rig.TraceOf("minigame_event")) timeUp = timeUp || e.value("what", "") == "time_up";
  EXPECT_TRUE(timeUp);
  // The next attempt gives the ball back with the line; a goal at two seconds succeeds.
  level.Tap();
  level.rig.Frame();
  EXPECT_TRUE(g->aimLine->IsShown());
  EXPECT_FLOAT_EQ(g->FailTimer(), 3.0f);
  rollAway();
  level.rig.Frames(120);
  EXPECT_EQ(level.rig.Reports().size(), 1u);
  g->CheckFlags(true, false, false);
  level.rig.Frame();
  EXPECT_EQ(level.rig.Successes(), 1);
  level.rig.Frames(90);  // the timer stops with the report
  EXPECT_EQ(level.rig.Reports().size(), 2u);
}

TEST(ShootingPratcise, TheShotMustLeaveTheZoneForTheLitHalf) {
  ShotLevel level(ShootingPratcise::Name);
  auto* g = level.As<ShootingPratcise>();
  ASSERT_NE(g, nullptr);
  level.Tap();
  // The loose ball lying still before the first touch fails nothing.
  level.rig.Frames(30);
  EXPECT_TRUE(level.rig.Reports().empty());
  // The footballer's own body (the ball at his feet is a child of his too).
  auto* capsule = g->Player()->gameObject()->GetComponentInChildren<pw::CapsuleCollider>(true);
  ASSERT_NE(capsule, nullptr);
  pw::GameObject* body = capsule->gameObject();
  // Picked up, then let go outside the zone: a shot from outside fails at once.
  level.rig.GiveBall(g->Player());
  level.rig.Frames(2);
  EXPECT_TRUE(g->WasPicked());
  level.rig.GiveBall(nullptr);
  level.rig.Frames(2);
  ASSERT_EQ(level.rig.Failures(), 1);

  // In the zone with the ball, out and in again: the zone counts again.
  level.Tap();
  g->Player()->GiveBall(level.ball());  // he reaches the ball
  level.rig.Frame();
  ASSERT_TRUE(g->Player()->HasBall());
  MiniGameRig::Enter(g->shootCheckpoint.Get(), body);
  EXPECT_TRUE(g->InCheckpoint());
  MiniGameRig::Exit(g->shootCheckpoint.Get(), body);
  EXPECT_FALSE(g->InCheckpoint());
  MiniGameRig::Enter(g->shootCheckpoint.Get(), body);
  EXPECT_TRUE(g->InCheckpoint());
  // The goal flag alone does nothing; the lit half's zone wins.
  g->CheckFlags(true, true, false);
  level.rig.Frame();
  EXPECT_EQ(level.rig.Reports().size(), 1u);
  PratciseCheckpoint* lit = g->LitSide() == 1 ? g->rightSide.Get() : g->leftSide.Get();
  PratciseCheckpoint* dark = g->LitSide() == 1 ? g->leftSide.Get() : g->rightSide.Get();
  EXPECT_TRUE(lit->gameObject()->activeSelf());
  EXPECT_FALSE(dark->gameObject()->activeSelf());
  MiniGameRig::Enter(lit, level.ball()->gameObject());
  level.rig.Frame();
  EXPECT_EQ(level.rig.Successes(), 1);

  // Behind the goal without a goal fails at once; the net behind the halves fails too.
  level.Tap();
  g->CheckFlags(false, true, false);
  level.rig.Frame();
  EXPECT_EQ(level.rig.Failures(), 2);
  level.Tap();
  MiniGameRig::Enter(g->failCheckpoint.Get(), level.ball()->gameObject());
  level.rig.Frame();
  EXPECT_EQ(level.rig.Failures(), 3);
}

TEST(ShootingCareer2, EachObjectiveLightsItsZone) {
  ShotLevel level(ShootingCareer2::Name);
  auto* g = level.As<ShootingCareer2>();
  ASSERT_NE(g, nullptr);
  level.Tap();
  pw::GameObject* ballBody = level.ball()->gameObject();
  // First objective: checkpoints[0] lit, the others red; the second set off.
  EXPECT_EQ(g->checkpoints[0]->IntData(), 1);
  EXPECT_EQ(g->checkpoints[1]->IntData(), 2);
  for (auto& z : g->checkpoints2) EXPECT_FALSE(z->gameObject()->activeSelf());
  EXPECT_NEAR(level.cap(), 0.9f, 1e-4f);
  MiniGameRig::Enter(g->checkpoints[1].Get(), ballBody);
  level.rig.Frame();
  EXPECT_EQ(level.rig.Failures(), 1);
  level.Tap();
  MiniGameRig::Enter(g->checkpoints[0].Get(), ballBody);
  level.rig.Frame();
  EXPECT_EQ(level.rig.Successes(), 1);
  level.Tap();
  // n = 1 lights checkpoints2[1], n = 2 checkpoints2[2]; the first set is off; full power.
  for (int n = 1; n <= 2; ++n) {
    SCOPED_TRACE(n);
    for (auto& z : g->checkpoints) EXPECT_FALSE(z->gameObject()->activeSelf());
    for (size_t i = 0; i < g->checkpoints2.size(); ++i)
      EXPECT_EQ(g->checkpoints2[i]->IntData(), static_cast<int>(i) == n ? 1 : 2);
    EXPECT_NEAR(level.cap(), 1.0f, 1e-4f);
    const pw::Vector3 at = g->Player()->transform().position();
    EXPECT_NEAR(at.x, n == 1 ? 33.75f : 32.5f, 1e-3f);
    MiniGameRig::Enter(g->checkpoints2[n].Get(), ballBody);
    level.rig.Frame();
    EXPECT_EQ(level.rig.Successes(), n + 1);
    level.Tap();
  }
}

TEST(ShootingCareer3, TheTargetTurnsAtItsBoxAndRestsWhileBlocked) {
  // y at 4.02 turns down, z at -7.31 turns towards +z; the box is 3..4 up and -7.3..7.7 across.
  pw::Vector3 d = ShootingCareer3::Bounce({0, 4.02f, 0}, {0, 0.6f, 0.8f});
  EXPECT_LT(d.y, 0.0f);
  EXPECT_GT(d.z, 0.0f);
  d = ShootingCareer3::Bounce({0, 3.5f, -7.31f}, {0, 0.6f, -0.8f});
  EXPECT_GT(d.z, 0.0f);
  EXPECT_GT(d.y, 0.0f);
  d = ShootingCareer3::Bounce({0, 3.5f, 7.69f}, {0, 0.6f, 0.8f});
  EXPECT_GT(d.z, 0.0f);  // 7.69 is still inside: the box is not symmetric

  ShotLevel level(ShootingCareer3::Name);
  auto* g = level.As<ShootingCareer3>();
  ASSERT_NE(g, nullptr);
  level.Tap();
  for (int i = 0; i < 600; ++i) {
    level.rig.Frame();
    const pw::Vector3 p = g->targetCheckpoint->transform().localPosition();
    ASSERT_GE(p.y, 3.0f - 0.05f);
    ASSERT_LE(p.y, 4.0f + 0.05f);
    ASSERT_GE(p.z, -7.3f - 0.05f);
    ASSERT_LE(p.z, 7.7f + 0.05f);
    if (!level.rig.Reports().empty()) break;
  }
  level.rig.Frames(1);
  g->Fail();
  const pw::Vector3 stopped = g->targetCheckpoint->transform().localPosition();
  level.rig.Frames(20);
  EXPECT_EQ(g->targetCheckpoint->transform().localPosition(), stopped);
}

TEST(ShootingCareer4, MoreDummiesAfterEachObjectiveAndLeavingTheZoneFails) {
  ShotLevel level(ShootingCareer4::Name);
  auto* g = level.As<ShootingCareer4>();
  ASSERT_NE(g, nullptr);
  level.Tap();
  for (int n = 0; n < 3; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(g->ShownDummies(), n + 2);
    const float x = g->panaciTr->transform().position().x;
    EXPECT_GE(x, 37.5f - 1e-3f);
    EXPECT_LE(x, 45.0f + 1e-3f);
    g->CheckFlags(true, false, false);
    level.rig.Frame();
    level.Tap();
  }
  MiniGameRig::Exit(g->failCheckpoint.Get(), g->Player()->gameObject());
  level.rig.Frame();
  EXPECT_EQ(level.rig.Failures(), 1);
}
