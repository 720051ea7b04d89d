/*
 * Checks the parts of a player that need no match: the default answers of a controller, the sprint
 * arrows, and straight-line movement. A bare controller records the orders its base class forwards
 * to it, so the tests read those records instead of watching a player move. The movement tests use
 * a real mover whose speed is scaled by a fake parent, and they step engine frames to see where it
 * ends up. Each fixture builds its objects in SetUp, once its engine member exists.
 */
#include "game/players/AbstractController.h"

#include <gtest/gtest.h>

#include "engine/render/Mesh.h"
#include "game/players/BaseMovement.h"
#include "game/players/Sipka.h"
#include "support/TestEngine.h"

using pw::Vector3;

namespace {

// Overrides only what the contract leaves abstract, and counts the turn-timer calls.
class BareController : public AbstractController {
 public:
  BallOwner* GetPlayerComponent() const override { return nullptr; }
  bool MovePlayerTo(const Vector3& d, bool sprint, bool dir, Callback) override {
    // Stores the arguments untouched, so a test can tell whether the base class changed an order
    // on its way here.
    moves.push_back({d, sprint, dir});
    return true;
  }
  void SuspendTurnTimer(bool s) override { suspends.push_back(s); }
  float DefaultY() const override { return defaultY; }
  struct Move {
    Vector3 dest;
    bool sprint, isDirection;
  };
  std::vector<Move> moves;
  std::vector<bool> suspends;
  float defaultY = 0.0f;
};

struct ControllerFixture : ::testing::Test {
  pwtest::TestEngine engine;
  BareController* c = nullptr;
  void SetUp() override { c = pw::GameObject::Create("P")->AddComponent<BareController>(); }
};

TEST_F(ControllerFixture, AnUnoverriddenControllerAnswersTheHarmlessDefaults) {
  EXPECT_EQ(c->Type(), FieldObjectType::Unknown);
  for (bool q : {c->CanPass(), c->CanShoot(), c->IsSprinting(), c->IsWalking(), c->CanSpecialMove(), c->CanTackle(),
                 c->IsSpecialMove(), c->IsMoving(), c->CanBeTackled(), c->CanSprint(), c->InGkMode(), c->HasFocus(),
                 c->LockedMovement(), c->IsLocked(), c->IsAnimating(), c->IsInactive()})
    EXPECT_FALSE(q);
  EXPECT_TRUE(c->IsReady());
  EXPECT_TRUE(c->Walk());
  EXPECT_TRUE(c->SpecialMoveAnim());
  EXPECT_FALSE(c->MovePlayerOnPath({Vector3(1, 0, 1)}));
  EXPECT_FALSE(c->StopCharacter(true, true));
  EXPECT_EQ(c->BasePosition(), Vector3(0.0f));
  EXPECT_FLOAT_EQ(c->Speed(), 0.0f);
  EXPECT_EQ(c->Indicators(), nullptr);
  EXPECT_EQ(c->CameraTransform(), nullptr);
  c->EnableArrow(true);  // no arrows: nothing to switch
}

TEST_F(ControllerFixture, InputOrdersAreMovementOrdersAndControlOnlyReleasesTheTurnTimer) {
  EXPECT_TRUE(c->InputMovePlayerTo(Vector3(0, 0, -1), true, true));
  ASSERT_EQ(c->moves.size(), 1u);
  EXPECT_EQ(c->moves[0].dest, Vector3(0, 0, -1));
  EXPECT_TRUE(c->moves[0].sprint);
  EXPECT_TRUE(c->moves[0].isDirection);
  c->SetIsPlayerControlled(true);
  c->SetIsPlayerControlled(false);
  // Taking control and giving it up both send false, so the flag is not simply passed on as the
  // suspend value.
  EXPECT_EQ(c->suspends, (std::vector<bool>{false, false}));
}

TEST_F(ControllerFixture, LookAtStaysUprightAndSetRotationSetsOnlyTheYaw) {
  c->defaultY = 0.355f;
  c->transform().SetPosition({0, 0.355f, 0});
  // From height 0.355 to 5 the direct line would tilt upwards; only the x and z offset may count,
  // which leaves (1, 0, 0).
  c->LookAt({10, 5, 0});  // a high target: he still looks level, along +x
  Vector3 f = c->LookDirection();
  EXPECT_NEAR(f.x, 1.0f, 1e-4f);
  EXPECT_NEAR(f.y, 0.0f, 1e-4f);
  c->SetRotation(180.0f);
  f = c->LookDirection();
  // Yaw 0 faces +z, so half a turn gives -z.
  EXPECT_NEAR(f.z, -1.0f, 1e-4f);
  EXPECT_NEAR(f.y, 0.0f, 1e-4f);
}

TEST_F(ControllerFixture, EnableArrowSwitchesTheArrowsObject) {
  auto* arrows = pw::GameObject::Create("Sipky", &c->transform());
  // The controller reaches the arrows through this field; while it is unset, EnableArrow does
  // nothing.
  c->smeroveSipky = arrows->AddComponent<Sipka>();
  c->EnableArrow(false);
  EXPECT_FALSE(arrows->activeSelf());
  c->EnableArrow(true);
  EXPECT_TRUE(arrows->activeSelf());
}

TEST(SipkaTest, SprintShowsTheSecondAndThirdChevronsOnlyWhenPresent) {
  pwtest::TestEngine engine;
  auto* go = pw::GameObject::Create("Sipka");
  auto* s = go->AddComponent<Sipka>();
  auto chevron = [&] { return pw::GameObject::Create("c", &go->transform())->AddComponent<pw::MeshRenderer>(); };
  s->prvaSipka = chevron();
  s->Sprint(true);  // only a first arrow: nothing changes
  EXPECT_TRUE(s->prvaSipka->enabled());
  s->druhaSipka = chevron();
  s->tretiaSipka = chevron();
  s->Sprint(false);
  EXPECT_FALSE(s->druhaSipka->enabled());
  EXPECT_FALSE(s->tretiaSipka->enabled());
  EXPECT_TRUE(s->prvaSipka->enabled());
  s->Sprint(true);
  EXPECT_TRUE(s->druhaSipka->enabled());
  EXPECT_TRUE(s->tretiaSipka->enabled());
}

class SpeedParent : public IMovementParent {
 public:
  // Multiplies the mover's speed: 1 gives the plain 11 m/s for a move without sprint, 0 leaves no
  // speed at all.
  float mod = 1.0f;
  float SpeedMod() const override { return mod; }
};

class CountingMovement : public BaseMovement {
 public:
  int after = 0;

