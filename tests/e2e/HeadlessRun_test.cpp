/*
 * Runs the whole game without a window and judges it from outside, by its exit code, its stderr
 * and the files left under a temporary directory. Most tests fill a GameOptions, let the run
 * finish and only then read the trace, the preferences or the analytics lines. Exit code 0 marks a
 * completed run and 2 a start that was refused. Two tests leave this pattern: one scans the test
 * sources as text, and the last starts a copied game binary as its own process.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <regex>
#include <sys/wait.h>

#include <nlohmann/json.hpp>

#include "support/GameRun.h"
#include "support/TestEngine.h"
#include "support/JsonLines.h"

namespace {
constexpr auto ReadTrace = &pwtest::ReadJsonLines;
}  // namespace

TEST(HeadlessRun, RunsTheBootRoadAndFlushesPreferencesOnExit) {
  pwtest::TempDir dir;
  GameOptions opt;
  opt.headless = true;
  opt.frames = 600;
  opt.dataDir = (dir.path() / "data").string();
  opt.trace = (dir.path() / "trace.jsonl").string();
  opt.seed = 7;
  EXPECT_EQ(pwtest::RunGame(opt), 0);
  auto trace = ReadTrace(dir.path() / "trace.jsonl");
  bool boot = false, flushed = false;
  for (auto& l : trace) {
    // The index is compared only on scene_loaded lines. Both flags accumulate over the trace, so
    // the order of the two events is not checked.
    boot |= l["event"] == "scene_loaded" && l["index"] == 0;
    flushed |= l["event"] == "prefs_flushed";
  }
  EXPECT_TRUE(boot);
  EXPECT_TRUE(flushed);
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "data" / "prefs.json"));
}

TEST(HeadlessRun, AMalformedScriptIsRefusedBeforeTheGameStarts) {
  pwtest::TempDir dir;
  std::ofstream(dir.path() / "bad.json") << R"([{"frame": 1, "tap": "middle"}])";
  GameOptions opt;
  opt.headless = true;
  opt.frames = 10;
  opt.dataDir = (dir.path() / "data").string();
  opt.script = (dir.path() / "bad.json").string();
  EXPECT_EQ(pwtest::RunGame(opt), 2);
  // A completed run leaves prefs.json behind, as the boot test shows, so its absence here tells
  // that the refusal came before any preferences were written.
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "data" / "prefs.json"));
}

TEST(HeadlessRun, AScriptedQuitEndsTheRunLikeAWindowClose) {
  pwtest::TempDir dir;
  std::ofstream(dir.path() / "quit.json") << R"([{"frame": 40, "quit": true}])";
  GameOptions opt;
  opt.headless = true;
  opt.dataDir = (dir.path() / "data").string();
  opt.trace = (dir.path() / "trace.jsonl").string();
  opt.script = (dir.path() / "quit.json").string();
  EXPECT_EQ(pwtest::RunGame(opt), 0);  // no --frames: the script alone ends it
  auto trace = ReadTrace(dir.path() / "trace.jsonl");
  // Starting at -1 makes a trace without any flush fail the comparison with 40. The highest frame
  // is tracked as well, to show that no line was traced after the quit.
  int flushedAt = -1, lastFrame = 0;
  for (auto& l : trace) {
    if (l["event"] == "prefs_flushed") flushedAt = l["frame"];
    lastFrame = std::max(lastFrame, l["frame"].get<int>());
  }
  EXPECT_EQ(flushedAt, 40);
  EXPECT_EQ(lastFrame, 40);
}

// The analytics stand-in stamps its lines by the game clock: the run's --now, and for a test run
// that gives none the instant every test starts at, never the day the tests run on.
TEST(HeadlessRun, AnalyticsLinesAreStampedByTheGameClock) {
  // One run with a given clock and one without: the first must stamp its lines from 2000000000 to
  // 2000000005, the second the same span from the test engine's start.
  const std::optional<int64_t> cases[] = {2'000'000'000, std::nullopt};
  for (const auto& now : cases) {
    const int64_t expected = now.value_or(pwtest::TestEngine::StartUnixSeconds);
    SCOPED_TRACE(expected);
    pwtest::TempDir dir;
    GameOptions opt;
    opt.headless = true;
    opt.frames = 300;
    opt.quickMatch = true;
    opt.teams = "2:32";
    opt.dataDir = (dir.path() / "data").string();
    opt.now = now;
    ASSERT_EQ(pwtest::RunGame(opt), 0);
    const auto lines = pwtest::ReadJsonLines(dir.path() / "data" / "analytics.jsonl");
    // Without this an empty file would pass, because the loop below would check nothing.
    ASSERT_FALSE(lines.empty()) << "the match start writes analytics";
    for (const auto& l : lines) {
      // 300 frames are five seconds of game time.
      EXPECT_GE(l["time"].get<int64_t>(), expected) << l;
      EXPECT_LE(l["time"].get<int64_t>(), expected + 5) << l;
    }
  }
}

// A test that called the game's RunGame itself would run on the day it runs: every in-process run
// goes through the test helper, which pins the clock and the seed.
TEST(HeadlessRun, EveryTestRunsTheGameThroughThePinnedHelper) {
  // Matches the bare name at the start of a line or after a character that is neither a colon nor
  // part of a word, so a call qualified with pwtest:: passes. Comments and strings are searched
  // like code, so a bare call written in a comment fails too.
  const std::regex direct(R"((^|[^:\w])RunGame\s*\()");
  const std::filesystem::path tests = std::filesystem::path(PW_SOURCE_DIR) / "tests";
  for (const auto& e : std::filesystem::recursive_directory_iterator(tests)) {
    const std::string ext = e.path().extension().string();
    // The stem exempts both the source and the header of the helper, the one place where the
    // direct call belongs.
    if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h") || e.path().stem() == "GameRun") continue;
    std::ifstream in(e.path());
    int n = 0;
    for (std::string line; std::getline(in, line);) {
      ++n;
      EXPECT_FALSE(std::regex_search(line, direct)) << e.path().string() << ":" << n << ": call pwtest::RunGame";
    }
  }
}

TEST(HeadlessRun, AStartSceneThatIsNoSceneEndsWithExitTwo) {
  pwtest::TempDir dir;
  // The numbers cover a value beyond 32 bits, a negative one and an index with no scene; 1x begins
  // with a digit but is not a whole number.
  for (const char* scene : {"99999999999", "-1", "4096", "NoSuchScene", "1x"}) {
    GameOptions opt;
    opt.headless = true;
    opt.frames = 5;
    opt.dataDir = (dir.path() / "data").string();
    opt.startScene = scene;
    testing::internal::CaptureStderr();
    EXPECT_EQ(pwtest::RunGame(opt), 2) << scene;
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("--scene"), std::string::npos) << err;
    // Exactly one newline means the refusal is a single line, with nothing else printed to stderr.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  }
}

TEST(HeadlessRun, ABinaryWithNoAssetsFolderSaysSoAndExitsTwo) {
  // The game binary copied where no assets folder is beside it or above it.
  pwtest::TempDir dir;
  std::error_code ec;
  // On Linux this link names the running test binary, so the game is looked for in the same build
  // folder. If the link cannot be read or no game is there, the test is skipped.
  std::filesystem::path built = std::filesystem::read_symlink("/proc/self/exe", ec).parent_path() / "pitchwise";
  if (ec || !std::filesystem::exists(built)) GTEST_SKIP() << "no pitchwise beside the tests";
  std::filesystem::path copy = dir.path() / "pitchwise";
  ASSERT_TRUE(std::filesystem::copy_file(built, copy, ec)) << ec.message();
  // PW_ASSETS is removed from the child's environment, so a value set for the tests cannot reach
  // the copy. Its stderr goes to a file because it is a separate process.
  std::string cmd = "env -u PW_ASSETS " + copy.string() + " --headless --frames 1 --data-dir " + (dir.path() / "d").string() +
                    " 2>" + (dir.path() / "err.txt").string();
  // The result is a wait status, not the exit code: on Linux an exit with 2 arrives as 512, which
  // WEXITSTATUS turns back into 2.
  int status = std::system(cmd.c_str());
  EXPECT_EQ(WEXITSTATUS(status), 2);
  std::ifstream err(dir.path() / "err.txt");
  std::string all((std::istreambuf_iterator<char>(err)), std::istreambuf_iterator<char>());
  EXPECT_NE(all.find("no assets folder"), std::string::npos) << all;
  EXPECT_EQ(std::count(all.begin(), all.end(), '\n'), 1) << all;
}
