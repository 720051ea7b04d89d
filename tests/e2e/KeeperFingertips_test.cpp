// A first-generation keeper's hands reach a little further than his sure grip, in the real match:
// a shot at his chest stays in his hands, while one he only just reaches, at the fingertips at his
// side or above his head, is pushed away, on over his goal line for a corner to the attackers. He
// stands on his own outside his box, nobody near, and reads no shot: the ball meets the parts of
// him it flies at.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/match/Ball.h"
#include "game/match/Game.h"
#include "game/match/PhysicsBallMovement.h"
#include "game/match/Team.h"
#include "game/players/AbstractController.h"
#include "game/players/IBrankarController.h"
#include "game/players/SoccerPlayer.h"
#include "support/PersonQuickMatch.h"
#include "support/ShotAim.h"
#include "support/TestEngine.h"

using pw::Vector3;

namespace {

constexpr int Fps = 60;

struct Reach {
  const char* what;
  float side, height;  // where the ball passes him, m from his feet
};

class KeeperFingertips : public ::testing::TestWithParam<Reach> {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(pwtest::StartPersonQuickMatch(te, error, "first", "first")) << error;
    ASSERT_TRUE(pwtest::TapKickOff(te, Fps)) << "the kick-off is taken";
    te.Frames(Fps);
    g = Game::Instance();
    ASSERT_TRUE(g->IsPlaying());
    attackers = g->TeamA();
    defenders = g->TeamB();
    keeper = defenders->Brankar();
    ASSERT_NE(keeper, nullptr);
    shooter = attackers->GetClosestPlayer(Vector3(0.0f), nullptr, false);
    ASSERT_NE(shooter, nullptr);
    end = defenders->FieldSide() == FieldSide::Left ? -1.0f : 1.0f;
  }

  // The keeper two metres outside his box in the middle, facing the pitch, everyone else at the
  // far end; the ball free 12 m in front of him, last played by an attacker, kicked at `speed` to
  // pass him `side` metres to his side at `height`.
  void Shoot(float side, float height, float speed = 32.0f) {
    Ball* ball = Ball::Instance();
    if (BallOwner* o = ball->Owner()) o->GiveBall(nullptr);
    ball->Stop();
    ball->SetParent(nullptr);
    for (Team* t : {attackers, defenders})
      for (const auto& p : t->Players())
        if (SoccerPlayer* s = p.Get(); s && s != keeper) s->SetPosition(Vector3(-end * 45.0f, 0.0f, s->Position().z * 0.3f), true);
    AbstractController* k = keeper->Controller();
    ASSERT_NE(k, nullptr);
    k->StopCharacter(true, true);
    keeper->SetPosition(Vector3(end * 34.0f, 0.0f, 0.0f), true);
    k->UpdateBasePosition();
    keeper->SetAngle(end > 0.0f ? -90.0f : 90.0f);
    k->UpdateBaseRotation();
    if (auto* gk = dynamic_cast<IBrankarController*>(k)) gk->SetCompleteBlock(true);
    te.Frames(2);
    const Vector3 from(end * 22.0f, 0.25f, 0.0f);
    ball->UpdateOwnership(shooter, true);
    ball->UpdateOwnership(nullptr, true);
    ball->SetPosition(from);
    te.Frames(1);
    const Vector3 at(end * 34.0f, height, side);
    const float yaw = std::atan2(-(at.z - from.z), at.x - from.x) * pw::Mathf::Rad2Deg;
    ball->Movement()->minAnglePower = ball->Movement()->maxAnglePower = speed;
    ball->PenaltyShoot({yaw, pwtest::ElevationThrough(from, speed, at, ball->Movement()->DragKoef()), 0.0f}, 0.5f, false);
  }

  pwtest::TestEngine te{5};
  Game* g = nullptr;
  Team* attackers = nullptr;
  Team* defenders = nullptr;
  SoccerPlayer* keeper = nullptr;
  SoccerPlayer* shooter = nullptr;
  float end = 1.0f;
};

TEST_P(KeeperFingertips, AShotAtHisChestIsHeldAndOneAtHisFingertipsGoesOffHimForACorner) {
  Ball* ball = Ball::Instance();
  const Reach& r = GetParam();

  Shoot(0.0f, 1.2f);
  for (int i = 0; i < 3 * Fps && !ball->Owner(); ++i) te.Frames(1);
  EXPECT_EQ(ball->Owner(), keeper) << "a shot at his chest is held";
  ASSERT_TRUE(g->IsPlaying());

  Shoot(r.side, r.height);
  bool touched = false, held = false;
  for (int i = 0; i < 8 * Fps && !(g->State() == GameState::Corner && g->CanShootCorner()); ++i) {
    te.Frames(1);
    held = held || ball->Owner() == keeper;
    touched = touched || (!held && !ball->Owner() && ball->PreviousOwner() == keeper);
  }
  EXPECT_TRUE(touched) << "the ball meets his fingertips";
  EXPECT_FALSE(held) << "he does not hold it";
  ASSERT_EQ(g->State(), GameState::Corner) << "off him over his goal line";
  SoccerPlayer* taker = dynamic_cast<SoccerPlayer*>(ball->Owner());
  ASSERT_NE(taker, nullptr);
  EXPECT_EQ(taker->ParentTeam(), attackers) << "the attackers take the corner";
  EXPECT_GT(std::fabs(ball->Position().x), 45.0f) << "at a flag of his goal line";
}

INSTANTIATE_TEST_SUITE_P(FirstGeneration, KeeperFingertips,
                         ::testing::Values(Reach{"AtHisSide", 1.75f, 1.6f}, Reach{"OverHisHead", 0.3f, 2.35f}),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
