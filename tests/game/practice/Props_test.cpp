// Targets, gates and coins.
#include "engine/physics/BoxCollider.h"
#include "game/practice/Coin.h"
#include "game/practice/Gate.h"
#include "game/practice/PracticeFixtures.h"
#include "game/practice/Target.h"
#include "game/practice/Weight.h"

namespace {

using pktest::PracticeTest;
using pw::Vector3;

// Each test builds its props by hand on top of the practice fixture, which supplies the frame
// stepper te and the recording game. A report from a target puts its position in game->counters
// and its object in game->objects, and the tests judge targets by these lists.
struct PropTest : PracticeTest {
  // With body set, the target gets a box and a rigid body for the physics test. Without it the
  // tests move the target by writing its transform.
  Target* MakeTarget(Vector3 at, bool body = false) {
    auto* go = pw::GameObject::Create("Skittle");
    go->transform().SetPosition(at);
    auto* t = go->AddComponent<Target>();
    if (body) {
      go->AddComponent<pw::BoxCollider>()->SetSize({0.6f, 1.0f, 0.6f});
      go->AddComponent<pw::Rigidbody>()->SetMass(0.3f);
    }
    auto* shadow = pw::GameObject::Create("SkittleShadow");
    shadow->AddComponent<pw::SpriteRenderer>();
    t->shadowTr = shadow;
    t->SetParent(game);
    t->SetDefaultPos(at, {0, 0, 0});
    // One frame passes at the default pose, so what a test changes afterwards counts as a move
    // away from it.
    te.Frames(1);
    return t;
  }
};

// Only distance along the ground counts: 0.6 and 0.92 give about 1.098, past one metre though
// neither axis is, while a lift of 6 counts for nothing. Angles wrap, so 300 is a tilt of 60 and
// counts, 320 is a tilt of 40 and does not, and yaw is ignored.
TEST_F(PropTest, TargetCountsWhenPushedPastOneMetreOrTippedPastFiftyDegrees) {
  struct Case {
    const char* what;
    Vector3 offset;
    Vector3 euler;
    bool hit;
  } cases[] = {
      {"pushed 0.9", {0.9f, 0, 0}, {0, 0, 0}, false},
      {"pushed 1.1", {0.6f, 0, 0.92f}, {0, 0, 0}, true},
      {"lifted high", {0, 6, 0}, {0, 0, 0}, false},
      {"tilted x 300", {0, 0, 0}, {300, 0, 0}, true},
      {"tilted x 320", {0, 0, 0}, {320, 0, 0}, false},
      {"tilted x 40", {0, 0, 0}, {40, 0, 0}, false},
      {"tilted z 60", {0, 0, 0}, {0, 0, 60}, true},
      {"turned yaw 120", {0, 0, 0}, {0, 120, 0}, false},
  };
  for (const auto& c : cases) {
    Target* t = MakeTarget({0, 0.5f, 0});
    // All cases share one game, so a hit left over from an earlier row would spoil the count of
    // the next.
    game->counters.clear();
    game->objects.clear();
    t->transform().SetPosition(Vector3(0, 0.5f, 0) + c.offset);
    t->transform().SetLocalEulerAngles(c.euler);
    te.Frames(1);
    // Moving on while still displaced counts no second time.
    t->transform().SetPosition(Vector3(0, 0.5f, 0) + c.offset * 1.01f);
    // The one percent nudge takes the 0.9 case only to 0.909, so a miss stays a miss, while a
    // pushed hit is seen moving with its mark set.
    te.Frames(3);
    EXPECT_EQ(game->counters.size(), c.hit ? 1u : 0u) << c.what;
    EXPECT_EQ(t->IsMarked(), c.hit) << c.what;
    if (c.hit) {
      EXPECT_EQ(game->objects, std::vector<pw::GameObject*>{t->gameObject()}) << c.what;
      // The report holds the position from the frame that passed the limit, not the nudged one.
      EXPECT_EQ(game->counters[0], Vector3(0, 0.5f, 0) + c.offset) << c.what;
    }
    pw::DestroyImmediate(t->gameObject());
  }
}

TEST_F(PropTest, RestingTargetStaysQuietAndBlockedMarkingRepeatsWhileMoving) {
  Target* t = MakeTarget({0, 0.5f, 0});
  t->transform().SetPosition({3, 0.5f, 0});
  te.Frames(1);
  ASSERT_EQ(game->counters.size(), 1u);
  // The mini-game clears the mark while the target lies still: nothing new.
  t->SetIsMarked(false);
  te.Frames(5);
  EXPECT_EQ(game->counters.size(), 1u);

  // Without marking, every frame it moves while displaced is another report.
  t->SetDefaultPos({0, 0.5f, 0}, {0, 0, 0}, true);
  game->counters.clear();
  // Positions 4.5, 5.5 and 6.5 differ from frame to frame and all lie over a metre from the
  // default, so three frames give three reports.
  for (int i = 1; i <= 3; ++i) {
    t->transform().SetPosition({3.5f + i, 0.5f, 0});
    te.Frames(1);
  }
  EXPECT_EQ(game->counters.size(), 3u);
  EXPECT_FALSE(t->IsMarked());
  // A forced report needs neither a move nor a frame.
  t->ForceUpdateCounter();
  EXPECT_EQ(game->counters.size(), 4u);
}

TEST_F(PropTest, ShadowFollowsAndFadesWithHeightAndTargetsStayAboveTheGround) {
  Target* t = MakeTarget({0, 0.5f, 0});
  t->transform().SetPosition({2, 7.5f, -1});
  t->transform().SetLocalEulerAngles({0, 30, 0});
  te.Frames(1);
  auto* shadow = t->shadowTr.Get();
  // The shadow takes x and z from the target but stays at height 0.05, turned 90 degrees about x
  // to lie flat.
  EXPECT_EQ(shadow->transform().position(), Vector3(2, 0.05f, -1));
  EXPECT_NEAR(shadow->GetComponent<pw::SpriteRenderer>()->color.a, 0.625f, 1e-5f);  // lerp(1, 0.25, 7.5 / 15)
  EXPECT_NEAR(shadow->transform().eulerAngles().x, 90.0f, 1e-2f);
  t->transform().SetPosition({2, -3, -1});
  te.Frames(1);
  EXPECT_EQ(t->transform().position(), Vector3(2, 0.1f, -1));

  // A target with maxHeight below 1 (a patrolling dummy) does nothing each frame.
  game->counters.clear();
  Target* still = MakeTarget({5, 0.5f, 0});
  still->maxHeight = 0.5f;
  // This pose is four metres off and below the ground, so an active target would both report and
  // be lifted to 0.1.
  still->transform().SetPosition({9, -1, 0});
  te.Frames(2);
  EXPECT_EQ(still->transform().position(), Vector3(9, -1, 0));
  EXPECT_TRUE(game->counters.empty());
}

TEST_F(PropTest, KickedBoxTargetOnThePhysicsWorldCountsOnceAndResetsAsleep) {
  // The ground's top face is at y 0 and the target's box, one unit high and centred at 0.5, just
  // rests on it, so 30 frames of settling must not report.
  auto* ground = pw::GameObject::Create("Ground");
  ground->transform().SetPosition({0, -0.5f, 0});
  ground->AddComponent<pw::BoxCollider>()->SetSize({100, 1, 100});
  Target* t = MakeTarget({0, 0.5f, 0}, true);
  EXPECT_FALSE(t->IsMoving());
  te.Frames(30);
  EXPECT_TRUE(game->counters.empty());
  pw::Rigidbody* ball = Mover("Ball", {-3, 0.5f, 0}, {25, 0, 0});
  ball->SetMass(2.0f);
  Seconds(2.0f);
  EXPECT_EQ(game->counters.size(), 1u);
  t->ResetPosition();
  EXPECT_FALSE(t->IsMarked());
  EXPECT_FALSE(t->IsMoving());
  EXPECT_EQ(t->transform().position(), Vector3(0, 0.5f, 0));
}

TEST_F(PropTest, GateTipsInAQuarterSecondThenSinksToMinusTen) {
  auto* go = pw::GameObject::Create("Gate");
  go->transform().SetPosition({0, 1, 0});
  go->transform().SetLocalEulerAngles({0, 30, 0});
  auto* box = go->AddComponent<pw::BoxCollider>();
  box->SetSize({6, 2, 0.3f});
  go->AddComponent<pw::Rigidbody>()->SetUseGravity(false);
  auto* gate = go->AddComponent<Gate>();
  gate->boxCollider = box;
  gate->SetDefaultPos({0, 1, 0}, {0, 30, 0});
  EXPECT_TRUE(go->GetComponent<pw::Rigidbody>()->freezeRotation());
  gate->GateDown();
  // At 60 frames a second, 8 frames are 0.133 s, about 53 percent of the tip or 48 degrees, hence
  // the wide tolerance around 45. The collider stays on until the tip is complete.
  te.Frames(8);
  EXPECT_TRUE(box->enabled());
  EXPECT_NEAR(go->transform().localEulerAngles().x, 45.0f, 8.0f);
  te.Frames(7);  // 0.25 s
  EXPECT_EQ(gate->TipProgress(), 1.0f);
  EXPECT_FALSE(box->enabled());
  EXPECT_NEAR(go->transform().localEulerAngles().y, 30.0f, 0.5f);
  EXPECT_GT(go->transform().position().y, 0.5f);
  Seconds(1.5f);  // 11 m at 10 m/s
  EXPECT_FALSE(gate->Sinking());
  EXPECT_LE(go->transform().position().y, -10.0f);
  // One frame at 10 m/s covers about 0.17 m, which bounds how far the gate can overshoot -10.
  EXPECT_GT(go->transform().position().y, -10.2f);
  EXPECT_EQ(go->GetComponent<pw::Rigidbody>()->constraints(), pw::RigidbodyConstraints::FreezeAll);

  gate->ResetPosition();
  EXPECT_TRUE(box->enabled());
  EXPECT_EQ(go->transform().position(), Vector3(0, 1, 0));
  EXPECT_EQ(go->GetComponent<pw::Rigidbody>()->constraints(), pw::RigidbodyConstraints::FreezeRotation);
  // Frames after the reset show that no leftover tip or sink carries on.
  te.Frames(20);
  EXPECT_EQ(go->transform().position(), Vector3(0, 1, 0));
}

TEST_F(PropTest, CoinBobsBetweenItsBoundsAndSpinsPerFrame) {
  auto* go = pw::GameObject::Create("Coin");
  auto* coin = go->AddComponent<Coin>();
  coin->coinTr = pw::GameObject::Create("Body", &go->transform());
  coin->shadowTr = pw::GameObject::Create("Shadow", &go->transform());
  te.Frames(3);
  EXPECT_EQ(coin->Height(), 0.0f);  // frozen until released

  // Starting at the upper bound and heading up, the first frame only turns the coin round. The
  // next 30 frames, half a second, take it down one unit to 0.25, where it turns again.
  coin->coinTr->transform().SetLocalPosition({0, 1.25f, 0});
  coin->dirUp = true;
  coin->rotationSpeed = 1.5f;
  coin->SetBlockCoin(false);
  te.Frames(1);
  EXPECT_FALSE(coin->DirUp());
  EXPECT_EQ(coin->Height(), 1.25f);
  EXPECT_NEAR(go->transform().localEulerAngles().y, 1.5f, 1e-3f);
  te.Frames(30);  // 2 units/s down
  EXPECT_NEAR(coin->Height(), 0.25f, 1e-4f);
  EXPECT_TRUE(coin->DirUp());
  EXPECT_NEAR(go->transform().localEulerAngles().y, 31 * 1.5f, 1e-2f);
  EXPECT_NEAR(coin->shadowTr->transform().localScale().y, 0.6f, 1e-4f);

  // InitCoin is repeated because only the ranges of its values are fixed, not the values
  // themselves.
  for (int i = 0; i < 20; ++i) {
    coin->InitCoin();
    EXPECT_GE(coin->Height(), 0.25f);
    EXPECT_LE(coin->Height(), 1.25f);
    EXPECT_GE(coin->speed, 1.0f);
    EXPECT_LE(coin->speed, 1.25f);
    EXPECT_GE(coin->rotationSpeed, 0.5f);
    EXPECT_LE(coin->rotationSpeed, 1.25f);
  }
}

TEST_F(PropTest, WeightTintRunsFromCyanToRed) {
  auto* go = pw::GameObject::Create("Weight");
  auto* w = go->AddComponent<Weight>();
  w->_col = go->AddComponent<pw::BoxCollider>();
  std::vector<pw::PhysicsDebugLine> lines;
  // The weight is the red share and one minus it the green and blue share, so 0.25 gives 0.25,
  // 0.75, 0.75 at half opacity. The 12 lines are the edges of the box.
  w->weight = 0.25f;
  w->DrawGizmos(lines);
  EXPECT_EQ(w->GizmoColor, pw::Color(0.25f, 0.75f, 0.75f, 0.5f));
  EXPECT_EQ(lines.size(), 12u);
}

}  // namespace
