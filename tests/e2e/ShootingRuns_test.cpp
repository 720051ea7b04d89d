/*
 * Replays a committed script on a practice level in a headless game, then judges the run by its
 * exit code and the JSON lines it traced: each layout's position and cap, and the practice states
 * passed through.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/GameRun.h"
#include "game/scenes/GameCommandLine.h"
#include "support/TestEngine.h"

namespace {
std::vector<nlohmann::json> RunTrace(const std::string& practice, const std::string& script) {
  pwtest::TempDir dir;
  GameOptions opt;
  opt.headless = true;
  opt.seed = 4;
  opt.script = script;
  opt.dataDir = (dir.path() / "data").string();
  opt.trace = (dir.path() / "trace.jsonl").string();
  opt.practice = practice;
  std::filesystem::create_directories(opt.dataDir);
  // Not ASSERT, which needs a void function; after a failed run the trace is still read.
  EXPECT_EQ(pwtest::RunGame(opt), 0);
  std::vector<nlohmann::json> out;
  std::ifstream in(dir.path() / "trace.jsonl");
  for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
  return out;
}
}  // namespace

// Three capped shots from the spots that move with each goal win the level.
TEST(ShootingRuns, TheCommittedScriptWinsShootingCareer1FromItsThreeSpots) {
  std::vector<float> xs, caps;
  std::vector<std::string> states;
  for (const auto& j : RunTrace("def:7", PW_SOURCE_DIR "/tests/e2e/shooting_career1.json")) {
    // The event is tested first because j is const, and reading a key it lacks is undefined in
    // nlohmann::json.
    if (j["event"] == "minigame_layout" && j["game"] == "ShootingCareer1") {
      xs.push_back(j["x"]);
      caps.push_back(j["cap"]);
    }
    if (j["event"] == "practice_state") states.push_back(j["state"]);
  }
  // Guards the indexing below; caps grows in step with xs, so one size check covers both.
  ASSERT_EQ(xs.size(), 3u);
  const float wantX[] = {35.0f, 33.75f, 32.5f}, wantCap[] = {0.9f, 0.8f, 0.7f};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_NEAR(xs[i], wantX[i], 1e-3f);
    EXPECT_NEAR(caps[i], wantCap[i], 1e-4f);
  }
  EXPECT_NE(std::find(states.begin(), states.end(), "result"), states.end());
}
