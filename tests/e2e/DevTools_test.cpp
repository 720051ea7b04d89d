// The developer overlays of --devtools in the team sandbox, headless: the overlay host builds its
// frames undrawn, so what each overlay would show is there to read.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Trace.h"
#include "game/core/FPS.h"
#include "game/core/GameControls.h"
#include "engine/input/Input.h"
#include "engine/core/Transform.h"
#include "game/devtools/AiTest.h"
#include "game/devtools/AiTestPlayer.h"
#include "engine/anim/AnimHash.h"
#include "engine/anim/Animator.h"
#include "game/devtools/AnimPreviewScript.h"
#include "game/core/Core.h"
#include "game/devtools/DebugAnimator.h"
#include "game/devtools/DebugMemory.h"
#include "game/devtools/DebugPlayer.h"
#include "game/match/Game.h"
#include "game/players/NewPlayerController.h"
#include "game/players/PlayerInputManager.h"
#include "game/devtools/Lopta.h"
#include "game/devtools/ProceduralTest.h"
#include "game/devtools/RaycastingScript.h"
#include "game/devtools/TestController.h"
#include "game/devtools/DevOverlays.h"
#include "game/devtools/DevTools.h"
#include "game/devtools/GameStatsDebug.h"
#include "game/devtools/PlayerDebugLocal.h"
#include "game/match/GameInfo.h"
#include "game/players/SoccerPlayer.h"
#include "game/scenes/GameApp.h"
#include "support/TestEngine.h"

