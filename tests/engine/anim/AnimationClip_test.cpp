// Clip playback through a real animator: events, root motion, property curves.
#include "engine/anim/AnimationClip.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "support/TestEngine.h"
#include "tests/engine/anim/AnimTestKit.h"

using namespace pw;
using namespace animtest;

namespace {

// Wraps one clip in a minimal controller: clip "c", layer "Base" and state "S", which is entered
// at once as the only state. extraState is merged last, so its keys extend the state and would
// replace "name" or "motion" on a clash.
json OneState(const json& clip, json extraState = json::object()) {
  json state = {{"name", "S"}, {"motion", "c"}};
  state.update(extraState);
  return {{"clips", {{"c", clip}}}, {"layers", json::array({{{"name", "Base"}, {"states", json::array({state})}}})}};
}

// A widget stand-in with the properties window animations drive.
class FakeWidget : public Component, public IAnimatedProperties {
 public:
  // Starts outside the 0 to 1 range that the clips write, so a check for 0 or 1 passes only after
  // an animation has really set the value.
  float alpha = -1;
  Color color{0, 0, 0, 0};
  // A name that matches neither property changes nothing and returns false.
  bool SetAnimatedProperty(std::string_view name, const AnimatedValue& v) override {
    if (name == "alpha") alpha = v.AsFloat();
    else if (name == "color") color = v.AsColor();
    else return false;
    return true;
  }
  // Only alpha can be read back; for color the call returns false and leaves out untouched. The
  // test that blends from a value set by hand needs this, since the start of that blend has to
  // come from the widget.
  bool GetAnimatedProperty(std::string_view name, AnimatedValue& out) const override {
    if (name != "alpha") return false;
    out = AnimatedValue::Float(alpha);
    return true;
  }
};

}  // namespace

// Each frame steps 1/60 s, so the clip time covered is frames / 60 * speed and the expected count
// is how often the event time is passed in it. 150 frames are 2.5 s: an event at 0.25 fires at
// 0.25, 1.25 and 2.25, one at 0 fires at 0, 1 and 2, and one at 1.0 fires at 1 and 2.
TEST(AnimationEvents, FireOncePerCrossingIncludingLoopsAndHighSpeed) {
  struct Case {
    const char* what;
    float eventTime;
    bool loop;
    float speed;
    int frames;
    int expected;
  };
  // At speed 30 a frame covers half a loop, so 60 frames make 30 loops and 30 hits. At speed 200 a
  // frame covers 3.33 loops and must fire the same event three or four times, 200 in all; counting
  // at most one crossing per frame would stop at 60.
  const std::vector<Case> cases = {
      {"mid clip, 2.5 loops", 0.25f, true, 1, 150, 3},
      {"at the start: entry and every wrap", 0.0f, true, 1, 150, 3},
      {"at the end of a loop", 1.0f, true, 1, 150, 2},
      {"not looping: once, then never again", 0.5f, false, 1, 300, 1},
      {"half a clip per frame", 0.25f, true, 30, 60, 30},
      {"several loops per frame", 0.25f, true, 200, 60, 200},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    pwtest::TestEngine te;
    Animator* a = MakeAnimated(OneState(Clip(1, c.loop, {{c.eventTime, "Hit"}})));
    a->speed = c.speed;
    // Added before the first frame, because an event at time 0 already counts on entry to the
    // state and a later recorder would miss it.
    auto* rec = a->gameObject()->AddComponent<Recorder>();
    te.Frames(c.frames);
    EXPECT_EQ(rec->Count("Hit"), c.expected);
  }
}

TEST(AnimationEvents, CarryTheirArgumentAndReachEveryComponent) {
  pwtest::TestEngine te;
  json clip = Clip(1, false);
  clip["events"] = json::array({{{"time", 0.1}, {"function", "Kick"}, {"float", 0.75}}});
  Animator* a = MakeAnimated(OneState(clip));
  auto* first = a->gameObject()->AddComponent<Recorder>();
  auto* second = a->gameObject()->AddComponent<Recorder>();
  auto* off = a->gameObject()->AddComponent<Recorder>();
  // Sits on the same object with the same handler, so only its disabled state can keep the event
  // away.
  off->SetEnabled(false);
  te.Frames(10);
  // Ends the test here if nothing arrived, as the next lines read calls[0].
  ASSERT_EQ(first->calls.size(), 1u);
  EXPECT_FLOAT_EQ(first->calls[0].f, 0.75f);
  EXPECT_EQ(first->calls[0].frame, 6);  // 6/60 s reaches 0.1
  EXPECT_EQ(second->Count("Kick"), 1);
  EXPECT_EQ(off->Count("Kick"), 0);
}

