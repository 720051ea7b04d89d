/*
 * Checks how controllers are read, both from asset files and from json built in the test. Good
 * input must give parameters, states and transitions that can be found by the hash of their name.
 * Bad json must throw an exception whose text names the problem, while a missing file makes the
 * load return null or false. Most json here comes from TwoStates and is then changed in one place.
 */
#include "engine/anim/AnimatorController.h"

#include <gtest/gtest.h>

#include "engine/anim/AnimHash.h"
#include "support/TestEngine.h"
#include "tests/engine/anim/AnimTestKit.h"

using namespace pw;
using namespace animtest;

TEST(AnimatorControllerAsset, SampleControllerLoadsWithItsVocabulary) {
  pwtest::TestEngine te;
  std::string err;
  auto c = AnimatorController::Load("Animations/SampleCharacter", &err);
  ASSERT_TRUE(c) << err;
  EXPECT_GE(c->FindParameter(AnimHash("speed")), 0);
  EXPECT_EQ(c->parameters[c->FindParameter(AnimHash("kick"))].type, AnimatorParameterType::Trigger);
  ASSERT_EQ(c->layers.size(), 1u);
  const AnimatorLayer& base = c->layers[0];
  int kick = c->FindState(0, AnimHash("Kick"));
  // Must hold before going on, because the index is used on base.states below; a state that is not
  // found gives a negative one.
  ASSERT_GE(kick, 0);
  bool found = false;
  // A transition is identified by the hash of its full "Source -> Target" name.
  for (const auto& t : base.transitions) found = found || t.nameHash == AnimHash("Locomotion -> Kick");
  EXPECT_TRUE(found);
  // The kick's event sits at 40 % of its clip.
  const auto& clip = *base.states[kick].motion.clip;
  ASSERT_FALSE(clip.events.empty());
  EXPECT_NEAR(clip.events[0].time / clip.length, 0.4f, 1e-4f);
  EXPECT_EQ(AnimatorController::Load("Animations/SampleCharacter"), c);  // cached
}

TEST(AnimatorControllerAsset, TwoNamesWithOneHashAreRefused) {
  // Two names that really share a 32-bit hash.
  const std::string a = "bgjpjidz", b = "yprixkjc";
  // If the hash function changed, this pair might no longer collide and the rest would prove
  // nothing, so the test stops here.
  ASSERT_EQ(AnimHash(a), AnimHash(b));
  // Lookup goes by hash alone, so two parameters with one hash could not be told apart.
  json c = TwoStates(json::array(), json::array({{{"name", a}, {"type", "float"}}, {{"name", b}, {"type", "float"}}}));
  try {
    AnimatorController::FromJson(c);
    FAIL() << "collision accepted";
  } catch (const std::exception& e) {
    EXPECT_NE(std::string(e.what()).find("hash collision"), std::string::npos) << e.what();
  }
  // One name used as both a parameter and a state is not a collision.
  json same = TwoStates(json::array(), json::array({{{"name", "A"}, {"type", "bool"}}}));
  EXPECT_NO_THROW(AnimatorController::FromJson(same));
}

// One trigger and one float, shared by the transition cases: "if" fits the trigger but not the
// float, and "equals" fits neither.
TEST(AnimatorControllerAsset, RejectsBrokenControllersWithAClearMessage) {
  json trig = json::array({{{"name", "go"}, {"type", "trigger"}}, {{"name", "f"}, {"type", "float"}}});
  auto with = [&](json transitions) { return TwoStates(transitions, trig); };
  struct Case {
    const char* what;
    json controller;
    const char* message;
  };
  // Each entry has a single fault, so the message can only come from that. The badly named
  // transition, for example, has an exit time, as it would otherwise also be one that can never
  // fire.
  const std::vector<Case> cases = {
      {"unknown condition parameter",
       with(json::array({{{"name", "A -> B"}, {"conditions", json::array({{{"parameter", "nope"}, {"mode", "if"}}})}}})), "nope"},
      {"mode that does not fit",
       with(json::array({{{"name", "A -> B"}, {"conditions", json::array({{{"parameter", "f"}, {"mode", "if"}}})}}})), "does not fit"},
      {"equals on a float",
       with(json::array({{{"name", "A -> B"}, {"conditions", json::array({{{"parameter", "f"}, {"mode", "equals"}}})}}})), "int"},
      {"unknown target state",
       with(json::array({{{"name", "A -> C"}, {"conditions", json::array({{{"parameter", "go"}, {"mode", "if"}}})}}})), "\"C\""},
      {"badly named transition", with(json::array({{{"name", "A to B"}, {"hasExitTime", true}}})), "Source -> Target"},
      {"transition that can never fire", with(json::array({{{"name", "A -> B"}}})), "neither"},
      {"missing clip", [] {
         // Two states without transitions load correctly on their own, so the edit below is the
         // only fault.
         json c = TwoStates(json::array());
         c["layers"][0]["states"][0]["motion"] = "no_such_clip";
         return c;
       }(), "no_such_clip"},
      {"duplicate state", [] {
         json c = TwoStates(json::array());
         c["layers"][0]["states"][1]["name"] = "A";
         return c;
       }(), "twice"},
      {"unknown mask bone", [] {
         json c = TwoStates(json::array());
         c["layers"][0]["mask"] = json::array({"Wing"});
         return c;
       }(), "Wing"},
      {"no layers", json{{"layers", json::array()}}, "layer"},
      {"wrong field type", [] {
         json c = TwoStates(json::array());
         // A number where a string belongs.
         c["layers"][0]["states"][0]["name"] = 5;
         return c;
       }(), "malformed"},
  };
  pwtest::TestEngine te;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      AnimatorController::FromJson(c.controller);
      ADD_FAILURE() << "accepted";
    } catch (const std::exception& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

TEST(AnimatorControllerAsset, MissingOrDamagedFilesFailTheLoadQuietly) {
  pwtest::TestEngine te;
  std::string err;
  EXPECT_EQ(AnimatorController::Load("Animations/NoSuchController", &err), nullptr);
  EXPECT_NE(err.find("not found"), std::string::npos);
  auto* go = GameObject::Create("x");
  auto* a = go->AddComponent<Animator>();
  EXPECT_FALSE(a->LoadController("Animations/NoSuchController"));
  te.Frames(2);  // an animator without a controller does nothing
  // Without a controller there is no current state, and the query answers with hash 0 instead of
  // failing.
  EXPECT_EQ(a->GetCurrentAnimatorStateInfo(0).shortNameHash, 0);
}
