#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/match/Ball.h"
#include "game/minigames/career/SetPieceGames.h"
#include "game/players/AbstractController.h"
#include "game/players/IBrankarController.h"
#include "game/players/SoccerPlayer.h"
#include "game/practice/PratciseCheckpoint.h"
#include "game/practice/PratciseGame.h"
#include "support/MiniGameRig.h"

using pwtest::MiniGameRig;
using pwtest::RigLevel;

namespace {
struct KickLevel {
  explicit KickLevel(const std::string& data, int objectives = 6) : rig(MiniGameRig::Options{4, {}, {}, false}) {
    RigLevel l;
    l.type = ::GameType::Pratcise;
    l.objectives = objectives;
    l.attempts = 20;
    l.data = data;
    rig.Start(l);
    rig.RunUntil([this] { return rig.MiniGame() != nullptr; }, 300);
  }
  void Tap() {
    rig.Tap();
    rig.Frames(2);
  }
  PratciseGame* game() const { return rig.Game(); }
  MiniGameRig rig;
};
}  // namespace

TEST(SetPieceKick, AimStartsStraightEachAttemptAndStopsAtItsLimit) {
  KickLevel level(FreeKickPratcise::Name);
  auto* g = level.rig.As<FreeKickPratcise>();
  ASSERT_NE(g, nullptr);
  level.Tap();
  EXPECT_EQ(level.game()->Mode(), PratciseGameMode::FreeKick);
  EXPECT_FLOAT_EQ(level.game()->ShootingArrowX(), 0.0f);
  EXPECT_FLOAT_EQ(level.game()->ShootingArrowY(), 25.0f);
  // One second of the stick fully sideways: 75 degrees asked, 30 allowed.
  for (int i = 0; i < 60; ++i) {
    level.game()->UpdateShootingArrow(1.0f, 0.0f);
    level.rig.Frame();
  }
  EXPECT_FLOAT_EQ(level.game()->ShootingArrowX(), 30.0f);
  g->Fail();
  level.Tap();
  EXPECT_FLOAT_EQ(level.game()->ShootingArrowX(), 0.0f);
  EXPECT_FLOAT_EQ(level.game()->ShootingArrowY(), 25.0f);
}

TEST(SetPieceKick, BallAndKickerGoBackOnTheirMarkersAndOneNextPlaysOn) {
  KickLevel level(FreeKickPratcise::Name);
  auto* g = level.rig.As<FreeKickPratcise>();
  ASSERT_NE(g, nullptr);
  level.Tap();
  pw::GameObject* marker = g->kick.ballPosition.Get();
  pw::GameObject* kicker = g->kick.playerPosition.Get();
  // Something moves the kicker marker and lifts the ball marker; the next attempt resets both.
  kicker->transform().SetLocalPosition({7, 7, 7});
  g->Fail();
  marker->transform().SetPosition(marker->transform().position() + pw::Vector3(0, 3, 0));
  level.Tap();
  EXPECT_EQ(kicker->transform().localPosition(), SetPieceKick::KickerOffset);
  const pw::Vector3 ball = Ball::Instance()->transform().position();
  EXPECT_LT(ball.y, 0.5f);  // resting height, not the marker's
  EXPECT_NEAR(ball.x, marker->transform().position().x, 1e-3f);
  const pw::Vector3 d = marker->transform().position() - g->kick.DefaultPos();
  EXPECT_LE(std::abs(d.x), 10.0f + 3.0f);
  // The kick's Next: open play with the stick only, once per attempt.
  EXPECT_TRUE(g->kick.CanSwitch());
  g->Next();
  EXPECT_EQ(level.game()->Mode(), PratciseGameMode::Normal);
  EXPECT_FALSE(g->kick.CanSwitch());
  level.game()->SetMode(PratciseGameMode::FreeKick);
  g->Next();
  EXPECT_EQ(level.game()->Mode(), PratciseGameMode::FreeKick);
  EXPECT_EQ(level.rig.TraceOf("minigame_event").size(), 1u);
}

TEST(SetPieceKick, TheStoppedBallTestWaitsForTheBallToMoveAfterTheKick) {
  KickLevel level(FreeKickPratcise::Name);
  auto* g = level.rig.As<FreeKickPratcise>();
  ASSERT_NE(g, nullptr);
  level.Tap();
  g->Next();  // the strike: the ball has not moved yet
  level.rig.Frames(10);
  EXPECT_TRUE(level.rig.Reports().empty());
  level.rig.Frames(60);  // never moving at all: stopped after a second
  EXPECT_EQ(level.rig.Failures(), 1);
}

