/*
 * Runs animators built from small JSON controllers through a test engine that steps 1/60 s per
 * frame, and checks which state, transition and parameter values come out. A typical test builds
 * its controller, sets parameters, steps frames and then reads the state back. Calls such as
 * SetTrigger and Play show their effect on states only after a later frame, so the number of
 * frames stepped is part of what is tested. Frame counts usually sit a few frames either side of
 * the expected moment, so float rounding cannot tip a result.
 */
#include "engine/anim/Animator.h"

#include <gtest/gtest.h>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "support/TestEngine.h"
#include "tests/engine/anim/AnimTestKit.h"

using namespace pw;
using namespace animtest;

namespace {

// The threshold is written for every mode, including "if" and "ifNot", where the tests leave it at
// 0.
json Cond(const char* p, const char* mode, float threshold = 0) {
  return {{"parameter", p}, {"mode", mode}, {"threshold", threshold}};
}

// Sets no exit time, so its conditions alone decide when the transition is taken; a duration of 0
// makes it an instant cut rather than a blend.
json Transition(const char* name, json conditions, float duration = 0) {
  return {{"name", name}, {"conditions", conditions}, {"duration", duration}};
}

}  // namespace

TEST(AnimatorStateMachine, TransitionsFollowEveryConditionMode) {
  struct Case {
    const char* what;
    json condition;
    std::function<void(Animator*)> set;
    bool moves;
  };
  const json params = json::array({{{"name", "f"}, {"type", "float"}},
                                   {{"name", "i"}, {"type", "int"}},
                                   {{"name", "b"}, {"type", "bool"}}});
  // The float cases pin the comparison as strict: 0.5 against "greater 0.5" must not move. The
  // "unset" and "if not" rows leave the bool alone and so rely on it starting false.
  const std::vector<Case> cases = {
      {"greater true", Cond("f", "greater", 0.5f), [](Animator* a) { a->SetFloat("f", 0.6f); }, true},
      {"greater at threshold", Cond("f", "greater", 0.5f), [](Animator* a) { a->SetFloat("f", 0.5f); }, false},
      {"less true", Cond("f", "less", 0.5f), [](Animator* a) { a->SetFloat("f", 0.1f); }, true},
      {"less false", Cond("f", "less", 0.5f), [](Animator* a) { a->SetFloat("f", 0.9f); }, false},
      {"int greater", Cond("i", "greater", 2), [](Animator* a) { a->SetInteger("i", 3); }, true},
      {"equals", Cond("i", "equals", 3), [](Animator* a) { a->SetInteger("i", 3); }, true},
      {"equals other", Cond("i", "equals", 3), [](Animator* a) { a->SetInteger("i", 4); }, false},
      {"not equal", Cond("i", "notEqual", 3), [](Animator* a) { a->SetInteger("i", 4); }, true},
      {"not equal same", Cond("i", "notEqual", 3), [](Animator* a) { a->SetInteger("i", 3); }, false},
      {"if", Cond("b", "if"), [](Animator* a) { a->SetBool("b", true); }, true},
      {"if unset", Cond("b", "if"), [](Animator*) {}, false},
      {"if not", Cond("b", "ifNot"), [](Animator*) {}, true},
      {"if not set", Cond("b", "ifNot"), [](Animator* a) { a->SetBool("b", true); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh engine per case keeps one case's animator and parameters from reaching the next.
    pwtest::TestEngine te;
    Animator* a = MakeAnimated(TwoStates(json::array({Transition("A -> B", json::array({c.condition}))}), params));
    c.set(a);
    te.Frames(2);
    // The same check covers both outcomes: a case that should not move must still be out of B
    // after two frames.
    EXPECT_EQ(InState(a, "B"), c.moves);
  }
}

// The exit point at 0.5 of the 1 s clip falls on frame 30, so the test looks at frame 28 (0.467)
// and frame 32 (0.533) and avoids the frame where rounding decides.
TEST(AnimatorStateMachine, ExitTimeTransitionLeavesAtTheExitPoint) {
  pwtest::TestEngine te;
  json t = {{"name", "A -> B"}, {"hasExitTime", true}, {"exitTime", 0.5}, {"duration", 0}};
  Animator* a = MakeAnimated(TwoStates(json::array({t})));
  te.Frames(28);  // 0.467 s into a 1 s clip
  EXPECT_TRUE(InState(a, "A"));
  EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 28.0f / 60.0f, 1e-4f);
  te.Frames(4);
  EXPECT_TRUE(InState(a, "B"));
}

TEST(AnimatorStateMachine, LoopingExitTimeBelowOneComesRoundEachLoop) {
  // With the condition false at the exit point, the transition waits for the next loop's.
  pwtest::TestEngine te;
  // An exit time below 1 is a point in every loop, not one moment, so it is crossed at 0.25, 1.25
  // and so on. The condition is read at the crossing: setting it at 0.5 is too late for the first
  // loop.
  json t = {{"name", "A -> B"}, {"hasExitTime", true}, {"exitTime", 0.25}, {"duration", 0},
            {"conditions", json::array({Cond("go", "if")})}};
  Animator* a = MakeAnimated(TwoStates(json::array({t}), json::array({{{"name", "go"}, {"type", "bool"}}})));
  te.Frames(30);  // past 0.25 of the first loop
  a->SetBool("go", true);
  te.Frames(30);  // up to 1.0: no crossing of 0.25 yet
  EXPECT_TRUE(InState(a, "A"));
  // Frame 77 is at 1.283, two frames beyond the crossing at 1.25 (frame 75).
  te.Frames(17);  // crosses 1.25
  EXPECT_TRUE(InState(a, "B"));
}

TEST(AnimatorStateMachine, TriggerIsConsumedExactlyOnce) {
  pwtest::TestEngine te;
  // B returns to A by itself, so a trigger left set would send A to B again within the 120 frames
  // and raise the entry count above one.
  json transitions = json::array({Transition("A -> B", json::array({Cond("go", "if")})),
                                  {{"name", "B -> A"}, {"hasExitTime", true}, {"exitTime", 0.1}, {"duration", 0}}});
  Animator* a = MakeAnimated(TwoStates(transitions, json::array({{{"name", "go"}, {"type", "trigger"}}}), true, false));
  auto* rec = a->gameObject()->AddComponent<Recorder>();
  (void)rec;
  a->SetTrigger("go");
  int entriesOfB = 0;
  bool wasB = false;
  for (int i = 0; i < 120; ++i) {
    te.Frames(1);
    bool isB = InState(a, "B");
    // Counts only the frames where B begins, not each frame spent in it.
    entriesOfB += isB && !wasB;
    wasB = isB;
  }
  EXPECT_EQ(entriesOfB, 1);
  EXPECT_FALSE(a->GetBool("go"));
  EXPECT_TRUE(InState(a, "A"));
}

TEST(AnimatorStateMachine, UnusedTriggerStaysSetUntilResetOrTaken) {
  pwtest::TestEngine te;
  // Both conditions must hold, so with "ok" false the trigger alone cannot take the transition,
  // and a transition that fails must not use the trigger up.
  json transitions = json::array({Transition("A -> B", json::array({Cond("go", "if"), Cond("ok", "if")}))});
  Animator* a = MakeAnimated(TwoStates(transitions, json::array({{{"name", "go"}, {"type", "trigger"}},
                                                                 {{"name", "ok"}, {"type", "bool"}}})));
  a->SetTrigger("go");
  te.Frames(5);
  EXPECT_TRUE(a->GetBool("go"));
  // Resetting before "ok" turns true leaves the second condition met without the first, so A must
  // hold for five more frames.
  a->ResetTrigger("go");
  a->SetBool("ok", true);
  te.Frames(5);
  EXPECT_TRUE(InState(a, "A"));
  // Sets the trigger by hash to show that it reaches the same parameter the condition names by
  // string.
  a->SetTrigger(Animator::StringToHash("go"));
  te.Frames(1);
  EXPECT_TRUE(InState(a, "B"));
}

TEST(AnimatorStateMachine, TransitionNamesAndHashesResolve) {
  pwtest::TestEngine te;
  // The 0.5 s duration, 30 frames, keeps the blend open long enough to read its info while it
  // runs.
  Animator* a = MakeAnimated(TwoStates(json::array({Transition("A -> B", json::array({Cond("go", "if")}), 0.5f)}),
                                       json::array({{{"name", "go"}, {"type", "trigger"}}})));
  te.Frames(1);
  EXPECT_FALSE(a->IsInTransition(0));
  // A name hash of 0 is how the info says that no transition is running.
  EXPECT_EQ(a->GetAnimatorTransitionInfo(0).nameHash, 0);
  a->SetTrigger("go");
  te.Frames(1);
  ASSERT_TRUE(a->IsInTransition(0));
  AnimatorTransitionInfo t = a->GetAnimatorTransitionInfo(0);
  EXPECT_EQ(t.nameHash, Animator::StringToHash("A -> B"));
  EXPECT_TRUE(t.IsName("A -> B"));
  EXPECT_TRUE(a->GetNextAnimatorStateInfo(0).IsName("B"));
  // During a blend the state being left is still the current one and the target is the next one.
  // The name also matches when qualified by its layer, "Base.A".
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Base.A"));
  te.Frames(15);
  // Fifteen frames are 0.25 s of the 0.5 s blend. One frame is worth 1/30, more than the 0.02
  // tolerance, so the frame that starts the blend must not count as progress.
  EXPECT_NEAR(a->GetAnimatorTransitionInfo(0).normalizedTime, 0.5f, 0.02f);
  te.Frames(20);
  EXPECT_FALSE(a->IsInTransition(0));
  EXPECT_TRUE(InState(a, "B"));
  EXPECT_EQ(a->GetCurrentAnimatorStateInfo(0).shortNameHash, AnimHash("B"));
}

TEST(AnimatorStateMachine, AnyStateTransitionRespectsCanTransitionToSelf) {
  for (bool self : {true, false}) {
    SCOPED_TRACE(self);
    pwtest::TestEngine te;
    std::vector<std::string> log;
    json t = {{"name", "Any State -> A"}, {"conditions", json::array({Cond("go", "if")})}, {"duration", 0},
              {"canTransitionToSelf", self}};
    Animator* a = MakeAnimated(TwoStates(json::array({t}), json::array({{{"name", "go"}, {"type", "trigger"}}})));
    a->AddStateBehaviour(0, "A", std::make_unique<HookLog>("A", &log));
    // Enters the default state A, which logs the first "enter A"; a second one can then come only
    // from the transition back into A.
    te.Frames(1);
    a->SetTrigger("go");
    te.Frames(1);
    int enters = static_cast<int>(std::count(log.begin(), log.end(), "enter A"));
    EXPECT_EQ(enters, self ? 2 : 1);
    // Taking the transition uses the trigger up, so it reads false with self transitions allowed
    // and true without them.
    EXPECT_EQ(a->GetBool("go"), !self);  // an untaken trigger stays set
  }
}

TEST(AnimatorStateMachine, InterruptionFromDestinationCutsInMidTransition) {
  pwtest::TestEngine te;
  json params = json::array({{{"name", "go"}, {"type", "trigger"}}, {{"name", "back"}, {"type", "trigger"}}});
  json ab = Transition("A -> B", json::array({Cond("go", "if")}), 1.0f);
  // Lets transitions that leave the destination, here B -> A, be taken while A -> B is still
  // blending.
  ab["interruption"] = "destination";
  json ba = Transition("B -> A", json::array({Cond("back", "if")}), 0.0f);
  Animator* a = MakeAnimated(TwoStates(json::array({ab, ba}), params));
  a->SetTrigger("go");
  // Ten frames are about 0.17 s of the 1 s blend, so it is far from done when "back" is set.
  te.Frames(10);
  ASSERT_TRUE(a->IsInTransition(0));
  a->SetTrigger("back");
  te.Frames(1);
  // B -> A has no duration, so the interruption closes the blend and lands in A within the same
  // frame.
  EXPECT_FALSE(a->IsInTransition(0));
  EXPECT_TRUE(InState(a, "A"));
}

TEST(AnimatorStateMachine, HooksRunEnterThenUpdateThenExit) {
  pwtest::TestEngine te;
  std::vector<std::string> log;
  json params = json::array({{{"name", "go"}, {"type", "trigger"}}});
  // The blend starts on frame 3, has run 1 of its 1.5 frames on frame 4 and passes its end on
  // frame 5, which gives exactly one frame between start and finish. Both transitions share one
  // trigger, so B stays put until it is set again.
  json transitions = json::array({Transition("A -> B", json::array({Cond("go", "if")}), 1.5f / 60.0f),
                                  Transition("B -> A", json::array({Cond("go", "if")}), 0.0f)});
  Animator* a = MakeAnimated(TwoStates(transitions, params));
  // The hooks go in before the first frame, or the default state's "enter A" would be missed.
  a->AddStateBehaviour(0, "A", std::make_unique<HookLog>("A", &log));
  a->AddStateBehaviour(0, "B", std::make_unique<HookLog>("B", &log));
  te.Frames(2);
  a->SetTrigger("go");
  te.Frames(4);
  a->SetTrigger("go");
  te.Frames(1);
  const std::vector<std::string> want = {
      "enter A",                          // frame 1: the default state, no update yet
      "update A",                         // frame 2
      "update A", "enter B",              // frame 3: the blend starts
      "update A", "update B",             // frame 4: both play
      "update A", "update B", "exit A",   // frame 5: blend over (1.5 frames long)
      "update B",                         // frame 6
      "update B", "enter A", "exit B",    // frame 7: an instant transition enters before it leaves
  };
  EXPECT_EQ(log, want);
}

TEST(AnimatorStateMachine, PlayAndCrossFadeApplyAtTheNextUpdate) {
  pwtest::TestEngine te;
  Animator* a = MakeAnimated(TwoStates(json::array()));
  te.Frames(1);
  a->Play("B", 0, 0.5f);
  EXPECT_TRUE(InState(a, "A"));
  te.Frames(1);
  EXPECT_TRUE(InState(a, "B"));
  // The frame that applies Play also advances the state, so the time is the asked 0.5 plus one
  // frame of the 1 s clip.
  EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f + 1.0f / 60.0f, 1e-4f);
  a->CrossFadeInFixedTime("A", 0.5f);
  te.Frames(1);
  ASSERT_TRUE(a->IsInTransition(0));
  // The controller has no transitions at all; the cross-fade is given a name built from the two
  // states.
  EXPECT_TRUE(a->GetAnimatorTransitionInfo(0).IsName("B -> A"));
  EXPECT_FLOAT_EQ(a->GetAnimatorTransitionInfo(0).duration, 0.5f);
  // The duration is in seconds here: 0.5 s is 30 frames, and one more carries the blend past its
  // end.
  te.Frames(31);
  EXPECT_TRUE(InState(a, "A"));
  EXPECT_FALSE(a->IsInTransition(0));
}