TEST(AnimationEvents, StateLeftByATransitionFiresUntilTheBlendEnds) {
  // The source keeps playing during the blend, events included; once the blend is over it is silent.
  pwtest::TestEngine te;
  json c = TwoStates(json::array({{{"name", "A -> B"}, {"conditions", json::array({{{"parameter", "go"}, {"mode", "if"}}})},
                                   {"duration", 0.5}}}),
                     json::array({{{"name", "go"}, {"type", "trigger"}}}));
  // Swaps clips in the finished json before it is parsed. The states refer to clips by name, so
  // they pick up the events without further changes.
  c["clips"]["a"] = Clip(1, true, {{0.9f, "FromA"}});
  c["clips"]["b"] = Clip(1, true, {{0.95f, "FromB"}});
  Animator* a = MakeAnimated(c);
  auto* rec = a->gameObject()->AddComponent<Recorder>();
  te.Frames(36);  // A at 0.6
  a->SetTrigger("go");
  // A runs on from 0.6 to about 1.1 during the blend, so it passes 0.9 once and is silent before
  // it would reach 1.9. B starts at 0 and plays for about 3 s, passing 0.95, 1.95 and 2.95.
  te.Frames(180);
  EXPECT_EQ(rec->Count("FromA"), 1);  // at 0.9, inside the 0.5 s blend
  EXPECT_EQ(rec->Count("FromB"), 3);
}

TEST(RootMotion, OneCycleMovesTheObjectByTheClipsRootCurve) {
  pwtest::TestEngine te;
  auto* go = GameObject::Create("Runner");
  auto* a = go->AddComponent<Animator>();
  ASSERT_TRUE(a->LoadController("Animations/SampleCharacter"));
  a->applyRootMotion = true;
  a->SetFloat("speed", 1.0f);
  // A quarter turn about y maps the clip's z to world x and the clip's x to world -z, which is why
  // the checks below swap the axes and flip one sign.
  go->transform().SetRotation(Quat::Euler(0, 90, 0));  // facing +x
  auto clip = AnimationClip::Load("Animations/Clips/run");
  ASSERT_TRUE(clip);
  const float cycle = clip->length;
  // Rounded rather than truncated, as a product just below a whole number would otherwise cost a
  // frame of travel.
  const int frames = static_cast<int>(std::lround(cycle * 60.0f));
  te.Frames(frames);
  RootPose end = clip->SampleRoot(cycle);
  EXPECT_NEAR(go->transform().position().x, end.position.z, 1e-3f);
  EXPECT_NEAR(go->transform().position().z, -end.position.x, 1e-3f);
  te.Frames(frames * 3);  // three more cycles, across the loop
  // The allowed error grows with the distance: four cycles, four times the tolerance of one.
  EXPECT_NEAR(go->transform().position().x, 4 * end.position.z, 4e-3f);
}

// The x and z curves are given in the heading the clip started with, while yaw turns the object at
// the same time. Adding each frame's travel along the turned heading without allowing for this
// would bend the path away from (1, 2).
TEST(RootMotion, TurningClipEndsWhereItsCurvesEnd) {
  pwtest::TestEngine te;
  json clip = Clip(0.5f, false);
  clip["root"] = {{"x", json::array({json::array({0, 0}), json::array({0.5, 1.0})})},
                  {"z", json::array({json::array({0, 0}), json::array({0.5, 2.0})})},
                  {"yaw", json::array({json::array({0, 0}), json::array({0.5, 90})})}};
  Animator* a = MakeAnimated(OneState(clip));
  a->applyRootMotion = true;
  // 40 frames are 0.67 s, longer than the 0.5 s clip, so this also checks that a clip that does
  // not loop adds no motion after its end.
  te.Frames(40);
  const Transform& t = a->transform();
  EXPECT_NEAR(t.position().x, 1.0f, 1e-3f);
  EXPECT_NEAR(t.position().z, 2.0f, 1e-3f);
  EXPECT_NEAR(Quat::Angle(t.rotation(), Quat::Euler(0, 90, 0)), 0.0f, 0.05f);
}