TEST(KicksCareer1, OffsetsByObjectivesAndTheWallOnTheLineToTheGoal) {
  KickLevel level(KicksCareer1::Name);  // the draws need the running engine's generator
  struct Case {
    int n;
    float xLo, xHi, zLo, zHi;
  };
  for (Case c : {Case{2, -15, -10, 15, 25}, Case{1, -10, -5, -15, -5}, Case{0, -5, 5, -5, 5}, Case{3, -5, 5, -5, 5}}) {
    SCOPED_TRACE(c.n);
    for (int i = 0; i < 50; ++i) {
      const pw::Vector3 o = KicksCareer1::OffsetFor(c.n);
      ASSERT_GE(o.x, c.xLo);
      ASSERT_LE(o.x, c.xHi);
      ASSERT_GE(o.z, c.zLo);
      ASSERT_LE(o.z, c.zHi);
    }
  }
  const pw::Vector3 w = KicksCareer1::WallAt({20, 0, 10}, 0.5f);
  EXPECT_NEAR(w.x, 20 + 0.4f * 30, 1e-4f);
  EXPECT_NEAR(w.z, 10 - 0.4f * 10, 1e-4f);
  EXPECT_FLOAT_EQ(w.y, 0.5f);

  auto* g = level.rig.As<KicksCareer1>();
  ASSERT_NE(g, nullptr);
  level.Tap();
  const pw::Vector3 ball = g->kick.ballPosition->transform().position();
  const pw::Vector3 wall = g->panaciPosition->transform().position();
  EXPECT_NEAR(wall.x, KicksCareer1::WallAt(ball, wall.y).x, 1e-3f);
  EXPECT_NEAR(wall.z, KicksCareer1::WallAt(ball, wall.y).z, 1e-3f);
}

TEST(KicksCareer3, TheGoalKickMustRestInTheActiveZone) {
  KickLevel level(KicksCareer3::Name);
  auto* g = level.rig.As<KicksCareer3>();
  ASSERT_NE(g, nullptr);
  // Before the first tap the guard holds.
  g->CheckFlags(true, false, false);
  EXPECT_TRUE(level.rig.Reports().empty());
  // The keeper kicks from his goal line with the camera behind him: the whole goal, frame and
  // net too, is out of the picture while he aims.
  ASSERT_NE(g->GoalFrame(), nullptr);
  EXPECT_FALSE(g->Goal()->activeSelf());
  EXPECT_FALSE(g->GoalFrame()->activeInHierarchy());
  level.Tap();
  EXPECT_FALSE(g->GoalFrame()->activeInHierarchy());
  pw::GameObject* ballBody = Ball::Instance()->gameObject();
  PratciseCheckpoint* zone = g->checkpoints[0].Get();
  EXPECT_TRUE(zone->gameObject()->activeSelf());
  EXPECT_FALSE(g->checkpoints[1]->gameObject()->activeSelf());
  // The pick-up sphere is not the ball.
  for (pw::Transform* c : Ball::Instance()->transform().children())
    MiniGameRig::Enter(zone, c->gameObject());
  EXPECT_EQ(g->CheckpointInt(), 0);
  // Kicked, in the zone, at rest: a success; the goal is back after the kick.
  g->Next();
  MiniGameRig::Enter(zone, ballBody);
  EXPECT_EQ(g->CheckpointInt(), 1);
  level.rig.Frames(70);
  EXPECT_EQ(level.rig.Successes(), 1);
  EXPECT_TRUE(g->Goal()->activeSelf());
  EXPECT_TRUE(g->GoalFrame()->activeInHierarchy());
  // Rolled through: fails as it leaves.
  level.Tap();
  g->Next();
  MiniGameRig::Enter(g->checkpoints[1].Get(), ballBody);
  MiniGameRig::Exit(g->checkpoints[1].Get(), ballBody);
  level.rig.Frame();
  EXPECT_EQ(level.rig.Failures(), 1);
  // Short of every zone: fails once the ball rests; the far goal fails at once.
  level.Tap();
  g->Next();
  level.rig.Frames(70);
  EXPECT_EQ(level.rig.Failures(), 2);
  level.Tap();
  g->Next();
  g->CheckFlags(true, false, false);
  level.rig.Frame();
  EXPECT_EQ(level.rig.Failures(), 3);
}

TEST(Penalties, TheComputerKicksTwoSecondsAfterEachStartAndTheSideTableDecides) {
  KickLevel level(PenaltyPratcise::KeepingName);
  auto* g = level.rig.As<PenaltyPratcise>();
  ASSERT_NE(g, nullptr);
  EXPECT_FALSE(g->penalty.IsAttackingMode());
  EXPECT_EQ(level.game()->Mode(), PratciseGameMode::PenaltyDefending);
  EXPECT_TRUE(g->penalty.Keeper()->IsPlayerControlled());
  level.Tap();
  ASSERT_TRUE(level.rig.RunUntil([&] { return !g->penalty.WaitingForAI(); }, 200));
  auto kicks = level.rig.TraceOf("minigame_event");
  ASSERT_FALSE(kicks.empty());
  const int64_t frames = kicks[0]["frames"].get<int64_t>();
  EXPECT_GE(frames, 120);
  EXPECT_LE(frames, 122);
  // Nothing ends before the strike, however the keeper moves.
  EXPECT_TRUE(level.rig.Reports().empty() || g->penalty.WasShot());
  // Keeping: a goal fails, a ball behind the line or wide succeeds.
  ASSERT_TRUE(level.rig.RunUntil([&] { return !level.rig.Reports().empty(); }, 600));
  level.Tap();
  EXPECT_TRUE(g->penalty.WaitingForAI());
  EXPECT_LT(g->penalty.AiTimer(), 0.05f);  // counted anew from the restart
  g->Next();
  g->Next();
  g->CheckFlags(true, false, false);
  level.rig.Frame();
  EXPECT_FALSE(level.rig.Reports().back().success);
}

