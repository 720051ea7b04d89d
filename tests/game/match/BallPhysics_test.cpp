// The ball over the real physics world: flights, predictions and the stadium's zones.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/Core.h"
#include "game/match/Ball.h"
#include "game/match/BallSampling.h"
#include "game/match/BallTemplate.h"
#include "game/match/Branka.h"
#include "game/match/FootballMath.h"
#include "game/match/LooseBallPath.h"
#include "game/match/MatchLayers.h"
#include "game/match/PhysicsBallMovement.h"
#include "game/match/Stadium.h"
#include "game/match/TrajectorySample.h"
#include "game/scenes/GameApp.h"
#include "game/scenes/PenaltySampling.h"
#include "game/scenes/StadiumBuilder.h"
#include "MatchDoubles.h"
#include "support/TestEngine.h"

using namespace doubles;
using pw::Vector3;

namespace {
// Follows the ball each fixed step and keeps where its centre first went down through a height.
class FlightProbe : public pw::Component {
 public:
  pw::Ref<Ball> ball;
  float height = 0.0f;
  bool landed = false;
  Vector3 landing{0.0f};
  Vector3 last{0.0f};
  std::vector<Vector3> path;
  void FixedUpdate() override {
    if (!ball) return;
    Vector3 p = ball->Position();
    path.push_back(p);
    if (!landed && path.size() > 1 && last.y > height && p.y <= height) {
      landing = FootballMath::PriesecnikY(last, p, height);
      landed = true;
    }
    last = p;
  }
};

struct OpenGround : ::testing::Test {
  pwtest::TestEngine engine;
  Ball* ball = nullptr;
  FlightProbe* probe = nullptr;
  // The ground lies below height 0, so the ball crosses 0 in free flight, as the predictions do.
  void SetUp() override {
    MatchLayers::Define();
    auto* ground = pw::GameObject::Create("Ground");
    ground->SetTag(Core::HriskoTag);
    ground->SetLayer(MatchLayers::Field);
    ground->transform().SetPosition({0, -1.0f, 0});
    ground->AddComponent<pw::BoxCollider>()->SetSize({600, 1, 600});
    ball = CreateBall({0, 0.0f, 0});
    probe = pw::GameObject::Create("Probe")->AddComponent<FlightProbe>();
    probe->ball = ball;
    engine.Frames(2);
    Reset();
  }
  // The ball still and free at the origin, the probe cleared.
  void Reset() {
    ball->Stop();
    ball->SetParent(nullptr);
    ball->SetPosition({0, 0.0f, 0});
    probe->path.clear();
    probe->landed = false;
    probe->last = ball->Position();
  }
  void FlyUntilLanded(int maxFrames = 600) {
    for (int i = 0; i < maxFrames && !probe->landed; ++i) engine.Frames(1);
    ASSERT_TRUE(probe->landed);
  }
};
}  // namespace

TEST_F(OpenGround, NajdiVelocityLaunchLandsWithinThreePercent) {
  const float drag = ball->Movement()->DragKoef();
  for (Vector3 target : {Vector3(25, 0, 6), Vector3(-14, 0, -9), Vector3(3, 0, 40)}) {
    Reset();
    auto v = FootballMath::NajdiVelocity(ball->Position(), target, Vector3(0), 20.0f, 0.0f, drag);
    ASSERT_TRUE(v);
    ball->GetComponent<pw::Rigidbody>()->AddForce(*v, pw::ForceMode::VelocityChange);
    FlyUntilLanded();
    EXPECT_LT(pw::Vec3::Distance(probe->landing, target) / glm::length(target), 0.03f) << target.x;
  }
}

TEST_F(OpenGround, KamDopadnePredictsTheLandingWithinOneStep) {
  for (float power : {0.3f, 0.9f}) {
    Reset();
    ball->PassTo({30, 0.01f, -8}, power);
    const Vector3 predicted = ball->Target();
    FlyUntilLanded();
    ASSERT_GE(probe->path.size(), 3u);
    const float stepTravel = pw::Vec3::Distance(probe->path[1], probe->path[2]);
    EXPECT_LT(glm::length(Vector3(predicted.x - probe->landing.x, 0, predicted.z - probe->landing.z)), stepTravel)
        << power;
  }
}

