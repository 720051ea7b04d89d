/*
 * Drives colliders through the real world step and checks where bodies come to rest, what rays hit
 * and which contact events are logged. Most tests build objects, run a number of steps and then
 * compare with positions worked out from the box sizes. They cover colliders on child objects that
 * act as one body, layers, triggers resized or moved at run time, transforms changed outside the
 * simulation, triangle meshes and the debug outlines. Contact logs sit on the objects concerned,
 * since a child and its body are told separately.
 */
#include "engine/physics/Collider.h"

#include "PhysicsFixture.h"

using namespace pw;

namespace pwtest {
namespace {

class ColliderTest : public PhysicsTest {};

TEST_F(ColliderTest, ChildCollidersFormOneCompoundBody) {
  Ground();
  auto* root = GameObject::Create("Cart");
  root->transform().SetPosition({0, 2, 0});
  auto* rb = root->AddComponent<Rigidbody>();
  rb->SetMass(10);
  auto* left = GameObject::Create("Left", &root->transform());
  left->transform().SetLocalPosition({-1, 0, 0});
  left->AddComponent<BoxCollider>()->SetSize({0.5f, 0.5f, 0.5f});
  auto* right = GameObject::Create("Right", &root->transform());
  right->transform().SetLocalPosition({1, 0, 0});
  auto* rightBox = right->AddComponent<BoxCollider>();
  rightBox->SetSize({0.5f, 0.5f, 0.5f});
  Steps(120);

  // Both ends rest on the ground, held apart by the body.
  EXPECT_NEAR(root->transform().position().y, 0.25f, 0.02f);
  EXPECT_NEAR(right->transform().position().x - left->transform().position().x, 2.0f, 1e-3f);
  EXPECT_EQ(rightBox->attachedRigidbody(), rb);
  RaycastHit hit;
  // The right box covers x from 0.75 to 1.25, so this ray meets it, and the hit names both the
  // child's collider and the body on the parent.
  ASSERT_TRUE(Physics::Raycast({1, 5, 0}, {0, -1, 0}, hit));
  EXPECT_EQ(hit.collider, rightBox);
  EXPECT_EQ(hit.rigidbody, rb);
  // Nothing between the ends.
  ASSERT_TRUE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, hit));
  EXPECT_EQ(hit.gameObject()->name(), "Ground");
}

TEST_F(ColliderTest, LayersApplyPerColliderOfACompoundBody) {
  Ground();
  // Layer 0 is the ground's; the ghost is put on layer 9 further down.
  Physics::IgnoreLayerCollision(9, 0);
  auto* root = GameObject::Create("Pair");
  root->transform().SetPosition({0, 0.25f, 0});
  // Only one end is held up, so without this the body would tip over towards the ghost.
  root->AddComponent<Rigidbody>()->SetFreezeRotation(true);
  auto* solid = GameObject::Create("Solid", &root->transform());
  solid->transform().SetLocalPosition({-1, 0, 0});
  solid->AddComponent<BoxCollider>()->SetSize({0.5f, 0.5f, 0.5f});
  auto* ghost = GameObject::Create("Ghost", &root->transform());
  ghost->transform().SetLocalPosition({1, -0.5f, 0});  // reaches into the ground
  ghost->AddComponent<BoxCollider>()->SetSize({0.5f, 0.5f, 0.5f});
  ghost->SetLayer(9);
  auto* log = root->AddComponent<ContactLog>();
  Steps(60);
  // Held up by the solid box alone; the ghost box sits in the ground untouched.
  EXPECT_NEAR(root->transform().position().y, 0.25f, 0.02f);
  // Reads as an implication: any entry that is a CollisionEnter must have a normal pointing up.
  // Other kinds of entry pass.
  for (auto& e : log->entries) EXPECT_TRUE(e.what != "CollisionEnter" || e.normal.y > 0.5f);
  // Once the ghost's layer collides again it is pushed out.
  ghost->SetLayer(0);
  Steps(60);
  // The ghost's bottom lies 0.75 below the root (0.5 offset plus 0.25 half height), so standing on
  // it lifts the root from 0.25 to about 0.75.
  EXPECT_GT(root->transform().position().y, 0.6f);
}

