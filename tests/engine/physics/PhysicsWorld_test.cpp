/*
 * Scenes of a few bodies are stepped through the engine, and the outcome is compared with
 * arithmetic, with a second run or with the callbacks a ContactLog collected. RunPushedBall,
 * RunScene and RunCatchZone build a whole scene and return plain values, so that two runs can be
 * compared after the first scene is gone. Those comparisons use exact float equality, because a
 * change in the order of the solver's work should show up too. The callback tests count enters,
 * stays and exits instead, some of them after destroying or deactivating an object midway.
 */
#include "engine/physics/PhysicsWorld.h"

#include <memory>

#include "PhysicsFixture.h"
#include "support/FramePlatform.h"

using namespace pw;

namespace pwtest {
namespace {

class PhysicsWorldTest : public PhysicsTest {};

// Find only looks the world up, and returns null until the first physics component is added. The
// engine's own count may already be above zero by then, so its value is taken as the starting
// point and only the difference has to match the world's count.
TEST_F(PhysicsWorldTest, WorldComesWithTheEngineAndStepsOncePerFixedStep) {
  EXPECT_EQ(PhysicsWorld::Find(), nullptr);
  Ball("Ball", {0, 5, 0});
  ASSERT_NE(PhysicsWorld::Find(), nullptr);
  int64_t engineSteps = te->fixedStepCount();
  te.Frames(30);
  EXPECT_EQ(world().stepCount(), te->fixedStepCount() - engineSteps);
}

// Each fixed step a kinematic paddle moves on into the ball and the ball is pushed sideways.
class Pusher : public Component {
 public:
  Ref<Rigidbody> paddle, ball;
  int steps = 0;
  void FixedUpdate() override {
    ++steps;
    // The target is worked out from the transform on each step, so the transform must be up to
    // date between the steps of one frame. Over a frame of 8 steps the paddle then covers 8 * 0.03
    // = 0.24; with a stale position it would cover just 0.03.
    if (Rigidbody* p = paddle.Get()) p->MovePosition(p->transform().position() + Vector3(0.03f, 0.0f, 0.0f));
    // The force has to be added on each step to keep acting: 1.5 on a mass of 0.43 accelerates the
    // ball by about 3.5 along z.
    if (Rigidbody* b = ball.Get()) b->AddForce({0.0f, 0.0f, 1.5f});
  }
};

struct StepOutcome {
  Vector3 ball, ballVelocity, spin, paddle;
  int64_t physicsSteps = 0, fixedUpdates = 0;
  int enters = 0, stays = 0;
};

// A ball dropped on the ground, pushed by a kinematic paddle and a force, for 16 fixed steps
// run in frames of `frameSeconds`.
StepOutcome RunPushedBall(double frameSeconds) {
  TestEngine te;
  te->SetPlatform(std::make_unique<FramePlatform>(frameSeconds));
  auto* ground = GameObject::Create("Ground");
  ground->transform().SetPosition({0, -0.5f, 0});
  ground->AddComponent<BoxCollider>()->SetSize({50, 1, 50});
  auto* ballGo = GameObject::Create("Ball");
  ballGo->transform().SetPosition({0, 0.2f, 0});
  ballGo->AddComponent<SphereCollider>()->SetRadius(0.11f);
  auto* ball = ballGo->AddComponent<Rigidbody>();
  ball->SetMass(0.43f);
  ball->SetDrag(0.1f);
  auto* log = ballGo->AddComponent<ContactLog>();
  auto* paddleGo = GameObject::Create("Paddle");
  // The paddle's front face starts at -0.3 + 0.1 = -0.2 and the ball's near side at -0.11, so at
  // 0.03 a step the two meet after about 3 steps. The ball needs about 10 steps to fall the 0.09
  // to the ground, so both contacts begin within the 16 steps.
  paddleGo->transform().SetPosition({-0.3f, 0.15f, 0});
  paddleGo->AddComponent<BoxCollider>()->SetSize({0.2f, 0.3f, 1.0f});
  auto* paddle = paddleGo->AddComponent<Rigidbody>();
  paddle->SetIsKinematic(true);
  auto* pusher = GameObject::Create("Pusher")->AddComponent<Pusher>();
  pusher->paddle = Ref<Rigidbody>(paddle);
  pusher->ball = Ref<Rigidbody>(ball);
  while (PhysicsWorld::Get().stepCount() < 16) te.Frames(1);
  // Everything is copied out by value here, because the engine and its objects end with this
  // function.
  StepOutcome o;
  o.ball = ball->transform().position();
  o.ballVelocity = ball->velocity();
  o.spin = ball->angularVelocity();
  o.paddle = paddle->transform().position();
  o.physicsSteps = PhysicsWorld::Get().stepCount();
  o.fixedUpdates = pusher->steps;
  o.enters = log->Count("CollisionEnter");
  o.stays = log->Count("CollisionStay");
  return o;
}

TEST(PhysicsSteps, ALongFrameRunsItsCappedStepsInOneCallExactlyAsSingleSteps) {
  const StepOutcome single = RunPushedBall(0.0133f);  // one step a frame
  // 0.3 seconds would hold 22 steps of 0.0133, so without the cap the first frame alone would run
  // past 16 and the step counts below would differ.
  const StepOutcome batched = RunPushedBall(0.3);     // two frames of 8 capped steps each
  EXPECT_EQ(single.physicsSteps, 16);
  EXPECT_EQ(batched.physicsSteps, 16);
  EXPECT_EQ(batched.fixedUpdates, 16);
  EXPECT_EQ(single.fixedUpdates, 16);
  // Byte for byte: the paddle's pushes (kinematic velocity), the forces and gravity of every step.
  for (int i = 0; i < 3; ++i) {
    // Exact equality on purpose: a tolerance would hide a step that took its forces or the
    // paddle's velocity from a neighbouring step.
    EXPECT_EQ(batched.ball[i], single.ball[i]) << i;
    EXPECT_EQ(batched.ballVelocity[i], single.ballVelocity[i]) << i;
    EXPECT_EQ(batched.spin[i], single.spin[i]) << i;
    EXPECT_EQ(batched.paddle[i], single.paddle[i]) << i;
  }
  EXPECT_GT(single.ball.x, 0.05f);  // the paddle did push it
  EXPECT_GT(single.ball.z, 0.0f);   // and the force did
  EXPECT_EQ(batched.enters, single.enters);
  EXPECT_EQ(batched.stays, single.stays);
  EXPECT_GE(single.enters, 2);  // the ground and the paddle
}

// At 80 the ball covers 80 * 0.0133 = 1.06 in a step, while it overlaps the zone for only 0.5 +
// 0.22 = 0.72 of its path, so it can be in front of the zone after one step and behind it after
// the next. The slow case, at 0.04 a step, overlaps for many steps and must still report a single
// enter and a single exit.
TEST_F(PhysicsWorldTest, TriggerEnterAndExitOnceAcrossAPassThrough) {
  struct Case {
    const char* name;
    float speed;
  } cases[] = {{"walking pace", 3.0f}, {"shot", 80.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BoxCollider* zone = Box("Zone", {10, 1, 0}, {0.5f, 2, 2}, true);
    auto* zoneLog = zone->gameObject()->AddComponent<ContactLog>();
    Rigidbody* ball = Ball("Ball", {0, 1, 0});
    ball->SetUseGravity(false);
    ball->SetCollisionDetectionMode(CollisionDetectionMode::Continuous);
    auto* ballLog = ball->gameObject()->AddComponent<ContactLog>();
    ball->SetVelocity({c.speed, 0, 0});
    while (ball->transform().position().x < 14.0f) Steps(1);
    // The ball left the zone long before x = 14; the extra steps give a late or repeated callback
    // time to show up in the counts.
    Steps(3);
    for (ContactLog* log : {zoneLog, ballLog}) {
      EXPECT_EQ(log->Count("TriggerEnter"), 1);
      EXPECT_EQ(log->Count("TriggerExit"), 1);
      EXPECT_EQ(log->Count("CollisionEnter"), 0);
    }
    EXPECT_EQ(zoneLog->First("TriggerEnter")->other, "Ball");
    EXPECT_EQ(ballLog->First("TriggerEnter")->other, "Zone");
    // The trigger never slowed the ball.
    EXPECT_FLOAT_EQ(ball->velocity().x, c.speed);
    Destroy(zone->gameObject());
    Destroy(ball->gameObject());
    // Destroy is deferred, so a frame has to run before the next case builds its own Zone and Ball
    // in the same place.
    te.Frames(1);
  }
}

namespace {
// Takes every callback from its base, with no override of its own.
class InheritedLog : public ContactLog {};
}  // namespace

TEST_F(PhysicsWorldTest, CallbacksReachAComponentThatInheritsThemFromItsBase) {
  Box("Zone", {3, 1, 0}, {0.5f, 2, 2}, true);
  Box("Wall", {8, 1, 0}, {0.5f, 2, 2}, false);
  Rigidbody* ball = Ball("Ball", {0, 1, 0});
  ball->SetUseGravity(false);
  ball->SetCollisionDetectionMode(CollisionDetectionMode::Continuous);
  auto* log = ball->gameObject()->AddComponent<InheritedLog>();
  ball->SetVelocity({10, 0, 0});
  // The ball moves 0.133 a step and touches the wall after 7.64, at about step 58, so 90 steps
  // cover the zone and the wall with room to spare.
  Steps(90);
  EXPECT_EQ(log->Count("TriggerEnter"), 1);
  EXPECT_EQ(log->Count("TriggerExit"), 1);
  // An ASSERT, since First returns null without such an entry and the next line dereferences it.
  ASSERT_EQ(log->Count("CollisionEnter"), 1);
  EXPECT_EQ(log->First("CollisionEnter")->other, "Wall");
}

// A step of 1.06 is about three times the 0.12 + 0.22 = 0.34 over which ball and post overlap, so
// a check of the end positions alone could miss the post. The limit of -20 shows a real rebound
// rather than a ball merely stopped.
TEST_F(PhysicsWorldTest, FastBallBouncesOffAThinPostInsteadOfTunnelling) {
  auto* post = Box("Post", {5, 1, 0}, {0.12f, 2.44f, 0.12f});
  post->material()->bounciness = 0.5f;
  Rigidbody* ball = Ball("Ball", {0, 1, 0});
  ball->SetUseGravity(false);
  ball->SetCollisionDetectionMode(CollisionDetectionMode::Continuous);
  ball->gameObject()->GetComponent<SphereCollider>()->material()->bounciness = 0.5f;
  auto* log = ball->gameObject()->AddComponent<ContactLog>();
  ball->SetVelocity({80, 0, 0});
  Steps(20);
  EXPECT_LT(ball->transform().position().x, 5.0f);
  EXPECT_LT(ball->velocity().x, -20.0f);
  EXPECT_EQ(log->Count("CollisionEnter"), 1);
}

TEST_F(PhysicsWorldTest, FastBallRollingOnTheGroundStillMeetsThePost) {
  Ground();
  Box("Post", {6, 1.22f, 0}, {0.12f, 2.44f, 0.12f});
  Rigidbody* ball = Ball("Ball", {0, 0.11f, 0});
  ball->SetCollisionDetectionMode(CollisionDetectionMode::Continuous);
  // Lets the ball settle into its ground contact first, so that the sweep starts from a ball
  // already touching something. The ground must not count as the obstacle that ends the sweep, nor
  // hide the post.
  Steps(3);
  ball->SetVelocity({60, 0, 0});
  Steps(20);
  EXPECT_LT(ball->transform().position().x, 6.0f);
}

TEST_F(PhysicsWorldTest, WithoutContinuousDetectionTheSameShotTunnels) {
  // Guards the sweep itself: without it the same shot goes through.
  Box("Post", {5, 1, 0}, {0.12f, 2.44f, 0.12f});
  // The start is chosen so that no step ends in the post. The ball's centre lands on 0.2 + 4 *
  // 1.064 = 4.456 and then on 5.52, while it touches the post only between 4.83 and 5.17.
  Rigidbody* ball = Ball("Ball", {0.2f, 1, 0});
  ball->SetUseGravity(false);
  ball->SetVelocity({80, 0, 0});
  Steps(20);
  EXPECT_GT(ball->transform().position().x, 5.0f);
}

TEST_F(PhysicsWorldTest, CapsuleAndSphereCollisionReportsBothSidesWithImpulse) {
  auto* player = GameObject::Create("Player");
  player->transform().SetPosition({0, 1, 0});
  auto* cap = player->AddComponent<CapsuleCollider>();
  cap->SetRadius(0.3f);
  cap->SetHeight(1.8f);
  auto* prb = player->AddComponent<Rigidbody>();
  prb->SetMass(70);
  prb->SetUseGravity(false);
  prb->SetFreezeRotation(true);
  auto* playerLog = player->AddComponent<ContactLog>();

  Rigidbody* ball = Ball("Ball", {-3, 1, 0});
  ball->SetUseGravity(false);
  auto* ballLog = ball->gameObject()->AddComponent<ContactLog>();
  ball->SetVelocity({10, 0, 0});
  // The surfaces are 3 - 0.3 - 0.11 = 2.59 apart, which takes about 20 steps at 0.133 each; the
  // other 20 leave time for the exit.
  Steps(40);

  ASSERT_EQ(ballLog->Count("CollisionEnter"), 1);
  ASSERT_EQ(playerLog->Count("CollisionEnter"), 1);
  EXPECT_EQ(ballLog->Count("CollisionExit"), 1);
  const auto* hit = ballLog->First("CollisionEnter");
  EXPECT_EQ(hit->other, "Player");
  EXPECT_GT(hit->contacts, 0);
  EXPECT_NEAR(hit->normal.x, -1.0f, 0.05f);             // points away from the player
  EXPECT_NEAR(hit->relativeVelocity.x, -10.0f, 0.01f);  // the player's velocity minus the ball's
  // The ball stops dead (no bounce): the impulse is its momentum, pushing it back.
  EXPECT_NEAR(hit->impulse.x, -0.43f * 10.0f, 0.5f);
  const auto* felt = playerLog->First("CollisionEnter");
  // Each side is given the impulse that acted on itself, so the two are equal and opposite, and
  // the normals turn round in the same way.
  EXPECT_NEAR(felt->impulse.x, -hit->impulse.x, 1e-4f);
  EXPECT_NEAR(felt->normal.x, 1.0f, 0.05f);
  // Momentum is conserved between the two.
  EXPECT_NEAR(prb->velocity().x * 70.0f + ball->velocity().x * 0.43f, 4.3f, 0.05f);
}

// Falling 0.39 takes about 21 of the 60 steps, and the rest are spent in contact. A contact that
// flickered while the ball settles would show as a second enter or as an exit.
TEST_F(PhysicsWorldTest, RestingContactStaysWithoutRepeatingEnter) {
  Ground();
  Rigidbody* ball = Ball("Ball", {0, 0.5f, 0});
  auto* log = ball->gameObject()->AddComponent<ContactLog>();
  Steps(60);
  EXPECT_EQ(log->Count("CollisionEnter"), 1);
  EXPECT_EQ(log->Count("CollisionExit"), 0);
  EXPECT_GT(log->Count("CollisionStay"), 5);
}

// Destroying inside a callback: every callback of the step still arrives; the pair then
// leaves quietly without an Exit.
class DestroyOnEnter : public Component {
 public:
  // Chooses between destroying the other object within the callback itself and leaving it to the
  // engine's deferred destruction.
  bool immediate = false;
  int enters = 0;
  void OnTriggerEnter(Collider& other) override {
    ++enters;
    if (immediate)
      DestroyImmediate(other.gameObject());
    else
      Destroy(other.gameObject());
  }
};

// The balls sit at z = 0.5 and -0.5, both inside the zone and clear of each other, so the zone has
// two enters to deliver. Destroying the first ball must not lose the second one's callback,
// whichever way the ball is destroyed.
TEST_F(PhysicsWorldTest, DestroyingInsideACallbackDropsThePairQuietly) {
  for (bool immediate : {false, true}) {
    SCOPED_TRACE(immediate ? "immediate" : "deferred");
    BoxCollider* zone = Box("Zone", {0, 1, 0}, {2, 2, 2}, true);
    auto* killer = zone->gameObject()->AddComponent<DestroyOnEnter>();
    killer->immediate = immediate;
    auto* zoneLog = zone->gameObject()->AddComponent<ContactLog>();
    Rigidbody* a = Ball("A", {0, 1, 0.5f});
    Rigidbody* b = Ball("B", {0, 1, -0.5f});
    a->SetUseGravity(false);
    b->SetUseGravity(false);
    // The plain pointers a and b dangle once the balls are destroyed. A Ref turns false instead,
    // so it can still be asked afterwards.
    Ref<GameObject> ra(a->gameObject()), rb(b->gameObject());
    Steps(3);
    EXPECT_FALSE(ra);
    EXPECT_FALSE(rb);
    EXPECT_EQ(killer->enters, 2);
    EXPECT_EQ(zoneLog->Count("TriggerExit"), 0);
    Destroy(zone->gameObject());
    te.Frames(1);
  }
}

// Deactivating the ball drops the pair without telling the zone. The pair is also forgotten, so
// activating the ball in the same place counts as a new meeting and the enters go from 1 to 2.
TEST_F(PhysicsWorldTest, DisabledColliderLeavesWithoutExit) {
  BoxCollider* zone = Box("Zone", {0, 1, 0}, {2, 2, 2}, true);
  auto* log = zone->gameObject()->AddComponent<ContactLog>();
  Rigidbody* ball = Ball("Ball", {0, 1, 0});
  ball->SetUseGravity(false);
  Steps(2);
  ASSERT_EQ(log->Count("TriggerEnter"), 1);
  ball->gameObject()->SetActive(false);
  Steps(3);
  EXPECT_EQ(log->Count("TriggerExit"), 0);
  ball->gameObject()->SetActive(true);
  Steps(2);
  EXPECT_EQ(log->Count("TriggerEnter"), 2);
}

TEST_F(PhysicsWorldTest, IgnoredLayersPassThroughEachOther) {
  Ground();
  Rigidbody* ball = Ball("Ball", {0, 1, 0});
  ball->gameObject()->SetLayer(8);
  Physics::IgnoreLayerCollision(8, 0);
  // Asked with the layers the other way round, because the setting belongs to the pair and not to
  // an order.
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(0, 8));
  Steps(60);
  // 60 steps are about 0.8 seconds, a fall of roughly 3.1 from y = 1, so a ball that meets nothing
  // ends near -2.1.
  EXPECT_LT(ball->transform().position().y, -1.0f);
  Physics::IgnoreLayerCollision(8, 0, false);
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, 0));
}

