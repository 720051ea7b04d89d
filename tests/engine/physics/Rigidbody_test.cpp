/*
 * Single bodies are pushed, frozen, teleported, put to sleep or made kinematic, and their motion
 * is compared with values worked out by hand from the fixed step length. Changes made through the
 * Rigidbody are set up first and then take effect over the following steps, except that impulses
 * must show in the velocity at once. Where a test loops over cases in one world and runs steps, it
 * destroys the body and runs a frame before the next case, so that the bodies cannot meet.
 */
#include "engine/physics/Rigidbody.h"

#include "PhysicsFixture.h"

using namespace pw;

namespace pwtest {
namespace {

class RigidbodyTest : public PhysicsTest {};

// The game's flight predictions step this exact recurrence; the simulation must agree.
TEST_F(RigidbodyTest, FlightFollowsTheDragRecurrence) {
  Rigidbody* rb = Ball("Ball", {0, 1, 0});
  rb->SetDrag(0.35f);
  rb->SetCollisionDetectionMode(CollisionDetectionMode::Continuous);
  Vector3 v0(14.0f, 9.0f, -3.0f);
  // An impulse of v0 times the mass changes the velocity by v0 whatever the mass is.
  rb->AddForce(v0 * rb->mass(), ForceMode::Impulse);
  // The number of steps really run is kept, since a frame may run more than one and the prediction
  // has to take as many.
  int n = Steps(200);

  Vector3 p(0, 1, 0), v = v0, g = Physics::gravity();
  for (int i = 0; i < n; ++i) {
    // Drag and gravity change the velocity first, and the position then moves with the new
    // velocity; swapping the two would drift away from the simulation. In the first step the
    // upward speed goes from 9 to 9 * 0.995345 - 0.130473 = 8.8276, and the height from 1 to
    // 1.1174.
    v = v * (1.0f - dt() * 0.35f) + g * dt();
    p = p + v * dt();
  }
  Vector3 got = rb->transform().position();
  EXPECT_NEAR(got.x, p.x, 1e-4f);
  EXPECT_NEAR(got.y, p.y, 1e-4f);
  EXPECT_NEAR(got.z, p.z, 1e-4f);
  EXPECT_NEAR(rb->velocity().y, v.y, 1e-4f);
}

TEST_F(RigidbodyTest, ForceModesChangeVelocityAsNamed) {
  struct Case {
    ForceMode mode;
    float expectedDv;  // for a push of 4 on a body of mass 2 over one step
  } cases[] = {
      {ForceMode::Force, 4.0f / 2.0f * 0.0133f},
      {ForceMode::Acceleration, 4.0f * 0.0133f},
      {ForceMode::Impulse, 4.0f / 2.0f},
      {ForceMode::VelocityChange, 4.0f},
  };
  for (const Case& c : cases) {
    Rigidbody* rb = Ball("Body", {0, 5, 0}, 0.2f, 2.0f);
    rb->SetUseGravity(false);
    rb->SetAngularDrag(0.0f);
    Steps(1);
    rb->AddForce({4, 0, 0}, c.mode);
    Steps(1);
    EXPECT_NEAR(rb->velocity().x, c.expectedDv, 1e-5f) << static_cast<int>(c.mode);
    Destroy(rb->gameObject());
    te.Frames(1);
  }
}

TEST_F(RigidbodyTest, KinematicBodyIgnoresGravityAndMovesWhereTold) {
  Rigidbody* rb = Ball("Kinematic", {0, 2, 0});
  rb->SetIsKinematic(true);
  Steps(10);
  EXPECT_FLOAT_EQ(rb->transform().position().y, 2.0f);
  // A kinematic body reaches its target in a single step however far away it is, here a whole
  // unit.
  rb->MovePosition({1, 2, 0});
  Steps(1);
  EXPECT_NEAR(rb->transform().position().x, 1.0f, 1e-6f);
  // Back to dynamic: it falls.
  rb->SetIsKinematic(false);
  Steps(10);
  // Ten steps from rest add up to 9.81 * 0.0133 * 0.0133 * 55 = 0.095, which brings the ball to
  // about 1.905.
  EXPECT_LT(rb->transform().position().y, 1.95f);
}

// The ball is released from a foot and kicked in the same frame.
TEST_F(RigidbodyTest, ImpulseRightAfterLeavingKinematicIsKept) {
  Rigidbody* rb = Ball("Ball", {0, 1, 0});
  rb->SetIsKinematic(true);
  rb->SetUseGravity(false);
  Steps(2);
  rb->SetIsKinematic(false);
  rb->SetUseGravity(true);
  rb->SetVelocity({0, 0, 0});
  rb->WakeUp();
  // The impulse has to come after the velocity is set, which would otherwise wipe it out.
  rb->AddForce(Vector3(20, 5, 0) * rb->mass(), ForceMode::Impulse);
  // Checked before any step has run: the impulse must already be in the velocity and must survive
  // the switch from kinematic.
  EXPECT_EQ(rb->velocity(), Vector3(20, 5, 0));
  Steps(1);
  EXPECT_NEAR(rb->velocity().x, 20.0f, 1e-4f);
  EXPECT_NEAR(rb->velocity().y, 5.0f - 9.81f * dt(), 1e-4f);
  // And held again: no velocity is reported while kinematic.
  rb->SetIsKinematic(true);
  EXPECT_EQ(rb->velocity(), Vector3(0.0f));
}

TEST_F(RigidbodyTest, FrozenRotationKeepsACapsuleUpright) {
  Ground();
  auto* go = GameObject::Create("Player");
  go->transform().SetPosition({0, 1.0f, 0});
  go->transform().SetRotation(Quat::Euler({0, 0, 20}));
  auto* cap = go->AddComponent<CapsuleCollider>();
  cap->SetRadius(0.3f);
  cap->SetHeight(1.8f);
  auto* rb = go->AddComponent<Rigidbody>();
  rb->SetMass(70);
  // Freezing the rotation keeps the starting tilt of 20 degrees; it does not set the capsule
  // upright, and the torque below must not change the tilt.
  rb->SetConstraints(RigidbodyConstraints::FreezeRotation);
  rb->AddTorque({0, 0, 500}, ForceMode::Impulse);
  Steps(60);
  Vector3 e = go->transform().eulerAngles();
  // DeltaAngle compares across the wrap at 360, so the angle's range does not matter.
  EXPECT_NEAR(Mathf::DeltaAngle(0.0f, e.z), 20.0f, 0.01f);
  // Tilted by 20 degrees, the centre rests at 0.6 * cos(20) + 0.3 = 0.864, which is within the
  // tolerance of 0.9.
  EXPECT_NEAR(go->transform().position().y, 0.9f, 0.05f);  // stands on the ground
}

TEST_F(RigidbodyTest, FrozenPositionAxesDoNotMove) {
  Rigidbody* rb = Ball("Ball", {0, 5, 0});
  // The frozen axes must hold against a set velocity, an impulse and, on y, gravity, while x stays
  // free and covers about 2 * 20 * 0.0133 = 0.53.
  rb->SetConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezePositionZ);
  rb->SetVelocity({2, 3, 4});
  rb->AddForce({0, 100, 100}, ForceMode::Impulse);
  Steps(20);
  Vector3 p = rb->transform().position();
  EXPECT_FLOAT_EQ(p.y, 5.0f);
  EXPECT_FLOAT_EQ(p.z, 0.0f);
  EXPECT_GT(p.x, 0.4f);
}

TEST_F(RigidbodyTest, TeleportThroughTransformKeepsVelocity) {
  Rigidbody* rb = Ball("Ball", {0, 10, 0});
  rb->SetUseGravity(false);
  rb->SetVelocity({1, 0, 0});
  Steps(1);
  rb->transform().SetPosition({50, 10, 0});
  Steps(1);
  // The body continues from the new place with its old speed: 50 + 0.0133. The jump itself must
  // not be turned into velocity.
  EXPECT_NEAR(rb->transform().position().x, 50.0f + 1.0f * dt(), 1e-4f);
}

TEST_F(RigidbodyTest, ABallComesToRestSleepsAndWakesOnAnImpulse) {
  Ground();
  Rigidbody* rb = Ball("Ball", {0, 1.0f, 0});
  rb->SetDrag(0.5f);
  rb->SetAngularDrag(2.0f);
  rb->SetVelocity({2, 0, 0});
  // Gives up after 2000 steps, about 27 seconds of simulated time, so a ball that never sleeps
  // fails the test instead of hanging it.
  int steps = 0;
  while (!rb->IsSleeping() && steps < 2000) steps += Steps(1);
  ASSERT_TRUE(rb->IsSleeping()) << "still moving at " << glm::length(rb->velocity());
  EXPECT_NEAR(rb->transform().position().y, 0.11f, 0.01f);
  Vector3 rest = rb->transform().position();
  Steps(30);
  // Exact equality, as a sleeping body must not creep at all.
  EXPECT_EQ(rb->transform().position(), rest);

  rb->AddForce(Vector3(0, 3, 0) * rb->mass(), ForceMode::Impulse);
  // The impulse wakes the body in the call itself, before a step runs. In the 5 steps that follow
  // the ball rises by about 0.17.
  EXPECT_FALSE(rb->IsSleeping());
  Steps(5);
  EXPECT_GT(rb->transform().position().y, rest.y + 0.05f);
}

TEST_F(RigidbodyTest, SleepThresholdDecidesWhenASlowBodyStops) {
  // The speed of 0.3 lies between 0.005 and 0.5, and so does its square, 0.09. A threshold of 0
  // must keep the body awake however slow it is.
  struct Case {
    float threshold;
    bool sleeps;
  } cases[] = {{0.0f, false}, {0.005f, false}, {0.5f, true}};
  for (const Case& c : cases) {
    // Drifting at 0.3 m/s without gravity: below the large threshold only.
    Rigidbody* rb = Ball("Drifter", {0, 5, 0});
    rb->SetUseGravity(false);
    rb->SetAngularDrag(0.0f);
    rb->SetSleepThreshold(c.threshold);
    rb->SetVelocity({0.3f, 0, 0});
    Steps(120);
    EXPECT_EQ(rb->IsSleeping(), c.sleeps) << c.threshold;
    Destroy(rb->gameObject());
    te.Frames(1);
  }
}

TEST_F(RigidbodyTest, KinematicMovePositionPushesSimulatedBodies) {
  Ground();
  auto* pusher = GameObject::Create("Pusher");
  pusher->transform().SetPosition({0, 0.5f, 0});
  pusher->AddComponent<BoxCollider>()->SetSize({1, 1, 1});
  auto* krb = pusher->AddComponent<Rigidbody>();
  krb->SetIsKinematic(true);
  Rigidbody* ball = Ball("Ball", {1.0f, 0.11f, 0});
  auto* log = ball->gameObject()->AddComponent<ContactLog>();
  Steps(2);
  for (int i = 1; i <= 30; ++i) {
    // The pusher's face starts at 0.5 and the ball's near side is at 0.89, so at 0.05 a step they
    // meet at about step 8. Spread over a step, the move amounts to a speed of about 3.8, and the
    // ball has to be carried along by it.
    krb->MovePosition({i * 0.05f, 0.5f, 0});
    Steps(1);
  }
  EXPECT_NEAR(pusher->transform().position().x, 1.5f, 1e-5f);
  // The pusher ends with its face at 1.5 + 0.5 = 2, and the ball's centre has to be beyond that.
  EXPECT_GT(ball->transform().position().x, 1.5f + 0.5f);
  EXPECT_GE(log->Count("CollisionEnter"), 1);
}

TEST_F(RigidbodyTest, RemovingTheBodyLeavesItsCollidersStatic) {
  Rigidbody* rb = Ball("Ball", {0, 3, 0});
  Steps(5);
  Vector3 at = rb->transform().position();
  // Only the component goes, while the ball is falling. The pointer rb is invalid from here on,
  // which is why the object is looked up by name below.
  DestroyImmediate(rb);
  Steps(10);
  EXPECT_EQ(GameObject::Find("Ball")->transform().position(), at);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(at + Vector3(0, 2, 0), {0, -1, 0}, hit));
  // The collider is still found where it stopped, but it no longer belongs to a body.
  EXPECT_EQ(hit.rigidbody, nullptr);
  EXPECT_NEAR(hit.point.y, at.y + 0.11f, 1e-4f);
}

