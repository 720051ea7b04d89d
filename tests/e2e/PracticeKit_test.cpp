#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include <nlohmann/json.hpp>

#include "support/GameRun.h"
#include "support/TestEngine.h"

// The practice kit's developer scene run by its own script, as the developer runs it: a pass
// through the zone into the skittles, then a pass along the coins that opens the gate, then the
// HUD keys and the back key, which ends the run.
TEST(PracticeKitRun, ScriptedPassesReachTheZoneATargetAndTheCoinStation) {
  pwtest::TempDir dir;
  GameOptions opt;
  opt.headless = true;
  opt.frames = 3000;  // a safety net: the script's back key ends the run long before
  opt.startScene = "PracticeKit";
  opt.script = PW_SOURCE_DIR "/tests/e2e/practice_kit.json";
  opt.dataDir = (dir.path() / "data").string();
  opt.trace = (dir.path() / "trace.jsonl").string();
  opt.seed = 5;
  ASSERT_EQ(pwtest::RunGame(opt), 0);
  std::ifstream in(dir.path() / "trace.jsonl");
  std::map<std::string, int> count;
  std::vector<std::string> coinsThenGate;
  int lastFrame = 0;
  for (std::string line; std::getline(in, line);) {
    auto j = nlohmann::json::parse(line);
    const std::string e = j["event"];
    lastFrame = j["frame"];
    if (j.contains("body") && j["body"] != "Ball") continue;
    ++count[e];
    if (e == "zone_enter" && j["zone"] == "PassZone") {
      EXPECT_EQ(j["kind"], "None");
    }
    if (e == "zone_enter" && j["kind"] == "Coin") coinsThenGate.push_back("coin");
    if (e == "station_finished") {
      EXPECT_EQ(j["station"], "CoinStation");
      EXPECT_EQ(j["fail"], false);
      coinsThenGate.push_back("finished");
    }
    if (e == "gate_down") coinsThenGate.push_back("gate");
    if (e == "zone_enter" && j["zone"] == "GateZone") {
      EXPECT_EQ(j["tag"], 0);  // consumed: the way is open
      coinsThenGate.push_back("through");
    }
  }
  EXPECT_EQ(lastFrame, 900);  // the back key
  EXPECT_EQ(count["kit_kick"], 2);
  EXPECT_GE(count["zone_enter"], 2 + 3);
  EXPECT_GE(count["zone_exit"], 2);
  EXPECT_GE(count["target_hit"], 1);
  EXPECT_EQ(coinsThenGate, (std::vector<std::string>{"coin", "coin", "coin", "finished", "gate", "through"}));
}
