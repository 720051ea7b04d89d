// A whole autoplayed quick match with first-generation footballers and goalkeepers, read from
// its trace: both halves, passes, throw-ins, and the keepers' saves of their generation.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/match/Game.h"
#include "support/GameRun.h"
#include "support/TestEngine.h"

TEST(FirstGenerationMatch, PlaysToFullTimeWithPassesAndSaves) {
  pwtest::TempDir dir;
  GameOptions opt;
  opt.headless = true;
  opt.frames = 40000;
  opt.quickMatch = true;
  opt.autoplay = true;
  opt.length = 1;
  opt.teams = "2:32";
  opt.seed = 12;  // a minute's match with throw-ins and saves; some seeds have neither
  opt.playerGeneration = "first";
  opt.keeperGeneration = "first";
  opt.dataDir = (dir.path() / "data").string();
  opt.trace = (dir.path() / "trace.jsonl").string();
  ASSERT_EQ(pwtest::RunGame(opt), 0);
  std::ifstream in(opt.trace);
  std::vector<int> halves;
  int passes = 0, throws = 0, saves = 0;
  for (std::string line; std::getline(in, line);) {
    const auto j = nlohmann::json::parse(line);
    if (j["event"] == "match_phase" && j["phase"] == "half_whistle") halves.push_back(j["half"]);
    if (j["event"] == "player_kick") {
      passes += j["kind"] == "pass";
      throws += j["kind"] == "throw";
    }
    if (j["event"] == "gk_save") {
      EXPECT_EQ(j["gen"], 1);
      ++saves;
    }
  }
  EXPECT_EQ(halves, (std::vector<int>{1, 2}));
  EXPECT_GE(passes, 10);
  EXPECT_GE(throws, 1);
  EXPECT_GE(saves, 1);
}

// Every shoot-out kick is read by a first-generation keeper with the penalty's chance, whichever
// side takes it (autoplayed, so the user's side is on the computer too).
TEST(FirstGenerationMatch, EveryShootoutKickGetsAKeepersReadAtTwentyFive) {
  pwtest::TempDir dir;
  GameOptions opt;
  opt.headless = true;
  opt.frames = 20000;
  opt.quickMatch = true;
  opt.autoplay = true;
  opt.length = 1;
  opt.teams = "2:32";
  opt.seed = 3;
  opt.startMinute = 90;
  opt.startScore = "1:1";
  opt.playerGeneration = "first";
  opt.keeperGeneration = "first";
  opt.dataDir = (dir.path() / "data").string();
  opt.trace = (dir.path() / "trace.jsonl").string();
  ASSERT_EQ(pwtest::RunGame(opt), 0);
  std::ifstream in(opt.trace);
  std::vector<nlohmann::json> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  int kicks = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i]["event"] != "player_kick" || lines[i]["kind"] != "penalty") continue;
    ++kicks;
    bool read = false;
    for (const auto& l : lines)
      if (l["event"] == "gk_save" && l["frame"] == lines[i]["frame"]) {
        EXPECT_EQ(l["gen"], 1);
        EXPECT_EQ(l["chance"], 25);
        read = true;
      }
    EXPECT_TRUE(read) << "kick at frame " << lines[i]["frame"];
  }
  EXPECT_GE(kicks, 6) << "three rounds of two kicks at least (the earliest decision)";
}
