/*
 * Plays the ripple of a goal net frame by frame, with the goal at x = 50 and a ball the tests
 * place by hand. AfterGoal arms the net, a ball offset to the net's own side of the goal starts
 * the ripple, and the motion is read from the net's material. Once started, the net stays blocked
 * after the motion has ended.
 */
#include "game/match/ZadnaSiet.h"

#include "engine/render/Material.h"
#include "game/match/NetShader.h"

#include <gtest/gtest.h>

#include "support/TestEngine.h"

using pw::Vector3;

namespace {
struct NetFixture : ::testing::Test {
  pwtest::TestEngine engine;
  ZadnaSiet* net = nullptr;
  pw::GameObject* ball = nullptr;
  std::vector<float> xs;  // "_BallPosition" x of the material, frame by frame
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) {
      engine.Frames(1);
      xs.push_back(net->_mat->GetVector("_BallPosition").x);
    }
  }

  void SetUp() override {
    ball = pw::GameObject::Create("Ball");
    auto* goal = pw::GameObject::Create("GoalRef");
    goal->transform().SetPosition({50, 0, 0});
    net = pw::GameObject::Create("Net")->AddComponent<ZadnaSiet>();
    net->goal = goal;
    net->ball = ball;
    net->_mat = NetShader::CreateMaterial(pw::Color::White());
    engine.Frames(1);
    // Set again so that the tests work with this ball whatever the first frame did to the field.
    net->ball = ball;
  }
};
}  // namespace

TEST_F(NetFixture, DeepBallPushesThenReboundsTwiceAndSettles) {
  net->AfterGoal();
  ball->transform().SetPosition({53, 1, 0.5f});  // 3 m deep
  Run(2);
  EXPECT_TRUE(net->Rippling());
  Run(90);
  EXPECT_FLOAT_EQ(net->_mat->GetFloat("_MoveNet", -1), 0.0f);
  EXPECT_TRUE(net->Blocked());
  EXPECT_EQ(net->BallPositionProperty(), pw::Vector4(0.0f));
  // The extremes of the ripple: the push to 1.5, then -0.375, then 0.09375.
  float maxX = *std::max_element(xs.begin(), xs.end());
  float minX = *std::min_element(xs.begin(), xs.end());
  // A ball 3 m deep gives a push of 1.5, and each rebound is a quarter of the last with its sign
  // turned: 1.5, -0.375, 0.09375.
  EXPECT_FLOAT_EQ(maxX, 1.5f);
  EXPECT_FLOAT_EQ(minX, -0.375f);
  // Searching from the first rebound on leaves the 1.5 push out of the last maximum.
  auto second = std::find_if(xs.begin(), xs.end(), [](float x) { return x == -0.375f; });
  ASSERT_NE(second, xs.end());
  EXPECT_FLOAT_EQ(*std::max_element(second, xs.end()), 0.09375f);
}

TEST_F(NetFixture, RippleTakesAboutOneSecond) {
  net->AfterGoal();
  ball->transform().SetPosition({51, 1, 0});
  engine.Frames(1);
  int frames = 0;
  // Waits for the ripple to begin; the caps here and below end the test if it never starts or
  // stops.
  while (!net->Blocked() || net->MoveNetProperty() == 0.0f) {
    engine.Frames(1);
    if (++frames > 10) break;
  }
  int rippling = 0;
  while (net->MoveNetProperty() == 1.0f && rippling < 200) {
    engine.Frames(1);
    ++rippling;
  }
  // The four phases add up to 0.95 s, or 57 frames, with 6 frames of tolerance.
  EXPECT_NEAR(rippling / 60.0f, 1.0f / 6 + 1.0f / 5 + 1.0f / 4 + 1.0f / 3, 0.1f);
}

TEST_F(NetFixture, BallStoppingBeforeTheNetNeverRipples) {
  net->AfterGoal();
  ball->transform().SetPosition({49.5f, 1, 0});  // in the mouth, short of the net
  engine.Frames(30);
  EXPECT_FALSE(net->Rippling());
  EXPECT_FALSE(net->Blocked());
  EXPECT_EQ(net->ActualPos(), Vector3(0.0f));
  net->AfterGoal();  // the next entry re-arms it
  ball->transform().SetPosition({51, 1, 0});
  engine.Frames(2);
  EXPECT_TRUE(net->Rippling());
}

TEST_F(NetFixture, LeftNetIgnoresPositiveOffsets) {
  net->leftSide = true;
  net->AfterGoal();
  ball->transform().SetPosition({52, 1, 0});
  engine.Frames(5);
  EXPECT_FALSE(net->Rippling());
  EXPECT_EQ(net->ActualPos(), Vector3(0.0f));
  // Fires without another AfterGoal: the offsets ignored above did not use up the arming.
  ball->transform().SetPosition({48, 1, 0});
  engine.Frames(2);
  EXPECT_TRUE(net->Rippling());
}
