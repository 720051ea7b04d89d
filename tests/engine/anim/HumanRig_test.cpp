/*
 * Checks the default human rig on three levels: forward kinematics from a pose to a skeleton, the
 * limb and look-at solvers that adjust that skeleton in place, and the animator hook that feeds
 * goals to them. The solver tests begin from the rest skeleton and compare joint positions or
 * directions afterwards. The last test runs the whole path in an engine, with the character moved
 * and turned.
 */
#include "engine/anim/HumanRig.h"

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "support/TestEngine.h"
#include "tests/engine/anim/AnimTestKit.h"

using namespace pw;
using namespace animtest;

namespace {
// Runs forward kinematics on a default pose. Each call returns a new skeleton, so a solve that
// changes one copy leaves the next call's untouched for comparison.
HumanSkeletonPose Rest() {
  HumanSkeletonPose s;
  HumanRig::Default().ForwardKinematics(HumanPose{}, s);
  return s;
}
float Length(const HumanSkeletonPose& s, HumanBone a, HumanBone b) {
  return glm::length(s.positions[BoneIndex(a)] - s.positions[BoneIndex(b)]);
}
}  // namespace

TEST(HumanRigIK, TwoBoneReachLandsTheFootOnTheGoal) {
  const HumanRig& rig = HumanRig::Default();
  const Vector3 hip = Rest().positions[BoneIndex(HumanBone::LeftUpperLeg)];
  // Goals are offsets from the hip, so they do not depend on where the rig stands. They bend the
  // leg forward, back and to both sides; the last, 0.83 away, is the longest reach.
  const std::vector<Vector3> goals = {hip + Vector3(0, -0.6f, 0.3f), hip + Vector3(0.2f, -0.5f, -0.2f),
                                      hip + Vector3(-0.3f, -0.3f, 0.4f), hip + Vector3(0, -0.83f, 0.01f)};
  for (const Vector3& goal : goals) {
    HumanSkeletonPose s = Rest();
    const float thigh = Length(s, HumanBone::LeftUpperLeg, HumanBone::LeftLowerLeg);
    rig.SolveLimb(AvatarIKGoal::LeftFoot, goal, 1.0f, Quaternion(1, 0, 0, 0), 0.0f, s);
    EXPECT_LT(glm::length(s.positions[BoneIndex(HumanBone::LeftFoot)] - goal), 0.01f);
    EXPECT_NEAR(Length(s, HumanBone::LeftUpperLeg, HumanBone::LeftLowerLeg), thigh, 1e-4f);  // bones keep length
    // Compared exactly: solving one leg must not touch the other.
    EXPECT_EQ(s.positions[BoneIndex(HumanBone::RightFoot)], Rest().positions[BoneIndex(HumanBone::RightFoot)]);
  }
}

TEST(HumanRigIK, UnreachableGoalStretchesTowardItAndWeightBlends) {
  const HumanRig& rig = HumanRig::Default();
  HumanSkeletonPose s = Rest();
  const Vector3 shoulder = s.positions[BoneIndex(HumanBone::RightUpperArm)];
  // Five units away is far beyond the arm, so the hand should stop at 0.55 from the shoulder, on
  // the line to the goal.
  const Vector3 far = shoulder + Vector3(0, 0, 5);
  rig.SolveLimb(AvatarIKGoal::RightHand, far, 1.0f, Quaternion(1, 0, 0, 0), 0.0f, s);
  Vector3 hand = s.positions[BoneIndex(HumanBone::RightHand)];
  EXPECT_NEAR(glm::length(hand - shoulder), 0.55f, 1e-3f);  // full arm length
  EXPECT_GT(glm::dot(Vec3::Normalized(hand - shoulder), Vec3::Forward), 0.999f);
  HumanSkeletonPose none = Rest();
  // Weight 0 must leave the hand exactly at rest, even with a goal out of reach.
  rig.SolveLimb(AvatarIKGoal::RightHand, far, 0.0f, Quaternion(1, 0, 0, 0), 0.0f, none);
  EXPECT_EQ(none.positions[BoneIndex(HumanBone::RightHand)], Rest().positions[BoneIndex(HumanBone::RightHand)]);
}

