// The prototype scenes' components on small fixtures.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/devtools/AnimPreviewScript.h"
#include "game/devtools/Lopta.h"
#include "game/devtools/NavAgent.h"
#include "game/devtools/PitchNavMesh.h"
#include "game/devtools/RaycastingScript.h"
#include "game/devtools/TestController.h"
#include "game/players/PlayerStateBehaviours.h"
#include "support/TestEngine.h"

namespace {

// The index runs from 0 to 10 and starts at 0, so one step back lands on 10 and one step forward
// from there returns to 0.
TEST(Prototypes, AnimIndexWrapsBothWaysAndTimeDownStopsAtZero) {
  pwtest::TestEngine te;
  auto* p = pw::GameObject::Create("Preview")->AddComponent<AnimPreviewScript>();
  p->PreviousAnim();
  EXPECT_EQ(p->AnimIndex(), 10);
  p->NextAnim();
  EXPECT_EQ(p->AnimIndex(), 0);
  for (int i = 0; i < 10; ++i) p->NextAnim();
  EXPECT_EQ(p->AnimIndex(), 10);
  p->NextAnim();
  EXPECT_EQ(p->AnimIndex(), 0);
  // The time scale is global, so it is set to a known 1 first. One step down reaches 0, a second
  // must not go negative, and one step up gives exactly 1 again.
  pw::Time::SetTimeScale(1.0f);
  p->TimeDown();
  EXPECT_EQ(pw::Time::timeScale(), 0.0f);
  p->TimeDown();
  EXPECT_EQ(pw::Time::timeScale(), 0.0f);
  p->TimeUp();
  EXPECT_EQ(pw::Time::timeScale(), 1.0f);
}

TEST(Prototypes, TestControllerUpdatesAngleOnlyAboveTheThresholdAndZeroesAtRest) {
  pwtest::TestEngine te;
  RegisterPlayerStateBehaviours();
  auto* go = pw::GameObject::Create("Character");
  // Inactive while it is put together, so that by the time it is activated the animator has its
  // controller and TestController is in place.
  go->SetActive(false);
  auto* a = go->AddComponent<pw::Animator>();
  ASSERT_TRUE(a->LoadController("Animations/Prototypes/LocomotionTest"));
  auto* c = go->AddComponent<TestController>();
  go->SetActive(true);
  struct Case { pw::Vector2 stick; bool angleKept; bool directionZero; };
  // 0.3 in x: speed 0.09, below 0.2, so Angle stays while Direction follows; 0.04 x and 0.1 y:
  // below the threshold with |x| under 0.05, so both drop to 0 at once.
  for (const Case& k : {Case{{0.3f, 0.0f}, true, false}, Case{{0.04f, 0.1f}, false, true}}) {
    // Both parameters start each case at non-zero values, otherwise a kept value could not be told
    // from a zeroed one.
    a->SetFloat("Angle", 50.0f);
    a->SetFloat("Direction", 0.5f);
    c->stickOverride = k.stick;
    te.Frames(1);
    // Speed is the squared length of the stick, not its length: the second case gives 0.0016 +
    // 0.01 = 0.0116.
    EXPECT_NEAR(c->speed, k.stick.x * k.stick.x + k.stick.y * k.stick.y, 1e-6f);
    EXPECT_EQ(a->GetFloat("Angle") == 50.0f, k.angleKept) << k.stick.x;
    EXPECT_EQ(a->GetFloat("Direction") == 0.0f, k.directionZero) << k.stick.x;
    if (!k.directionZero) EXPECT_GT(a->GetFloat("Direction"), 0.5f);  // damped towards 0.75 (90 degrees right)
  }
}

TEST(Prototypes, LoptaAimsFurtherBeyondNearTargetsAndHigherAtDistance) {
  struct Case { float distance, aimDistance, maxAngle; };
  // Up to 30 m the aim point lies at 3 times the distance with a 20 degree limit; from 100 m it is
  // 1.25 times with 40. Between them both blend linearly: 65 is halfway, so the factor is 2.125,
  // giving 138.125, and the limit is 30.
  for (const Case& c : {Case{20, 60, 20}, Case{150, 187.5f, 40}, Case{30, 90, 20}, Case{100, 125, 40}, Case{65, 138.125f, 30}}) {
    const Lopta::Aim full = Lopta::AimFor({0, 0, 0}, {c.distance, 0, 0}, 1.0f);
    EXPECT_NEAR(full.point.x, c.aimDistance, 1e-3f) << c.distance;
    EXPECT_NEAR(full.maxAngle, c.maxAngle, 1e-4f) << c.distance;
    EXPECT_NEAR(full.angle, c.maxAngle, 1e-4f);
    EXPECT_NEAR(full.powerFactor, 1.0f, 1e-6f);
    // Zero power still gives a kick: the angle bottoms out at 1 degree and the power factor at
    // 0.2, whatever the distance.
    const Lopta::Aim none = Lopta::AimFor({0, 0, 0}, {c.distance, 0, 0}, 0.0f);
    EXPECT_NEAR(none.angle, 1.0f, 1e-6f);
    EXPECT_NEAR(none.powerFactor, 0.2f, 1e-6f);
  }
  EXPECT_EQ(Lopta::Number("1.5"), 1.5f);
  EXPECT_EQ(Lopta::Number("abc"), 0.0f);
  // The whole text must be a number; a leading digit is not enough, so this gives 0 and not 2.
  EXPECT_EQ(Lopta::Number("2x"), 0.0f);
  EXPECT_EQ(Lopta::Number(""), 0.0f);
}

TEST(Prototypes, ADestinationBehindTurnsFirstAndOneAheadRunsRoundTheObstacle) {
  pwtest::TestEngine te;
  PitchNavMesh mesh;
  std::string error;
  // A wall across the way from the origin to (0, 0, 10).
  ASSERT_TRUE(mesh.Build(40.0f, 40.0f, {{{0.0f, 0.5f, 5.0f}, {8.0f, 1.0f, 1.0f}}}, 0.4f, error)) << error;
  auto* go = pw::GameObject::Create("Footballer");
  auto* agent = go->AddComponent<NavAgent>();
  agent->mesh = &mesh;
  auto* s = go->AddComponent<RaycastingScript>();
  te.Frames(1);
  s->MovePlayerTo({0.0f, 0.0f, -6.0f});
  EXPECT_EQ(s->lastTrigger, "turn");
  EXPECT_FALSE(agent->HasPath());
  // The path is held back until the turn is done; calling SetTurn directly releases it without
  // playing the turn.
  s->SetTurn();
  EXPECT_TRUE(agent->HasPath());

  // Faces +Z again so the next destination counts as ahead. No frame has run since the first
  // order, so the player is still at the origin.
  go->transform().SetRotation(pw::Quat::LookRotation(pw::Vec3::Forward));
  s->MovePlayerTo({0.0f, 0.0f, 10.0f});
  EXPECT_EQ(s->lastTrigger, "running");
  ASSERT_TRUE(agent->HasPath());
  EXPECT_GT(agent->Corners().size(), 1u);        // round the wall, not through it
  // The straight line is 10 m, so a longer distance shows that the path makes a detour.
  EXPECT_GT(agent->RemainingDistance(), 10.5f);
  te.Frames(60 * 8);
  EXPECT_NEAR(go->transform().position().z, 10.0f, 0.2f);
  EXPECT_EQ(s->lastTrigger, "stopped");
}

}  // namespace
