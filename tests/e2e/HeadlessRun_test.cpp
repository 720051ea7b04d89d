#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "game/scenes/GameApp.h"
#include "support/TestEngine.h"

namespace {
std::vector<nlohmann::json> ReadTrace(const std::filesystem::path& p) {
  std::vector<nlohmann::json> out;
  std::ifstream in(p);
  for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
  return out;
}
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
