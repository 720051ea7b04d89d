// Capsule against box: the closest points of axis and box, and capsules resting, lying and
// pushing on boxes through the real world step.
#include "engine/physics/CapsuleBoxCollision.h"

#include <random>

#include "PhysicsFixture.h"

using namespace pw;

namespace {

// The signed distance of a point to the box, the slow way round.
btScalar PointDistance(const btVector3& p, const btVector3& h) {
  btVector3 q(std::clamp(p.x(), -h.x(), h.x()), std::clamp(p.y(), -h.y(), h.y()), std::clamp(p.z(), -h.z(), h.z()));
  if ((p - q).length2() > 0) return (p - q).length();
  btScalar inside = std::min({h.x() - std::fabs(p.x()), h.y() - std::fabs(p.y()), h.z() - std::fabs(p.z())});
  return -inside;
}

TEST(CapsuleBoxClosest, KnownPlacements) {
  const btVector3 half(2, 1, 3);
  struct Case {
    const char* name;
    btVector3 a, b;
    btScalar distance;
    btVector3 normal;
  };
  const Case cases[] = {
      {"standing above the top", {0.5f, 3, 0}, {0.5f, 1.5f, 0}, 0.5f, {0, 1, 0}},
      {"lying above the top", {-1, 1.25f, 0}, {1, 1.25f, 0}, 0.25f, {0, 1, 0}},
      {"beside a side face", {2.5f, 0.5f, 0}, {2.5f, -0.5f, 1}, 0.5f, {1, 0, 0}},
      {"crossing past an edge", {3, 2, -1}, {3, 2, 1}, std::sqrt(2.0f), {std::sqrt(0.5f), std::sqrt(0.5f), 0}},
      {"sunk through the top", {0, 1.5f, 0}, {0, 0.75f, 0}, -0.25f, {0, 1, 0}},
      {"degenerate segment", {0, 0, 4}, {0, 0, 4}, 1.0f, {0, 0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SegmentBoxClosest r = ClosestSegmentBox(c.a, c.b, half);
    EXPECT_NEAR(r.distance, c.distance, 1e-4f);
    EXPECT_NEAR(r.normal.dot(c.normal), 1.0f, 1e-4f);
    EXPECT_NEAR(PointDistance(r.onSegment, half), r.distance, 1e-4f) << "the point found has that distance";
    EXPECT_NEAR((r.onSegment - r.onBox).length(), std::fabs(r.distance), 1e-4f);
  }
}

// Against a dense sampling of the segment, over random boxes and segments.
TEST(CapsuleBoxClosest, NoPointOfTheSegmentIsCloser) {
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> u(-4, 4), s(0.2f, 3);
  for (int n = 0; n < 500; ++n) {
    btVector3 half(s(rng), s(rng), s(rng));
    btVector3 a(u(rng), u(rng), u(rng)), b(u(rng), u(rng), u(rng));
    SegmentBoxClosest r = ClosestSegmentBox(a, b, half);
    btScalar best = 1e30f;
    for (int i = 0; i <= 2000; ++i) best = std::min(best, PointDistance(a + (b - a) * (i / 2000.0f), half));
    EXPECT_LE(r.distance, best + 1e-4f) << n;
    EXPECT_NEAR(r.distance, best, 5e-3f) << n;
  }
}

class CapsuleOnBox : public pwtest::PhysicsTest {
 protected:
  Rigidbody* Capsule(const Vector3& at, const Vector3& euler, bool freeze) {
    auto* go = GameObject::Create("Capsule");
    go->transform().SetPosition(at);
    go->transform().SetRotation(Quat::Euler(euler));
    auto* c = go->AddComponent<CapsuleCollider>();
    c->SetRadius(0.3f);
    c->SetHeight(1.8f);
    auto* rb = go->AddComponent<Rigidbody>();
    rb->SetMass(70);
    rb->SetFreezeRotation(freeze);
    return rb;
  }
};

// Dropped from a little height, a capsule comes to rest on the box the way it lies.
TEST_F(CapsuleOnBox, RestsAtItsHeightStandingOrLying) {
  struct Case {
    const char* name;
    Vector3 euler;
    float restHeight;  // of the centre
  };
  Ground();
  float x = 0;
  for (Case c : {Case{"standing", {0, 0, 0}, 0.9f}, Case{"lying", {90, 0, 0}, 0.3f}}) {
    SCOPED_TRACE(c.name);
    Rigidbody* rb = Capsule({x += 5, c.restHeight + 0.5f, 0}, c.euler, true);
    auto* log = rb->gameObject()->AddComponent<pwtest::ContactLog>();
    Steps(200);
    EXPECT_NEAR(rb->transform().position().y, c.restHeight, 0.02f);
    EXPECT_NEAR(rb->velocity().y, 0.0f, 0.05f);
    ASSERT_NE(log->First("CollisionEnter"), nullptr);
    EXPECT_NEAR(log->First("CollisionEnter")->normal.y, 1.0f, 1e-3f) << "pushed up, out of the ground";
  }
}

// Running into a wall stops at the wall; a box landing on a capsule rests on it (the other order).
TEST_F(CapsuleOnBox, StopsAtAWallAndCarriesABox) {
  Ground();
  Box("Wall", {3, 1, 0}, {1, 2, 4});
  Rigidbody* runner = Capsule({0, 0.9f, 0}, {0, 0, 0}, true);
  for (int i = 0; i < 120; ++i) {
    runner->SetVelocity({4, runner->velocity().y, 0});
    Steps(1);
  }
  EXPECT_NEAR(runner->transform().position().x, 2.5f - 0.3f, 0.05f);
  EXPECT_NEAR(runner->transform().position().y, 0.9f, 0.05f);

  auto* crate = GameObject::Create("Crate");
  crate->transform().SetPosition({-3, 3, 0});
  crate->AddComponent<BoxCollider>()->SetSize({1, 0.2f, 1});
  Rigidbody* crateBody = crate->AddComponent<Rigidbody>();
  crateBody->SetMass(5);
  auto* post = GameObject::Create("Post");
  post->transform().SetPosition({-3, 0.9f, 0});
  auto* pc = post->AddComponent<CapsuleCollider>();
  pc->SetRadius(0.3f);
  pc->SetHeight(1.8f);
  Steps(150);
  EXPECT_NEAR(crate->transform().position().y, 1.8f + 0.1f, 0.03f);
}

}  // namespace
