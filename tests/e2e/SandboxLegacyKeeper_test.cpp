#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "support/GameRun.h"
#include "support/TestEngine.h"

namespace {
// The sandbox run headless over `script` for `frames` frames with footballers of `gen`; its trace.
std::vector<nlohmann::json> RunSandbox(const char* script, int frames, const char* gen = "second") {
  pwtest::TempDir dir;
  std::ofstream(dir.path() / "script.json") << script;
  GameOptions opt;
  opt.headless = true;
  opt.frames = frames;
  opt.startScene = "BallSandbox";
  opt.script = (dir.path() / "script.json").string();
  opt.dataDir = (dir.path() / "data").string();
  opt.trace = (dir.path() / "trace.jsonl").string();
  opt.playerGeneration = opt.keeperGeneration = gen;
  opt.seed = 4;
  EXPECT_EQ(pwtest::RunGame(opt), 0);
  std::ifstream in(dir.path() / "trace.jsonl");
  std::vector<nlohmann::json> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  return lines;
}
}  // namespace

// The sandbox's G key puts the older keeper in the goal the kicks go at; a plain shot at him is
// predicted for him by that goal and answered by the first-generation reaction, ending in his
// hands; G again brings the template keeper back.
TEST(SandboxLegacyKeeperRun, TheOlderKeeperSavesAScriptedShot) {
  std::vector<bool> swaps;
  std::vector<nlohmann::json> saves;
  bool inHisHands = false;
  for (const auto& j : RunSandbox(R"([{"frame": 10, "key": "G"}, {"frame": 40, "key": "B"}, {"frame": 400, "key": "G"}])", 460)) {
    if (j["event"] == "sandbox_keeper") {
      swaps.push_back(j["legacy"].get<bool>());
      EXPECT_EQ(j["goal"], "Right");
    }
    if (j["event"] == "gk_save") saves.push_back(j);
    if (j["event"] == "ball_owner" && j["team"] == "away" && j["shirt"] == 1 && j["inHands"] == true) inHisHands = true;
  }
  EXPECT_EQ(swaps, (std::vector<bool>{true, false}));
  ASSERT_FALSE(saves.empty());
  EXPECT_EQ(saves.front()["gen"], 1);
  EXPECT_TRUE(inHisHands);
}

// The sandbox's footballers follow --player-generation and --keeper-generation: a shot at the
// far goal is answered by the keeper of the generation asked for.
TEST(SandboxLegacyKeeperRun, TheSidesAreOfTheGenerationsAskedFor) {
  for (const char* gen : {"first", "second"}) {
    SCOPED_TRACE(gen);
    int saves = 0;
    for (const auto& j : RunSandbox(R"([{"frame": 10, "key": "B"}])", 240, gen)) {
      if (j["event"] != "gk_save") continue;
      ++saves;
      EXPECT_EQ(j.value("gen", 2), std::string(gen) == "first" ? 1 : 2);
    }
    EXPECT_GE(saves, 1);
  }
}