TEST_F(PhysicsWorldTest, GravityIsSettableAtRunTime) {
  EXPECT_EQ(Physics::gravity(), Vector3(0, -9.81f, 0));
  Rigidbody* ball = Ball("Ball", {0, 10, 0});
  Physics::SetGravity({0, 0, 0});
  Steps(10);
  EXPECT_FLOAT_EQ(ball->transform().position().y, 10.0f);
  Physics::SetGravity({0, -20, 0});
  Steps(1);
  // The ball has no speed after the steps without gravity, so a single step must give exactly one
  // step's worth: -20 * 0.0133 = -0.266.
  EXPECT_NEAR(ball->velocity().y, -20.0f * dt(), 1e-5f);
}

// A small match-like scene: players pushing, a ball bouncing off them, posts and the ground.
std::vector<Vector3> RunScene(PhysicsTest& t, int steps) {
  (void)t;
  std::vector<Rigidbody*> bodies;
  auto* ground = GameObject::Create("Ground");
  ground->transform().SetPosition({0, -0.5f, 0});
  ground->AddComponent<BoxCollider>()->SetSize({100, 1, 100});
  for (int i = 0; i < 6; ++i) {
    auto* p = GameObject::Create("P" + std::to_string(i));
    // Two rows of three: P4, for example, stands at x = 1 * 1.5 and z = 1 * 1.2. At 0.95 the
    // capsules, 0.9 from centre to foot, start 0.05 above the ground.
    p->transform().SetPosition({static_cast<float>(i % 3) * 1.5f, 0.95f, static_cast<float>(i / 3) * 1.2f});
    auto* c = p->AddComponent<CapsuleCollider>();
    c->SetRadius(0.3f);
    c->SetHeight(1.8f);
    auto* rb = p->AddComponent<Rigidbody>();
    rb->SetMass(70);
    rb->SetFreezeRotation(true);
    // P3 gets (2, 0, -1) and P4 gets (-1.5, 0, 1), so neighbours run into each other and the
    // solver has several contacts to order.
    rb->SetVelocity({i % 2 ? 2.0f : -1.5f, 0, i % 3 ? 1.0f : -1.0f});
    bodies.push_back(rb);
  }
  auto* ball = GameObject::Create("Ball");
  ball->transform().SetPosition({-4, 0.5f, 0.6f});
  ball->AddComponent<SphereCollider>()->SetRadius(0.11f);
  ball->GetComponent<SphereCollider>()->material()->bounciness = 0.9f;
  auto* brb = ball->AddComponent<Rigidbody>();
  brb->SetMass(0.43f);
  brb->SetDrag(0.1f);
  brb->SetCollisionDetectionMode(CollisionDetectionMode::Continuous);
  brb->SetVelocity({25, 4, 0.3f});
  // The ball goes in last; the check that something moved relies on finding it at the back of the
  // result.
  bodies.push_back(brb);
  // Counted from the world's present step, as the scene may be built a second time in a world that
  // has already run.
  int64_t end = PhysicsWorld::Get().stepCount() + steps;
  while (PhysicsWorld::Get().stepCount() < end) Engine::Current().Frame();
  std::vector<Vector3> out;
  for (Rigidbody* rb : bodies) out.push_back(rb->transform().position());
  return out;
}

