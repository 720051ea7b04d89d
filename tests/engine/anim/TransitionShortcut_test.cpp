// A layer that found no transition reads again only those with an exit time until a parameter
// its conditions read or its states change: over random parameter changes, an animator with the
// shortcut takes the same states at the same moments as one that reads every transition.
#include <gtest/gtest.h>

#include <random>

#include "engine/anim/Animator.h"
#include "support/TestEngine.h"
#include "tests/engine/anim/AnimTestKit.h"

using namespace pw;
using namespace animtest;

namespace {

json Cond(const char* p, const char* mode, float threshold = 0) {
  return {{"parameter", p}, {"mode", mode}, {"threshold", threshold}};
}

// Four states over two layers, with transitions of every kind: conditions of each mode, exit
// times (looping below 1 and past 1), any-state ones with and without a return to themselves,
// and interruptions from the source, the destination and both in each order.
json Controller() {
  json params = json::array({{{"name", "go"}, {"type", "trigger"}},
                             {{"name", "on"}, {"type", "bool"}},
                             {{"name", "n"}, {"type", "int"}},
                             {{"name", "x"}, {"type", "float"}},
                             {{"name", "hit"}, {"type", "trigger"}}});
  json states = json::array({{{"name", "A"}, {"motion", "a"}},
                             {{"name", "B"}, {"motion", "b"}},
                             {{"name", "C"}, {"motion", "c"}},
                             {{"name", "D"}, {"motion", "d"}}});
  json base = json::array({
      {{"name", "A -> B"}, {"conditions", json::array({Cond("go", "if")})}, {"duration", 0.2},
       {"interruption", "destination"}},
      {{"name", "A -> C"}, {"conditions", json::array({Cond("x", "greater", 0.5f), Cond("on", "if")})},
       {"duration", 0.3}, {"interruption", "sourceThenDestination"}, {"orderedInterruption", false}},
      {{"name", "A -> D"}, {"hasExitTime", true}, {"exitTime", 0.75}, {"conditions", json::array({Cond("n", "equals", 2)})},
       {"duration", 0.1}},
      {{"name", "B -> A"}, {"hasExitTime", true}, {"exitTime", 1.4}, {"duration", 0.25}, {"interruption", "source"}},
      {{"name", "B -> C"}, {"conditions", json::array({Cond("x", "less", -0.2f)})}, {"duration", 0.15},
       {"interruption", "destinationThenSource"}},
      {{"name", "C -> A"}, {"conditions", json::array({Cond("on", "ifNot")})}, {"duration", 0.2}},
      {{"name", "C -> D"}, {"conditions", json::array({Cond("n", "notEqual", 0), Cond("go", "if")})}, {"duration", 0}},
      {{"name", "D -> A"}, {"hasExitTime", true}, {"exitTime", 0.5}, {"duration", 0.2}, {"interruption", "destination"}},
      {{"name", "Any State -> D"}, {"conditions", json::array({Cond("hit", "if")})}, {"duration", 0.1},
       {"canTransitionToSelf", false}},
      {{"name", "Any State -> B"}, {"conditions", json::array({Cond("n", "greater", 3)})}, {"duration", 0.2}},
  });
  json upper = json::array({
      {{"name", "A -> B"}, {"conditions", json::array({Cond("hit", "if")})}, {"duration", 0.1}},
      {{"name", "B -> A"}, {"hasExitTime", true}, {"exitTime", 1}, {"duration", 0.1}},
      {{"name", "A -> C"}, {"conditions", json::array({Cond("on", "if"), Cond("n", "less", 1)})}, {"duration", 0.2}},
      {{"name", "C -> A"}, {"conditions", json::array({Cond("on", "ifNot")})}, {"duration", 0.2}},
  });
  return json{{"parameters", params},
              {"clips", {{"a", Clip(1, true)}, {"b", Clip(0.8f, false)}, {"c", Clip(1.3f, true)}, {"d", Clip(0.5f, false)}}},
              {"layers", json::array({{{"name", "Base"}, {"states", states}, {"transitions", base}},
                                      {{"name", "Upper"}, {"weight", 0.5}, {"states", states}, {"transitions", upper}}})}};
}

std::string Where(const Animator* a) {
  std::string s;
  for (int li = 0; li < 2; ++li) {
    const AnimatorStateInfo cur = a->GetCurrentAnimatorStateInfo(li);
    s += std::to_string(cur.shortNameHash) + "@" + std::to_string(cur.normalizedTime);
    if (a->IsInTransition(li)) s += ">" + std::to_string(a->GetNextAnimatorStateInfo(li).shortNameHash);
    s += " ";
  }
  return s;
}

}  // namespace

TEST(TransitionShortcut, TakesTheSameTransitionsAsTheFullSearch) {
  pwtest::TestEngine te;
  const json c = Controller();
  Animator* full = MakeAnimated(c, "Full");
  full->transitionShortcut = false;
  Animator* fast = MakeAnimated(c, "Fast");
  std::mt19937 rng(7);
  int changes = 0, transitions = 0;
  std::string was = Where(full);
  for (int frame = 0; frame < 6000; ++frame) {
    // Mostly quiet frames, as in play: a parameter changes now and then, often to what it was.
    const int op = static_cast<int>(rng() % 40);
    const int value = static_cast<int>(rng() % 6) - 1;
    for (Animator* a : {full, fast}) {
      switch (op) {
        case 0: a->SetTrigger("go"); break;
        case 1: a->SetBool("on", value > 1); break;
        case 2: a->SetInteger("n", value); break;
        case 3: a->SetFloat("x", value * 0.3f); break;
        case 4: a->SetTrigger("hit"); break;
        case 5: a->ResetTrigger("go"); break;
        case 6: a->SetFloat(Animator::StringToHash("x"), value * 0.3f, 0.2f, 1.0f / 60.0f); break;
        default: break;
      }
    }
    changes += op <= 6;
    te.Frames(1);
    const std::string now = Where(full);
    ASSERT_EQ(Where(fast), now) << "frame " << frame;
    transitions += now.substr(0, now.find('@')) != was.substr(0, was.find('@'));
    was = now;
  }
  // The run went through the machine, not round one state.
  EXPECT_GT(changes, 800);
  EXPECT_GT(transitions, 200);
}
