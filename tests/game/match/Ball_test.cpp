/*
 * Drives one ball through possession, goals, outs, keeper catches and corners by calling its
 * trigger and collision handlers directly, so no real contact has to be simulated. Every test
 * starts from the same small scene, in which the home team defends the right goal and a match
 * double records what the ball reports. Match reports are read after at least one engine frame,
 * because several triggers within a frame can settle into a single restart. The goal and out tests
 * begin with a kick, which leaves the kicker as last toucher and lets the goal mouth report again.
 */
#include "game/match/Ball.h"

#include <gtest/gtest.h>

#include "game/match/BehindGoal.h"
#include "game/match/Branka.h"
#include "game/match/ZadnaSiet.h"
#include "MatchDoubles.h"
#include "support/TestEngine.h"

using namespace doubles;
using pw::Vector3;

namespace {
// Each number is a bit position in the masks built in SetUp, so they must differ from one another
// and stay below 32.
constexpr int GoalLayer = 20, BehindLayer = 21, AutLayer = 22, KeeperLayer = 23, PlayerLayer = 24;

struct BallFixture : ::testing::Test {
  // The body outlives the engine: the ball it stands in for is torn down with the engine.
  FakeBody body;
  // Members are destroyed in reverse order of declaration, so this has to stay below `body`.
  pwtest::TestEngine engine;
  Ball* ball = nullptr;
  FakeMatch* match = nullptr;
  FakeTeam* home = nullptr;
  FakeTeam* away = nullptr;
  Branka* rightGoal = nullptr;  // defended by the home team
  pw::GameObject* aut = nullptr;
  pw::GameObject* behind = nullptr;

  void SetUp() override {
    ball = MakeBall(body);
    // The ball tells zones apart by layer bit: 1u << 20 sets bit 20, and an object put on layer 20
    // then counts as a goal mouth.
    ball->vBrankeMask = 1u << GoalLayer;
    ball->zaBrankouMask = 1u << BehindLayer;
    ball->autMask = 1u << AutLayer;
    ball->brankarMask = 1u << KeeperLayer;
    ball->fieldPlayerMask = 1u << PlayerLayer;
    match = pw::GameObject::Create("Game")->AddComponent<FakeMatch>();
    home = pw::GameObject::Create("Home")->AddComponent<FakeTeam>();
    home->teamSide = TeamSide::Home;
    home->fieldSide = FieldSide::Right;
    away = pw::GameObject::Create("Away")->AddComponent<FakeTeam>();
    away->teamSide = TeamSide::Away;
    away->fieldSide = FieldSide::Left;
    match->home = home;
    match->away = away;
    auto* goalGo = pw::GameObject::Create("GoalRight");
    goalGo->SetLayer(GoalLayer);
    goalGo->transform().SetPosition({50, 0, 0});
    rightGoal = goalGo->AddComponent<Branka>();
    rightGoal->fieldSide = FieldSide::Right;
    aut = pw::GameObject::Create("Aut");
    aut->SetLayer(AutLayer);
    behind = pw::GameObject::Create("Behind");
    behind->SetLayer(BehindLayer);
    behind->AddComponent<BehindGoal>()->branka = rightGoal;
    engine.Frames(1);
  }

  // Two players made with the same id, number and team side count as one owner, so different
  // people in a test need different ids.
  Footballer* Player(FakeTeam* team, int id, int number, FieldObjectType t = FieldObjectType::FieldPlayer) {
    auto* p = pw::GameObject::Create("P")->AddComponent<Footballer>();
    p->parentTeam = team;
    p->id = id;
    p->playerNumber = number;
    p->type = t;
    return p;
  }
  Footballer* Keeper(FakeTeam* team, FakeKeeperController& c) {
    auto* k = Player(team, 99, 1, FieldObjectType::Goalkeeper);
    k->SetController(&c);
    // Without this layer the keeper would not match brankarMask, and touching him would not be
    // handled as a catch.
    k->gameObject()->SetLayer(KeeperLayer);
    return k;
  }
  // The kicker releases the ball and kicks it at the right goal.
  void Shoot(Footballer* kicker) {
    // Taking and then releasing the ball leaves the kicker as PreviousOwner with nobody holding
    // it. That gives a later goal or out somebody to be credited to.
    kicker->GiveBall(ball);
    kicker->GiveBall(nullptr);
    ball->ShootTo({50, 0.01f, 0}, 1.0f);
  }
};
}  // namespace