TEST_F(OpenGround, RefusedLaunchLeavesTheBallAlone) {
  // A throw onto the ball's own spot from above: no drop and no distance, nothing to solve.
  ball->GetComponent<PhysicsBallMovement>()->ThrowTo(ball->Position() + Vector3(0, 5, 0));
  engine.Frames(5);
  Vector3 p = ball->Position();
  EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
  EXPECT_FALSE(ball->IsMoving());
}

TEST(BallPhysics, BallBelowThePitchIsPutBackAndReported) {
  pwtest::TestEngine engine;
  auto* match = pw::GameObject::Create("Game")->AddComponent<FakeMatch>();
  Ball* ball = CreateBall({0, 5, 0});  // no ground at all
  engine.Frames(3);
  ball->SetParent(nullptr);
  ball->PassTo({10, 0, 0}, 0.5f);
  for (int i = 0; i < 120 && match->stops == 0; ++i) engine.Frames(1);
  EXPECT_EQ(match->stops, 1);
  EXPECT_FALSE(ball->IsMoving());
  EXPECT_FLOAT_EQ(ball->Position().y, 0.01f);
}

namespace {
struct InStadium : ::testing::Test {
  pwtest::TestEngine engine;
  Stadium* stadium = nullptr;
  Ball* ball = nullptr;
  FakeMatch* match = nullptr;
  FakeTeam* home = nullptr;
  FakeTeam* away = nullptr;
  void SetUp() override {
    stadium = BuildStadium({"Test", 5, {0.2f, 0.5f, 0.2f}});
    match = pw::GameObject::Create("Game")->AddComponent<FakeMatch>();
    home = pw::GameObject::Create("Home")->AddComponent<FakeTeam>();
    home->teamSide = TeamSide::Home;
    home->fieldSide = FieldSide::Right;
    away = pw::GameObject::Create("Away")->AddComponent<FakeTeam>();
    away->teamSide = TeamSide::Away;
    away->fieldSide = FieldSide::Left;
    match->home = home;
    match->away = away;
    ball = CreateBall({30, Core::BallZeroY, 0}, MatchBallTemplate());
    engine.Frames(3);
    ball->Init();
  }
  void Kick(const Vector3& from) {
    auto* kicker = pw::GameObject::Create("Kicker")->AddComponent<Footballer>();
    kicker->parentTeam = away;
    kicker->GiveBall(ball);
    kicker->GiveBall(nullptr);
    ball->SetPosition(from);
  }
  // A shoot-out's kick is being taken.
  void ShootoutKick() {
    match->state = GameState::PenaltyAttacking;
    match->playing = false;
    match->shootout = true;
  }
  // The ball's place on the right-hand penalty spot.
  Vector3 PenaltySpot() {
    Vector3 spot = stadium->BallPenaltyPoint(FieldSide::Right)->transform().position();
    spot.y = Core::BallZeroY;
    return spot;
  }
  void Clear() {
    match->goals.clear();
    match->behindGoalTouchers.clear();
    match->auts = 0;
    ball->BlockAut(false);
  }
};
}  // namespace

TEST_F(InStadium, EventsFireOnceEachForABallCrossingTheirZones) {
  struct Case { Vector3 from, angle; float power; int goals, behind, auts; };
  const Case cases[] = {
      {{30, 0.25f, 0}, {0, 3, 0}, 1.0f, 1, 0, 0},      // full power into the goal
      {{30, 0.25f, 10}, {0, 2, 0}, 1.0f, 0, 1, 0},     // full power past the post
      {{0, 0.25f, 20}, {-90, 5, 0}, 0.0f, 0, 0, 1},    // over the touch line
  };
  for (const Case& c : cases) {
    Clear();
    Kick(c.from);
    ball->PenaltyShoot(c.angle, c.power, false);
    engine.Frames(150);
    EXPECT_EQ(static_cast<int>(match->goals.size()), c.goals) << c.from.z;
    EXPECT_EQ(static_cast<int>(match->behindGoalTouchers.size()), c.behind) << c.from.z;
    EXPECT_EQ(match->auts, c.auts) << c.from.z;
    if (c.goals) {
      EXPECT_EQ(match->goals[0].scoring, away);
      EXPECT_FALSE(match->goals[0].own);
    }
  }
}