// The hook runs on each of the 60 frames in both passes; what differs is whether it reads
// deltaPosition. If it does not, the animator moves the object 3 m in one second. If it does, the
// object stays put and the same 3 m end up in the recorder, so the travel is never applied twice.
TEST(RootMotion, AHookThatReadsTheDeltasMovesTheObjectItself) {
  for (bool hookTakes : {false, true}) {
    SCOPED_TRACE(hookTakes);
    pwtest::TestEngine te;
    Animator* a = MakeAnimated(OneState(Clip(1, true, {}, 3.0f)));
    a->applyRootMotion = true;
    auto* rec = a->gameObject()->AddComponent<Recorder>();
    rec->takeRootMotion = hookTakes;
    te.Frames(60);
    EXPECT_EQ(rec->moves, 60);
    EXPECT_NEAR(a->transform().position().z, hookTakes ? 0.0f : 3.0f, 1e-3f);
    EXPECT_NEAR(rec->taken.z, hookTakes ? 3.0f : 0.0f, 1e-3f);
  }
}

namespace {
// Takes the hook from its base, with no override of its own.
class InheritedTaker : public Recorder {};
// Steps each frame but has no animator hook.
class Bystander : public Component {
 public:
  void Update() override {}
};
}  // namespace

// Two animators run side by side with the same clip. The first has a component that only inherits
// OnAnimatorMove, and that must count as having the hook. The second has a component that
// overrides Update alone, which must not switch off the built-in motion.
TEST(RootMotion, AHookInheritedFromABaseIsCalledAndOthersLeaveTheMotionBuiltIn) {
  pwtest::TestEngine te;
  Animator* a = MakeAnimated(OneState(Clip(1, true, {}, 3.0f)));
  a->applyRootMotion = true;
  auto* rec = a->gameObject()->AddComponent<InheritedTaker>();
  rec->takeRootMotion = true;
  Animator* b = MakeAnimated(OneState(Clip(1, true, {}, 3.0f)), "Other");
  b->applyRootMotion = true;
  b->gameObject()->AddComponent<Bystander>();  // no hooks: the animator moves the object
  te.Frames(60);
  EXPECT_EQ(rec->moves, 60);
  EXPECT_NEAR(a->transform().position().z, 0.0f, 1e-3f);
  EXPECT_NEAR(rec->taken.z, 3.0f, 1e-3f);
  EXPECT_NEAR(b->transform().position().z, 3.0f, 1e-3f);
}

TEST(RootMotion, MirroredStateMovesTheOtherWay) {
  pwtest::TestEngine te;
  json clip = Clip(1, false);
  clip["root"] = {{"x", json::array({json::array({0, 0}), json::array({1, 2.0})})}};
  json c = OneState(clip, {{"mirrorParameter", "mirror"}});
  // Defaults to true, so the state is mirrored from its first frame and the whole 2 m of x travel
  // comes out as -2.
  c["parameters"] = json::array({{{"name", "mirror"}, {"type", "bool"}, {"default", true}}});
  Animator* a = MakeAnimated(c);
  a->applyRootMotion = true;
  te.Frames(60);
  EXPECT_NEAR(a->transform().position().x, -2.0f, 1e-3f);
}

