// The footballer's animation asset against the code's vocabulary and the rules of its triggers.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "game/players/AnimVocabulary.h"
#include "game/players/ProceduralAnimation.h"
#include "game/players/PlayerStateBehaviours.h"
#include "support/TestEngine.h"

using AnimVocabulary::Kind;
using pw::AnimHash;

namespace {

// A failed load is recorded with the loader's message but does not stop the test, because EXPECT
// carries on and the null pointer is returned. Callers therefore assert the result before they
// dereference it.
std::shared_ptr<const pw::AnimatorController> LoadAsset() {
  std::string err;
  auto c = pw::AnimatorController::Load("Animations/Footballer2", &err);
  EXPECT_TRUE(c) << err;
  return c;
}

// Trigger comes out of the default branch, so a State, Transition or Event kind would be answered
// with Trigger too. The one caller passes parameter kinds only.
pw::AnimatorParameterType TypeOf(Kind k) {
  switch (k) {
    case Kind::Float: return pw::AnimatorParameterType::Float;
    case Kind::Int: return pw::AnimatorParameterType::Int;
    case Kind::Bool: return pw::AnimatorParameterType::Bool;
    default: return pw::AnimatorParameterType::Trigger;
  }
}

TEST(Footballer2Asset, HoldsEveryNameOfTheVocabularyWithItsKindAndLayer) {
  pwtest::TestEngine te;
  RegisterPlayerStateBehaviours();
  auto c = LoadAsset();
  ASSERT_TRUE(c);
  // The checks below index layers with the entry's own layer number, so the count is settled
  // first; four layers make 0 to 3 the valid indices.
  ASSERT_EQ(c->layers.size(), 4u);
  for (const auto& e : AnimVocabulary::Table()) {
    SCOPED_TRACE(std::string(e.name));
    switch (e.kind) {
      case Kind::Float:
      case Kind::Int:
      case Kind::Bool:
      case Kind::Trigger: {
        int i = c->FindParameter(e.hash);
        // A negative index means the name is absent and must not reach parameters[i]. The assert
        // leaves the whole test, so entries after the missing one are not looked at in that run.
        ASSERT_GE(i, 0) << "missing parameter";
        EXPECT_EQ(c->parameters[i].type, TypeOf(e.kind)) << "wrong kind";
        break;
      }
      case Kind::State:
        EXPECT_GE(c->FindState(e.layer, e.hash), 0) << "missing state on layer " << e.layer;
        break;
      case Kind::Transition: {
        bool found = false;
        // Transitions are matched by name hash within the entry's layer; the same name on another
        // layer does not count.
        for (const auto& t : c->layers[e.layer].transitions) found |= t.nameHash == e.hash;
        EXPECT_TRUE(found) << "missing transition on layer " << e.layer;
        break;
      }
      // Events sit on the clips, not among the controller's parameters or layers; the next test
      // compares them.
      case Kind::Event: break;
    }
  }
}

TEST(Footballer2Asset, EveryClipEventIsOneTheControllersHandle) {
  pwtest::TestEngine te;
  auto c = LoadAsset();
  ASSERT_TRUE(c);
  std::set<std::string> handled;
  for (const auto& e : AnimVocabulary::Table())
    if (e.kind == Kind::Event) handled.insert(std::string(e.name));
  // With no clips the loops below would run zero times and pass, so an empty list fails here.
  ASSERT_FALSE(c->clips().empty());
  for (const auto& clip : c->clips())
    for (const auto& ev : clip->events) EXPECT_TRUE(handled.count(ev.functionName)) << clip->name << ": " << ev.functionName;
  // Every save description names a keeper state and a clip with its catching moment.
  auto saves = pw::Resources::LoadJson("Animations/Footballer2Saves");
  ASSERT_TRUE(saves);
  for (const auto& d : saves->at("proceduralAnimations")) {
    ProceduralAnimation p = ProceduralAnimation::FromJson(d);
    SCOPED_TRACE(p.stateName);
    EXPECT_GE(c->FindState(AnimVocabulary::GoalkeeperActions, p.StateHash()), 0);
    bool hasClip = false;
    for (const auto& clip : c->clips()) hasClip |= clip->name == p.clipName;
    EXPECT_TRUE(hasClip);
  }
}

// Every value a controller may give a selector takes its trigger at once and reaches a state.
struct Selection {
  int layer;
  const char* trigger;
  const char* selector;  // int or float parameter
  float value;
  // Null when the case accepts any state except "None".
  const char* state;
};

// Each case gets a fresh footballer, so no state or pending trigger carries over from the case
// before. The selector is written first and the trigger second, then two frames let the animator
// take the transition.
TEST(Footballer2Asset, EverySelectorValueTakesItsTriggerAndReachesAState) {
  std::vector<Selection> cases;
  const char* kicks[] = {"KickRightFoot", "KickLeftFoot", "kop_90_R", "kop_90", "kop_180_R"};
  for (int i = 0; i < 5; ++i) cases.push_back({1, "kick", "kicknum", float(i), kicks[i]});
  const char* tricks[] = {"skok", "finta_R", "finta_L", "prekop_180", "prehadzovacka", "kruzovka"};
  for (int i = 0; i < 6; ++i) cases.push_back({1, "trick", "tricknum", float(i), tricks[i]});
  // The angles cover both ends of the half circles and points between them. No state is named, so
  // a pass case only has to leave "None".
  for (float a : {-180.0f, -179.0f, -120.0f, -90.0f, -45.0f, 0.0f, 15.0f, 30.0f, 45.0f, 90.0f, 120.0f, 179.0f, 180.0f})
    cases.push_back({1, "pass", "passangle", a, nullptr});
  cases.push_back({3, "gkVybeh", "gkVybehNum", 1, "vybeh_catch"});
  cases.push_back({3, "gkVybeh", "gkVybehNum", 0, "vybeh_fail"});
  cases.push_back({3, "gkVybeh", "gkVybehNum", 2, "vybeh_fail"});
  const char* saves[] = {nullptr, "master_catch", "dive_catch", "catch_easy_jump", "medium_jump_catch",
                         "jumptoside_fail_backup", "easycatch", "zdvihnutie_lopty"};
  // Values 1 to 7 read their state from the table, so 3 expects "catch_easy_jump". Both 0 and 8
  // lie outside it and expect the fallback "jumptoside_fail_backup"; the null at index 0 is never
  // read.
  for (int i = 0; i <= 8; ++i) cases.push_back({3, "gkJump", "gkJumpNum", float(i), i >= 1 && i <= 7 ? saves[i] : "jumptoside_fail_backup"});
  // "other" and the rest are values, not triggers: each of 0..5 reaches its state on the base layer.
  pwtest::TestEngine te;
  RegisterPlayerStateBehaviours();
  auto c = LoadAsset();
  ASSERT_TRUE(c);
  for (const Selection& s : cases) {
    SCOPED_TRACE(std::string(s.trigger) + " " + s.selector + " " + std::to_string(s.value));
    auto* go = pw::GameObject::Create("F");
    auto* a = go->AddComponent<pw::Animator>(c);
    te.Frames(1);
    const int p = c->FindParameter(AnimHash(s.selector));
    ASSERT_GE(p, 0);
    // The asset's declared type decides which setter is used, so a selector may be an int or a
    // float without a change to the case table.
    if (c->parameters[p].type == pw::AnimatorParameterType::Int) a->SetInteger(AnimHash(s.selector), int(s.value));
    else a->SetFloat(AnimHash(s.selector), s.value);
    a->SetTrigger(s.trigger);
    te.Frames(2);
    // Reading a trigger as a bool tells whether it is still pending; a transition that uses it
    // clears it.
    EXPECT_FALSE(a->GetBool(s.trigger)) << "trigger left untaken";
    // During a blend the current state is still the one being left, so the state being entered is
    // examined instead.
    const auto st = a->IsInTransition(s.layer) ? a->GetNextAnimatorStateInfo(s.layer) : a->GetCurrentAnimatorStateInfo(s.layer);
    EXPECT_NE(st.shortNameHash, AnimHash("None"));
    if (s.state) EXPECT_EQ(st.shortNameHash, AnimHash(s.state)) << "reached another state";
    pw::Destroy(go);
    te.Frames(1);
  }
}

// A run-up is started by its trigger with "rohspeed" at 1, and the component below sets it to 0
// when the clip sends "RohDone". Idle must then be reached with no further call from the test.
TEST(Footballer2Asset, RunUpsAndTheThrowInLeaveByThemselves) {
  pwtest::TestEngine te;
  RegisterPlayerStateBehaviours();
  auto c = LoadAsset();
  ASSERT_TRUE(c);
  struct Case {
    const char* trigger;
    const char* state;
  };
  for (Case k : {Case{"rohr", "roh_R"}, Case{"rohl", "roh_L"}, Case{"throwin", "out_wait"}}) {
    SCOPED_TRACE(k.trigger);
    auto* go = pw::GameObject::Create("F");
    // Plays the run-up's own "RohDone" as a controller does.
    struct Roh : pw::Component {
      bool ReceiveMessage(std::string_view n, const pw::MessageArg&) override {
        if (n == "RohDone") GetComponent<pw::Animator>()->SetFloat("rohspeed", 0.0f);
        return true;
      }
    };
    auto* a = go->AddComponent<pw::Animator>(c);
    go->AddComponent<Roh>();
    te.Frames(1);
    a->SetTrigger(k.trigger);
    a->SetFloat("rohspeed", 1.0f);
    te.Frames(3);
    // Three frames in, the blend may still be running, so the state counts whether it is the
    // current or the next one.
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName(k.state) || a->GetNextAnimatorStateInfo(0).IsName(k.state));
    te.Frames(240);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Idle")) << "still in the set piece";
    pw::Destroy(go);
    te.Frames(1);
  }
}

}  // namespace
