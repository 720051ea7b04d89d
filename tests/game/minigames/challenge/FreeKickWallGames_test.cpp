#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "game/match/Ball.h"
#include "game/minigames/challenge/FreeKickWallGames.h"
#include "game/players/SoccerPlayer.h"
#include "game/practice/PratciseGame.h"
#include "support/MiniGameRig.h"

using pwtest::MiniGameRig;
using pwtest::RigLevel;

namespace {
// An Attempts level of 8 kicks, ranked 2, 4, 6, started and waiting for its first tap.
struct WallLevel {
  explicit WallLevel(const std::string& data) : rig(MiniGameRig::Options{7, {}, {}, false}) {
    RigLevel l;
    l.type = ::GameType::DailyChallenge;
    l.challenge = LevelChallengeType::Attempts;
    l.flags = LevelChallengeTypeFlag::Attempts;
    l.attempts = 8;
    l.ranks = {2, 4, 6};
    l.data = data;
    rig.Start(l);
    rig.RunUntil([this] { return rig.MiniGame() != nullptr; }, 300);
  }
  void Tap() {
    rig.Tap();
    rig.Frames(2);
  }
  MiniGameRig rig;
};

pw::Vector3 At(const pw::Ref<pw::GameObject>& g) { return g->transform().position(); }
}  // namespace

TEST(FreeKickWallGames, EachKickDrawsTheSpotTheWallAndTheKeeperWithinTheirRanges) {
  WallLevel level(FreeKickMovingGK::Name);
  auto* g = level.rig.As<FreeKickMovingGK>();
  ASSERT_NE(g, nullptr);
  level.Tap();
  const pw::Vector3 home = g->kick.DefaultPos();
  float minX = 99, maxX = -99;
  for (int kick = 0; kick < 12; ++kick) {
    SCOPED_TRACE(kick);
    const pw::Vector3 ball = At(g->kick.ballPosition);
    EXPECT_LE(std::abs(ball.x - home.x), 10.0f);
    EXPECT_LE(std::abs(ball.z - home.z), 10.0f);
    minX = std::min(minX, ball.x - home.x);
    maxX = std::max(maxX, ball.x - home.x);
    // The wall, a child of the ball marker 7 m ahead, pushed on by 0..10 and across by 2.5.
    const pw::Vector3 centre = g->WallCentre();
    EXPECT_GE(centre.x - ball.x, 7.0f - 1e-3f);
    EXPECT_LE(centre.x - ball.x, 17.0f + 1e-3f);
    EXPECT_LE(std::abs(centre.z - ball.z), 2.5f + 1e-3f);
    EXPECT_LT(centre.x, 50.0f);  // always in front of the goal
    EXPECT_NEAR(At(g->panaciLine).x, centre.x, 1e-3f);
    EXPECT_NEAR(At(g->panaciLine).z, centre.z, 1e-3f);
    EXPECT_LE(std::abs(g->gkPanak->transform().localPosition().z), FreeKickMovingGK::KeeperStart + 0.2f);
    g->Fail();
    level.Tap();
  }
  EXPECT_LT(minX, -3.0f);  // the draws spread over the square
  EXPECT_GT(maxX, 3.0f);
  EXPECT_FALSE(level.rig.TraceOf("minigame_layout").empty());
}

