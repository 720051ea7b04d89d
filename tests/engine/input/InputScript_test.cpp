/*
 * Feeds JSON scripts to InputScript and checks what a running test engine makes of them. A script
 * is parsed first and then moved into the engine with SetScript; after that, stepping frames plays
 * its steps. Results are read from the input state, the quit flag, the exit code and the trace.
 * Steps are timed by "frame", "at" or "after", and waits are answered by events the tests write
 * with Trace::Write between frames.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Trace.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "support/TestEngine.h"

using namespace pw;
using json = nlohmann::json;

namespace {
// What a player's input looked like on one frame, for comparing runs.
std::string Snapshot(const InputState& in) {
  // Builds one line such as "t0:0@640,360;SpaceDH;W;x=0.000000": touch id, phase number and
  // position, then per key D for pressed this frame, H for held and U for released. The checks
  // below search for these fragments, so a change of format has to be made in both places.
  std::string s;
  for (auto& t : in.touches())
    s += "t" + std::to_string(t.fingerId) + ":" + std::to_string(static_cast<int>(t.phase)) + "@" +
         std::to_string(static_cast<int>(t.position.x)) + "," + std::to_string(static_cast<int>(t.position.y)) + ";";
  for (const char* k : {"Space", "W"})
    s += std::string(k) + (in.GetKeyDown(k) ? "D" : "") + (in.GetKey(k) ? "H" : "") + (in.GetKeyUp(k) ? "U" : "") + ";";
  s += "x=" + std::to_string(in.GetAxis("LeftX")) + (in.GetButtonDown("A") ? " A" : "") + (in.backPressed() ? " back" : "");
  return s;
}

// Frames count from 1, and "at" is in seconds: 0.1 s at 60 frames a second lands on frame 6. The
// script mixes one-shot steps (tap, key, button, back) with paired ones (down/up, keyDown/keyUp),
// and frame 8 carries two steps to show that both are applied.
const json kScript = json::parse(R"([
  {"frame": 2, "tap": [640, 360]},
  {"frame": 3, "keyDown": "W"},
  {"at": 0.1, "key": "Space"},
  {"frame": 5, "down": [100, 700], "id": 1},
  {"frame": 6, "move": [120, 680], "id": 1},
  {"frame": 8, "up": [120, 680], "id": 1},
  {"frame": 8, "keyUp": "W"},
  {"frame": 9, "axis": {"name": "LeftX", "value": 0.5}},
  {"frame": 10, "button": "A"},
  {"frame": 11, "back": true}
])");

// Builds a fresh engine and script per call, so two calls share no input state and any difference
// between them comes from the replay itself.
std::vector<std::string> Replay() {
  pwtest::TestEngine t;
  auto script = std::make_unique<InputScript>();
  std::string err;
  // EXPECT instead of ASSERT, because gtest's fatal checks can only be used in functions returning
  // void.
  EXPECT_TRUE(script->Parse(kScript, err)) << err;
  t->SetScript(std::move(script));
  std::vector<std::string> frames;
  // Entry i holds frame i + 1. Thirteen frames run past the last step on frame 11, so the release
  // of back can be seen too.
  for (int i = 0; i < 13; ++i) {
    t.Frames(1);
    frames.push_back(Snapshot(t->input()));
  }
  return frames;
}
}  // namespace

TEST(InputScript, ReplayGivesTheSameStateFrameByFrame) {
  auto a = Replay();
  EXPECT_EQ(a, Replay());
  // Frame 2: the tap began at the centre (y flipped to bottom-up screen space); frame 3: it ended.
  EXPECT_NE(a[1].find("t0:0@640,360"), std::string::npos) << a[1];
  EXPECT_NE(a[2].find("t0:3@640,360"), std::string::npos) << a[2];
  EXPECT_EQ(a[3].find("t0"), std::string::npos);
  // keyDown on frame 3 reads as pressed and held in the same frame.
  EXPECT_NE(a[2].find("WDH"), std::string::npos);
  // A "key" step is a whole press: down on frame 6 and up on frame 7, with no keyUp step in the
  // script.
  EXPECT_NE(a[5].find("SpaceDH"), std::string::npos) << "at 0.1 s is frame 6";
  EXPECT_NE(a[6].find("SpaceU"), std::string::npos);
  // Script positions count y from the top, touches from the bottom of a 720 high screen: 700
  // becomes 20, and the later 680 becomes 40.
  EXPECT_NE(a[4].find("t1:0@100,20"), std::string::npos) << a[4];
  EXPECT_NE(a[5].find("t1:1@120,40"), std::string::npos) << a[5];
  EXPECT_NE(a[7].find("t1:3"), std::string::npos);
  EXPECT_NE(a[7].find("WU"), std::string::npos);
  EXPECT_NE(a[9].find("x=0.5"), std::string::npos);
  EXPECT_NE(a[9].find(" A"), std::string::npos);
  EXPECT_NE(a[10].find("back"), std::string::npos);
  EXPECT_EQ(a[11].find("back"), std::string::npos);
}

TEST(InputScript, MalformedScriptsNameTheEventAndField) {
  struct Case {
    const char* script;
    const char* expect;
  };
  // Valid JSON throughout, so a refusal comes from the script's own rules and not from the JSON
  // parser. Event numbers count from 0: a bad second step is reported as event 1. A screenshot
  // path must stay below the output folder, so absolute paths and ones that climb out are refused,
  // even when the climb is in the middle, as in "pics/../../a.png".
  for (Case c : {Case{R"({"frame": 1})", "array"},
                 Case{R"([{"frame": 1, "tap": [1]}])", "event 0, field \"tap\""},
                 Case{R"([{"tap": [1, 2]}])", "event 0, field \"frame\""},
                 Case{R"([{"frame": 1, "tap": [1, 2]}, {"frame": -3, "key": "W"}])", "event 1, field \"frame\""},
                 Case{R"([{"frame": 1, "key": ""}])", "field \"key\""},
                 Case{R"([{"frame": 1, "axis": {"name": "LeftX"}}])", "field \"axis\""},
                 Case{R"([{"frame": 1, "tap": [1, 2], "key": "W"}])", "exactly one action"},
                 Case{R"([{"frame": 1, "jump": true}])", "field \"jump\""},
                 Case{R"([{"frame": 1, "back": 1}])", "field \"back\""},
                 Case{R"([{"frame": 1, "quit": "yes"}])", "field \"quit\""},
                 Case{R"([{"frame": 1, "after": 2, "key": "W"}])", "exactly one of"},
                 Case{R"([{"after": -1, "key": "W"}])", "field \"after\""},
                 Case{R"([{"after": 0, "waitFor": ""}])", "field \"waitFor\""},
                 Case{R"([{"after": 0, "key": "W", "with": {"a": 1}}])", "field \"with\""},
                 Case{R"([{"after": 0, "waitFor": "x", "with": 3}])", "field \"with\""},
                 Case{R"([{"after": 0, "key": "W", "timeout": 2}])", "field \"timeout\""},
                 Case{R"([{"after": 0, "tapObject": "Play", "timeout": 0}])", "field \"timeout\""},
                 Case{R"([{"after": 0, "screenshot": "/tmp/a.png"}])", "event 0, field \"screenshot\""},
                 Case{R"([{"after": 0, "key": "W"}, {"after": 0, "screenshot": "../a.png"}])", "event 1, field \"screenshot\""},
                 Case{R"([{"after": 0, "screenshot": "pics/../../a.png"}])", "field \"screenshot\""}}) {
    InputScript s;
    std::string err;
    EXPECT_FALSE(s.Parse(json::parse(c.script), err)) << c.script;
    // Only a fragment is compared, which leaves the rest of the wording free to change. The full
    // error is printed on failure.
    EXPECT_NE(err.find(c.expect), std::string::npos) << c.script << " -> " << err;
  }
}

TEST(InputScript, FalseBackOrQuitDoesNothingAndQuitEndsTheRunAfterItsFrame) {
  pwtest::TestEngine t;
  auto script = std::make_unique<InputScript>();
  std::string err;
  // The false steps come before their true twins, so a parser that looked only at the key's
  // presence would show back on frame 2 or quit on frame 3.
  ASSERT_TRUE(script->Parse(json::parse(R"([{"frame": 2, "back": false}, {"frame": 3, "quit": false},
                                            {"frame": 4, "back": true}, {"frame": 6, "quit": true}])"),
                            err))
      << err;
  t->SetScript(std::move(script));
  std::vector<bool> back;
  for (int i = 0; i < 4; ++i) {
    t.Frames(1);
    back.push_back(t->input().backPressed());
    EXPECT_FALSE(t->quitRequested()) << "frame " << t->time().frameCount;
  }
  EXPECT_EQ(back, (std::vector<bool>{false, false, false, true}));
  t.Frames(1);
  EXPECT_FALSE(t->quitRequested());
  t.Frames(1);  // the quit frame itself runs
  EXPECT_EQ(t->time().frameCount, 6);
  EXPECT_TRUE(t->quitRequested());
  // Asking for five more frames after the quit runs none of them; the count stays at 6.
  t.Frames(5);
  EXPECT_EQ(t->time().frameCount, 6);
}

// A wait holds every later step until its event has been traced since the step before it; "with"
// narrows it to events carrying those fields; "after" counts from the previous step.
TEST(InputScript, WaitsFollowTheTraceAndAfterCountsFromThePreviousStep) {
  pwtest::TestEngine t;
  auto script = std::make_unique<InputScript>();
  std::string err;
  ASSERT_TRUE(script->Parse(json::parse(R"([{"frame": 2, "key": "W"},
                                            {"after": 0, "waitFor": "scene_loaded", "with": {"index": 20}},
                                            {"after": 0.5, "key": "Space"},
                                            {"frame": 1, "back": true}])"),
                            err))
      << err;
  t->SetScript(std::move(script));
  // Reaches frame 3: W was pressed on frame 2 and the wait is now pending.
  t.Frames(3);
  EXPECT_FALSE(t->input().backPressed()) << "the back after the wait waits too, whatever its frame";
  // Two near misses: the right event with the wrong index, then the right index on another event.
  // Neither may release the wait.
  Trace::Write("scene_loaded", {{"index", 1}});
  Trace::Write("other", {{"index", 20}});
  t.Frames(10);
  EXPECT_FALSE(t->input().backPressed());
  Trace::Write("scene_loaded", {{"index", 20}});  // traced during frame 13's work
  // Collects frame numbers instead of a flag, so a second press or one on the wrong frame fails
  // too. The 60 frames cover 14 to 73, well past the expected 44.
  std::vector<int> spaceFrames;
  for (int i = 0; i < 60; ++i) {
    t.Frames(1);
    if (t->input().GetKeyDown("Space")) spaceFrames.push_back(static_cast<int>(t->time().frameCount));
  }
  // The wait is met on frame 14; half a second later (30 frames) comes Space, then the back.
  EXPECT_EQ(spaceFrames, (std::vector<int>{44}));
  EXPECT_FALSE(t->quitRequested());
}

TEST(InputScript, AWaitThatTimesOutEndsTheRunWithAnError) {
  pwtest::TestEngine t;
  auto script = std::make_unique<InputScript>();
  std::string err;
  ASSERT_TRUE(script->Parse(json::parse(R"([{"after": 0, "waitFor": "never", "timeout": 0.25}])"), err)) << err;
  t->SetScript(std::move(script));
  // A timeout of 0.25 s is 15 frames at 60 a second, so the checks after 10 and 20 frames fall on
  // either side of it.
  t.Frames(10);
  EXPECT_FALSE(t->quitRequested());
  t.Frames(10);
  EXPECT_TRUE(t->quitRequested());
}

// A picture step writes beside the trace through the app's capture; one the capture refuses
// fails the run (exit 3) naming the step; with no capture at all (headless) it is skipped.
TEST(InputScript, ScreenshotStepsWriteFailOrAreSkipped) {
  // The W step on frame 30 gives the script something to do after the pictures, and the 40 frames
  // run below go past it.
  const json steps = json::parse(R"([{"frame": 2, "screenshot": "a.png"}, {"after": 0, "screenshot": "pics/b.png"},
                                     {"frame": 30, "key": "W"}])");
  struct Case {
    const char* label;
    bool capture;       // the run can take pictures
    bool captureWorks;
    int exitCode;       // 0: the run goes on to its end
    std::vector<std::string> written;
    size_t skipped;
  };
  for (const Case& c : {Case{"window", true, true, 0, {"/out/a.png", "/out/pics/b.png"}, 0},
                        Case{"window, capture fails", true, false, 3, {}, 0},
                        Case{"headless", false, false, 0, {}, 2}}) {
    SCOPED_TRACE(c.label);
    pwtest::TestEngine t;
    auto script = std::make_unique<InputScript>();
    std::vector<std::string> shots;
    if (c.capture)
      script->takeScreenshot = [&, works = c.captureWorks](const std::filesystem::path& p, std::string& why) {
        if (!works) why = "the disk is full";
        else shots.push_back(p.string());
        return works;
      };
    // Put in front of the step's own path, so "pics/b.png" is asked for as "/out/pics/b.png".
    script->outputDir = "/out";
    std::string err;
    ASSERT_TRUE(script->Parse(steps, err)) << err;
    t->SetScript(std::move(script));
    // Wraps only the frames being run, so the text read back holds nothing from parsing or setup.
    testing::internal::CaptureStderr();
    t.Frames(40);
    const std::string stderrText = testing::internal::GetCapturedStderr();
    EXPECT_EQ(t->quitRequested(), c.exitCode != 0);
    EXPECT_EQ(t->exitCode(), c.exitCode);
    if (c.exitCode) {
      EXPECT_NE(stderrText.find("event 0: screenshot /out/a.png not written: the disk is full"), std::string::npos)
          << stderrText;
    }
    // When the first picture fails, the second is never written, so the list stays empty.
    EXPECT_EQ(shots, c.written);
    size_t skipped = 0;
    // Adds 1 for a matching trace line and 0 otherwise. The headless run skips both picture steps
    // and goes on, hence 2.
    for (const auto& l : t->trace().lines()) skipped += l["event"] == "script_screenshot_skipped";
    EXPECT_EQ(skipped, c.skipped);
  }
}

// The script keeps only events a pending wait can still match, and stops following the trace
// once it has finished, however long the run goes on.
TEST(InputScript, ItHoldsOnlyWhatAPendingWaitCanReadAndLetsGoWhenDone) {
  pwtest::TestEngine t;
  auto owned = std::make_unique<InputScript>();
  // Ownership moves into the engine below; this plain pointer is kept to read the counters
  // afterwards and is not to be deleted.
  InputScript* script = owned.get();
  std::string err;
  ASSERT_TRUE(script->Parse(json::parse(R"([{"after": 0, "waitFor": "goal", "with": {"side": "away"}, "timeout": 100},
                                            {"after": 0, "key": "W"}])"),
                            err))
      << err;
  t->SetScript(std::move(owned));
  // None of these names is waited for, so a thousand of them add nothing to what is held.
  for (int i = 0; i < 1000; ++i) Trace::Write("ball_touch", {{"n", i}});
  // Held although its side is "home" and the wait wants "away": the name alone decides what is
  // kept, and the fields are compared later.
  Trace::Write("goal", {{"side", "home"}});
  t.Frames(2);
  EXPECT_EQ(script->heldEvents(), 1u) << "only the goal a wait can match is held";
  Trace::Write("goal", {{"side", "away"}});
  t.Frames(3);
  EXPECT_TRUE(script->finished());
  // Taken once the script is done. The hundred goals that follow carry the very name and field it
  // waited for, so an unchanged count shows that it has stopped listening, not merely that they
  // failed to match.
  const size_t forwarded = script->forwardedEvents();
  for (int i = 0; i < 100; ++i) Trace::Write("goal", {{"side", "away"}});
  EXPECT_EQ(script->forwardedEvents(), forwarded) << "a finished script no longer follows the trace";
  EXPECT_EQ(script->heldEvents(), 0u);
}