TEST(AnimatorParameters, ByNameAndByHashAreOneParameterAndUnknownsAreIgnored) {
  pwtest::TestEngine te;
  json params = json::array({{{"name", "speed"}, {"type", "float"}, {"default", 0.25}},
                             {{"name", "n"}, {"type", "int"}, {"default", 3}},
                             {{"name", "on"}, {"type", "bool"}, {"default", true}}});
  Animator* a = MakeAnimated(TwoStates(json::array(), params));
  EXPECT_FLOAT_EQ(a->GetFloat("speed"), 0.25f);
  EXPECT_EQ(a->GetInteger("n"), 3);
  EXPECT_TRUE(a->GetBool("on"));
  a->SetFloat(Animator::StringToHash("speed"), 0.75f);
  EXPECT_FLOAT_EQ(a->GetFloat("speed"), 0.75f);
  // Setting an unknown name must not create a parameter: it still reads as 0 and HasParameter
  // stays false.
  a->SetFloat("missing", 1.0f);
  EXPECT_FLOAT_EQ(a->GetFloat("missing"), 0.0f);
  a->SetInteger("speed", 9);  // wrong type: ignored
  EXPECT_FLOAT_EQ(a->GetFloat("speed"), 0.75f);
  EXPECT_FALSE(a->HasParameter(AnimHash("missing")));
}