TEST_F(PhysicsWorldTest, SameInputsGiveBitIdenticalRuns) {
  auto first = RunScene(*this, 240);
  te.Restart();
  auto second = RunScene(*this, 240);
  ASSERT_EQ(first.size(), second.size());
  for (size_t i = 0; i < first.size(); ++i) {
    EXPECT_EQ(first[i].x, second[i].x) << i;
    EXPECT_EQ(first[i].y, second[i].y) << i;
    EXPECT_EQ(first[i].z, second[i].z) << i;
  }
  // Something actually happened.
  EXPECT_NE(first.back(), Vector3(-4, 0.5f, 0.6f));
}

// Unlike the restart above, the world lives on here with its step count and whatever it keeps
// inside, so leftovers of the first scene that changed the order of work would show as a
// difference.
TEST_F(PhysicsWorldTest, ASceneBuiltAgainInTheSameRunRepeatsExactly) {
  auto first = RunScene(*this, 240);
  for (GameObject* go : GameObject::AllObjects()) Destroy(go);
  te.Frames(1);
  // The second scene is only a fair repeat if no body of the first is left in the world.
  EXPECT_EQ(world().objectCount(), 0);
  auto second = RunScene(*this, 240);
  for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i], second[i]) << i;
}

}  // namespace
}  // namespace pwtest