TEST_F(InStadium, KeeperPredictionMatchesTheFlightAtHisLine) {
  Branka* goal = stadium->Branka(FieldSide::Right);
  FakeKeeperController kc;
  auto* keeper = pw::GameObject::Create("Keeper")->AddComponent<Footballer>();
  keeper->type = FieldObjectType::Goalkeeper;
  keeper->parentTeam = home;
  keeper->SetController(&kc);
  keeper->transform().SetPosition({48, 0, 0});
  kc.basePosition = {48, 0, 0};
  goal->SetBrankar(keeper);
  auto* probe = pw::GameObject::Create("Probe")->AddComponent<FlightProbe>();
  probe->ball = ball;
  Kick({25, Core::BallZeroY, -3});
  ball->ShootTo({50, 1, 2}, 0.5f);
  ASSERT_EQ(kc.focus.size(), 1u);
  engine.Frames(90);
  // Where the real flight crossed the keeper's line x = 48.
  Vector3 at(0.0f);
  float time = -1;
  for (size_t i = 1; i < probe->path.size(); ++i)
    if (probe->path[i - 1].x < 48 && probe->path[i].x >= 48) {
      const Vector3 a = probe->path[i - 1], b = probe->path[i];
      at = a + (b - a) * ((48 - a.x) / (b.x - a.x));
      time = (static_cast<float>(i) - 1.0f) * pw::Time::fixedDeltaTime();
      break;
    }
  ASSERT_GE(time, 0.0f);
  EXPECT_LT(pw::Vec3::Distance(kc.focus[0].point, at), 0.5f);
  EXPECT_NEAR(kc.focus[0].time, time, 3 * pw::Time::fixedDeltaTime());
  EXPECT_TRUE(kc.focus[0].isGoal);
  EXPECT_EQ(match->goals.size(), 1u);
}

TEST(PenaltySamples, StoredSamplesMatchTheCurrentBallPhysics) {
  auto stored = TrajectorySampleData::LoadDefault();
  ASSERT_TRUE(stored) << "run pitchwise-trajsampler";
  ASSERT_EQ(stored->data.size(), 152u);
  pwtest::TestEngine engine;
  auto fresh = RecordStadiumPenaltySamples(2);
  ASSERT_EQ(fresh->data.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    auto& a = *stored->data[i];
    auto& b = *fresh->data[i];
    EXPECT_FLOAT_EQ(a.angleY, b.angleY);
    EXPECT_NEAR(a.distance, b.distance, 0.01f) << "ball physics changed: run pitchwise-trajsampler";
    for (float t = 0; t < 1.0f; t += 0.1f) EXPECT_NEAR(a.curveY.Evaluate(t), b.curveY.Evaluate(t), 0.01f);
  }
}

TEST_F(InStadium, PenaltyAreaTellsTheKeeperWhenTheBallEntersAndLeaves) {
  Branka* goal = stadium->Branka(FieldSide::Right);
  FakeKeeperController kc;
  auto* keeper = pw::GameObject::Create("Keeper")->AddComponent<Footballer>();
  keeper->type = FieldObjectType::Goalkeeper;
  keeper->parentTeam = home;
  keeper->SetController(&kc);
  goal->SetBrankar(keeper);
  Kick({30, Core::BallZeroY, 0});
  ball->PassTo({42, 0.01f, 0}, 0.4f);  // into the box
  for (int i = 0; i < 300 && ball->Position().x < 40; ++i) engine.Frames(1);
  engine.Frames(2);
  EXPECT_EQ(kc.addTargets, 1);
  EXPECT_EQ(kc.removeTargets, 0);
  ball->Stop();
  ball->SetParent(nullptr);
  ball->PassTo({20, 0.01f, 0}, 0.6f);  // and back out
  engine.Frames(180);
  EXPECT_EQ(kc.removeTargets, 1);
}