TEST(FreeKickWallGames, TheKeeperDummyTurnsAtItsBoundsAndTheWallSlidesAboutItsStartShownOrNot) {
  WallLevel level(FreeKickMovingGK::Name);
  auto* g = level.rig.As<FreeKickMovingGK>();
  ASSERT_NE(g, nullptr);
  const float dt = 1.0f / 60.0f;
  // Both move before the first tap too.
  const float wallBefore = At(g->panaciPosition).z;
  level.rig.Frames(10);
  EXPECT_NE(At(g->panaciPosition).z, wallBefore);
  level.Tap();
  // From z 6 heading +z: the first frame at 9.5 or more turns it.
  pw::Transform& k = g->gkPanak->transform();
  k.SetLocalPosition({k.localPosition().x, k.localPosition().y, 6.0f});
  g->SetKeeperDirection(true);
  int frames = 0;
  while (g->KeeperDirection() && frames < 100) {
    g->Step(dt);
    ++frames;
  }
  EXPECT_EQ(frames, static_cast<int>(std::ceil((9.5f - 6.0f) / (10.0f * dt))));
  EXPECT_GE(k.localPosition().z, 9.5f);
  for (int i = 0; i < 400; ++i) {
    g->Step(dt);
    ASSERT_LE(std::abs(k.localPosition().z), 9.5f + 10.0f * dt);
  }
  // The wall hidden still slides, within 5 of this kick's start.
  g->panaciPosition->SetActive(false);
  const pw::Vector3 centre = g->WallCentre();
  float lo = 99, hi = -99;
  for (int i = 0; i < 600; ++i) {
    g->Step(dt);
    lo = std::min(lo, At(g->panaciPosition).z - centre.z);
    hi = std::max(hi, At(g->panaciPosition).z - centre.z);
  }
  EXPECT_NEAR(lo, -5.0f, 3.0f * dt + 1e-3f);
  EXPECT_NEAR(hi, 5.0f, 3.0f * dt + 1e-3f);
  EXPECT_NEAR(At(g->panaciPosition).x, centre.x, 1e-4f);
  // A report stops them where they are.
  g->Fail();
  const float stopped = At(g->panaciPosition).z;
  level.rig.Frames(10);
  EXPECT_FLOAT_EQ(At(g->panaciPosition).z, stopped);
}

TEST(FreeKickWallGames, EveryKickIsOneFinalReportCountingTheKicksTaken) {
  WallLevel level(FreeKickMovingGK::Name);
  auto* g = level.rig.As<FreeKickMovingGK>();
  ASSERT_NE(g, nullptr);
  level.Tap();
  // Nudged while aiming: nothing; out after the kick: a miss, its flag after it ignored.
  level.rig.Frames(90);
  EXPECT_TRUE(level.rig.Reports().empty());
  g->Next();
  EXPECT_EQ(level.rig.Game()->Mode(), PratciseGameMode::Normal);
  g->CheckFlags(false, true, false);
  g->CheckFlags(true, false, false);
  level.rig.Frame();
  ASSERT_EQ(level.rig.Reports().size(), 1u);
  EXPECT_FALSE(level.rig.Reports()[0].success);
  // A kick that never moves fails once the ball rests; the third kick, a goal, reports 3.
  level.Tap();
  g->Next();
  level.rig.Frames(70);
  ASSERT_EQ(level.rig.Reports().size(), 2u);
  level.Tap();
  g->Next();
  g->CheckFlags(true, false, false);
  level.rig.Frame();
  ASSERT_EQ(level.rig.Reports().size(), 3u);
  EXPECT_TRUE(level.rig.Reports()[2].success);
  EXPECT_FLOAT_EQ(level.rig.Reports()[2].value, 3.0f);
  EXPECT_FALSE(level.rig.Reports()[2].checkpoint);
}

TEST(FreeKickWallGames, TheRealKeeperStandsOnHisSpotEachKickAndACatchFailsAtOnce) {
  WallLevel level(FreeKickRealGK::Name);
  auto* g = level.rig.As<FreeKickRealGK>();
  ASSERT_NE(g, nullptr);
  SoccerPlayer* keeper = g->Keeper();
  ASSERT_NE(keeper, nullptr);
  ASSERT_EQ(g->_enemyPlayer.size(), 1u);
  level.Tap();
  const pw::Vector3 spot = keeper->transform().position();
  EXPECT_GT(spot.x, 45.0f);
  // The ball is the kicker's for the score sheet before the kick.
  EXPECT_TRUE(Ball::Instance()->HasOwner());
  g->Next();
  level.rig.GiveBall(keeper);  // caught
  level.rig.Frame();
  ASSERT_EQ(level.rig.Failures(), 1);
  // Put back on his spot for the next kick.
  keeper->SetPosition(spot + pw::Vector3(-3, 0, 2), true);
  level.Tap();
  EXPECT_NEAR(keeper->transform().position().x, spot.x, 0.05f);
  EXPECT_NEAR(keeper->transform().position().z, spot.z, 0.05f);
}