TEST_F(RigidbodyTest, SleepAndWakeUpOnRequest) {
  Rigidbody* rb = Ball("Ball", {0, 10, 0});
  Steps(2);
  // Put to sleep in mid-air, so gravity would show at once if the body were still simulated.
  rb->Sleep();
  EXPECT_TRUE(rb->IsSleeping());
  float y = rb->transform().position().y;
  Steps(10);
  EXPECT_EQ(rb->transform().position().y, y);
  rb->WakeUp();
  Steps(10);
  EXPECT_LT(rb->transform().position().y, y);
}


// The explosion's push by hand: from a point `up` below the centre, full at the centre and
// falling linearly to nothing at the radius.
TEST_F(RigidbodyTest, AnExplosionPushesAwayFromBelowItsCentreFallingToNothingAtItsRadius) {
  struct Case {
    Vector3 body;
    float up;
    bool kinematic;
  } cases[] = {
      {{3, 0.5f, 4}, 0.0f, false},   // distance 5.02 of 10
      {{3, 0.5f, 4}, 2.0f, false},   // the same distance, lifted
      {{0, 0.5f, 9.9f}, 1.0f, false},  // near the edge: a small push
      {{0, 0.5f, 10.5f}, 0.0f, false}, // beyond it: none
      {{2, 0.5f, 0}, 0.0f, true},    // kinematic: none
  };
  // The centre is level with the bodies, so without a lift the push is horizontal and any upward
  // speed comes from `up`.
  const Vector3 centre{0, 0.5f, 0};
  const float force = 30.0f, radius = 10.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body.z);
    Rigidbody* rb = Ball("Body", c.body);
    // Replaces the helper's default mass; the division by 2 in the expected value stands for this
    // number.
    rb->SetMass(2.0f);
    rb->SetUseGravity(false);
    rb->SetIsKinematic(c.kinematic);
    rb->AddExplosionForce(force, centre, radius, c.up, ForceMode::Impulse);
    Vector3 expected{0, 0, 0};
    const float distance = glm::length(c.body - centre);
    if (!c.kinematic && distance < radius) {
      const Vector3 from = centre - Vector3(0, c.up, 0);
      // The direction comes from the lowered point but the strength from the distance to the real
      // centre. For the first body, 5 away, that is 30 * 0.5 / 2 = 7.5 along (0.6, 0, 0.8), so
      // (4.5, 0, 6); the second gets the same 7.5, turned upwards.
      expected = glm::normalize(c.body - from) * (force * (1.0f - distance / radius) / 2.0f);
    }
    // Read without running a step, so the impulse must act at once. It also means that the bodies
    // of earlier cases, which stay in the world, cannot collide with this one.
    const Vector3 v = rb->velocity();
    EXPECT_NEAR(v.x, expected.x, 1e-4f);
    EXPECT_NEAR(v.y, expected.y, 1e-4f);
    EXPECT_NEAR(v.z, expected.z, 1e-4f);
  }
}

}  // namespace
}  // namespace pwtest