TEST_F(BallFixture, GiveBallTakesItFromTheHolderFirst) {
  auto* a = Player(home, 1, 7);
  auto* b = Player(away, 2, 9);
  std::vector<BallOwner*> events;
  auto sub = ball->OwnerChanged.Subscribe([&](BallOwner* o) { events.push_back(o); });
  a->GiveBall(ball, true);
  b->GiveBall(ball);
  // A direct handover from a to b raises three events, not two: a takes it, null while it is free,
  // then b. Listeners can rely on the release arriving before the next owner.
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0], a);
  EXPECT_EQ(events[1], nullptr);
  EXPECT_EQ(events[2], b);
  EXPECT_FALSE(a->HasBall());
  EXPECT_FALSE(a->BallInHands());
  EXPECT_EQ(ball->PreviousOwner(), a);
  EXPECT_EQ(ball->Owner(), b);
  EXPECT_FALSE(body.obtain);  // pickup zone off while owned

  b->GiveBall(ball, true);  // again, into the hands: only the flag
  EXPECT_EQ(events.size(), 3u);
  EXPECT_TRUE(b->BallInHands());

  auto* c = Player(home, 3, 4);
  // Releasing a ball one does not hold must not raise an event or disturb b, who still has it.
  c->GiveBall(nullptr);
  EXPECT_FALSE(c->BallInHands());
  EXPECT_EQ(events.size(), 3u);
}

// Owners are compared by value, not by address: a and b are separate objects yet the same owner.
// Equal owners must also hash alike, or a hashed lookup would miss them.
TEST_F(BallFixture, IdentityByIdNumberAndTeamSide) {
  auto* a = Player(home, 5, 10);
  auto* b = Player(home, 5, 10);
  auto* other = Player(away, 5, 10);
  EXPECT_TRUE(BallOwner::Same(a, b));
  EXPECT_EQ(a->HashCode(), b->HashCode());
  EXPECT_FALSE(BallOwner::Same(a, other));
  EXPECT_FALSE(BallOwner::Same(a, nullptr));
  EXPECT_TRUE(BallOwner::Same(nullptr, nullptr));
  EXPECT_FALSE(a->Equals(nullptr));
}

TEST_F(BallFixture, AssistCreditGoesToATeamMate) {
  auto* a = Player(home, 11, 7);
  auto* b = Player(home, 12, 9);
  a->GiveBall(ball);
  a->GiveBall(nullptr);
  b->GiveBall(ball);
  // The holder before the scorer gets the assist when both are in one team: 11 loses the ball, 12
  // takes it.
  EXPECT_EQ(ball->AssisterId(), 11);
  EXPECT_EQ(ball->ScorerId(), 12);
  auto* c = Player(away, 13, 3);
  b->GiveBall(nullptr);
  c->GiveBall(ball);
  // Once an opponent takes the ball the chain is broken, and 0 stands for no assister.
  EXPECT_EQ(ball->AssisterId(), 0);
}

TEST_F(BallFixture, GoalIsReportedOnceAndCreditsTheOtherTeam) {
  FakeKeeperController kc;
  rightGoal->SetBrankar(Keeper(home, kc));
  Shoot(Player(away, 20, 9));
  // Two entries before the next frame stand for a ball that meets the mouth's trigger twice; they
  // must add up to one goal.
  ball->HandleTriggerEnter(rightGoal->gameObject());
  ball->HandleTriggerEnter(rightGoal->gameObject());
  engine.Frames(3);
  ASSERT_EQ(match->goals.size(), 1u);
  EXPECT_EQ(match->goals[0].scoring, away);
  EXPECT_FALSE(match->goals[0].own);
  // The mouth stays latched until the next kick.
  ball->HandleTriggerEnter(rightGoal->gameObject());
  engine.Frames(1);
  EXPECT_EQ(match->goals.size(), 1u);
}

TEST_F(BallFixture, LastTouchByTheGoalsOwnTeamIsAnOwnGoal) {
  FakeKeeperController kc;
  rightGoal->SetBrankar(Keeper(home, kc));
  Shoot(Player(away, 20, 9));
  auto* defender = Player(home, 21, 4);
  defender->gameObject()->SetLayer(PlayerLayer);
  engine.Frames(1);  // collisions count from the frame after the kick
  // A touch by a field player moves the last-touch credit to him without making him the holder.
  // Without that change the goal below would count as the away kicker's own work.
  ball->HandleCollision(defender->gameObject());
  EXPECT_EQ(ball->PreviousOwner(), defender);
  EXPECT_FALSE(ball->HasOwner());
  ball->HandleTriggerEnter(rightGoal->gameObject());
  engine.Frames(1);
  ASSERT_EQ(match->goals.size(), 1u);
  EXPECT_EQ(match->goals[0].scoring, away);
  // The flag depends on who touched last, while the scoring team stays the one attacking this
  // goal.
  EXPECT_TRUE(match->goals[0].own);
}