TEST(PropertyClips, ShowAndHideDriveWidgetPropertiesEvenWhilePaused) {
  pwtest::TestEngine te;
  // Builds a 0.25 s clip with one curve per component: one for alpha, three for the scale of the
  // child named by "path". A curve with a single key is constant, so the scale's z stays 1 while x
  // and y follow the fade.
  auto fade = [](float from, float to) {
    json c = Clip(0.25f, false);
    c["properties"] = json::array(
        {{{"property", "alpha"}, {"curves", json::array({json::array({json::array({0, from}), json::array({0.25, to})})})}},
         {{"path", "Panel"},
          {"property", "localScale"},
          {"curves", json::array({json::array({json::array({0, from}), json::array({0.25, to})}),
                                   json::array({json::array({0, from}), json::array({0.25, to})}),
                                   json::array({json::array({0, 1})})})}}});
    return c;
  };
  json closed = {{"parameter", "closed"}, {"mode", "if"}};
  json open = {{"parameter", "closed"}, {"mode", "ifNot"}};
  // The default value of "closed" agrees with the default state "hide", so neither transition
  // fires at the start. Both have duration 0, so a change of the bool switches clips without a
  // blend.
  json c = {{"parameters", json::array({{{"name", "closed"}, {"type", "bool"}, {"default", true}}})},
            {"clips", {{"show", fade(0, 1)}, {"hide", fade(1, 0)}}},
            {"layers", json::array({{{"name", "Base"},
                                     {"defaultState", "hide"},
                                     {"states", json::array({{{"name", "show"}, {"motion", "show"}}, {{"name", "hide"}, {"motion", "hide"}}})},
                                     {"transitions", json::array({{{"name", "hide -> show"}, {"conditions", json::array({open})}, {"duration", 0}},
                                                                  {{"name", "show -> hide"}, {"conditions", json::array({closed})}, {"duration", 0}}})}}})}};
  auto* go = GameObject::Create("Window");
  auto* panel = GameObject::Create("Panel", &go->transform());
  auto* widget = go->AddComponent<FakeWidget>();
  auto* a = go->AddComponent<Animator>(AnimatorController::FromJson(c));
  a->updateMode = AnimatorUpdateMode::UnscaledTime;
  // With game time stopped, only the unscaled update mode above lets the clips advance. An
  // animator on scaled time would never finish the fade.
  Time::SetTimeScale(0);
  // 20 frames are 0.33 s, enough for the 0.25 s "hide" clip to run out and hold its last value, 0.
  te.Frames(20);
  EXPECT_FLOAT_EQ(widget->alpha, 0.0f);
  a->SetBool("closed", false);
  // About 5/60 s of a 0.25 s fade, so alpha is near a third. This shows that the value is really
  // animated and does not jump to the end.
  te.Frames(5);
  EXPECT_GT(widget->alpha, 0.0f);
  EXPECT_LT(widget->alpha, 1.0f);
  te.Frames(20);
  EXPECT_FLOAT_EQ(widget->alpha, 1.0f);
  EXPECT_FLOAT_EQ(panel->transform().localScale().x, 1.0f);
  a->SetBool("closed", true);
  te.Frames(30);
  EXPECT_FLOAT_EQ(widget->alpha, 0.0f);
  EXPECT_FLOAT_EQ(panel->transform().localScale().y, 0.0f);
  EXPECT_FLOAT_EQ(panel->transform().localScale().z, 1.0f);
}

// Only B's clip has an alpha curve. The missing side of the blend has to be filled with the value
// the widget holds, 0.2, and not with 0 or with B's value.
TEST(PropertyClips, BlendingWithAStateWithoutTheCurveMovesFromTheCurrentValue) {
  pwtest::TestEngine te;
  json opaque = Clip(1, true);
  opaque["properties"] = json::array({{{"property", "alpha"}, {"curves", json::array({json::array({json::array({0, 1.0})})})}}});
  json c = TwoStates(json::array({{{"name", "A -> B"}, {"conditions", json::array({{{"parameter", "go"}, {"mode", "if"}}})},
                                   {"duration", 0.5}}}),
                     json::array({{{"name", "go"}, {"type", "trigger"}}}));
  c["clips"]["b"] = opaque;
  Animator* a = MakeAnimated(c);
  auto* w = a->gameObject()->AddComponent<FakeWidget>();
  w->alpha = 0.2f;
  te.Frames(5);
  EXPECT_FLOAT_EQ(w->alpha, 0.2f);  // nothing animates it yet
  a->SetTrigger("go");
  // The blend lasts 30 frames, so after two its weight is at most 2/30 and alpha at most 0.2 + 0.8
  // * 2/30 = 0.25. Starting from 0 would land below 0.2, and a jump to B would give 1.
  te.Frames(2);  // the blend's first frame: no jump to the new state's value
  EXPECT_GT(w->alpha, 0.2f);
  EXPECT_LT(w->alpha, 0.3f);
  float before = w->alpha;
  te.Frames(5);
  EXPECT_GT(w->alpha, before);
  te.Frames(30);
  EXPECT_FLOAT_EQ(w->alpha, 1.0f);
}