TEST(StadiumScenes, BothStadiumScenesDescribeThePitch) {
  pwtest::TestEngine engine;
  RegisterGameScenes(engine->scenes());
  for (int index : {Core::SceneStadionKingdom, Core::SceneStadionDruhy}) {
    pw::SceneManager::LoadScene(index);
    engine.Frames(2);
    Stadium* s = Stadium::Instance();
    ASSERT_TRUE(s) << index;
    EXPECT_EQ(s->CrowdSceneId(), index == Core::SceneStadionKingdom ? Core::SceneCrowd : Core::SceneCrowdDruhy);
    ASSERT_TRUE(s->Field());
    EXPECT_FLOAT_EQ(s->Field()->Width(), 50.0f);
    EXPECT_FLOAT_EQ(s->Field()->Height(), 32.0f);
    for (FieldSide side : {FieldSide::Left, FieldSide::Right}) {
      Branka* goal = s->Branka(side);
      ASSERT_TRUE(goal);
      EXPECT_NEAR(goal->Width(), 7.32f, 1e-3f);
      EXPECT_NEAR(goal->Height(), 2.44f, 1e-3f);
      EXPECT_TRUE(goal->IsGoalX({side == FieldSide::Right ? 50.0f : -50.0f, 1, 0}));
      EXPECT_TRUE(goal->ZadnaSiet());
      EXPECT_TRUE(s->BallPenaltyPoint(side));
      EXPECT_TRUE(s->Corner(side, StadiumCornerSide::Top).BallPosition());
    }
    EXPECT_EQ(s->kickoffAttackers.size(), 9u);
    EXPECT_EQ(s->kickoffDefenders.size(), 10u);
    EXPECT_TRUE(s->IsInPenaltyArea({-40, 0, 5}, FieldSide::Left));
  }
}

TEST_F(InStadium, OnlyTheBallItselfCountsForTheGoalMouth) {
  // The centre 0.6 m before the line: the ball is short of the mouth, its pickup zone is not.
  Kick({49.4f, Core::BallZeroY, 0});
  ball->Stop();
  ball->SetParent(nullptr);
  ball->SetPosition({49.4f, Core::BallZeroY, 0});
  ball->ResetFlags(true);
  engine.Frames(10);
  EXPECT_TRUE(match->goals.empty());
  EXPECT_FALSE(ball->IsInGoalLatched());
}

TEST_F(InStadium, PenaltyPredictionFromTheSamplesMatchesTheKick) {
  ASSERT_TRUE(ball->TrajectoryData());
  ShootoutKick();
  Branka* goal = stadium->Branka(FieldSide::Right);
  FakeKeeperController kc;
  auto* keeper = pw::GameObject::Create("Keeper")->AddComponent<Footballer>();
  keeper->type = FieldObjectType::Goalkeeper;
  keeper->parentTeam = home;
  keeper->SetController(&kc);
  keeper->transform().SetPosition({49, 0, 0});
  kc.basePosition = {49, 0, 0};
  goal->SetBrankar(keeper);
  auto* probe = pw::GameObject::Create("Probe")->AddComponent<FlightProbe>();
  probe->ball = ball;
  const Vector3 spot = PenaltySpot();
  for (auto [yaw, elevation, power] : {std::tuple{4.0f, 8.0f, 0.3f}, std::tuple{-6.0f, 3.0f, 0.75f}}) {
    Kick(spot);
    ball->Stop();
    ball->SetParent(nullptr);
    engine.Frames(1);
    probe->path.clear();
    kc.focus.clear();
    ball->PenaltyShoot({yaw, elevation, 0}, power, false);
    ASSERT_EQ(kc.focus.size(), 1u);
    engine.Frames(60);
    Vector3 at(0.0f);
    bool crossed = false;
    for (size_t i = 1; i < probe->path.size() && !crossed; ++i)
      if (probe->path[i - 1].x < 49 && probe->path[i].x >= 49) {
        const Vector3 a = probe->path[i - 1], b = probe->path[i];
        at = a + (b - a) * ((49 - a.x) / (b.x - a.x));
        crossed = true;
      }
    ASSERT_TRUE(crossed);
    EXPECT_LT(pw::Vec3::Distance(kc.focus[0].point, at), 0.5f) << yaw;
    EXPECT_TRUE(kc.focus[0].cezBranu);
  }
}

