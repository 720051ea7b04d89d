#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "support/GameRun.h"
#include "support/TestEngine.h"

// The sandbox's save script: the user's footballer shoots a few times at the second-generation
// keeper, then passes to his team-mate; the last ball is a plain shot the keeper dives at.
TEST(SandboxSaveRun, EveryShotIsAnsweredACatchEndsInTheHandsAndThePassReachesTheTeamMate) {
  pwtest::TempDir dir;
  GameOptions opt;
  opt.headless = true;
  opt.startScene = "BallSandbox";
  opt.script = PW_SOURCE_DIR "/tests/e2e/sandbox_save.json";
  opt.dataDir = (dir.path() / "data").string();
  opt.trace = (dir.path() / "trace.jsonl").string();
  opt.seed = 5;
  opt.frames = 4000;  // the script quits long before
  ASSERT_EQ(pwtest::RunGame(opt), 0);
  std::ifstream in(dir.path() / "trace.jsonl");
  std::vector<nlohmann::json> events;
  for (std::string line; std::getline(in, line);) {
    auto j = nlohmann::json::parse(line);
    if (j["event"] == "player_kick" || j["event"] == "gk_save" || j["event"] == "ball_owner") events.push_back(j);
  }
  int shots = 0, saves = 0, passes = 0;
  bool caughtInHands = false, mateHasIt = false;
  for (size_t i = 0; i < events.size(); ++i) {
    const auto& e = events[i];
    if (e["event"] == "player_kick" && e["kind"] == "shot") ++shots;
    if (e["event"] == "player_kick" && e["kind"] == "pass") ++passes;
    if (e["event"] == "gk_save") {
      ++saves;
      for (const char* f : {"side", "state", "mirrored", "miss", "chance", "delay"}) EXPECT_TRUE(e.contains(f)) << f;
      EXPECT_GE(e["delay"].get<float>(), 0.0f);
      if (!e["miss"].get<bool>()) {
        // The next owner is the keeper, holding the ball in his hands.
        for (size_t k = i + 1; k < events.size(); ++k) {
          if (events[k]["event"] != "ball_owner") continue;
          if (events[k]["team"] == "away" && events[k]["shirt"] == 1 && events[k]["inHands"] == true) caughtInHands = true;
          break;
        }
      }
    }
    // The pass goes to the nearest mate ahead, shirt 5.
    if (passes > 0 && e["event"] == "ball_owner" && e["team"] == "home" && e["shirt"] == 5) mateHasIt = true;
  }
  EXPECT_EQ(shots, 3);
  EXPECT_EQ(saves, shots + 1);  // the last, plain shot too
  EXPECT_TRUE(caughtInHands);
  EXPECT_EQ(passes, 1);
  EXPECT_TRUE(mateHasIt);
}
