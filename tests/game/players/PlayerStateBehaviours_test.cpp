/*
 * Runs animator state hooks inside a real animator and checks what they report or change when a
 * state is entered, updated and left. Each test builds a two-state controller from JSON with hooks
 * on A, on B or on neither, adds clients to the same object, fires "go" or "back" and advances
 * frames. The clients write the calls down as text, so order and content can be compared. Hook
 * types are registered before each fixture test, since the JSON refers to them by name. The last
 * tests check ProceduralAnimation, a plain description that needs no engine.
 */
#include "game/players/PlayerStateBehaviours.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/match/BallOwner.h"
#include "game/players/AnimatorDispatcher.h"
#include "game/players/CameraAnimatorDispatcher.h"
#include "game/players/ProceduralAnimation.h"
#include "game/players/SimpleAnimatorDispatcher.h"
#include "game/players/StateLength.h"
#include "game/players/UpdatePosition.h"
#include "support/TestEngine.h"

using nlohmann::json;
using pw::AnimHash;

namespace {

// "A" (looping 0.5 s) and "B" (1 s, one shot) with "go" / "back" triggers, each state carrying
// the hooks given.
json Controller(json hooksA, json hooksB) {
  // A loops, so a hook on it can be watched over several plays; B plays once and holds its end, so
  // time can run past its length.
  json clips = {{"a", {{"length", 0.5}, {"loop", true}}}, {"b", {{"length", 1.0}, {"loop", false}}}};
  json params = json::array({{{"name", "go"}, {"type", "trigger"}}, {{"name", "back"}, {"type", "trigger"}}});
  json states = json::array({{{"name", "A"}, {"motion", "a"}, {"behaviours", hooksA}},
                             {{"name", "B"}, {"motion", "b"}, {"behaviours", hooksB}}});
  // A duration of 0 means no blending: one state is left and the other entered within the same
  // frame. Tests that run a single frame after a trigger rely on it.
  json transitions = json::array(
      {{{"name", "A -> B"}, {"conditions", json::array({{{"parameter", "go"}, {"mode", "if"}}})}, {"duration", 0}},
       {{"name", "B -> A"}, {"conditions", json::array({{{"parameter", "back"}, {"mode", "if"}}})}, {"duration", 0}}});
  return {{"parameters", params},
          {"clips", clips},
          {"layers", json::array({{{"name", "Base"}, {"states", states}, {"transitions", transitions}}})}};
}

// Records what the dispatchers report, as "enter B", "update B 0.00", "exit B".
class Client : public pw::Component, public IAnimatorDispatcherClient {
 public:
  std::vector<std::string> log;
  std::vector<AnimatorDispatcher*> dispatchers;
  void AnimatorStateUpdate(int32_t hash, float t, AnimatorDispatcher* d) override {
    char buf[32];
    // Two decimals are enough to tell an update at zero from one a frame later: at 60 frames a
    // second, one frame into the 1 s state B would read 0.02.
    std::snprintf(buf, sizeof buf, " %.2f", t);
    log.push_back("update " + Name(hash) + buf);
    dispatchers.push_back(d);
  }
  void AnimatorStateEntered(int32_t hash, AnimatorDispatcher* d) override {
    log.push_back("enter " + Name(hash));
    dispatchers.push_back(d);
  }
  // Exits add to `log` but not to `dispatchers`, so the two vectors do not share indices once a
  // state has been left.
  void AnimatorStateExited(int32_t hash, AnimatorDispatcher*) override { log.push_back("exit " + Name(hash)); }
  // A hash cannot be turned back into its name, so it is compared with those of the two states;
  // anything else shows as "?" and fails the comparison.
  static std::string Name(int32_t h) { return h == AnimHash("A") ? "A" : h == AnimHash("B") ? "B" : "?"; }
};

class SimpleClient : public pw::Component, public ISimpleAnimatorDispatcherClient {
 public:
  std::vector<std::string> log;
  void AnimatorStateEntered(int32_t h) override { log.push_back("enter " + Client::Name(h)); }
  void AnimatorStateExited(int32_t h) override { log.push_back("exit " + Client::Name(h)); }
};

class CameraClient : public pw::Component, public ICameraAnimatorDispatcherClient {
 public:
  std::vector<CameraAnimationType> exits;
  // Keeps the type set on the dispatcher instead of the hash, which shows that the hook passed
  // itself along with its settings from the JSON.
  void AnimatorStateExited(int32_t, CameraAnimatorDispatcher* d) override { exits.push_back(d->animationType); }
};

struct HookFixture : ::testing::Test {
  pwtest::TestEngine engine;
  pw::GameObject* go = nullptr;
  pw::Animator* animator = nullptr;
  void SetUp() override { RegisterPlayerStateBehaviours(); }
  // Each call makes a new object and overwrites `go` and `animator`. A test with two footballers
  // has to save the first pair before calling it again.
  pw::Animator* Make(json hooksA, json hooksB) {
    go = pw::GameObject::Create("Footballer");
    animator = go->AddComponent<pw::Animator>(pw::AnimatorController::FromJson(Controller(hooksA, hooksB)));
    return animator;
  }
};

TEST_F(HookFixture, EveryHookTypeIsKnownByName) {
  for (const char* n : {"AnimatorDispatcher", "SimpleAnimatorDispatcher", "CameraAnimatorDispatcher", "StateLength",
                        "UpdatePosition"})
    EXPECT_TRUE(pw::StateBehaviourRegistry::Has(n)) << n;
}

TEST_F(HookFixture, DispatcherReportsEntryWithAnUpdateAtZeroThenUpdatesThenExit) {
  Make(json::array(), json::array({{{"type", "AnimatorDispatcher"}, {"keepRootMotion", true}, {"goalkeeperMode", true}}}));
  auto* client = go->AddComponent<Client>();
  // These frames pass in A, which has no hooks here, so the first log entry must come from
  // entering B.
  engine.Frames(2);
  animator->SetTrigger("go");
  engine.Frames(1);
  ASSERT_GE(client->log.size(), 2u);
  EXPECT_EQ(client->log[0], "enter B");
  EXPECT_EQ(client->log[1], "update B 0.00");  // before any other update of the state
  engine.Frames(3);
  animator->SetTrigger("back");
  engine.Frames(1);
  ASSERT_GE(client->log.size(), 4u);
  EXPECT_EQ(client->log.back(), "exit B");
  // Skips the entry, the update at zero and the closing exit: with six entries, 2 to 4 are
  // checked. rfind with position 0 finds the text only at the very start.
  for (size_t i = 2; i + 1 < client->log.size(); ++i) EXPECT_EQ(client->log[i].rfind("update B", 0), 0u) << client->log[i];
  // The switches come from the asset and reach the client with the dispatcher.
  ASSERT_FALSE(client->dispatchers.empty());
  EXPECT_TRUE(client->dispatchers[0]->keepRootMotion);
  EXPECT_TRUE(client->dispatchers[0]->goalkeeperMode);
  // Not named in the JSON above, so it keeps its default.
  EXPECT_FALSE(client->dispatchers[0]->blockInput);
}

TEST_F(HookFixture, DispatcherKeepsReportingPastTheEndOfAOneShotState) {
  Make(json::array(), json::array({{{"type", "AnimatorDispatcher"}}}));
  auto* client = go->AddComponent<Client>();
  animator->SetTrigger("go");
  // 90 frames are 1.5 s. The time is read back from the last log line; were that line not an
  // update, `last` would stay 0 and the check below would fail.
  engine.Frames(90);  // B is 1 s long and holds its last pose
  float last = 0;
  std::sscanf(client->log.back().c_str(), "update B %f", &last);
  EXPECT_GT(last, 1.0f);
}

TEST_F(HookFixture, DispatcherWithoutAClientForwardsNothingAndLooksAgainAtTheNextEntry) {
  Make(json::array(), json::array({{{"type", "AnimatorDispatcher"}}}));
  animator->SetTrigger("go");
  engine.Frames(3);
  // Added while B is already playing. The hook looked for its client when B was entered and found
  // none, so this one has to wait for the next entry.
  auto* client = go->AddComponent<Client>();
  animator->SetTrigger("back");
  engine.Frames(2);
  EXPECT_TRUE(client->log.empty());  // the exit of the entry without a client is not reported
  animator->SetTrigger("go");
  engine.Frames(1);
  ASSERT_FALSE(client->log.empty());
  EXPECT_EQ(client->log[0], "enter B");
}

TEST_F(HookFixture, HooksOfOneAnimatorNeverReportToAnotherFootballer) {
  Make(json::array(), json::array({{{"type", "AnimatorDispatcher"}}}));
  auto* mine = go->AddComponent<Client>();
  pw::GameObject* first = go;
  pw::Animator* firstAnimator = animator;
  Make(json::array(), json::array({{{"type", "AnimatorDispatcher"}}}));
  auto* theirs = go->AddComponent<Client>();
  // Both animators run in the same frames but only the first is triggered. A client shared between
  // hook instances would show up in the second log.
  firstAnimator->SetTrigger("go");
  engine.Frames(2);
  EXPECT_FALSE(mine->log.empty());
  EXPECT_TRUE(theirs->log.empty());
  EXPECT_EQ(first->GetComponent<Client>(), mine);
}

TEST_F(HookFixture, SimpleAndCameraDispatchersReportTheirOwnCalls) {
  Make(json::array(), json::array({{{"type", "SimpleAnimatorDispatcher"}},
                                   {{"type", "CameraAnimatorDispatcher"}, {"animationType", "Kickoff"}}}));
  auto* simple = go->AddComponent<SimpleClient>();
  auto* camera = go->AddComponent<CameraClient>();
  animator->SetTrigger("go");
  engine.Frames(3);
  // The exact comparison also proves that the simple dispatcher sends no updates: three frames in
  // B leave one entry. The camera dispatcher reports nothing until B is left.
  EXPECT_EQ(simple->log, std::vector<std::string>{"enter B"});
  EXPECT_TRUE(camera->exits.empty());
  animator->SetTrigger("back");
  engine.Frames(1);
  EXPECT_EQ(simple->log, (std::vector<std::string>{"enter B", "exit B"}));
  EXPECT_EQ(camera->exits, std::vector<CameraAnimationType>{CameraAnimationType::Kickoff});
}

TEST_F(HookFixture, StateLengthOnALoopRecordsTheFirstPlayAndResetsOnEntry) {
  Make(json::array({{{"type", "StateLength"}}}), json::array());
  auto* hook = animator->GetBehaviour<StateLength>(0, "A");
  ASSERT_NE(hook, nullptr);
  engine.Frames(75);  // A loops every 0.5 s: 1.25 s is past two loops
  const float start = hook->startTime;
  // Two loops have passed, yet the recorded span is that of the first, 0.5 s give or take two
  // frames. An end time moved on by each loop would give about 1 s.
  EXPECT_NEAR(hook->endTime - start, 0.5f, 2.0f / 60.0f);
  const float firstEnd = hook->endTime;
  animator->SetTrigger("go");
  engine.Frames(2);
  animator->SetTrigger("back");
  engine.Frames(2);
  EXPECT_GT(hook->startTime, firstEnd);
  // Re-entry sets the end back to 0, and two frames are too few for the 0.5 s clip to finish and
  // record a new one.
  EXPECT_EQ(hook->endTime, 0.0f);
}

TEST_F(HookFixture, UpdatePositionRestoresTheRootMotionSwitchItFoundAtEntry) {
  Make(json::array(), json::array({{{"type", "UpdatePosition"}, {"keepRootMotion", true}, {"animationType", "Dive"}}}));
  auto* owner = go->AddComponent<BallOwner>();
  // Off before the entry, so the hook's own switch to on is visible below, and off is the value
  // that the exit has to bring back.
  animator->applyRootMotion = false;
  animator->SetTrigger("go");
  engine.Frames(2);
  auto* hook = animator->GetBehaviour<UpdatePosition>(0, "B");
  ASSERT_NE(hook, nullptr);
  EXPECT_TRUE(animator->applyRootMotion);
  EXPECT_EQ(hook->_b.Get(), owner);
  EXPECT_EQ(hook->animationType, AnimationType::Dive);
  animator->applyRootMotion = true;  // changed meanwhile: exit still restores the entry value
  animator->SetTrigger("back");
  engine.Frames(1);
  EXPECT_FALSE(animator->applyRootMotion);
}

TEST(ProceduralAnimation, StateHashIsComputedOnceAndRecomputedOnRequest) {
  ProceduralAnimation p;
  p.stateName = "master_catch";
  EXPECT_EQ(p.StateHash(), AnimHash("master_catch"));
  p.stateName = "dive_catch";
  // The first StateHash call stored its result, so a new stateName has no effect until UpdateHash
  // is called.
  EXPECT_EQ(p.StateHash(), AnimHash("master_catch"));
  p.UpdateHash();
  EXPECT_EQ(p.StateHash(), AnimHash("dive_catch"));
  // An event time of 0 counts as known.
  EXPECT_FALSE(p.HasEventTime());
  p.SetEventTime(0.0f);
  EXPECT_TRUE(p.HasEventTime());
}

TEST(ProceduralAnimation, ReadsItsFieldsAndRefusesANamelessDescription) {
  json j = {{"stateName", "master_catch"}, {"clipName", "gk_dive_full"}, {"typeParam", 2}, {"positionScale", 0.8},
            {"baseDistanceUnit", 2.5}, {"maxDistance", 4.0}, {"rotationChange", false},
            {"xCurve", json::array({json::array({0, 0}), json::array({1, 2})})}};
  ProceduralAnimation p = ProceduralAnimation::FromJson(j);
  EXPECT_EQ(p.ClipName(), "gk_dive_full");
  EXPECT_EQ(p.TypeParam(), 2);
  EXPECT_FLOAT_EQ(p.PositionScale(), 0.8f);
  EXPECT_FLOAT_EQ(p.BaseDistanceUnit(), 2.5f);
  EXPECT_FLOAT_EQ(p.MaxDistance(), 4.0f);
  EXPECT_FALSE(p.RotationChange());
  // The curve runs from (0, 0) to (1, 2), so halfway along it is at 1.
  EXPECT_FLOAT_EQ(p.XCurve().Evaluate(0.5f), 1.0f);
  // The description gives no speed, so this is the default.
  EXPECT_FLOAT_EQ(p.Speed(), 1.0f);
  // stateName is the one field missing here that the description above had and the reader insists
  // on.
  EXPECT_THROW(ProceduralAnimation::FromJson(json{{"clipName", "x"}}), std::runtime_error);
}

}  // namespace
