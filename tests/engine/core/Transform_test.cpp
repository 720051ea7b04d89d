/*
 * Checks the rotation conventions, how poses combine through parents, and the cache behind the
 * world pose. For the cache, ExpectMatchesUncached recomputes a pose from local values up the
 * parent chain and demands exact equality, while version() shows whether a change reached a node.
 * The table test makes one change to a small fixed tree and checks which versions moved. The
 * random walk mixes edits and reads over 24 nodes to find stale poses that the chosen cases would
 * miss.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "support/TestEngine.h"

using namespace pw;

namespace {
void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}
}  // namespace

TEST(Transform, PositiveYawTurnsForwardTowardRight) {
  Quaternion q = Quat::Euler(0, 90, 0);
  ExpectNear(q * Vec3::Forward, Vec3::Right);
  EXPECT_NEAR(Vec3::SignedAngle(Vec3::Forward, Vec3::Right, Vec3::Up), 90.0f, 1e-3f);
  Vector3 e = Quat::EulerAngles(Quat::Euler(10, 200, 30));
  // The tolerance is wider because these are degrees that went through a quaternion and back.
  ExpectNear(e, {10, 200, 30}, 1e-2f);
}

TEST(Transform, HierarchyComposesAndInverts) {
  pwtest::TestEngine t;
  auto* parent = GameObject::Create("p");
  auto* child = GameObject::Create("c", &parent->transform());
  parent->transform().SetPosition({10, 0, 0});
  parent->transform().SetRotation(Quat::Euler(0, 90, 0));
  parent->transform().SetLocalScale({2, 2, 2});
  child->transform().SetLocalPosition({0, 0, 1});
  // The local (0, 0, 1) is scaled to (0, 0, 2), turned by the yaw of 90 to (2, 0, 0) and moved by
  // (10, 0, 0).
  ExpectNear(child->transform().position(), {12, 0, 0});
  ExpectNear(child->transform().forward(), Vec3::Right);
  ExpectNear(parent->transform().InverseTransformPoint({12, 0, 0}), {0, 0, 1});

  // Re-parenting keeps the world pose by default, or the local values when asked.
  child->transform().SetParent(nullptr);
  ExpectNear(child->transform().position(), {12, 0, 0});
  // While the child had no parent, its local position equalled its world position, (12, 0, 0).
  // Those numbers are now kept as local values, so the child jumps in the world to (10, 0, -24).
  child->transform().SetParent(&parent->transform(), false);
  ExpectNear(child->transform().localPosition(), {12, 0, 0});
  EXPECT_EQ(parent->transform().Find("c"), &child->transform());
}

TEST(Transform, LookAtAndSiblingOrder) {
  pwtest::TestEngine t;
  auto* a = GameObject::Create("a");
  a->transform().SetPosition({0, 0, 0});
  a->transform().LookAt(Vector3(-5, 0, 0));
  ExpectNear(a->transform().forward(), Vec3::Left);
  auto* p = GameObject::Create("p");
  auto* c1 = GameObject::Create("1", &p->transform());
  auto* c2 = GameObject::Create("2", &p->transform());
  c2->transform().SetAsFirstSibling();
  EXPECT_EQ(p->transform().GetChild(0), &c2->transform());
  EXPECT_EQ(c1->transform().GetSiblingIndex(), 1);
  EXPECT_EQ(p->transform().childCount(), 2);
}

namespace {

// The world pose composed up the parent chain on every read, as before the cache existed.
struct Uncached {
  Matrix4 matrix;
  Vector3 position;
  Quaternion rotation;
  Vector3 scale;
};
// The order of these operations matters beyond the maths: floating-point products are not
// associative, so grouping them differently could change the last bits and fail the exact
// comparison with the cached pose.
Uncached Compose(const Transform& t) {
  Matrix4 local = glm::translate(Matrix4(1.0f), t.localPosition()) * glm::mat4_cast(t.localRotation()) *
                  glm::scale(Matrix4(1.0f), t.localScale());
  if (!t.parent()) return {local, t.localPosition(), t.localRotation(), t.localScale()};
  Uncached p = Compose(*t.parent());
  // Position goes through the parent's whole matrix, but rotation and scale are combined
  // separately. The scale is a product per component, so it does not show the skew that the matrix
  // gets from a rotated child under an uneven scale.
  return {p.matrix * local, Vector3(p.matrix * Vector4(t.localPosition(), 1.0f)), p.rotation * t.localRotation(),
          p.scale * t.localScale()};
}

// Bit for bit: physics trajectories depend on the cached pose being exactly the composed one.
void ExpectMatchesUncached(const Transform& t) {
  Uncached u = Compose(t);
  EXPECT_EQ(t.localToWorldMatrix(), u.matrix) << t.gameObject()->name();
  EXPECT_EQ(t.position(), u.position) << t.gameObject()->name();
  EXPECT_EQ(t.rotation(), u.rotation) << t.gameObject()->name();
  EXPECT_EQ(t.lossyScale(), u.scale) << t.gameObject()->name();
  // The expected value is the inverse of the whole world matrix; multiplying inverses up the chain
  // could differ in the last bits.
  EXPECT_EQ(t.worldToLocalMatrix(), glm::inverse(u.matrix)) << t.gameObject()->name();
}

// root -> a -> a1, a2; root -> b -> b1; and a separate root r2.
struct Tree {
  // Declared first, so the engine is running before the constructor body creates objects in it.
  pwtest::TestEngine te;
  std::vector<GameObject*> all;
  GameObject* Make(const char* name, GameObject* parent, Vector3 p) {
    auto* go = GameObject::Create(name, parent ? &parent->transform() : nullptr);
    go->transform().SetLocalPosition(p);
    // Rotation and scale are derived from the position to give the nodes tilted, uneven poses. For
    // root at (1, 2, 3) this means angles of (21, 11, 10) and a scale of (1.1, 1, 0.9).
    go->transform().SetLocalRotation(Quat::Euler(p.z * 7, p.x * 11, p.y * 5));
    go->transform().SetLocalScale({1.0f + p.x * 0.1f, 1.0f, 1.0f - p.y * 0.05f});
    all.push_back(go);
    return go;
  }
  GameObject *root, *a, *a1, *a2, *b, *b1, *r2;
  Tree() {
    root = Make("root", nullptr, {1, 2, 3});
    a = Make("a", root, {0.5f, -1, 2});
    a1 = Make("a1", a, {3, 0.25f, -1});
    a2 = Make("a2", a, {-2, 1, 0.5f});
    b = Make("b", root, {4, 0, -3});
    b1 = Make("b1", b, {0, 2, 1});
    r2 = Make("r2", nullptr, {-5, 1, 1});
  }
  Transform& T(GameObject* g) { return g->transform(); }
};

}  // namespace

// Each change must reach exactly its subtree: those versions move, every other stays.
TEST(TransformCache, ChangesReachTheSubtreeAndNothingElse) {
  struct Case {
    const char* name;
    std::function<void(Tree&)> change;
    // Names of the nodes whose version must change. Re-parenting counts as a change even when the
    // world pose is kept, while a refused cycle must leave the versions as they were.
    std::vector<std::string> moved;
  };
  const std::vector<Case> cases = {
      {"root moves", [](Tree& t) { t.T(t.root).SetLocalPosition({9, 9, 9}); }, {"root", "a", "a1", "a2", "b", "b1"}},
      {"middle turns", [](Tree& t) { t.T(t.a).Rotate({0, 30, 0}); }, {"a", "a1", "a2"}},
      {"middle scales", [](Tree& t) { t.T(t.b).SetLocalScale({2, 3, 4}); }, {"b", "b1"}},
      {"leaf moves in world space", [](Tree& t) { t.T(t.a2).SetPosition({1, 1, 1}); }, {"a2"}},
      {"re-parent keeping the world pose", [](Tree& t) { t.T(t.a).SetParent(&t.T(t.r2)); }, {"a", "a1", "a2"}},
      {"re-parent keeping local values", [](Tree& t) { t.T(t.b).SetParent(&t.T(t.a1), false); }, {"b", "b1"}},
      {"detach to the root", [](Tree& t) { t.T(t.a1).SetParent(nullptr, false); }, {"a1"}},
      {"second root moves", [](Tree& t) { t.T(t.r2).Translate({1, 0, 0}); }, {"r2"}},
      {"refused cycle changes nothing", [](Tree& t) { t.T(t.root).SetParent(&t.T(t.b1)); }, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Tree t;
    std::map<std::string, uint64_t> before;
    for (GameObject* g : t.all) before[g->name()] = g->transform().version();
    c.change(t);
    for (GameObject* g : t.all) {
      bool moved = std::find(c.moved.begin(), c.moved.end(), g->name()) != c.moved.end();
      EXPECT_EQ(g->transform().version() != before[g->name()], moved) << g->name();
      EXPECT_EQ(g->transform().version(), g->transform().version()) << "reading changes nothing";
      ExpectMatchesUncached(g->transform());
    }
  }
}

// Random edits, re-parenting and reads in any order never leave a stale pose behind.
TEST(TransformCache, SeededRandomWalkMatchesTheUncachedPose) {
  pwtest::TestEngine te;
  // A fixed seed makes a failing step repeatable, though the float distribution may give other
  // values with another standard library.
  std::mt19937 rng(20261227);
  auto uni = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
  std::vector<Transform*> nodes;
  for (int i = 0; i < 24; ++i) nodes.push_back(&GameObject::Create("n" + std::to_string(i))->transform());
  // The version found at each node's last read; it may stay or grow, but never go back.
  std::map<Transform*, uint64_t> seen;
  for (int step = 0; step < 4000; ++step) {
    Transform* t = nodes[rng() % nodes.size()];
    Vector3 v(uni(-5, 5), uni(-5, 5), uni(-5, 5));
    switch (rng() % 7) {
      case 0: t->SetLocalPosition(v); break;
      case 1: t->SetLocalRotation(Quat::Euler(v * 30.0f)); break;
      // Keeps the scale between 0.5 and 1.5, so it is never zero and the world matrix can be
      // inverted.
      case 2: t->SetLocalScale(glm::abs(v) * 0.2f + Vector3(0.5f)); break;
      case 3: t->SetPositionAndRotation(v, Quat::Euler(v.z * 20, v.x * 20, v.y * 20)); break;
      // One time in four this detaches the node. Otherwise the new parent is picked at random and
      // may be the node itself or one of its descendants, so attempts to form a cycle are part of
      // the walk.
      case 4: t->SetParent(rng() % 4 ? nodes[rng() % nodes.size()] : nullptr, rng() % 2); break;
      case 5: t->SetSiblingIndex(static_cast<int>(rng() % 3)); break;
      default: {  // a read anywhere, which caches that node and its ancestors
        uint64_t v0 = t->version();
        if (seen.count(t)) EXPECT_GE(v0, seen[t]);
        seen[t] = v0;
        ExpectMatchesUncached(*t);
      }
    }
    // The walk reads one node at a time, so a stale pose elsewhere could go unnoticed; the full
    // comparison catches it within 500 steps.
    if (step % 500 == 499)
      for (Transform* n : nodes) ExpectMatchesUncached(*n);
    // Stops at the first bad step, which is the one to look at; the same stale pose would
    // otherwise be reported again and again.
    if (::testing::Test::HasFailure()) FAIL() << "at step " << step;
  }
}