// The computer's penalty aims against the stadium's goal, with nobody in it: its scoring range
// (27 degrees either way, 5 to 22 up) goes in from the spot; its misses (up to 45 up) go over.
TEST_F(InStadium, TheComputersPenaltyAimsFitTheGoalFromTheSpot) {
  ShootoutKick();
  const Vector3 spot = PenaltySpot();
  struct Case { float yaw, elevation, power; bool goal; };
  const Case cases[] = {
      {27, 5, 0.4f, true},  {-27, 5, 1.0f, true},  {27, 15, 1.0f, true}, {-26, 20, 0.4f, true},
      {0, 22, 0.4f, true},  {10, 18, 1.0f, true},  {0, 5, 1.0f, true},
      {0, 35, 1.0f, false}, {-20, 40, 0.7f, false}, {15, 45, 0.4f, false},
  };
  for (const Case& c : cases) {
    Clear();
    Kick(spot);
    ball->Stop();
    ball->SetParent(nullptr);
    engine.Frames(1);
    ball->PenaltyShoot({c.yaw, c.elevation, 0}, c.power, false);
    engine.Frames(120);
    EXPECT_EQ(match->goals.size(), c.goal ? 1u : 0u) << c.yaw << " " << c.elevation << " " << c.power;
  }
}

// The person's penalty at the arrow's first aim (straight, 25 degrees up), nobody in goal: a
// short press (up to a fifth of the bar) goes in under the bar, a long one clears it.
TEST_F(InStadium, APersonsPenaltyAtTheFirstAimGoesInFromAShortPressAndOverFromALongOne) {
  ShootoutKick();
  const Vector3 spot = PenaltySpot();
  struct Case { float power; bool goal; };
  const Case cases[] = {{0.0f, true}, {0.2f, true}, {0.65f, false}, {1.0f, false}};
  for (const Case& c : cases) {
    Clear();
    Kick(spot);
    ball->Stop();
    ball->SetParent(nullptr);
    engine.Frames(1);
    ball->PenaltyShoot({0, 25, 0}, c.power, false);
    engine.Frames(120);
    EXPECT_EQ(match->goals.size(), c.goal ? 1u : 0u) << c.power;
  }
}

// Shots at the goal-shoot point, nobody in goal: the computer's quick shot (0.65) from anywhere
// it shoots from, its first-time shot (0.8) from the box and a full-power one from 12 m all pass
// under the bar.
TEST_F(InStadium, ComputerShotsFromTheirRangeStayUnderTheBar) {
  struct Case { Vector3 from; float power; };
  const Case cases[] = {
      {{25, Core::BallZeroY, 0}, 0.65f}, {{24, Core::BallZeroY, -12}, 0.65f}, {{35, Core::BallZeroY, 15}, 0.65f},
      {{38, Core::BallZeroY, 5}, 0.8f},  {{38, Core::BallZeroY, 0}, 1.0f},
  };
  for (const Case& c : cases) {
    Clear();
    Kick(c.from);
    ball->ShootTo({50, 1, 0}, c.power);
    engine.Frames(150);
    EXPECT_EQ(match->goals.size(), 1u) << c.from.x << "," << c.from.z << " at " << c.power;
  }
}

// The computer passes at 0.85, which carries the ball past its point; on the grass it must
// still come to rest near it, not roll on to the far goal line.
TEST_F(InStadium, AComputerPassComesToRestNearItsPoint) {
  Kick({0, Core::BallZeroY, 0});
  ball->PassTo({10, 0, 0}, 0.85f);
  for (int i = 0; i < 60 * 15 && ball->IsMoving(); ++i) engine.Frames(1);
  EXPECT_FALSE(ball->IsMoving()) << "still rolling after 15 s";
  EXPECT_GT(ball->Position().x, 10.0f) << "the kick carries it past its point";
  EXPECT_LT(ball->Position().x, 30.0f) << "a 10 m pass rolls on for " << ball->Position().x - 10.0f << " m";
}