// With no keeper set on the goal, the teams are told apart by field side: home defends the right
// half, so away scores there whoever kicked.
TEST_F(BallFixture, GoalWithoutAKeeperCreditsTheAttackersOfThatHalf) {
  Shoot(Player(away, 20, 9));
  ball->HandleTriggerEnter(rightGoal->gameObject());
  engine.Frames(1);
  ASSERT_EQ(match->goals.size(), 1u);
  EXPECT_EQ(match->goals[0].scoring, away);
  EXPECT_FALSE(match->goals[0].own);
  // The new kick also releases the latch on the mouth; without it the second entry would go
  // unreported.
  Shoot(Player(home, 22, 5));  // the right half's own team
  ball->HandleTriggerEnter(rightGoal->gameObject());
  engine.Frames(1);
  ASSERT_EQ(match->goals.size(), 2u);
  EXPECT_EQ(match->goals[1].scoring, away);
  EXPECT_TRUE(match->goals[1].own);
}

TEST_F(BallFixture, BehindGoalAndTouchLineReportOnceEach) {
  auto* kicker = Player(away, 20, 9);
  Shoot(kicker);
  ball->HandleTriggerEnter(behind);
  ball->HandleTriggerEnter(behind);
  engine.Frames(2);
  ASSERT_EQ(match->behindGoalTouchers.size(), 1u);
  EXPECT_EQ(match->behindGoalTouchers[0], kicker);

  Shoot(kicker);
  ball->HandleTriggerEnter(aut);
  engine.Frames(1);
  // The first out was already reported a frame ago, so what keeps the count at 1 here is a block
  // that lasts across frames.
  ball->HandleTriggerEnter(aut);  // a second touch-line zone before the throw-in
  engine.Frames(1);
  EXPECT_EQ(match->auts, 1);
  // Lifting the block is enough to let the next out count, with no new kick in between.
  ball->BlockAut(false);
  ball->HandleTriggerEnter(aut);
  engine.Frames(1);
  EXPECT_EQ(match->auts, 2);
}

// Out past the corner flag the ball is in the goal line's and the touch line's zones at once: that
// is a goal kick or a corner, and nothing more once play restarts.
TEST_F(BallFixture, ABallOutPastTheCornerIsOneRestart) {
  auto* kicker = Player(away, 20, 9);
  Shoot(kicker);
  ball->HandleTriggerEnter(behind);
  ball->HandleTriggerEnter(aut);
  engine.Frames(3);
  EXPECT_EQ(match->behindGoalTouchers.size(), 1u);
  EXPECT_EQ(match->auts, 0);

  // A goal scored with the ball brushing a touch-line zone on its way is no throw-in either.
  Shoot(kicker);
  // The touch line comes first this time, so an out cannot be reported straight from its trigger:
  // it has to wait until the frame's other triggers are known, and a goal among them displaces it.
  ball->HandleTriggerEnter(aut);
  ball->HandleTriggerEnter(rightGoal->gameObject());
  engine.Frames(3);
  EXPECT_EQ(match->goals.size(), 1u);
  EXPECT_EQ(match->auts, 0);
}

TEST_F(BallFixture, KeeperCatchesInHandsInHisAreaAndAtFeetFromABackPass) {
  FakeKeeperController kc;
  auto* keeper = Keeper(home, kc);
  Shoot(Player(away, 20, 9));
  // No frame has passed since the kick, so the keeper's catch goes through while CanCatch(nullptr)
  // would still be false.
  ball->HandleTriggerEnter(keeper->gameObject());  // no stadium known: in the hands
  EXPECT_EQ(ball->Owner(), keeper);
  EXPECT_TRUE(keeper->BallInHands());
  keeper->GiveBall(nullptr);
  // Last touch by the keeper's own team is what turns the catch from hands to feet; the trigger
  // and his position are the same as before.
  Shoot(Player(home, 30, 2));  // a team-mate's back-pass
  ball->HandleTriggerEnter(keeper->gameObject());
  EXPECT_EQ(ball->Owner(), keeper);
  EXPECT_FALSE(keeper->BallInHands());
}

TEST_F(BallFixture, CatchingWaitsOutTheTimeoutAfterAKick) {
  Shoot(Player(away, 20, 9));
  EXPECT_FALSE(ball->CanCatch(nullptr));
  // Ten frames of 1/60 s make about 0.167 s, so the timeout has to be shorter than that.
  engine.Frames(10);  // 1/6 s
  EXPECT_TRUE(ball->CanCatch(nullptr));
  Shoot(Player(away, 20, 9));
  // Stopping the ball ends the timeout at once; no frame has run since this second kick.
  ball->Stop();
  EXPECT_TRUE(ball->CanCatch(nullptr));
}