TEST_F(ColliderTest, ContactsOnACompoundChildReachBothTheChildAndTheBody) {
  auto* root = GameObject::Create("Keeper");
  root->transform().SetPosition({0, 1, 0});
  auto* rb = root->AddComponent<Rigidbody>();
  // There is no ground in this test; with gravity the keeper would drop out of the ball's path.
  rb->SetUseGravity(false);
  rb->SetMass(80);
  auto* bodyLog = root->AddComponent<ContactLog>();
  auto* arm = GameObject::Create("Arm", &root->transform());
  arm->transform().SetLocalPosition({0, 0, 1});
  // Covers z from 0.6 to 1.4, so the ball flying along z = 1 meets the arm and not the root, which
  // has no collider of its own.
  arm->AddComponent<BoxCollider>()->SetSize({0.3f, 0.3f, 0.8f});
  auto* armLog = arm->AddComponent<ContactLog>();
  Rigidbody* ball = Ball("Ball", {-3, 1, 1});
  ball->SetUseGravity(false);
  ball->SetVelocity({15, 0, 0});
  auto* ballLog = ball->gameObject()->AddComponent<ContactLog>();
  Steps(30);
  EXPECT_EQ(armLog->Count("CollisionEnter"), 1);
  EXPECT_EQ(bodyLog->Count("CollisionEnter"), 1);
  ASSERT_EQ(ballLog->Count("CollisionEnter"), 1);
  // The other side is reported as the object holding the collider, not the one holding the body.
  EXPECT_EQ(ballLog->First("CollisionEnter")->other, "Arm");
}

TEST_F(ColliderTest, TriggerSizeAndCentreChangeAtRunTime) {
  // A keeper's catch zone grows while he dives.
  auto* keeper = GameObject::Create("Keeper");
  keeper->transform().SetPosition({0, 1, 0});
  auto* krb = keeper->AddComponent<Rigidbody>();
  krb->SetIsKinematic(true);
  auto* zone = GameObject::Create("CatchZone", &keeper->transform());
  auto* box = zone->AddComponent<BoxCollider>();
  box->SetIsTrigger(true);
  box->SetSize({0.5f, 0.5f, 0.5f});
  Rigidbody* ball = Ball("Ball", {0, 1, 1.5f});
  ball->SetUseGravity(false);
  auto* log = ball->gameObject()->AddComponent<ContactLog>();
  // The zone reaches z = 0.25 and the ball waits at 1.5, so nothing may be logged yet.
  Steps(3);
  EXPECT_EQ(log->Count("TriggerEnter"), 0);
  // Half of 3.5 is 1.75, which takes the zone past the ball although neither has moved.
  box->SetSize({0.5f, 0.5f, 3.5f});
  Steps(2);
  EXPECT_EQ(log->Count("TriggerEnter"), 1);
  EXPECT_EQ(log->First("TriggerEnter")->other, "CatchZone");
  // Shifted back, the zone covers z from -3.25 to 0.25 and the ball is outside again.
  box->SetCenter({0, 0, -1.5f});
  Steps(2);
  EXPECT_EQ(log->Count("TriggerExit"), 1);
  // The zone rides with its keeper.
  box->SetCenter({0, 0, 0});
  box->SetSize({0.5f, 0.5f, 0.5f});
  // The zone is small again but lands centred on the ball, so this second enter can only come from
  // following the keeper.
  krb->MovePosition({0, 1, 1.5f});
  Steps(2);
  EXPECT_EQ(log->Count("TriggerEnter"), 2);
}

TEST_F(ColliderTest, CarriedKinematicBallStillEntersStaticTriggers) {
  auto* goalMouth = Box("GoalMouth", {5, 1, 0}, {1, 2, 7}, true);
  auto* mouthLog = goalMouth->gameObject()->AddComponent<ContactLog>();
  Rigidbody* ball = Ball("Ball", {0, 1, 0});
  ball->SetIsKinematic(true);
  // Lets the world see the ball outside the trigger before it jumps.
  Steps(1);
  // Sets the transform directly, so the ball has no velocity and touches nothing on the way. A
  // kinematic body and a static trigger must still be paired.
  ball->transform().SetPosition({5, 1, 0});
  Steps(2);
  EXPECT_EQ(mouthLog->Count("TriggerEnter"), 1);
}

TEST_F(ColliderTest, StaticCollidersFollowTheirTransform) {
  auto* wall = Box("Wall", {0, 0, 0}, {1, 4, 4});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({-5, 0, 0}, {1, 0, 0}, hit));
  EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
  wall->transform().SetPosition({2, 0, 0});
  ASSERT_TRUE(Physics::Raycast({-5, 0, 0}, {1, 0, 0}, hit));
  EXPECT_NEAR(hit.distance, 6.5f, 1e-4f);
  wall->transform().SetLocalScale({2, 1, 1});
  ASSERT_TRUE(Physics::Raycast({-5, 0, 0}, {1, 0, 0}, hit));
  EXPECT_NEAR(hit.distance, 6.0f, 1e-4f);
  wall->SetEnabled(false);
  EXPECT_FALSE(Physics::Raycast({-5, 0, 0}, {1, 0, 0}));
  wall->SetEnabled(true);
  EXPECT_TRUE(Physics::Raycast({-5, 0, 0}, {1, 0, 0}));
  Bounds b = wall->bounds();
  EXPECT_NEAR(b.min.x, 1.0f, 0.05f);
  EXPECT_NEAR(b.max.x, 3.0f, 0.05f);
}