// The loose-ball chase reads the ball's path ahead from its flight, bounces and roll: stepped on
// from the kick or from mid-flight it must follow the real ball to where it comes to rest.
TEST_F(InStadium, TheLooseBallPathFollowsTheRealBallToRest) {
  struct Case {
    const char* name;
    Vector3 from, to;
    float power, after;  // read the path this long after the kick
  } cases[] = {
      {"keeper's kick from the hands", {-47, Core::BallZeroY, 0}, {-25, 0, 0}, 1.0f, 0.0f},
      {"the same after its first bounce", {-47, Core::BallZeroY, 0}, {-25, 0, 0}, 1.0f, 1.8f},
      {"lofted 25 m pass", {-45, Core::BallZeroY, -20}, {-20, 0, -20}, 0.9f, 0.0f},
      {"12 m pass skidding on", {-45, Core::BallZeroY, 10}, {-33, 0, 10}, 0.85f, 0.0f},
      {"soft 6 m pass along the grass", {-45, Core::BallZeroY, 10}, {-39, 0, 10}, 0.2f, 0.0f},
      {"40 m pass", {-45, Core::BallZeroY, 0}, {-5, 0, 0}, 0.9f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Kick(c.from);
    ball->PassTo(c.to, c.power);
    std::vector<LooseBallPath::Sample> path;
    std::vector<std::pair<float, Vector3>> real;
    float t = 0.0f;
    for (int i = 0; i < 60 * 12 && ball->IsMoving(); ++i) {
      if (path.empty() && t >= c.after - 1e-4f)
        path = LooseBallPath::Predict(ball->Position(), ball->body->Velocity(), LooseBallPath::GroundUnder(*ball),
                                      10.0f);
      engine.Frames(1);
      t += pw::Time::deltaTime();
      if (!path.empty()) real.push_back({t - c.after, ball->Position()});
      if (pw::Vec3::Magnitude(ball->body->Velocity()) < 0.02f) break;
    }
    ASSERT_FALSE(real.empty());
    float worst = 0.0f;
    for (const auto& [when, at] : real) {
      Vector3 predicted = path.back().at;
      for (const auto& s : path)
        if (s.time >= when) {
          predicted = s.at;
          break;
        }
      worst = std::max(worst, std::hypot(predicted.x - at.x, predicted.z - at.z));
    }
    const Vector3 rest = real.back().second, predictedRest = path.back().at;
    EXPECT_LT(std::hypot(predictedRest.x - rest.x, predictedRest.z - rest.z), 1.5f)
        << "comes to rest at " << rest.x << ", read at " << predictedRest.x;
    EXPECT_LT(worst, 2.0f) << "strays from its path";
    ball->Stop();
    ball->SetParent(nullptr);
  }
}

namespace {
// Launches a set piece from a resting ball and follows it to its first landing on the grass.
struct SetPieceFlight : InStadium {
  FlightProbe* probe = nullptr;
  void SetUp() override {
    InStadium::SetUp();
    probe = pw::GameObject::Create("Probe")->AddComponent<FlightProbe>();
    probe->ball = ball;
    probe->height = Core::BallZeroY + 0.05f;  // the centre at the grass stops short of its resting height
  }
  void PlaceBall(Vector3 at) {
    at.y = Core::BallZeroY;
    Clear();
    Kick(at);
    ball->Stop();
    ball->SetParent(nullptr);
    ball->SetPosition(at);
    engine.Frames(1);
    probe->path.clear();
    probe->landed = false;
    probe->last = ball->Position();
  }
  bool FlyToLanding() {
    for (int i = 0; i < 600 && !probe->landed; ++i) engine.Frames(1);
    return probe->landed;
  }
};
}  // namespace

TEST_F(SetPieceFlight, CornersFromEachFlagComeDownInThatBox) {
  struct Aim { Vector3 angle; float power; const char* what; };
  const Aim aims[] = {
      {{0, 25, 0}, 0.5f, "the arrow's start, half power"},
      {{0, 25, 0}, 1.0f, "the arrow's start, full power"},
      {{0, 15, 0}, 1.0f, "low and full"},
      {{0, 45, 0}, 0.4f, "the computer's steepest and softest"},
      {{-10, 25, 0}, 0.7f, "turned one way"},
      {{10, 25, 0}, 0.7f, "turned the other way"},
  };
  for (FieldSide side : {FieldSide::Left, FieldSide::Right})
    for (StadiumCornerSide sub : {StadiumCornerSide::Top, StadiumCornerSide::Bottom})
      for (const Aim& a : aims) {
        SCOPED_TRACE(std::string(side == FieldSide::Left ? "left " : "right ") +
                     (sub == StadiumCornerSide::Top ? "top: " : "bottom: ") + a.what);
        PlaceBall(stadium->Corner(side, sub).BallPosition()->transform().position());
        ball->CornerShoot(a.angle, a.power, side == FieldSide::Left, sub == StadiumCornerSide::Top);
        ASSERT_TRUE(FlyToLanding());
        EXPECT_TRUE(stadium->IsInPenaltyArea(probe->landing, side))
            << "came down at (" << probe->landing.x << ", " << probe->landing.z << ")";
      }
}

TEST_F(SetPieceFlight, AFreeKickFrom25MetresReachesTheGoalWhenStruckFirmly) {
  struct Case { Vector3 from, angle; float power; bool goal; };
  const Case cases[] = {
      {{25, 0, 0}, {0, 20, 0}, 1.0f, true},     // straight
      {{25, 0, -8}, {-22, 20, 0}, 1.0f, true},  // from the side, towards the far post
      {{25, 0, 0}, {0, 20, 0}, 0.0f, false},    // soft: drops short
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from.z);
    PlaceBall(c.from);
    ball->FreeKickShoot(c.angle, c.power);
    engine.Frames(150);
    EXPECT_EQ(match->goals.size(), c.goal ? 1u : 0u);
    if (!c.goal) continue;
    // A wall stands 9.15 m off the ball: the kick must be above its 2 m there.
    for (size_t i = 1; i < probe->path.size(); ++i)
      if (pw::Vec3::Distance(Vector3(probe->path[i].x, 0, probe->path[i].z), Vector3(c.from.x, 0, c.from.z)) >= 9.15f) {
        EXPECT_GT(probe->path[i].y, 2.0f);
        break;
      }
  }
}