TEST_F(BallFixture, BallBelowThePitchIsResetAndReportedStopped) {
  Shoot(Player(away, 20, 9));
  ball->transform().SetPosition({3, -2, 4});
  engine.Frames(1);
  EXPECT_FALSE(ball->IsMoving());
  // The ball keeps its x and z and is lifted from -2 to just above the pitch, so play resumes
  // where it fell through.
  EXPECT_EQ(ball->Position(), Vector3(3, 0.01f, 4));
  EXPECT_EQ(match->stops, 1);
}

TEST_F(BallFixture, CornerKicksTurnByTheCornerAngle) {
  std::vector<Vector3> launches;
  auto sub = PhysicsBallMovement::BallTrajectory().Subscribe(
      [&](Vector3, Vector3 v, float, float) { launches.push_back(v); });
  struct Case { bool left, top; float yaw; };
  // Yaw 0 points along +x. The right-hand corners mirror the left ones, since 180 - 67.5 = 112.5,
  // and top or bottom decides the sign.
  const Case cases[] = {{true, false, -67.5f}, {true, true, 67.5f}, {false, false, -112.5f}, {false, true, 112.5f}};
  for (const Case& c : cases) {
    ball->CornerShoot({0, 0, 0}, 0.5f, c.left, c.top);
    ball->Stop();
    // Body state left by one kick must not leak into the next case, so it is put back by hand
    // after Stop.
    body.kinematic = false;
    body.velocity = Vector3(0.0f);
  }
  ASSERT_EQ(launches.size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    // A positive yaw turns +x towards -z.
    float yaw = std::atan2(-launches[i].z, launches[i].x) * pw::Mathf::Rad2Deg;
    EXPECT_NEAR(yaw, cases[i].yaw, 1e-3f);
    EXPECT_NEAR(glm::length(launches[i]), 60.0f, 1e-3f);
  }
}

TEST_F(BallFixture, BouncyBallModeSetsTheMaterialOnce) {
  match->bouncy = true;
  ball->Init();
  EXPECT_EQ(body.bounciness, 1.0f);
  EXPECT_TRUE(body.maxCombine);
  match->bouncy = false;
  // Init writes the material when the mode is on and leaves it alone when it is off, so switching
  // the mode off later does not restore the old bounce.
  ball->Init();
  EXPECT_EQ(body.bounciness, 1.0f);
}

namespace {
// A ball body on an object of its own, so that destroying it really frees it.
struct BodyComponent : pw::Component, FakeBody {};
}  // namespace

TEST_F(BallFixture, DestroyedBodyFlightAndControllerReadAsGone) {
  auto* held = pw::GameObject::Create("Body")->AddComponent<BodyComponent>();
  ball->body = {held, held};
  // The movement keeps its own reference to the body. Both have to be switched to the destroyable
  // one, and both are checked for null after the destroy.
  ball->Movement()->SetBody(ball->body);
  Footballer* keeper = Player(home, 99, 1, FieldObjectType::Goalkeeper);
  auto* controller = keeper->gameObject()->AddComponent<FakeKeeperController>();
  keeper->SetController(controller);

  ball->ShootTo({50, 0.01f, 0}, 1.0f);
  ASSERT_TRUE(ball->IsMoving());
  // Guards the rest of the test: had the kick gone to the fixture's body instead, destroying this
  // one would prove nothing.
  ASSERT_NE(held->velocity, Vector3(0.0f)) << "the kick reached the body";
  pw::Destroy(held->gameObject());
  pw::Destroy(controller);
  engine.Frames(2);  // still in flight: every fixed step would ask the body
  EXPECT_EQ(ball->body.Get(), nullptr);
  EXPECT_EQ(ball->Movement()->Body(), nullptr);
  EXPECT_EQ(ball->Radius(), 0.0f);
  EXPECT_EQ(keeper->Controller(), nullptr);
  // Orders to a footballer without a controller, and kicks of a ball without a body, do nothing.
  keeper->SetAngle(90.0f);
  keeper->SetIsPlayerControlled(true);
  ball->ShootTo({50, 0.01f, 0}, 1.0f);
  ball->Stop();

  // The second stage removes the movement itself. The ball must then answer as at rest, and passes
  // and stops must pass through without a movement to carry them.
  pw::Destroy(ball->Movement());
  engine.Frames(1);
  EXPECT_EQ(ball->Movement(), nullptr);
  EXPECT_FALSE(ball->IsMoving());
  EXPECT_FALSE(ball->IsInAir());
  ball->PassTo({10, 0, 0}, 1.0f);
  ball->Stop();
  engine.Frames(1);
}