namespace {

// A repeated name is dropped and the order of first appearance kept. Matching is case-sensitive,
// so "Stats" is refused and the error quotes it.
TEST(DevTools, ParsesAListOfKnownNamesOnce) {
  std::vector<std::string> tools;
  std::string error;
  ASSERT_TRUE(DevTools::Parse("fps,stats,fps", tools, error));
  EXPECT_EQ(tools, (std::vector<std::string>{"fps", "stats"}));
  EXPECT_FALSE(DevTools::Parse("fps,Stats", tools, error));
  EXPECT_NE(error.find("\"Stats\""), std::string::npos);
}

TEST(DevTools, NothingIsAddedWithoutTheFlag) {
  pwtest::TestEngine te;
  RegisterGameScenes(te->scenes());
  pw::SceneManager::LoadScene("TeamSandbox");
  // The frames let the scene come up first, since an empty search result would prove little before
  // that.
  te.Frames(3);
  EXPECT_TRUE(pw::GameObject::FindObjectsOfType<FPS>().empty());
  EXPECT_TRUE(pw::GameObject::FindObjectsOfType<DevOverlaysHost>().empty());
}

TEST(DevTools, OverlaysFollowTheTeamSandbox) {
  pwtest::TestEngine te;
  // Must be on before the frames run, because the devtools_fps events are read back from memory
  // afterwards.
  te->trace().KeepInMemory(true);
  RegisterGameScenes(te->scenes());
  DevTools::Install({"fps", "stats", "labels", "memory", "animator", "regions"});
  GameInfo::Instance()->SetHomeTeamId(2, true, KitType::Home);
  GameInfo::Instance()->SetAwayTeamId(32, false, KitType::Away);
  pw::SceneManager::LoadScene("TeamSandbox");
  // 1200 frames at 60 a second make the 20 seconds that the line count below relies on.
  te.Frames(1200);

  // Once a second a line in the overlay's format, and the team AI's timed steps reach it.
  const std::regex line(R"(\d+\.\d ms \(\d+ fps\), ai\((\d+)\): \d+\.\d{3} ms)");
  int lines = 0, timed = 0;
  for (const auto& j : te->trace().lines()) {
    if (j["event"] != "devtools_fps") continue;
    ++lines;
    std::smatch m;
    // A named string, because the smatch keeps iterators into the text it matched and would dangle
    // over a temporary.
    const std::string text = j["text"];
    ASSERT_TRUE(std::regex_match(text, m, line)) << text;
    // The captured group is the number in ai(N). A line such as "16.7 ms (60 fps), ai(3): 0.412
    // ms" yields 3 and counts as timed.
    if (std::stoi(m[1]) > 0) ++timed;
  }
  EXPECT_NEAR(lines, 20, 1);  // a line a second of the 20 s
  EXPECT_GT(timed, 5);

  auto labels = pw::GameObject::FindObjectsOfType<PlayerDebugLocal>();
  EXPECT_EQ(labels.size(), pw::GameObject::FindObjectsOfType<SoccerPlayer>().size());
  // Guards the comparison above, which would also hold with zero labels and zero footballers.
  ASSERT_FALSE(labels.empty());
  int coloured = 0;
  for (const PlayerDebugLocal* l : labels) {
    EXPECT_TRUE(l->label == "Idle" || l->label == "Moving" || l->label == "Passing" || l->label == "Shooting" ||
                l->label == "Tackling") << l->label;
    // A marker with zero alpha is invisible, so this counts the labels whose status colour can be
    // seen.
    coloured += l->marker.a > 0.0f ? 1 : 0;
  }
  EXPECT_GT(coloured, 0);

  auto* stats = pw::GameObject::FindObjectOfType<GameStatsDebug>();
  ASSERT_NE(stats, nullptr);
  // The two texts must add up to exactly 100, so their rounding has to agree: 55 and 45 pass, 54
  // and 45 do not. stoi throws if either text does not start with a number.
  const int possession = std::stoi(stats->homePosession) + std::stoi(stats->awayPosession);
  EXPECT_EQ(possession, 100);
  auto* memory = pw::GameObject::FindObjectOfType<DebugMemory>();
  ASSERT_NE(memory, nullptr);
  EXPECT_TRUE(std::regex_match(memory->totalAllocated, std::regex(R"(\d+\.\d\dMB)"))) << memory->totalAllocated;
}

// In a real match: the inspector follows the first footballer the user controls, and the stagger
// button makes the one the user drives stagger.
TEST(DevTools, InAMatchTheInspectorFollowsTheUsersFootballerAndStaggerStaggersHim) {
  pwtest::TestEngine te{3};
  RegisterGameScenes(te->scenes());
  GameControls::Register(te->input().bindings());
  DevTools::Install({"animator", "stagger"});
  GameInfo* info = GameInfo::Instance();
  info->ResetGame();
  info->SetHomeTeamId(2, true, KitType::Home);
  info->SetAwayTeamId(32, false, KitType::Away);
  info->SetGameParams(0, 1, 1, SpecialMode::None);
  pw::SceneManager::LoadScene(Core::SceneMain);
  te.Frames(60);
  Game* g = Game::Instance();
  ASSERT_NE(g, nullptr);
  // The finger stays down for one frame, so the press is seen before the release. The release is
  // fed without a frame of its own and takes effect in the frames the caller runs next.
  auto tap = [&] {
    te->input().FeedTouchDown(0, {640.0f, 300.0f});
    te.Frames(1);
    te->input().FeedTouchUp(0, {640.0f, 300.0f});
  };
  // Taps through the preview and stops as soon as the state changes, so no spare tap reaches the
  // next stage. It gives up after 12 rounds of 11 frames, 132 in total.
  for (int i = 0; i < 12 && g->State() == GameState::MatchPreview; ++i) {
    tap();
    te.Frames(10);
  }
  te.Frames(240);
  tap();  // kick-off
  te.Frames(120);
  auto* inspector = pw::GameObject::FindObjectOfType<DebugAnimator>();
  auto* button = pw::GameObject::FindObjectOfType<DebugPlayer>();
  auto* controls = pw::GameObject::FindObjectOfType<PlayerInputManager>();
  ASSERT_TRUE(inspector && button && controls);
  ASSERT_NE(inspector->Inspected(), nullptr);
  EXPECT_EQ(inspector->header, inspector->Inspected()->gameObject()->name());
  // The cast gives null when nobody is controlled or the controller is of another type, and the
  // assertion below stops the test before animator is used.
  auto* driven = dynamic_cast<NewPlayerController*>(controls->CurrentController());
  ASSERT_NE(driven, nullptr);
  button->PlayerStagger();
  bool staggered = false;
  // Looks after each frame rather than once at the end, because the stagger could already be over
  // by the twentieth.
  for (int f = 0; f < 20 && !staggered; ++f) {
    te.Frames(1);
    // During a blend the state being entered is reported as the next one, so both are checked to
    // catch the stagger from its first frames.
    staggered = driven->animator->GetCurrentAnimatorStateInfo(0).IsName("stagger") ||
                driven->animator->GetNextAnimatorStateInfo(0).IsName("stagger");
  }
  EXPECT_TRUE(staggered);
}

// Space starts the harness: the markers leave their places, and Space again stops them.
TEST(DevTools, TheHarnessSceneRunsBetweenTwoPressesOfSpace) {
  pwtest::TestEngine te;
  te->trace().KeepInMemory(true);
  RegisterGameScenes(te->scenes());
  pw::SceneManager::LoadScene("AiTest");
  te.Frames(30);
  AiTest* game = pw::GameObject::FindObjectOfType<AiTest>();
  ASSERT_NE(game, nullptr);
  ASSERT_EQ(game->AllPlayers().size(), 22u);
  // Returns a copy of the places at this moment, in AllPlayers order, so two snapshots can be
  // compared index by index.
  auto positions = [&] {
    std::vector<pw::Vector3> p;
    for (AiTestPlayer* m : game->AllPlayers()) p.push_back(m->transform().position());
    return p;
  };
  const auto before = positions();
  // Six frames held, then six released, so a second call registers as a new press rather than a
  // continued one.
  auto press = [&] {
    te->input().FeedKeyDown("Space");
    te.Frames(6);
    te->input().FeedKeyUp("Space");
    te.Frames(6);
  };
  press();
  te.Frames(120);
  const auto running = positions();
  int moved = 0;
  // A marker counts as moved beyond 5 units. More than five of the 22 must do so, which leaves
  // room for markers whose role keeps them near their place.
  for (size_t i = 0; i < before.size(); ++i) moved += pw::Vec3::Distance(before[i], running[i]) > 5.0f ? 1 : 0;
  EXPECT_GT(moved, 5);
  press();
  // Taken after the 12 frames of the press, so the stop has already taken effect. The comparison
  // below is exact: even a slight drift in the next 60 frames fails.
  const auto stopped = positions();
  te.Frames(60);
  EXPECT_EQ(positions(), stopped);
  std::vector<bool> states;
  for (const auto& j : te->trace().lines())
    if (j["event"] == "aitest_state") states.push_back(j["playing"]);
  // Exactly two changes also show that a key held for six frames toggles the harness once, not
  // once a frame.
  EXPECT_EQ(states, (std::vector<bool>{true, false}));
}

// Each prototype scene with its controls, played headless.
struct PrototypeScene {
  // The engine lives as long as this struct, so pointers found in the scene must not outlive it.
  pwtest::TestEngine te;
  explicit PrototypeScene(const char* name) {
    RegisterGameScenes(te->scenes());
    GameControls::Register(te->input().bindings());
    pw::SceneManager::LoadScene(name);
    // Lets the scene's objects come up before a test searches for them.
    te.Frames(10);
  }
};

TEST(DevTools, LocomotionTestRunsTheFigureOnTheArrows) {
  PrototypeScene s("LocomotionTest");
  auto* c = pw::GameObject::FindObjectOfType<TestController>();
  ASSERT_NE(c, nullptr);
  const pw::Vector3 start = c->transform().position();
  s.te->input().FeedKeyDown("Up");
  s.te.Frames(90);
  // After 90 frames, 1.5 seconds, with the key held, the speed must have reached its full value of
  // 1 rather than still be climbing.
  EXPECT_NEAR(c->speed, 1.0f, 1e-4f);
  EXPECT_TRUE(c->IsInLocomotion());
  s.te->input().FeedKeyUp("Up");
  s.te.Frames(30);
  EXPECT_GT(pw::Vec3::Distance(start, c->transform().position()), 1.0f);  // root motion carried it
}

TEST(DevTools, AnimPreviewStepsItsClipsAndHoldsTheProceduralPose) {
  PrototypeScene s("AnimPreview");
  auto* p = pw::GameObject::FindObjectOfType<AnimPreviewScript>();
  ASSERT_NE(p, nullptr);
  p->NextAnim();
  s.te.Frames(2);
  // One step forward must arrive at the animator as index 1. The two frames above give the script
  // time to pass it on.
  EXPECT_EQ(p->player.Get()->GetComponent<pw::Animator>()->GetInteger(pw::AnimHash("AnimIndex")), 1);
  auto* posed = pw::GameObject::FindObjectOfType<ProceduralTest>();
  ASSERT_NE(posed, nullptr);
  EXPECT_NE(posed->Animation(), nullptr);
  // A speed of zero stops the animator from advancing, so the pose stays as the procedural
  // animation set it.
  EXPECT_EQ(posed->animator->speed, 0.0f);
}

TEST(DevTools, NavAgentTestRunsRoundTheBoxesToAPoint) {
  PrototypeScene s("NavAgentTest");
  auto* r = pw::GameObject::FindObjectOfType<RaycastingScript>();
  ASSERT_NE(r, nullptr);
  r->MovePlayerTo({6.0f, 0.0f, 9.0f});
  // No frame has run since the call, so the trigger must be set within MovePlayerTo itself.
  EXPECT_EQ(r->lastTrigger, "running");
  s.te.Frames(60 * 6);
  EXPECT_LT(pw::Vec3::Distance(r->transform().position(), {6.0f, 0.0f, 9.0f}), 0.3f);
  // Being near the target is not enough: within the 360 frames, 6 seconds, the runner must also
  // have switched out of its running state.
  EXPECT_EQ(r->lastTrigger, "stopped");
}

TEST(DevTools, ShotBenchShootsOnRelease) {
  PrototypeScene s("ShotBench");
  auto* l = pw::GameObject::FindObjectOfType<Lopta>();
  ASSERT_NE(l, nullptr);
  s.te->input().FeedTouchDown(0, {640.0f, 600.0f});
  s.te.Frames(24);  // 0.4 s of charging
  s.te->input().FeedTouchUp(0, {640.0f, 600.0f});
  s.te.Frames(2);
  EXPECT_TRUE(l->InFlight());
  // If the charge grows evenly from zero, 0.6 after 0.4 seconds is 1.5 a second, or 0.025 a frame,
  // so the tolerance of 0.05 allows two frames either way.
  EXPECT_NEAR(l->shotPower, 0.6f, 0.05f);
  s.te.Frames(120);
  // Two seconds later the ball must have travelled well along positive x, which a shot that merely
  // left the ground would not satisfy.
  EXPECT_GT(l->transform().position().x, 15.0f);
}

}  // namespace