TEST(Penalties, ShootingOneKickPerAttemptAndTheFlagsTable) {
  KickLevel level(PenaltyPratcise::Name);
  auto* g = level.rig.As<PenaltyPratcise>();
  ASSERT_NE(g, nullptr);
  EXPECT_TRUE(g->penalty.IsAttackingMode());
  EXPECT_EQ(level.game()->Mode(), PratciseGameMode::PenaltyAttacking);
  level.Tap();
  EXPECT_TRUE(level.game()->CanShoot());
  g->Next();  // the run-up starts
  EXPECT_FALSE(level.game()->CanShoot());
  EXPECT_FALSE(g->penalty.WasShot());
  g->Next();  // the strike
  EXPECT_TRUE(g->penalty.WasShot());
  g->CheckFlags(true, false, false);
  level.rig.Frame();
  EXPECT_TRUE(level.rig.Reports().back().success);
  level.Tap();
  EXPECT_TRUE(level.game()->CanShoot());
  g->Next();
  g->Next();
  g->CheckFlags(false, true, false);  // over the bar
  level.rig.Frame();
  EXPECT_FALSE(level.rig.Reports().back().success);
  EXPECT_EQ(level.rig.Reports().size(), 2u);
}

TEST(Penalties, KicksCareer2ListsTheKeeperAsTheOtherSideWhenTheUserKicks) {
  KickLevel level(KicksCareer2::Name);
  auto* g = level.rig.As<KicksCareer2>();
  ASSERT_NE(g, nullptr);
  ASSERT_EQ(g->_player.size(), 1u);
  ASSERT_EQ(g->_enemyPlayer.size(), 1u);
  EXPECT_EQ(g->_player[0].Get(), g->penalty.Kicker());
  EXPECT_EQ(g->_enemyPlayer[0].Get(), g->penalty.Keeper());
}

TEST(Penalties, ABallBackInPlayAtRestEndsTheKickForWhicheverSideTheUserPlays) {
  // Off the post and back onto the pitch: no flag, the ball free and still.
  struct Case {
    const char* data;
    bool success;
  } cases[] = {{PenaltyPratcise::KeepingName, true}, {PenaltyPratcise::Name, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.data);
    KickLevel level(c.data);
    auto* g = level.rig.As<PenaltyPratcise>();
    ASSERT_NE(g, nullptr);
    level.Tap();
    if (g->penalty.IsAttackingMode()) {
      g->Next();
      g->Next();
    } else {
      ASSERT_TRUE(level.rig.RunUntil([&] { return g->penalty.WasShot(); }, 400));
    }
    level.rig.GiveBall(nullptr);
    Ball::Instance()->SetParent(nullptr);
    Ball::Instance()->SetPosition({44.0f, 0.0f, 3.0f}, true);
    level.rig.Frames(3);
    ASSERT_EQ(level.rig.Reports().size(), 1u);
    EXPECT_EQ(level.rig.Reports()[0].success, c.success);
  }
}

TEST(Penalties, ACatchEndsTheKeepingKickOnlyOnceTheKeeperIsReadyAgain) {
  KickLevel level(PenaltyPratcise::KeepingName);
  auto* g = level.rig.As<PenaltyPratcise>();
  ASSERT_NE(g, nullptr);
  SoccerPlayer* keeper = g->penalty.Keeper();
  ASSERT_NE(keeper, nullptr);
  level.Tap();
  ASSERT_TRUE(level.rig.RunUntil([&] { return g->penalty.WasShot(); }, 400));
  // He dives and holds the ball while the dive plays out.
  auto* dive = dynamic_cast<IBrankarController*>(keeper->Controller());
  ASSERT_NE(dive, nullptr);
  dive->JumpLeft();
  ASSERT_TRUE(level.rig.RunUntil([&] { return !keeper->Controller()->IsReady(); }, 30));
  level.rig.GiveBall(keeper);
  int frames = 0;
  while (level.rig.Reports().empty() && frames < 600) {
    const bool ready = keeper->Controller()->IsReady();
    level.rig.Frame();
    ++frames;
    if (!ready) EXPECT_TRUE(level.rig.Reports().empty() || keeper->Controller()->IsReady());
  }
  ASSERT_EQ(level.rig.Reports().size(), 1u);
  EXPECT_TRUE(level.rig.Reports()[0].success);
  EXPECT_GT(frames, 1);  // not on the catch itself: the dive had to end first
}
