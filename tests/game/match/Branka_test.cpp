#include "game/match/Branka.h"

#include <gtest/gtest.h>

#include "game/match/FootballMath.h"
#include "game/match/TrajectorySample.h"
#include "MatchDoubles.h"
#include "support/TestEngine.h"

using namespace doubles;
using pw::Vector3;

namespace {
struct GoalFixture : ::testing::Test {
  // What the ball and the keeper point at outlives the engine that tears them down.
  FakeBody body;
  FakeKeeperController kc;
  pwtest::TestEngine engine;
  Ball* ball = nullptr;
  Branka* goal = nullptr;
  Footballer* keeper = nullptr;
  FakeTeam* home = nullptr;

  void SetUp() override {
    ball = MakeBall(body);
    auto* go = pw::GameObject::Create("GoalRight");
    go->transform().SetPosition({50, 0, 0});
    go->transform().SetRotation(pw::Quat::Euler(0, 0, 90));  // up into the pitch
    goal = go->AddComponent<Branka>();
    goal->fieldSide = FieldSide::Right;
    goal->SetGoalBox({51, 1.2f, 0}, {1, 1.2f, 3.66f});
    home = pw::GameObject::Create("Home")->AddComponent<FakeTeam>();
    home->fieldSide = FieldSide::Right;
    keeper = pw::GameObject::Create("Keeper")->AddComponent<Footballer>();
    keeper->type = FieldObjectType::Goalkeeper;
    keeper->parentTeam = home;
    keeper->SetController(&kc);
    keeper->transform().SetPosition({49, 0, 0});
    kc.basePosition = {49, 0, 0};
    goal->SetBrankar(keeper);
    engine.Frames(1);
  }

  // The simulated flight's point at the keeper's line (x = 49) and the time to get there.
  static void Simulate(Vector3 p, Vector3 v, float drag, Vector3& atLine, float& time) {
    auto m = FootballMath::CurrentModel();
    time = 0;
    for (int i = 0; i < 1000; ++i) {
      Vector3 prev = p;
      FootballMath::Step(m, p, v, drag);
      if (p.x >= 49) {
        atLine = prev + (p - prev) * ((49 - prev.x) / (p.x - prev.x));
        return;
      }
      time += m.step;
    }
  }
};
}  // namespace

TEST_F(GoalFixture, GoalLineAndMouthTests) {
  EXPECT_TRUE(goal->IsGoalX({49, 0, 0}));
  EXPECT_FALSE(goal->IsGoalX({48.9f, 0, 0}));
  EXPECT_FALSE(goal->IsGoalX({49.5f, 0, 0}, false));
  EXPECT_TRUE(goal->IsGoal({0, 0, 3.66f}));
  EXPECT_TRUE(goal->IsGoal({0, 2.4f, -3.66f}));
  EXPECT_FALSE(goal->IsGoal({0, 1, 3.7f}));
  EXPECT_NEAR(goal->Width(), 7.32f, 1e-5f);
  EXPECT_NEAR(goal->Right().z, 1.0f, 1e-5f);
}

TEST_F(GoalFixture, ShotOnGoalSendsTheKeeperWhereTheSimulationCrossesHisLine) {
  Vector3 from(30, 0.25f, -2), v(25, 4, 2.5f);
  auto r = goal->PredictTrajectory(from, v, 0.1f);
  Vector3 atLine;
  float time;
  Simulate(from, v, 0.1f, atLine, time);
  EXPECT_TRUE(r.isGoal);
  EXPECT_TRUE(r.cezBranu);
  EXPECT_LT(pw::Vec3::Distance(r.hitPos, atLine), 0.05f);
  EXPECT_NEAR(r.totalTime, time, 0.02f);
}

TEST_F(GoalFixture, WideShotReachesTheLineOutsideTheMouth) {
  auto r = goal->PredictTrajectory({30, 0.25f, 0}, {25, 3, 6}, 0.1f);
  EXPECT_TRUE(r.cezBranu);
  EXPECT_FALSE(r.isGoal);
}

TEST_F(GoalFixture, ShotThatDiesShortEndsAtItsLastPoint) {
  auto r = goal->PredictTrajectory({0, 0.25f, 0}, {3, 2, 0}, 2.0f);
  EXPECT_FALSE(r.cezBranu);
  EXPECT_FALSE(r.isGoal);
  EXPECT_GT(r.hitPos.x, 0.0f);
  EXPECT_LT(r.hitPos.x, 10.0f);
}

