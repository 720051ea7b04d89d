/*
 * Rays, sphere casts and overlap checks are run against a fixed row of three boxes, and the tests
 * check which one answers, where and in what order. The row holds a trigger, a box on another
 * layer and a plain box, so that masks and trigger flags each change the first hit. Most checks
 * need no physics step, so colliders must be visible to queries as soon as they are created; the
 * last test does step, to see that queries follow a moving body.
 */
#include "engine/physics/Physics.h"

#include "PhysicsFixture.h"

using namespace pw;

namespace pwtest {
namespace {

class PhysicsQueryTest : public PhysicsTest {
 protected:
  // Along +x: a trigger at 2, a box on layer 8 at 4, a box on layer 0 at 6.
  void SetUp() override {
    Box("Trigger", {2, 0, 0}, {0.5f, 1, 1}, true);
    Box("Layer8", {4, 0, 0}, {0.5f, 1, 1})->gameObject()->SetLayer(8);
    Box("Wall", {6, 0, 0}, {0.5f, 1, 1});
  }
};

TEST_F(PhysicsQueryTest, RaycastHonoursMasksAndTheTriggerFlag) {
  // Each case removes what stands in front: ignoring triggers uncovers Layer8, and masking out
  // layer 8 as well uncovers Wall. A null name means that the ray must hit nothing.
  struct Case {
    uint32_t mask;
    QueryTriggerInteraction triggers;
    const char* expected;
  } cases[] = {
      {Physics::AllLayers, QueryTriggerInteraction::Collide, "Trigger"},
      {Physics::AllLayers, QueryTriggerInteraction::Ignore, "Layer8"},
      {Physics::AllLayers, QueryTriggerInteraction::UseGlobal, "Trigger"},
      {~(1u << 8), QueryTriggerInteraction::Ignore, "Wall"},
      {1u << 8, QueryTriggerInteraction::Collide, "Layer8"},
      {1u << 5, QueryTriggerInteraction::Collide, nullptr},
  };
  for (const Case& c : cases) {
    RaycastHit hit;
    bool got = Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit, 100.0f, c.mask, c.triggers);
    if (!c.expected) {
      EXPECT_FALSE(got);
      continue;
    }
    ASSERT_TRUE(got) << c.expected;
    EXPECT_EQ(hit.gameObject()->name(), c.expected);
  }
  // Without a trigger argument the ray follows the global setting, so turning that off moves the
  // first hit from Trigger to Layer8.
  Physics::SetQueriesHitTriggers(false);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit, 100.0f, Physics::AllLayers));
  EXPECT_EQ(hit.gameObject()->name(), "Layer8");
}

TEST_F(PhysicsQueryTest, RaycastReportsPointNormalDistanceAndRange) {
  RaycastHit hit;
  // The direction has length 2, yet the distance must come out in world units: the near face is at
  // 4 - 0.25 = 3.75, not at half of that.
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {2, 0, 0}, hit, 100.0f, Physics::AllLayers, QueryTriggerInteraction::Ignore));
  EXPECT_NEAR(hit.distance, 3.75f, 1e-4f);
  EXPECT_NEAR(hit.point.x, 3.75f, 1e-4f);
  EXPECT_NEAR(hit.normal.x, -1.0f, 1e-4f);
  EXPECT_EQ(hit.rigidbody, nullptr);
  // The first face in the row is at 1.75, just out of range. The next two lines cover a ray
  // without a direction, which hits nothing, and one pointing away from the row.
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, 1.5f));
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 0}, 100.0f));
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {-1, 0, 0}));
}

TEST_F(PhysicsQueryTest, RaycastAllListsHitsNearestFirst) {
  auto hits = Physics::RaycastAll({0, 0, 0}, {1, 0, 0}, 100.0f, Physics::AllLayers, QueryTriggerInteraction::Collide);
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].gameObject()->name(), "Trigger");
  EXPECT_EQ(hits[1].gameObject()->name(), "Layer8");
  EXPECT_EQ(hits[2].gameObject()->name(), "Wall");
  // Mask 1u keeps layer 0, where the trigger and the wall are; ignoring triggers leaves the wall.
  EXPECT_EQ(Physics::RaycastAll({0, 0, 0}, {1, 0, 0}, 100.0f, 1u, QueryTriggerInteraction::Ignore).size(), 1u);
}