// A kick leaves from the grass: the contact it starts with is not the ball coming down, so a
// lofted pass counts as touched only once it lands, while a ball knocked along the grass counts
// as soon as it rolls there.
TEST_F(InStadium, APassTouchesThePitchWhenItComesDownNotAtTheKick) {
  struct Case {
    const char* name;
    Vector3 target;
    float power;
    bool lofted;
  } cases[] = {{"lofted 20 m pass", {20, 0, 0}, 0.85f, true}, {"soft 6 m ball along the grass", {6, 0, 0}, 0.0f, false}};
  for (const Case& c : cases) {
    Kick({0, Core::BallZeroY, 0});
    ball->PassTo(c.target, c.power);
    engine.Frames(3);
    EXPECT_FALSE(ball->CanBeFocused()) << c.name << ": the launch is not a touch";
    int touchedAt = -1;
    float maxY = 0.0f;
    for (int i = 3; i < 180 && touchedAt < 0; ++i) {
      engine.Frames(1);
      maxY = std::max(maxY, ball->Position().y);
      if (ball->CanBeFocused()) touchedAt = i;
    }
    ASSERT_GE(touchedAt, 0) << c.name << ": never touched the pitch";
    if (c.lofted) {
      EXPECT_GT(maxY, 0.8f) << c.name;
      EXPECT_GT(touchedAt, 20) << c.name << ": counted before it came down";
    } else {
      EXPECT_LT(touchedAt, 15) << c.name << ": a rolling ball is on the pitch";
    }
  }
}