TEST(AnimatorUpdate, UnscaledAnimatorsRunWhilePaused) {
  pwtest::TestEngine te;
  Animator* scaled = MakeAnimated(TwoStates(json::array()), "Scaled");
  Animator* ui = MakeAnimated(TwoStates(json::array()), "Ui");
  ui->updateMode = AnimatorUpdateMode::UnscaledTime;
  // With the scale at 0 the scaled animator must gain exactly nothing over 30 frames, while the
  // unscaled one covers half of its 1 s clip.
  Time::SetTimeScale(0);
  te.Frames(30);
  EXPECT_FLOAT_EQ(scaled->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
  EXPECT_NEAR(ui->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-4f);
  Time::SetTimeScale(1);
  te.Frames(30);
  EXPECT_NEAR(scaled->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-4f);
}

TEST(AnimatorUpdate, SystemAddsItselfAndDropsDisabledAnimators) {
  pwtest::TestEngine te;
  // No animation system exists until the first animator brings it in, so callers need not add one
  // themselves.
  EXPECT_EQ(te->GetSystem<AnimationSystem>(), nullptr);
  Animator* a = MakeAnimated(TwoStates(json::array()));
  ASSERT_NE(te->GetSystem<AnimationSystem>(), nullptr);
  EXPECT_EQ(AnimationSystem::Get().animatorCount(), 1u);
  te.Frames(6);
  a->SetEnabled(false);
  te.Frames(6);
  // Six enabled frames give 0.1; the six after disabling must add nothing.
  EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.1f, 1e-4f);
  Destroy(a->gameObject());
  te.Frames(1);
  EXPECT_EQ(AnimationSystem::Get().animatorCount(), 0u);
}