TEST_F(GoalFixture, KeeperFarFromHomeUsesALinePerpendicularToHisDisplacement) {
  keeper->transform().SetPosition({30, 0, 12});  // 23 m from his spot
  Vector3 hit;
  ASSERT_TRUE(goal->IntersectWithGoalkeeper(hit, {0, 0.25f, 0}, {1, 0, 0}));
  // The line through K perpendicular to K - B meets the x axis where (hit - K) . (K - B) = 0.
  Vector3 kb = Vector3(30, 0, 12) - Vector3(49, 0, 0);
  EXPECT_NEAR(glm::dot(hit - Vector3(30, 0, 12), kb), 0.0f, 1e-3f);
  EXPECT_NEAR(hit.z, 0.0f, 1e-4f);
}

TEST_F(GoalFixture, HitPositionIsClampedPerHalf) {
  goal->fieldSide = FieldSide::Left;
  // A Left goal far behind: the keeper plane never reached, the ball stops at -120.
  keeper->transform().SetPosition({-200, 0, 0});
  kc.basePosition = {-200, 0, 0};
  goal->SetGoalBox({-500, 1, 0}, {1, 1, 3});
  auto r = goal->PredictTrajectory({-110, 0.25f, 0}, {-9, 0, 0}, 1.0f);
  EXPECT_FALSE(r.cezBranu);
  EXPECT_FLOAT_EQ(r.hitPos.x, -99.15f);
}

TEST_F(GoalFixture, KicksAreForwardedToTheKeeperUnlessHisOwnTeamKicks) {
  std::vector<Vector3> seen;
  ball->transform().SetPosition({30, 0.25f, 0});
  PhysicsBallMovement::BallTrajectory().Invoke({30, 0.25f, 0}, {25, 3, 0}, 10, 1);
  ASSERT_EQ(kc.focus.size(), 1u);
  EXPECT_TRUE(kc.focus[0].isGoal);
  // Away from the goal: nothing.
  PhysicsBallMovement::BallTrajectory().Invoke({30, 0.25f, 0}, {-25, 3, 0}, 10, 1);
  EXPECT_EQ(kc.focus.size(), 1u);
  // A team-mate's kick during play: nothing.
  auto* mate = pw::GameObject::Create("Mate")->AddComponent<Footballer>();
  mate->parentTeam = home;
  ball->SetPreviousOwner(mate);
  PhysicsBallMovement::BallTrajectory().Invoke({30, 0.25f, 0}, {25, 3, 0}, 10, 1);
  EXPECT_EQ(kc.focus.size(), 1u);
  // A dummy keeper gets nothing.
  ball->SetPreviousOwner(nullptr);
  keeper->isDummy = true;
  PhysicsBallMovement::BallTrajectory().Invoke({30, 0.25f, 0}, {25, 3, 0}, 10, 1);
  EXPECT_EQ(kc.focus.size(), 1u);
}

TEST_F(GoalFixture, PenaltyPredictionFallsBackWithoutUsableSamples) {
  Vector3 from(39, 0.25f, 0), v(40, 5, 1);
  auto simulated = goal->PredictTrajectory(from, v, 0.1f);
  auto noData = goal->PredictTrajectoryByData(from, v, 0.12f, 0.8f, 0.1f);
  EXPECT_EQ(noData.hitPos, simulated.hitPos);
  // Three samples around the kick interpolate to nothing: the simulation serves instead.
  auto data = std::make_shared<TrajectorySampleData>();
  KeyedCurve c;
  c.AddKey(0, 0);
  c.AddKey(1, 30);
  data->AddData(std::make_shared<TrajectorySample>(5, 0.8f, 1, c, c));
  data->AddData(std::make_shared<TrajectorySample>(5, 0.9f, 1, c, c));
  data->AddData(std::make_shared<TrajectorySample>(10, 0.8f, 1, c, c));
  ball->trajectoryData = data;
  auto three = goal->PredictTrajectoryByData(from, v, 0.12f, 0.8f, 0.1f);
  EXPECT_EQ(three.hitPos, simulated.hitPos);
}

TEST_F(GoalFixture, PenaltyPredictionFollowsTheRecordedFlight) {
  // One recorded flight: 20 m/s flat along the kick direction at 1 m height.
  auto data = std::make_shared<TrajectorySampleData>();
  KeyedCurve x, y;
  x.AddKey(0, 0);
  x.AddKey(2, 40);
  y.AddKey(0, 1);
  y.AddKey(2, 1);
  data->AddData(std::make_shared<TrajectorySample>(20, 0.5f, 40, x, y));
  ball->trajectoryData = data;
  // Elevation 0.35 rad is 20.05 degrees: the samples of 20 and 25.
  auto r = goal->PredictTrajectoryByData({39, 0.25f, 0}, {20, 0, 0}, 0.35f, 0.5f, 0.1f);
  EXPECT_TRUE(r.isGoal);
  EXPECT_NEAR(r.hitPos.x, 49, 0.3f);
  EXPECT_NEAR(r.hitPos.y, 1, 1e-3f);
  EXPECT_NEAR(r.totalTime, 0.5f, 0.03f);
}
