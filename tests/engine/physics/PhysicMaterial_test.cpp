/*
 * Checks how the materials of two touching colliders become one, first on the combining function
 * alone and then by dropping a ball and measuring how high it returns. Each material brings its
 * own combine mode, and where the two differ the stronger mode decides for the pair. The last test
 * settles when colliders share a material and when they own a copy.
 */
#include "engine/physics/PhysicMaterial.h"

#include "PhysicsFixture.h"

using namespace pw;

namespace pwtest {
namespace {

using C = PhysicMaterialCombine;

// For 0.8 and 1.0 the average is 0.9, the maximum 1.0, and minimum and product are both 0.8.
TEST(PhysicMaterialCombine, HigherPriorityModeWinsPerPair) {
  struct Case {
    C a, b;
    float expected;  // of 0.8 and 1.0
  } cases[] = {
      {C::Average, C::Average, 0.9f},   {C::Average, C::Minimum, 0.8f},  {C::Minimum, C::Multiply, 0.8f},
      {C::Multiply, C::Average, 0.8f},  {C::Maximum, C::Average, 1.0f},  {C::Minimum, C::Maximum, 1.0f},
      {C::Maximum, C::Multiply, 1.0f},  {C::Minimum, C::Minimum, 0.8f},
  };
  for (const Case& c : cases) {
    PhysicMaterial a{0.5f, 0.5f, 0.8f, C::Average, c.a};
    PhysicMaterial b{0.5f, 0.5f, 1.0f, C::Average, c.b};
    EXPECT_FLOAT_EQ(CombineMaterials(a, b).bounciness, c.expected);
    // Swapped, because which collider comes first in a pair must not change the result.
    EXPECT_FLOAT_EQ(CombineMaterials(b, a).bounciness, c.expected);
  }
  PhysicMaterial ice{0.02f, 0.1f, 0.0f, C::Minimum, C::Average};
  PhysicMaterial grass{0.8f, 0.9f, 0.0f, C::Average, C::Average};
  CombinedMaterial m = CombineMaterials(ice, grass);
  // Minimum beats Average for both frictions; averaging would give 0.41 and 0.5.
  EXPECT_FLOAT_EQ(m.dynamicFriction, 0.02f);
  EXPECT_FLOAT_EQ(m.staticFriction, 0.1f);
}

class BounceTest : public PhysicsTest {
 protected:
  // Drops a ball from 2 m onto the ground and returns the restitution seen from the first
  // bounce's apex: sqrt(apex / drop height).
  float MeasuredRestitution(float ballBounce, C ballMode, float groundBounce, C groundMode) {
    auto* ground = Ground();
    auto gm = ground->GetComponent<BoxCollider>()->material();
    gm->bounciness = groundBounce;
    gm->bounceCombine = groundMode;
    // The centre starts at r + drop, so the ball's lowest point falls exactly 2 m.
    const float r = 0.11f, drop = 2.0f;
    Rigidbody* ball = Ball("Ball", {0, r + drop, 0}, r);
    auto bm = ball->gameObject()->GetComponent<SphereCollider>()->material();
    bm->bounciness = ballBounce;
    bm->bounceCombine = ballMode;
    bool bounced = false;
    float apex = 0.0f;
    for (int i = 0; i < 400; ++i) {
      Steps(1);
      float vy = ball->velocity().y;
      if (!bounced && vy > 0.0f) bounced = true;
      // Impact speed grows with the square root of height, so a restitution of 0.9 brings the ball
      // back to 0.81 of the drop, 1.62 m.
      if (bounced) apex = std::max(apex, ball->transform().position().y - r);
      // Falling again means the apex has passed; going on would only measure later bounces.
      if (bounced && vy < 0.0f) break;
    }
    // Several cases run in one test, so both objects are destroyed and a frame is run before the
    // next pair is built.
    Destroy(ground);
    Destroy(ball->gameObject());
    te.Frames(1);
    return std::sqrt(apex / drop);
  }
};

TEST_F(BounceTest, BounceHeightsFollowTheCombineMode) {
  struct Case {
    C ballMode, groundMode;
    float expected;
  } cases[] = {
      {C::Average, C::Average, 0.9f},
      {C::Maximum, C::Average, 1.0f},
      {C::Average, C::Minimum, 0.8f},
      {C::Multiply, C::Average, 0.8f},
  };
  for (const Case& c : cases) {
    float e = MeasuredRestitution(1.0f, c.ballMode, 0.8f, c.groundMode);
    EXPECT_NEAR(e, c.expected, 0.02f) << static_cast<int>(c.ballMode) << "/" << static_cast<int>(c.groundMode);
  }
}

TEST_F(BounceTest, EditingASharedMaterialAppliesToEveryColliderUsingIt) {
  auto shared = std::make_shared<PhysicMaterial>();
  auto* a = Box("A", {0, 0, 0}, {1, 1, 1});
  auto* b = Box("B", {5, 0, 0}, {1, 1, 1});
  a->SetSharedMaterial(shared);
  b->SetSharedMaterial(shared);
  // Changed after both colliders received it, so they have to read the shared object and not
  // values taken at assignment.
  shared->bounciness = 0.7f;
  EXPECT_FLOAT_EQ(b->EffectiveMaterial().bounciness, 0.7f);
  // material() gives a collider its own copy.
  a->material()->bounciness = 0.1f;
  EXPECT_FLOAT_EQ(b->EffectiveMaterial().bounciness, 0.7f);
  EXPECT_FLOAT_EQ(a->EffectiveMaterial().bounciness, 0.1f);
  // A collider that was given no material falls back to a default with friction 0.6, untouched by
  // the edits above.
  EXPECT_FLOAT_EQ(Box("C", {9, 0, 0}, {1, 1, 1})->EffectiveMaterial().dynamicFriction, 0.6f);
}

}  // namespace
}  // namespace pwtest