namespace pwtest {
namespace {

struct LeftOutRun {
  std::vector<std::string> zoneSaw;  // the others of the zone's trigger enters
  int areaEnters = 0;                // the zone's
  int keeperInArea = 0;              // the area's enters his body hears (capsule and zone)
  Vector3 ball, ballVelocity;
};

// A kinematic keeper (a capsule) carries a trigger sphere on layer 9 that stands on the ground
// and in a trigger area; a ball on layer 8 drops through it beside him and bounces on.
LeftOutRun RunCatchZone(uint32_t zoneLayers, uint32_t areaLayers) {
  TestEngine te;
  te->SetPlatform(std::make_unique<FramePlatform>(1.0 / 60.0));
  auto* ground = GameObject::Create("Ground");
  ground->transform().SetPosition({0, -0.5f, 0});
  ground->AddComponent<BoxCollider>()->SetSize({50, 1, 50});
  auto* area = GameObject::Create("Area");
  area->transform().SetPosition({0, 2, 0});
  auto* areaBox = area->AddComponent<BoxCollider>();
  areaBox->SetSize({6, 4, 6});
  areaBox->SetIsTrigger(true);
  // The masks hold one bit per layer, so 1u << 8 lets a collider meet layer 8 alone.
  areaBox->SetContactLayers(areaLayers);
  auto* areaLog = area->AddComponent<ContactLog>();
  auto* keeper = GameObject::Create("Keeper");
  keeper->transform().SetPosition({0, 0, 0});
  auto* body = keeper->AddComponent<Rigidbody>();
  body->SetIsKinematic(true);
  auto* torso = keeper->AddComponent<CapsuleCollider>();
  torso->SetRadius(0.3f);
  torso->SetHeight(1.8f);
  torso->SetCenter({0, 0.9f, 0});
  // The log sits on the object with the Rigidbody, so it hears the enters of the capsule and also
  // those of the zone, a child object without a body of its own.
  auto* keeperLog = keeper->AddComponent<ContactLog>();
  auto* zone = GameObject::Create("Zone", &keeper->transform());
  zone->SetLayer(9);
  auto* sphere = zone->AddComponent<SphereCollider>();
  sphere->SetRadius(0.9f);
  // The sphere reaches down to 0.8 - 0.9 = -0.1, so it dips into the ground and stands well inside
  // the area, which fills y from 0 to 4.
  sphere->SetCenter({0, 0.8f, 0.2f});
  sphere->SetIsTrigger(true);
  sphere->SetContactLayers(zoneLayers);
  auto* zoneLog = zone->AddComponent<ContactLog>();
  auto* ballGo = GameObject::Create("Ball");
  ballGo->SetLayer(8);
  // Seen from above, the ball starts about 0.51 from the keeper's axis, outside the 0.3 + 0.11 =
  // 0.41 at which it would hit his capsule, but within reach of the zone's sphere. It thus drops
  // through the trigger without touching him.
  ballGo->transform().SetPosition({0.1f, 3.0f, 0.5f});
  ballGo->AddComponent<SphereCollider>()->SetRadius(0.11f);
  auto* ball = ballGo->AddComponent<Rigidbody>();
  ball->SetMass(0.43f);
  ball->SetVelocity({0.0f, 0, 0.4f});
  te.Frames(120);
  LeftOutRun r;
  for (const auto& e : zoneLog->entries)
    if (e.what == "TriggerEnter") r.zoneSaw.push_back(e.other);
  // The ball enters the area as well, so the name is checked to count the zone alone.
  for (const auto& e : areaLog->entries) r.areaEnters += e.what == "TriggerEnter" && e.other == "Zone" ? 1 : 0;
  for (const auto& e : keeperLog->entries) r.keeperInArea += e.what == "TriggerEnter" && e.other == "Area" ? 1 : 0;
  r.ball = ball->transform().position();
  r.ballVelocity = ball->velocity();
  return r;
}

TEST(PhysicsContactLayers, ALeftOutLayerMeetsNothingAndTheRestRunsAsBefore) {
  const LeftOutRun all = RunCatchZone(~0u, ~0u);
  const LeftOutRun ballOnly = RunCatchZone(1u << 8, 1u << 8);
  // Meeting every layer, the zone stands in the ground and the area and sees the ball pass.
  auto saw = [](const LeftOutRun& r, const char* name) { return std::count(r.zoneSaw.begin(), r.zoneSaw.end(), name); };
  EXPECT_EQ(saw(all, "Ground"), 1);
  EXPECT_EQ(saw(all, "Area"), 1);
  EXPECT_EQ(all.areaEnters, 1);
  // One enter for his capsule and one for the zone he carries.
  EXPECT_EQ(all.keeperInArea, 2);
  EXPECT_GE(saw(all, "Ball"), 1);
  // Left out, the ground and the area meet nothing of it, both ways; the ball still does.
  EXPECT_EQ(saw(ballOnly, "Ground"), 0);
  EXPECT_EQ(saw(ballOnly, "Area"), 0);
  EXPECT_EQ(ballOnly.areaEnters, 0);
  EXPECT_EQ(ballOnly.keeperInArea, 0);  // his capsule, a child of his body's compound, too
  // The ball is on layer 8, the one layer still in the mask, so the zone must see it just as often
  // as before.
  EXPECT_EQ(saw(ballOnly, "Ball"), saw(all, "Ball"));
  // Byte for byte the same flight: the ball's contacts are solved in the same order.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(ballOnly.ball[i], all.ball[i]) << i;
    EXPECT_EQ(ballOnly.ballVelocity[i], all.ballVelocity[i]) << i;
  }
  // At 0.4 along z for 2 seconds the ball gets from 0.5 to about 1.3 if nothing stops it, so equal
  // results do not come from two balls stuck at the start.
  EXPECT_GT(all.ball.z, 0.8f);  // it did fly on past the keeper
  EXPECT_LT(all.ball.y, 1.0f);
}

}  // namespace
}  // namespace pwtest
