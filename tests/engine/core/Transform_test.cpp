#include <gtest/gtest.h>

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
  ExpectNear(child->transform().position(), {12, 0, 0});
  ExpectNear(child->transform().forward(), Vec3::Right);
  ExpectNear(parent->transform().InverseTransformPoint({12, 0, 0}), {0, 0, 1});

  // Re-parenting keeps the world pose by default, or the local values when asked.
  child->transform().SetParent(nullptr);
  ExpectNear(child->transform().position(), {12, 0, 0});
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
