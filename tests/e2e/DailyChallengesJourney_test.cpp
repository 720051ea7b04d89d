// The daily challenges as a player reaches them: from the splash through home, the career
// section and the daily card, the ladder name typed, the first challenge won by the developer
// harness, and back on the map as the line grows into the second challenge.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/progress/DailyChallengeProgress.h"
#include "game/scenes/GameApp.h"
#include "support/TestEngine.h"

namespace {
std::vector<nlohmann::json> Trace(const std::filesystem::path& file) {
  std::vector<nlohmann::json> out;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
  return out;
}

TEST(DailyChallengesJourney, NameTypedFirstChallengeWonLineGrowsToTheNext) {
  pwtest::TempDir dir;
  GameOptions opt;
  opt.headless = true;
  opt.frames = 6000;
  opt.seed = 1;
  opt.now = 1700000000;
  opt.script = PW_SOURCE_DIR "/tests/e2e/daily_challenges.json";
  opt.dataDir = (dir.path() / "data").string();
  opt.trace = (dir.path() / "trace.jsonl").string();
  opt.profile = "career-complete";
  opt.practiceMinigame = "harness";
  std::filesystem::create_directories(opt.dataDir);
  ASSERT_EQ(RunGame(opt), 0);

  // The screen's story: the name, cycle 1, the first challenge picked and played, then after the
  // game the layout animating it, the line and the second challenge open.
  std::vector<std::string> story;
  for (const auto& j : Trace(dir.path() / "trace.jsonl")) {
    const std::string e = j["event"];
    if (e == "daily_cycle_created") story.push_back("cycle " + j["cycle_num"].dump() + " " + j["ids"].dump());
    else if (e == "daily_select") story.push_back("select " + j["id"].dump());
    else if (e == "daily_play") story.push_back("play " + j["id"].dump() + (j["started"] == true ? " started" : " refused"));
    else if (e == "daily_layout") story.push_back("layout " + j["animated"].dump());
    else if (e == "daily_line") story.push_back("line " + j["from"].dump() + "->" + j["to"].dump());
    else if (e == "scene_loaded" && j["index"] == 7) story.push_back("practice");
  }
  const std::vector<std::string> want = {"cycle 1 [2,3,13,9,15]", "layout -1", "select 2", "play 2 started", "practice",
                                         "layout 2",              "line 2->3"};
  EXPECT_EQ(story, want);

  // On disk: the name, a full ladder, challenge 2 won and 3 open, the deadline a day ahead.
  pwtest::TestEngine te(1, opt.dataDir);
  DailyChallengeProgress daily;
  ASSERT_TRUE(daily.LoadProgress(false));
  EXPECT_EQ(daily.Save()->PlayerName(), "Tester");
  ASSERT_TRUE(daily.Save()->Ladder());
  EXPECT_EQ(daily.Save()->Ladder()->Items().size(), 11u);
  std::shared_ptr<DailyChallengeCycleItem> two, three;
  ASSERT_TRUE(daily.GetProgressById(2, two));
  ASSERT_TRUE(daily.GetProgressById(3, three));
  EXPECT_TRUE(two->Completed());
  EXPECT_GT(two->MaxScore(), 0);
  EXPECT_TRUE(three->Open());
  EXPECT_FALSE(three->Completed());
  nlohmann::json prefs;
  std::ifstream(std::filesystem::path(opt.dataDir) / "prefs.json") >> prefs;
  const std::string timeout = prefs["strings"].value("dailyChallengeCycleTimeout", std::string());
  EXPECT_GE(timeout.size(), 18u);
  EXPECT_GE(timeout, "133445600000000000");
}

}  // namespace
