// The ball sandbox played through its controls with a steering stand-in for the footballers'
// controllers: run, pass (traced with its receiver, who takes over), shoot into the goal, and
// hold Shoot without the ball to press the carrier.
#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "engine/core/Trace.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/core/GameControls.h"
#include "game/match/Ball.h"
#include "game/players/FootballerTemplate.h"
#include "game/players/PlayerInputManager.h"
#include "game/players/SoccerPlayer.h"
#include "game/scenes/BallSandbox.h"
#include "game/scenes/GameApp.h"
#include "support/SteeringController.h"
#include "support/TestEngine.h"

using pw::Vector3;

namespace {

struct SandboxJourney : ::testing::Test {
  pwtest::TestEngine te;
  SandboxHost* host = nullptr;

  void SetUp() override {
    GameControls::Register(te->input().bindings());
    pwtest::SteeringController::Install();
    RegisterGameScenes(te->scenes());
    pw::SceneManager::LoadScene("BallSandbox");
    te.Frames(2);
    host = pw::GameObject::FindObjectOfType<SandboxHost>();
  }

  SoccerPlayer* Controlled() const { return host ? host->ControlledPlayer() : nullptr; }
  // Holds the stick so that the controlled footballer runs along a world direction.
  void Steer(Vector3 dir) {
    pw::Transform& cam = pw::Camera::main()->transform();
    Vector3 r = cam.right(), u = cam.up();
    r.y = u.y = 0.0f;
    dir = pw::Vec3::Normalized(dir);
    float x = glm::dot(dir, pw::Vec3::Normalized(r)) / pw::Vec3::Magnitude(r);
    float y = glm::dot(dir, pw::Vec3::Normalized(u)) / pw::Vec3::Magnitude(u);
    float m = std::sqrt(x * x + y * y);
    te->input().FeedAxis(GameControls::Horizontal, x / m);
    te->input().FeedAxis(GameControls::Vertical, y / m);
  }
  void Release() {
    te->input().FeedAxis(GameControls::Horizontal, 0.0f);
    te->input().FeedAxis(GameControls::Vertical, 0.0f);
    te.Frames(2);
  }
  void Press(std::string_view key, int holdFrames = 2) {
    te->input().FeedKeyDown(key);
    te.Frames(holdFrames);
    te->input().FeedKeyUp(key);
    te.Frames(1);
  }
  std::vector<nlohmann::json> Events(const std::string& name) {
    std::vector<nlohmann::json> out;
    for (const auto& j : te->trace().lines())
      if (j.value("event", "") == name) out.push_back(j);
    return out;
  }
};

TEST_F(SandboxJourney, RunPassShootAndPressTheCarrier) {
  ASSERT_NE(host, nullptr);
  SoccerPlayer* runner = Controlled();
  ASSERT_NE(runner, nullptr);
  ASSERT_TRUE(runner->HasBall());

  // Run towards the goal he attacks with the ball at his feet.
  const Vector3 start = runner->Position();
  Steer(Vector3(50, 0, 0) - start);
  te.Frames(40);
  Release();
  EXPECT_GT(runner->Position().x, start.x + 2.0f);
  EXPECT_TRUE(runner->HasBall());

  // Pass: the nearest mate ahead receives and takes over.
  Press("Space");
  te.Frames(2);
  auto kicks = Events("player_kick");
  ASSERT_EQ(kicks.size(), 1u);
  EXPECT_EQ(kicks[0]["kind"], "pass");
  const int receiver = kicks[0]["receiver"];
  EXPECT_NE(receiver, 0);
  auto switches = Events("player_switched");
  ASSERT_FALSE(switches.empty());
  EXPECT_EQ(switches.back()["shirt"], receiver);
  SoccerPlayer* mate = Controlled();
  ASSERT_NE(mate, runner);
  EXPECT_EQ(mate->PlayerNumber(), receiver);
  for (int i = 0; i < 240 && !mate->HasBall(); ++i) te.Frames(1);
  ASSERT_TRUE(mate->HasBall()) << "the receiver runs to meet the ball";
  EXPECT_EQ(Events("ball_owner").back()["shirt"], receiver);

  // Face the goal and shoot.
  Steer(Vector3(50, 0, 0) - mate->Position());
  te.Frames(6);
  Release();
  Press("K", 18);  // released with the bar a little under half full
  te.Frames(2);
  ASSERT_EQ(Events("player_kick").size(), 2u);
  EXPECT_EQ(Events("player_kick").back()["kind"], "shot");
  for (int i = 0; i < 300 && Events("ball_goal").empty(); ++i) te.Frames(1);
  ASSERT_EQ(Events("ball_goal").size(), 1u);
  EXPECT_EQ(Events("ball_goal")[0]["goal"], "Right");

  // An opponent on the ball: holding Shoot without it presses him.
  Ball* ball = Ball::Instance();
  SoccerPlayer* carrier = nullptr;
  for (SoccerPlayer* p : pw::GameObject::FindObjectsOfType<SoccerPlayer>())
    if (p->ParentTeam() && !p->ParentTeam()->IsPlayerControlled() && p->Type() == FieldObjectType::FieldPlayer) carrier = p;
  ASSERT_NE(carrier, nullptr);
  if (BallOwner* o = ball->Owner()) o->GiveBall(nullptr);
  ball->SetPosition(carrier->Position());
  carrier->GiveBall(ball);
  SoccerPlayer* presser = Controlled();
  te->input().FeedKeyDown("K");
  te.Frames(2);
  EXPECT_TRUE(presser->FocusTarget() == carrier || presser->State() == PlayerState::Tackling);
  te->input().FeedKeyUp("K");
}

}  // namespace
