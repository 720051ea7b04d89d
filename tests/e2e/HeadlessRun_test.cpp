#include <gtest/gtest.h>

#include <fstream>
#include <sys/wait.h>

#include <nlohmann/json.hpp>

#include "game/scenes/GameApp.h"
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
  EXPECT_EQ(RunGame(opt), 0);
  auto trace = ReadTrace(dir.path() / "trace.jsonl");
  bool boot = false, flushed = false;
  for (auto& l : trace) {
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
  EXPECT_EQ(RunGame(opt), 2);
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
  EXPECT_EQ(RunGame(opt), 0);  // no --frames: the script alone ends it
  auto trace = ReadTrace(dir.path() / "trace.jsonl");
  int flushedAt = -1, lastFrame = 0;
  for (auto& l : trace) {
    if (l["event"] == "prefs_flushed") flushedAt = l["frame"];
    lastFrame = std::max(lastFrame, l["frame"].get<int>());
  }
  EXPECT_EQ(flushedAt, 40);
  EXPECT_EQ(lastFrame, 40);
}

TEST(HeadlessRun, AStartSceneThatIsNoSceneEndsWithExitTwo) {
  pwtest::TempDir dir;
  for (const char* scene : {"99999999999", "-1", "4096", "NoSuchScene", "1x"}) {
    GameOptions opt;
    opt.headless = true;
    opt.frames = 5;
    opt.dataDir = (dir.path() / "data").string();
    opt.startScene = scene;
    testing::internal::CaptureStderr();
    EXPECT_EQ(RunGame(opt), 2) << scene;
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("--scene"), std::string::npos) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  }
}

TEST(HeadlessRun, ABinaryWithNoAssetsFolderSaysSoAndExitsTwo) {
  // The game binary copied where no assets folder is beside it or above it.
  pwtest::TempDir dir;
  std::error_code ec;
  std::filesystem::path built = std::filesystem::read_symlink("/proc/self/exe", ec).parent_path() / "pitchwise";
  if (ec || !std::filesystem::exists(built)) GTEST_SKIP() << "no pitchwise beside the tests";
  std::filesystem::path copy = dir.path() / "pitchwise";
  ASSERT_TRUE(std::filesystem::copy_file(built, copy, ec)) << ec.message();
  std::string cmd = "env -u PW_ASSETS " + copy.string() + " --headless --frames 1 --data-dir " + (dir.path() / "d").string() +
                    " 2>" + (dir.path() / "err.txt").string();
  int status = std::system(cmd.c_str());
  EXPECT_EQ(WEXITSTATUS(status), 2);
  std::ifstream err(dir.path() / "err.txt");
  std::string all((std::istreambuf_iterator<char>(err)), std::istreambuf_iterator<char>());
  EXPECT_NE(all.find("no assets folder"), std::string::npos) << all;
  EXPECT_EQ(std::count(all.begin(), all.end(), '\n'), 1) << all;
}