TEST_F(ColliderTest, ReparentedColliderFollowsItsNewParent) {
  auto* a = GameObject::Create("A");
  auto* b = GameObject::Create("B");
  b->transform().SetPosition({0, 0, 10});
  auto* zone = Box("Zone", {0, 0, 0}, {1, 1, 1}, true);
  zone->transform().SetParent(&a->transform());
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, hit, 10.0f, Physics::AllLayers));
  // With false the zone keeps its local position, (0, 0, 0), instead of its place in the world, so
  // it jumps to the new parent at z = 10.
  zone->transform().SetParent(&b->transform(), false);
  Steps(1);
  EXPECT_FALSE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, hit, 10.0f, Physics::AllLayers));
  ASSERT_TRUE(Physics::Raycast({0, 5, 10}, {0, -1, 0}, hit, 10.0f, Physics::AllLayers));
  EXPECT_EQ(hit.collider, zone);
  // Under a body it rides with the body.
  b->AddComponent<Rigidbody>()->SetUseGravity(false);
  b->GetComponent<Rigidbody>()->SetVelocity({5, 0, 0});
  Steps(10);
  EXPECT_EQ(zone->attachedRigidbody(), b->GetComponent<Rigidbody>());
  // The body has moved by now, so the ray starts above where it is and not where it began.
  ASSERT_TRUE(Physics::Raycast(b->transform().position() + Vector3(0, 5, 0), {0, -1, 0}, hit, 10.0f,
                               Physics::AllLayers));
  EXPECT_EQ(hit.collider, zone);
}

TEST_F(ColliderTest, BallRollsOverATriangleMeshPitch) {
  // A 20 x 20 m pitch of 2 m triangles.
  std::vector<Vector3> verts;
  std::vector<uint32_t> idx;
  // Ten cells of 2 m per side, which makes 11 x 11 = 121 vertices and 200 triangles.
  const int n = 10;
  for (int z = 0; z <= n; ++z)
    for (int x = 0; x <= n; ++x) verts.push_back({x * 2.0f - 10.0f, 0.0f, z * 2.0f - 10.0f});
  for (int z = 0; z < n; ++z)
    for (int x = 0; x < n; ++x) {
      // A row holds n + 1 = 11 vertices, so i + n + 1 is the vertex one row further. The first
      // cell gives (0, 11, 1) and (1, 11, 12), both wound so that their normals point up.
      uint32_t i = static_cast<uint32_t>(z * (n + 1) + x);
      idx.insert(idx.end(), {i, i + n + 1, i + 1, i + 1, i + n + 1, i + n + 2});
    }
  auto* pitch = GameObject::Create("Pitch");
  pitch->AddComponent<MeshCollider>()->SetMesh(verts, idx);
  // Starts touching the surface, the centre one radius up. At z = 0.3 the path stays off the grid
  // line z = 0 but crosses the diagonals and the lines between cells.
  Rigidbody* ball = Ball("Ball", {-8, 0.11f, 0.3f});
  ball->SetVelocity({6, 0, 0});
  // Tracked on every step, because a short hop would be over before the final height is checked.
  float maxY = 0.0f;
  for (int i = 0; i < 150; ++i) {
    Steps(1);
    maxY = std::max(maxY, ball->transform().position().y);
  }
  EXPECT_GT(ball->transform().position().x, 0.0f);
  EXPECT_NEAR(ball->transform().position().y, 0.11f, 0.01f);
  EXPECT_LT(maxY, 0.13f);  // no hops on the triangle edges
}

TEST_F(ColliderTest, MeshOnAMovingBodyIsLeftOut) {
  auto* go = GameObject::Create("Prop");
  go->AddComponent<MeshCollider>()->SetMesh({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, {0, 1, 2});
  go->AddComponent<Rigidbody>();
  Steps(5);  // no crash; the body falls without its mesh
  EXPECT_LT(go->transform().position().y, 0.0f);
}

TEST_F(ColliderTest, DebugLinesOutlineEveryCollider) {
  Box("Wall", {0, 0, 0}, {1, 1, 1});
  Box("Zone", {3, 0, 0}, {1, 1, 1}, true);
  std::vector<PhysicsDebugLine> lines;
  world().CollectDebugLines(lines);
  ASSERT_GE(lines.size(), 24u);  // two boxes of 12 edges
  bool wallEdge = false, zoneEdge = false;
  for (auto& l : lines) {
    // The wall spans x from -0.5 to 0.5 and the zone starts at 2.5, each with 0.01 of slack, so
    // the two cannot be mistaken for one another. The zone's lines must also be greener than red,
    // the mark of a trigger.
    wallEdge = wallEdge || (std::fabs(l.from.x) <= 0.51f && std::fabs(l.to.x) <= 0.51f);
    zoneEdge = zoneEdge || (l.from.x >= 2.49f && l.color.g > l.color.r);
  }
  EXPECT_TRUE(wallEdge);
  EXPECT_TRUE(zoneEdge);
}

}  // namespace
}  // namespace pwtest
