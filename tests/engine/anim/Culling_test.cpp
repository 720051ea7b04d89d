// The culling mode advances state machines, root motion and events exactly as full evaluation.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "support/TestEngine.h"
#include "tests/engine/anim/AnimTestKit.h"

using namespace pw;
using namespace animtest;

// Two runners get the same controller and the same inputs in one engine and differ only in culling
// mode: index 0 is fully animated, index 1 is culled. Values are compared exactly, without a
// tolerance, because both must go through the same arithmetic.
TEST(AnimatorCulling, SameStatesRootMotionAndEventsWithoutPoses) {
  pwtest::TestEngine te;
  std::vector<Animator*> pair;
  std::vector<Recorder*> recs;
  for (auto mode : {AnimatorCullingMode::AlwaysAnimate, AnimatorCullingMode::CullUpdateTransforms}) {
    auto* go = GameObject::Create("Runner");
    auto* a = go->AddComponent<Animator>();
    ASSERT_TRUE(a->LoadController("Animations/SampleCharacter"));
    a->cullingMode = mode;
    a->applyRootMotion = true;
    recs.push_back(go->AddComponent<Recorder>());
    pair.push_back(a);
  }
  for (int frame = 0; frame < 400; ++frame) {
    for (Animator* a : pair) {
      a->SetFloat("speed", 0.5f + 0.5f * std::sin(frame * 0.05f));
      // Fires on frames 30, 120, 210, 300 and 390. The last leaves only ten frames to run, so the
      // later check asks for at least four "Shoot" calls rather than five.
      if (frame % 90 == 30) a->SetTrigger("kick");
    }
    te.Frames(1);
    const auto s0 = pair[0]->GetCurrentAnimatorStateInfo(0), s1 = pair[1]->GetCurrentAnimatorStateInfo(0);
    ASSERT_EQ(s0.shortNameHash, s1.shortNameHash) << frame;
    ASSERT_EQ(s0.normalizedTime, s1.normalizedTime) << frame;
    ASSERT_EQ(pair[0]->GetAnimatorTransitionInfo(0).nameHash, pair[1]->GetAnimatorTransitionInfo(0).nameHash);
    ASSERT_EQ(pair[0]->transform().position(), pair[1]->transform().position()) << frame;
    ASSERT_EQ(pair[0]->transform().rotation(), pair[1]->transform().rotation()) << frame;
  }
  // Must stop the test on a mismatch, since the loop indexes both lists by the first one's size.
  ASSERT_EQ(recs[0]->calls.size(), recs[1]->calls.size());
  for (size_t i = 0; i < recs[0]->calls.size(); ++i) {
    EXPECT_EQ(recs[0]->calls[i].name, recs[1]->calls[i].name);
    EXPECT_EQ(recs[0]->calls[i].frame, recs[1]->calls[i].frame);
  }
  EXPECT_GE(recs[0]->Count("Shoot"), 4);
  EXPECT_GT(pair[0]->transform().position().z, 5.0f);  // root motion moved the runner
  EXPECT_TRUE(pair[0]->poseEvaluated());
  EXPECT_FALSE(pair[1]->poseEvaluated());  // headless: the culled one never poses its rig
  // The culled pose still holds the identity rotation, so nothing has written to it.
  EXPECT_EQ(pair[1]->pose().rotations[BoneIndex(HumanBone::LeftUpperLeg)], Quaternion(1, 0, 0, 0));
  EXPECT_NE(pair[0]->pose().rotations[BoneIndex(HumanBone::LeftUpperLeg)], Quaternion(1, 0, 0, 0));
}
