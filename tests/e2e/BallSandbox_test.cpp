#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "support/GameRun.h"
#include "support/TestEngine.h"

// The developer sandbox, driven by a script as a developer would: shots, a chip and a penalty at
// both goals each end at the goal they were aimed at, in the net or in that goal's keeper's hands.
TEST(BallSandboxRun, ScriptedShotsScoreAtBothGoals) {
  pwtest::TempDir dir;
  std::ofstream(dir.path() / "shots.json") << R"([
    {"frame": 10, "key": "B"}, {"frame": 300, "key": "C"}, {"frame": 600, "key": "N"},
    {"frame": 900, "key": "Tab"}, {"frame": 920, "key": "B"}])";
  GameOptions opt;
  opt.headless = true;
  opt.frames = 1200;
  opt.startScene = "BallSandbox";
  opt.script = (dir.path() / "shots.json").string();
  opt.dataDir = (dir.path() / "data").string();
  opt.trace = (dir.path() / "trace.jsonl").string();
  opt.seed = 3;
  ASSERT_EQ(pwtest::RunGame(opt), 0);
  std::ifstream in(dir.path() / "trace.jsonl");
  int kicks = 0, kickSounds = 0;
  std::vector<std::string> ends;
  for (std::string line; std::getline(in, line);) {
    auto j = nlohmann::json::parse(line);
    if (j["event"] == "sandbox_kick") ++kicks;
    if (j["event"] == "ball_goal") ends.push_back(j["goal"]);
    // The keepers wear shirt 1: the home one keeps the left goal, the away one the right.
    if (j["event"] == "ball_owner" && j["shirt"] == 1 && j["inHands"] == true)
      ends.push_back(j["team"] == "away" ? "Right" : "Left");
    if (j["event"] == "sound_played" && j["type"] == "Kick") ++kickSounds;
  }
  EXPECT_EQ(kicks, 4);
  EXPECT_EQ(kickSounds, 4);
  EXPECT_EQ(ends, (std::vector<std::string>{"Right", "Right", "Right", "Left"}));
}