TEST(HumanRigIK, LookAtTurnsTheHeadOntoTheTarget) {
  const HumanRig& rig = HumanRig::Default();
  HumanSkeletonPose s = Rest();
  const Vector3 head = s.positions[BoneIndex(HumanBone::Head)];
  const Vector3 target = head + Vector3(2, 0.5f, 2);
  rig.SolveLookAt(target, 1.0f, 0.5f, 1.0f, 0.0f, s);
  Vector3 fwd = s.rotations[BoneIndex(HumanBone::Head)] * Vec3::Forward;
  // Measured from the head's position after the solve, as the solve may have moved it. The 0.9995
  // limit allows roughly 1.8 degrees of error.
  Vector3 want = Vec3::Normalized(target - s.positions[BoneIndex(HumanBone::Head)]);
  EXPECT_GT(glm::dot(fwd, want), 0.9995f);
  // Clamped fully: nothing turns.
  HumanSkeletonPose c = Rest();
  rig.SolveLookAt(target, 1.0f, 0.5f, 1.0f, 1.0f, c);
  EXPECT_GT(glm::dot(c.rotations[BoneIndex(HumanBone::Head)] * Vec3::Forward, Vec3::Forward), 0.9999f);
}

TEST(HumanRigIK, MirroredPoseSwapsSides) {
  HumanPose p;
  p.rotations[BoneIndex(HumanBone::LeftUpperLeg)] = Quat::Euler(-30, 10, 5);
  // The sideways offset has to flip along with the rotations; if it stayed at 0.1, the two feet
  // would miss being mirror images by 0.2.
  p.hipsOffset = {0.1f, 0, 0};
  HumanPose m = p.Mirrored();
  HumanSkeletonPose a, b;
  HumanRig::Default().ForwardKinematics(p, a);
  HumanRig::Default().ForwardKinematics(m, b);
  Vector3 l = a.positions[BoneIndex(HumanBone::LeftFoot)], r = b.positions[BoneIndex(HumanBone::RightFoot)];
  EXPECT_NEAR(l.x, -r.x, 1e-5f);
  EXPECT_NEAR(l.y, r.y, 1e-5f);
  EXPECT_NEAR(l.z, r.z, 1e-5f);
}

namespace {
// Supplies a goal from inside the IK hook and counts the calls, so the test can tell a skipped
// hook from a solve that missed.
class FootPlanter : public Component {
 public:
  Vector3 goal{0, 0, 0};
  int calls = 0;
  int layerSeen = -1;
  void OnAnimatorIK(int layer) override {
    ++calls;
    layerSeen = layer;
    auto* a = GetComponent<Animator>();
    a->SetIKPosition(AvatarIKGoal::LeftFoot, goal);
    a->SetIKPositionWeight(AvatarIKGoal::LeftFoot, 1.0f);
  }
};
}  // namespace

TEST(HumanRigIK, AnimatorHookPlacesTheFootInWorldSpaceAndCullingSkipsIt) {
  pwtest::TestEngine te;
  for (auto mode : {AnimatorCullingMode::AlwaysAnimate, AnimatorCullingMode::CullUpdateTransforms}) {
    auto* go = GameObject::Create("Player");
    // Away from the origin and turned by 45 degrees, so a goal mistaken for local space would put
    // the foot in the wrong place.
    go->transform().SetPosition({10, 0, -4});
    go->transform().SetRotation(Quat::Euler(0, 45, 0));
    auto* a = go->AddComponent<Animator>();
    ASSERT_TRUE(a->LoadController("Animations/SampleCharacter"));
    a->cullingMode = mode;
    // Creates the objects that GetBoneTransform is asked for below.
    a->CreateBoneObjects();
    auto* planter = go->AddComponent<FootPlanter>();
    planter->goal = go->transform().TransformPoint({-0.15f, 0.25f, 0.35f});
    te.Frames(3);
    if (mode == AnimatorCullingMode::AlwaysAnimate) {
      // One call per frame, the first frame included.
      EXPECT_EQ(planter->calls, 3);
      EXPECT_EQ(planter->layerSeen, 0);
      EXPECT_LT(glm::length(a->GetBonePosition(HumanBone::LeftFoot) - planter->goal), 0.01f);
      // The bone objects carry the solved pose.
      EXPECT_LT(glm::length(a->GetBoneTransform(HumanBone::LeftFoot)->position() - planter->goal), 0.01f);
    } else {
      EXPECT_EQ(planter->calls, 0);
    }
  }
}
