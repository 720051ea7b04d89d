// Layers: weights, bone masks, override and additive blending, root motion from upper layers.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "support/TestEngine.h"
#include "tests/engine/anim/AnimTestKit.h"

using namespace pw;
using namespace animtest;

namespace {

// Builds a looping clip that holds one pose: each bone has a single key, a turn of the given
// degrees about x, so the time of sampling does not matter.
json Pose(std::map<std::string, float> pitch) {
  json bones = json::object();
  for (auto& [b, deg] : pitch) bones[b] = json::array({json::array({deg, 0, 0})});
  return {{"length", 1}, {"loop", true}, {"bones", bones}};
}

// Maps the angle from 0 to 360 into -180 to 180, so a bone pitched by -30 reads as -30 and not
// 330.
float Pitch(const Animator* a, HumanBone b) {
  return Quat::EulerAngles(a->pose().rotations[BoneIndex(b)]).x > 180 ? Quat::EulerAngles(a->pose().rotations[BoneIndex(b)]).x - 360
                                                                       : Quat::EulerAngles(a->pose().rotations[BoneIndex(b)]).x;
}

// Builds a layer with one state, named after the layer with "State" appended. Keys in extra, such
// as weight or mask, are merged last and win.
json Layer(const char* name, const char* clip, json extra) {
  json l = {{"name", name}, {"states", json::array({{{"name", std::string(name) + "State"}, {"motion", clip}}})}};
  l.update(extra);
  return l;
}

}  // namespace

TEST(AnimatorLayers, MaskedOverrideAndAdditiveLayersBlendByWeight) {
  pwtest::TestEngine te;
  json c = {{"clips",
             {{"base", Pose({{"LeftUpperLeg", 30}, {"RightUpperLeg", 20}, {"Spine", 5}})},
              {"over", Pose({{"LeftUpperLeg", -30}, {"RightUpperLeg", 50}})},
              {"add", Pose({{"Spine", 10}})}}},
            {"layers", json::array({Layer("Base", "base", json::object()),
                                    Layer("Over", "over", {{"weight", 0.5}, {"mask", json::array({"LeftUpperLeg"})}}),
                                    Layer("Add", "add", {{"blending", "additive"}})})}};
  Animator* a = MakeAnimated(c);
  // The checks read the pose itself, so it must be evaluated even though nothing here draws the
  // object.
  a->cullingMode = AnimatorCullingMode::AlwaysAnimate;
  te.Frames(1);
  EXPECT_NEAR(Pitch(a, HumanBone::LeftUpperLeg), 0.0f, 0.05f);   // halfway between 30 and -30
  EXPECT_NEAR(Pitch(a, HumanBone::RightUpperLeg), 20.0f, 0.05f); // masked out of "Over"
  EXPECT_NEAR(Pitch(a, HumanBone::Spine), 15.0f, 0.05f);         // 5 plus 10
  // At full weight "Over" replaces the base, giving -30 in place of the earlier 0. At weight 0
  // "Add" contributes nothing, and the spine falls back from 15 to 5.
  a->SetLayerWeight(1, 1.0f);
  a->SetLayerWeight(2, 0.0f);
  te.Frames(1);
  EXPECT_NEAR(Pitch(a, HumanBone::LeftUpperLeg), -30.0f, 0.05f);
  EXPECT_NEAR(Pitch(a, HumanBone::Spine), 5.0f, 0.05f);
  EXPECT_EQ(a->GetLayerIndex("Add"), 2);
  a->SetLayerWeight(0, 0.2f);  // the base layer always counts fully
  EXPECT_FLOAT_EQ(a->GetLayerWeight(0), 1.0f);
}

TEST(AnimatorLayers, UpperLayerRootMotionReplacesTheBaseWhileItPlays) {
  // A keeper's dive on an upper layer carries him sideways; its empty state leaves the base's run.
  pwtest::TestEngine te;
  json dive = Clip(1, false);
  dive["root"] = {{"x", json::array({json::array({0, 0}), json::array({1, 3.0})})}};
  // The first state listed is the one entered. "None" has no motion, so the layer adds nothing
  // until the trigger fires, and z reaches 2 m from the base's run alone.
  json gk = {{"name", "Gk"},
             {"states", json::array({{{"name", "None"}}, {{"name", "dive"}, {"motion", "dive"}}})},
             {"transitions", json::array({{{"name", "None -> dive"}, {"conditions", json::array({{{"parameter", "go"}, {"mode", "if"}}})}, {"duration", 0}}})}};
  json c = {{"parameters", json::array({{{"name", "go"}, {"type", "trigger"}}})},
            {"clips", {{"run", Clip(1, true, {}, 2.0f)}, {"dive", dive}}},
            {"layers", json::array({Layer("Base", "run", json::object()), gk})}};
  Animator* a = MakeAnimated(c);
  a->applyRootMotion = true;
  te.Frames(60);
  EXPECT_NEAR(a->transform().position().z, 2.0f, 1e-3f);
  EXPECT_NEAR(a->transform().position().x, 0.0f, 1e-5f);
  a->SetTrigger("go");
  // One frame to take the transition, in which the base still moves 2/60 m, then 60 frames for the
  // 1 s dive with its 3 m along x. If the base's travel were added during the dive, z would end
  // near 4.
  te.Frames(61);
  EXPECT_NEAR(a->transform().position().x, 3.0f, 1e-3f);
  EXPECT_NEAR(a->transform().position().z, 2.0f + 1.0f / 60.0f * 2.0f, 1e-3f);  // only the frame that started the dive ran
}

TEST(AnimatorLayers, BoundFigureBonesTurnFromTheirOwnRestPlacement) {
  pwtest::TestEngine te;
  Animator* a = MakeAnimated({{"clips", {{"p", Pose({{"LeftUpperLeg", 40}})}}}, {"layers", json::array({Layer("Base", "p", json::object())})}});
  a->cullingMode = AnimatorCullingMode::AlwaysAnimate;
  auto* rig = GameObject::Create("Rig", &a->transform());
  auto* hips = GameObject::Create("Hips", &rig->transform());
  hips->transform().SetLocalPosition({0, 1.0f, 0});
  auto* leg = GameObject::Create("LeftUpperLeg", &hips->transform());
  const Quaternion rest = Quat::Euler(0, 0, 10);
  // Set before binding, so the roll of 10 degrees belongs to the rest placement.
  leg->transform().SetLocalRotation(rest);
  // Hips and LeftUpperLeg match bone names; the "Rig" object itself is not counted.
  EXPECT_EQ(a->BindBones(rig->transform()), 2);
  te.Frames(1);
  // The pose is multiplied on the right of the rest rotation, so the leg pitches about its own
  // rolled axes. Writing the pose straight into the transform would lose the roll.
  EXPECT_LT(Quat::Angle(leg->transform().localRotation(), rest * Quat::Euler(40, 0, 0)), 0.05f);
  EXPECT_EQ(hips->transform().localPosition(), Vector3(0, 1.0f, 0));
  EXPECT_EQ(a->GetBoneTransform(HumanBone::LeftUpperLeg), &leg->transform());
  // No object named Head exists under the rig, so the lookup gives null.
  EXPECT_EQ(a->GetBoneTransform(HumanBone::Head), nullptr);
}