 protected:
  void AfterMoveTo() override { ++after; }
};

struct MovementFixture : ::testing::Test {
  pwtest::TestEngine engine;
  CountingMovement* m = nullptr;
  SpeedParent parent;
  void SetUp() override {
    m = pw::GameObject::Create("Mover")->AddComponent<CountingMovement>();
    m->Init(&parent);
  }
};

TEST_F(MovementFixture, AMoveEndsExactlyOnTheTargetAtDefaultY) {
  m->transform().SetPosition({0, 2, 0});
  m->MoveTo({11, 7, 0}, false);  // 11 m at 11 m/s: one second
  EXPECT_TRUE(m->IsMoving());
  // No frame has run yet, so the hook fires within MoveTo itself and not on arrival.
  EXPECT_EQ(m->after, 1);
  EXPECT_EQ(m->Target(), Vector3(11, m->DefaultY(), 0));
  engine.Frames(30);
  // 30 frames at 60 a second are half a second, so 5.5 m; the tolerance is a little over one
  // frame's travel, 11 / 60 = 0.18 m.
  EXPECT_NEAR(m->transform().position().x, 5.5f, 0.2f);
  EXPECT_FLOAT_EQ(m->transform().position().y, m->DefaultY());
  engine.Frames(40);
  EXPECT_FALSE(m->IsMoving());
  // Compared exactly: 70 frames outlast the 60 needed, so the last step must land on the target
  // and not overshoot it.
  EXPECT_EQ(m->transform().position(), Vector3(11, m->DefaultY(), 0));
}

TEST_F(MovementFixture, NoSpeedIgnoresTheOrderAndAMoveOntoTheStartDoesNotMove) {
  parent.mod = 0.0f;
  m->MoveTo({5, 0, 5}, false);
  EXPECT_FALSE(m->IsMoving());
  // An order without speed is dropped before the hook runs, unlike the zero-length move below,
  // which still counts as one.
  EXPECT_EQ(m->after, 0);
  parent.mod = 1.0f;
  m->transform().SetPosition({3, 0, 3});
  m->MoveTo({3, 9, 3}, false);  // the height does not count
  EXPECT_FALSE(m->IsMoving());
  EXPECT_EQ(m->after, 1);
  m->MoveTo({8, 0, 3}, false);
  m->Stop();
  EXPECT_FALSE(m->IsMoving());
}

}  // namespace