TEST(BlendTrees, WeightsAreExactAtTheCornersAndShareInBetween) {
  // Each child writes a one-hot colour, so the blended colour reads back the child weights.
  auto oneHot = [](int k) {
    json c = Clip(1, true);
    json curves = json::array();
    // Child k gets 1 in component k and 0 in the other three, in the order r, g, b, a.
    for (int i = 0; i < 4; ++i) curves.push_back(json::array({json::array({0, i == k ? 1 : 0})}));
    c["properties"] = json::array({{{"property", "color"}, {"curves", curves}}});
    return c;
  };
  json clips = {{"c0", oneHot(0)}, {"c1", oneHot(1)}, {"c2", oneHot(2)}, {"c3", oneHot(3)}};
  json params = json::array({{{"name", "x"}, {"type", "float"}}, {{"name", "y"}, {"type", "float"}}});
  auto tree2D = json{{"blend", "2D"},
                     {"parameters", json::array({"x", "y"})},
                     {"children", json::array({{{"motion", "c0"}, {"position", {-1, -1}}},
                                               {{"motion", "c1"}, {"position", {1, -1}}},
                                               {{"motion", "c2"}, {"position", {-1, 1}}},
                                               {{"motion", "c3"}, {"position", {1, 1}}}})}};
  // The thresholds are unevenly spaced on purpose of the check at x = 2: it lies halfway between 1
  // and 3, so c1 and c2 get 0.5 each and c0 gets nothing.
  auto tree1D = json{{"blend", "1D"},
                     {"parameter", "x"},
                     {"children", json::array({{{"motion", "c0"}, {"threshold", 0}},
                                               {{"motion", "c1"}, {"threshold", 1}},
                                               {{"motion", "c2"}, {"threshold", 3}}})}};
  struct Case {
    const char* what;
    json tree;
    float x, y;
    Color want;
  };
  // Inputs outside the children's range are clamped: (2, 2) gives the same weights as corner (1,
  // 1), and x = -5 or 9 gives the first or last child alone. In each row the wanted weights add up
  // to 1.
  const std::vector<Case> cases = {
      {"2D corner 0", tree2D, -1, -1, {1, 0, 0, 0}},
      {"2D corner 1", tree2D, 1, -1, {0, 1, 0, 0}},
      {"2D corner 2", tree2D, -1, 1, {0, 0, 1, 0}},
      {"2D corner 3", tree2D, 1, 1, {0, 0, 0, 1}},
      {"2D beyond a corner", tree2D, 2, 2, {0, 0, 0, 1}},
      {"2D centre", tree2D, 0, 0, {0.25f, 0.25f, 0.25f, 0.25f}},
      {"2D edge middle", tree2D, 0, -1, {0.5f, 0.5f, 0, 0}},
      {"1D at a threshold", tree1D, 1, 0, {0, 1, 0, 0}},
      {"1D between", tree1D, 2, 0, {0, 0.5f, 0.5f, 0}},
      {"1D below the first", tree1D, -5, 0, {1, 0, 0, 0}},
      {"1D above the last", tree1D, 9, 0, {0, 0, 1, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    pwtest::TestEngine te;
    json ctrl = {{"parameters", params},
                 {"clips", clips},
                 {"layers", json::array({{{"name", "Base"}, {"states", json::array({{{"name", "S"}, {"motion", c.tree}}})}}})}};
    Animator* a = MakeAnimated(ctrl);
    auto* w = a->gameObject()->AddComponent<FakeWidget>();
    // Set before the first frame, so that one frame is enough to see the weights. The 1D tree does
    // not use y.
    a->SetFloat("x", c.x);
    a->SetFloat("y", c.y);
    te.Frames(1);
    EXPECT_NEAR(w->color.r, c.want.r, 1e-5f);
    EXPECT_NEAR(w->color.g, c.want.g, 1e-5f);
    EXPECT_NEAR(w->color.b, c.want.b, 1e-5f);
    EXPECT_NEAR(w->color.a, c.want.a, 1e-5f);
  }
}

TEST(ClipFormat, RejectsBadClipsWithAClearMessage) {
  struct Case {
    const char* what;
    json clip;
    // Text that the exception must contain, so that the error points at the faulty part and does
    // not merely fail.
    const char* message;
  };
  const std::vector<Case> cases = {
      {"zero length", {{"length", 0}}, "length"},
      {"unknown bone", {{"length", 1}, {"bones", {{"Tail", json::array({json::array({0, 0, 0})})}}}}, "Tail"},
      {"event outside", {{"length", 1}, {"events", json::array({{{"time", 2}, {"function", "X"}}})}}, "outside"},
      {"bad key", {{"length", 1}, {"root", {{"z", json::array({json::array({0})})}}}}, "key"},
      {"property without curves", {{"length", 1}, {"properties", json::array({{{"property", "alpha"}, {"curves", json::array()}}})}}, "curves"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      AnimationClip::FromJson(c.clip);
      // Reached only when the clip was accepted. It records the failure and lets the remaining
      // cases run.
      ADD_FAILURE() << "accepted";
    } catch (const std::exception& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

TEST(ClipFormat, JsonRoundTripKeepsTracksCurvesAndEvents) {
  AnimationClip c;
  c.name = "x";
  c.length = 0.5f;
  c.loop = true;
  c.hasRootMotion = true;
  c.rootZ = AnimationCurve({{0, 0, 0, 4, true}, {0.5f, 1, 4, 0, true}});
  c.bones.push_back({HumanBone::LeftFoot, {Quat::Euler(10, 0, 0), Quat::Euler(20, 5, 0)}});
  c.AddEvent(0.2f, "Pass", MessageArg{0.5f, 2, "s", nullptr});
  // Goes through text and not just the json object, so the writing and parsing of numbers is
  // covered too.
  AnimationClip back = AnimationClip::FromJson(nlohmann::json::parse(c.ToJson().dump()));
  // Equal json alone would not reveal a field that ToJson leaves out, since both sides would lack
  // it. The checks below therefore look at the curve, the event argument and the pose directly.
  EXPECT_EQ(back.ToJson(), c.ToJson());
  EXPECT_NEAR(back.rootZ.Evaluate(0.25f), c.rootZ.Evaluate(0.25f), 1e-5f);
  ASSERT_EQ(back.events.size(), 1u);
  EXPECT_EQ(back.events[0].arg.i, 2);
  EXPECT_EQ(back.events[0].arg.s, "s");
  HumanPose p;
  back.SamplePose(1.0f / 60.0f, p);
  // The expected pose is halfway between the two keys, so 1/60 s is half a key step. Bone keys are
  // thus 1/30 s apart here and not spread over the 0.5 s length.
  EXPECT_NEAR(Quat::Angle(p.rotations[BoneIndex(HumanBone::LeftFoot)], Quat::Euler(15, 2.5f, 0)), 0.0f, 0.2f);
}

namespace {

TEST(RootMotion, ASegmentHandedOnGivesTheSameValuesToTheBit) {
  // Root channels keyed at the same times (the common case), at other times, with duplicate
  // times and tangents; read in a random order so the handed-on segment is often wrong.
  AnimationCurve x({{0, 0}, {0.1f, 0.3f}, {0.2f, 0.1f}, {0.5f, 2.0f}, {1.0f, 2.5f}});
  AnimationCurve y({{0, 1}, {0.1f, -0.3f}, {0.2f, 0.4f}, {0.5f, 0.5f}, {1.0f, 0.0f}});
  AnimationCurve other({{0, 0, 0, 4, true}, {0.35f, 1, 4, 0, true}, {0.35f, 2}, {0.9f, -1, 1, 1, true}});
  AnimationCurve single = AnimationCurve::Constant(3.0f);
  const AnimationCurve* curves[] = {&x, &y, &other, &single};
  uint32_t state = 12345;
  auto next = [&] {
    // Unsigned arithmetic wraps modulo 2^32, and the fixed seed gives the same times on every run,
    // so a failure can be repeated.
    state = state * 1664525u + 1013904223u;
    // The upper 24 bits fit a float exactly and give a value from 0 to just under 1. Scaled, the
    // times run from about -0.2 to 1.2, so they also fall before the first key and after the last.
    return static_cast<float>(state >> 8) / static_cast<float>(1u << 24) * 1.4f - 0.2f;
  };
  // Exact key times, including the duplicated 0.35, and negative zero, which random values would
  // hardly hit.
  std::vector<float> times = {0.0f, 0.1f, 0.35f, 0.5f, 1.0f, -0.0f};
  for (int i = 0; i < 4000; ++i) times.push_back(next());
  // One variable serves all curves and times, so a segment found in one curve is the starting
  // guess for the next, even for the curve with a single key.
  size_t segment = 0;
  for (float t : times)
    for (const AnimationCurve* c : curves) {
      const float alone = c->Evaluate(t);
      const float handed = c->Evaluate(t, segment);
      // Compares bits because == treats 0.0 and -0.0 as equal and would hide that difference.
      ASSERT_EQ(std::bit_cast<uint32_t>(handed), std::bit_cast<uint32_t>(alone)) << "t " << t;
    }
}

}  // namespace