TEST_F(PhysicsQueryTest, SphereCastAndOverlapSphere) {
  RaycastHit hit;
  // Passes beside the boxes with a thin ray, hits them with a fat sphere.
  EXPECT_FALSE(Physics::Raycast({0, 0.8f, 0}, {1, 0, 0}, 100.0f, Physics::AllLayers));
  ASSERT_TRUE(Physics::SphereCast({0, 0.8f, 0}, 0.4f, {1, 0, 0}, hit, 100.0f, Physics::AllLayers,
                                  QueryTriggerInteraction::Ignore));
  EXPECT_EQ(hit.gameObject()->name(), "Layer8");
  // The sphere's centre passes 0.3 above the top edge at y = 0.5, so with radius 0.4 it touches
  // the edge sqrt(0.16 - 0.09) = 0.265 early, at about 3.485.
  EXPECT_NEAR(hit.distance, 3.75f - std::sqrt(0.4f * 0.4f - 0.3f * 0.3f), 0.02f);  // touches the top edge

  auto near = Physics::OverlapSphere({3, 0, 0}, 1.0f);
  // Both boxes have their nearest face 0.75 from the centre, so distance cannot settle the order
  // expected here, which is the one in which SetUp built them.
  ASSERT_EQ(near.size(), 2u);
  EXPECT_EQ(near[0]->gameObject()->name(), "Trigger");
  EXPECT_EQ(near[1]->gameObject()->name(), "Layer8");
  EXPECT_EQ(Physics::OverlapSphere({3, 0, 0}, 1.0f, Physics::AllLayers, QueryTriggerInteraction::Ignore).size(), 1u);
  EXPECT_TRUE(Physics::OverlapSphere({0, 5, 0}, 1.0f).empty());
}

TEST_F(PhysicsQueryTest, ARayStartingInsideAColliderDoesNotHitIt) {
  // The ball's rest test casts down from its own centre.
  Rigidbody* ball = Ball("Ball", {0, 3, 0});
  ball->SetIsKinematic(true);
  Box("Floor", {0, 2.5f, 0}, {4, 0.2f, 4});
  RaycastHit hit;
  // The floor's top is at 2.6, so it lies 0.4 below the start and within the 0.5 range. The ball
  // around the start must not answer first.
  ASSERT_TRUE(Physics::Raycast({0, 3, 0}, {0, -1, 0}, hit, 0.5f, Physics::AllLayers));
  EXPECT_EQ(hit.gameObject()->name(), "Floor");
  // Going up, the ray leaves through the ball's surface from within, and that does not count as a
  // hit either.
  EXPECT_FALSE(Physics::Raycast({0, 3, 0}, {0, 1, 0}, hit, 5.0f, Physics::AllLayers));
  Box("Crate", {0, 10, 0}, {1, 1, 1});
  EXPECT_FALSE(Physics::Raycast({0, 10, 0}, {0, 1, 0}, hit, 5.0f, Physics::AllLayers));
}

TEST_F(PhysicsQueryTest, QueriesSeeBodiesWhereTheLastStepLeftThem) {
  Rigidbody* ball = Ball("Ball", {0, 3, 0});
  ball->SetUseGravity(false);
  ball->SetVelocity({0, 0, 30});
  // Moves the ball about 30 * 10 * 0.0133 = 4 along z, so a query still using its old place would
  // miss it.
  Steps(10);
  RaycastHit hit;
  Vector3 at = ball->transform().position();
  ASSERT_TRUE(Physics::Raycast(at + Vector3(0, 2, 0), {0, -1, 0}, hit, 5.0f));
  EXPECT_EQ(hit.rigidbody, ball);
  EXPECT_NEAR(hit.point.y, at.y + 0.11f, 1e-3f);
}

}  // namespace
}  // namespace pwtest
