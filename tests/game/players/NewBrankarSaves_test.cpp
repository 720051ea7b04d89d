// Shots at the second-generation keeper in the ball sandbox's real stadium: the real goal predicts
// each kick, the keeper picks and times his save, the ball flies on real physics.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Trace.h"
#include "engine/core/SceneManager.h"
#include "game/match/Ball.h"
#include "game/match/BallTemplate.h"
#include "game/match/Branka.h"
#include "game/match/PhysicsBallMovement.h"
#include "game/match/Stadium.h"
#include "game/players/NewBrankarController.h"
#include "game/players/SoccerPlayer.h"
#include "game/scenes/BallSandbox.h"
#include "game/scenes/GameApp.h"
#include "support/ShotAim.h"
#include "support/TestEngine.h"

using pw::Vector3;

namespace {

struct SandboxKeeper : ::testing::Test {
  pwtest::TestEngine te;
  BallSandbox* sandbox = nullptr;
  Ball* ball = nullptr;
  SoccerPlayer* keeper = nullptr;
  NewBrankarController* k = nullptr;
  Branka* goal = nullptr;
  SoccerPlayer* shooter = nullptr;

  void SetUp() override {
    GameOptions opt;
    opt.headless = true;
    std::string err;
    ASSERT_TRUE(PrepareEngine(te.engine(), opt, err)) << err;
    pw::SceneManager::LoadScene("BallSandbox");
    te.Frames(5);
    auto all = pw::GameObject::FindObjectsOfType<BallSandbox>();
    ASSERT_EQ(all.size(), 1u);
    sandbox = all[0];
    ball = sandbox->ball.Get();
    keeper = sandbox->keepers[1].Get();
    goal = sandbox->goals[1].Get();
    ASSERT_TRUE(ball && keeper && goal);
    k = dynamic_cast<NewBrankarController*>(keeper->Controller());
    ASSERT_NE(k, nullptr);
    // Only the keeper, the shooter and the ball: the others stay out of the shots.
    shooter = sandbox->footballer.Get();
    for (SoccerPlayer* p : pw::GameObject::FindObjectsOfType<SoccerPlayer>())
      if (p != keeper && p != shooter) p->gameObject()->SetActive(false);
    keeper->SetPosition(goal->BrankarSpot(), true);
    k->UpdateBasePosition();
  }

  // The ball free at `from`, last played by the user's footballer (an opponent of the keeper), and
  // the keeper idle on his spot.
  void Place(const Vector3& from) {
    if (BallOwner* o = ball->Owner()) o->GiveBall(nullptr);
    ball->Stop();
    ball->SetParent(nullptr);
    k->StopCharacter(true, true);
    k->ResetPosition(true);
    shooter->SetPosition(from + Vector3(-3.0f, 0.0f, 0.0f), true);
    te.Frames(150);  // any save under way ends
    shooter->GiveBall(ball);
    te.Frames(2);
    shooter->GiveBall(nullptr);
    ball->Stop();
    ball->SetParent(nullptr);
    ball->SetPosition(from);
    te.Frames(1);
  }

  // Lets the kick fly until someone has the ball or it is in; a save was chosen (a "gk_save" traced
  // after line `seen`) and the ball ends in his hands.
  void ExpectHeld(size_t& seen) {
    for (int f = 0; f < 240 && !ball->Owner() && !ball->IsInGoalLatched(); ++f) te.Frames(1);
    std::string state = "none";
    const auto& lines = te->trace().lines();
    for (; seen < lines.size(); ++seen)
      if (lines[seen].value("event", "") == "gk_save") state = lines[seen].value("state", "");
    EXPECT_NE(state, "none") << "no save chosen";
    EXPECT_TRUE(ball->Owner() == keeper && keeper->BallInHands())
        << state << (ball->IsInGoalLatched() ? ": a goal" : ": not caught");
  }
};

// Every shot he reads (the sandbox's practice draws no misses) ends in his hands: low, mid-height
// and high balls, both sides of him, near and wide, slow and fast. A save whose catching zone is
// elsewhere when the ball passes his line lets it by or off his body.
TEST_F(SandboxKeeper, EveryReadSaveMeetsTheBall) {
  const Vector3 from(31.0f, 0.25f, 0.0f);
  const float line = k->BasePosition().x;
  const float drag = ball->Movement()->DragKoef();
  struct Shot {
    float z, y;
  };
  // Heights at his line: along the grass, hip high, shoulder high, above his head.
  const Shot shots[] = {{1.2f, 0.35f}, {2.2f, 0.35f}, {3.0f, 0.35f}, {1.2f, 1.0f}, {2.2f, 1.0f}, {3.0f, 1.0f},
                        {2.6f, 1.7f}, {3.0f, 1.7f}, {1.0f, 2.1f}, {2.6f, 2.1f}};
  size_t seen = te->trace().lines().size();
  for (float speed : {16.0f, 24.0f, 32.0f})
    for (float side : {1.0f, -1.0f})
      for (const Shot& s : shots) {
        const float z = s.z * side;
        SCOPED_TRACE(::testing::Message() << "speed " << speed << " z " << z << " y " << s.y);
        Place(from);
        ball->Movement()->minAnglePower = ball->Movement()->maxAnglePower = speed;
        const float yaw = std::atan2(-z, line - from.x) * pw::Mathf::Rad2Deg;
        ball->PenaltyShoot({yaw, pwtest::ElevationThrough(from, speed, Vector3(line, s.y, z), drag), 0.0f}, 0.5f, false);
        ExpectHeld(seen);
      }
}

// The computer's quick shot from the edge of the box's width, 21 to 27 m out, on the match ball's
// flight: the goal hands each angled shot to the keeper and, reading it, he holds it.
TEST_F(SandboxKeeper, AngledQuickShotsAreReadAndHeld) {
  Stadium* stadium = Stadium::Instance();
  ASSERT_NE(stadium, nullptr);
  pw::GameObject* point = stadium->GoalShootPoint(goal->Side()).Get();
  ASSERT_NE(point, nullptr);
  const Vector3 aim = point->transform().position();
  const float line = aim.x;
  struct Spot {
    float out, z;
  };
  // From 27 m at the width's very edge the ball passes above the bar: he need not hold that one.
  const Spot spots[] = {{21.0f, 14.0f}, {21.0f, 17.0f}, {21.0f, 20.0f}, {24.0f, 14.0f},
                        {24.0f, 17.0f}, {24.0f, 20.0f}, {27.0f, 14.0f}, {27.0f, 17.0f}};
  size_t seen = te->trace().lines().size();
  for (const Spot& s : spots)
    for (float side : {1.0f, -1.0f}) {
      SCOPED_TRACE(::testing::Message() << s.out << " m out, z " << s.z * side);
      Place(Vector3(line - s.out, 0.25f, s.z * side));
      ball->Movement()->shotLowMaxAngleByDistance = MatchBallTemplate().shotLowAngle;
      ball->ShootTo(aim, 0.65f);
      ExpectHeld(seen);
    }
}

}  // namespace
