// The daily challenges as a player reaches them: from the splash through home, the career
// section and the daily card, the ladder name typed, the first challenge won by the developer
// harness, and back on the map as the line grows into the second challenge.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/progress/DailyChallengeProgress.h"
#include "support/GameRun.h"
#include "support/TestEngine.h"
#include "support/JsonLines.h"

namespace {
constexpr auto Trace = &pwtest::ReadJsonLines;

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
  ASSERT_EQ(pwtest::RunGame(opt), 0);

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

#include "game/progress/CareerProgress.h"

namespace {
// A cycle won at the top rank and opened ten hours after its deadline: the division's trophy on
// the reward screen, the division-up from 0 to 1, cycle 2 with double rewards.
TEST(DailyChallengesJourney, WonCycleEndsWithTheTrophyPromotionAndADoubleRewardCycle) {
  pwtest::TempDir dir;
  const std::string data = (dir.path() / "data").string();
  std::filesystem::create_directories(data);
  GameOptions seed;
  seed.headless = true;
  seed.frames = 5;
  seed.now = 1700000000;
  seed.dataDir = data;
  seed.profile = "daily-cycle-won";
  ASSERT_EQ(pwtest::RunGame(seed), 0);

  GameOptions opt;
  opt.headless = true;
  opt.frames = 6000;
  opt.seed = 1;
  opt.now = 1700122400;
  opt.script = PW_SOURCE_DIR "/tests/e2e/daily_cycle_end.json";
  opt.dataDir = data;
  opt.trace = (dir.path() / "trace.jsonl").string();
  ASSERT_EQ(pwtest::RunGame(opt), 0);

  std::vector<std::string> story;
  for (const auto& j : Trace(dir.path() / "trace.jsonl")) {
    const std::string e = j["event"];
    if (e == "menu_overlay" && (j["state"] == "shown" || j["state"] == "closed"))
      story.push_back(j["overlay"].get<std::string>() + " " + j["state"].get<std::string>() +
                      (j.contains("trophy") ? " " + j["trophy"].dump() : "") + (j.contains("division") ? " to " + j["division"].dump() : ""));
    else if (e == "daily_cycle_end") story.push_back("end " + j["from"].dump() + "->" + j["to"].dump() + " trophy " + j["trophy"].dump());
    else if (e == "daily_cycle_created")
      story.push_back("cycle " + j["cycle_num"].dump() + " " + j["ids"].dump() + (j["double_rewards"] == true ? " double" : ""));
    else if (e == "analytics" && j["name"] == "challenge_cycle_start") story.push_back("analytics " + j["params"].dump());
  }
  const std::vector<std::string> want = {"reward_screen shown 10",
                                         "reward_screen closed 10",
                                         "end 0->1 trophy 10",
                                         "division_up shown to 1",
                                         "analytics {\"cycle_num\":2,\"division\":1,\"double_rewards\":true}",
                                         "cycle 2 [4,11,1,6,14] double",
                                         "division_up closed"};
  EXPECT_EQ(story, want);

  // The career holds the division-0 trophy won and its special mode (MaxPower, 1001) open.
  pwtest::TestEngine te(1, data);
  CareerProgress career;
  ASSERT_TRUE(career.LoadProgress(false));
  std::shared_ptr<CareerProgressNode> trophy, mode;
  ASSERT_TRUE(career.GetProgressById(1100, trophy));
  EXPECT_TRUE(trophy->Completed());
  ASSERT_TRUE(career.GetProgressById(1001, mode));
  EXPECT_TRUE(mode->Open());
  DailyChallengeProgress daily;
  ASSERT_TRUE(daily.LoadProgress(false));
  EXPECT_EQ(daily.Save()->Ladder()->CurrentDivision(), 1);
  EXPECT_EQ(daily.Save()->CycleNum(), 2);
  EXPECT_TRUE(daily.Save()->DoubleRewards());
}
}  // namespace

namespace {
// The cycle won and the trophy claimed from the special node: the reward screen, the node again
// showing its match, the preview with its fixed rules, the match autoplayed and back on the map.
TEST(DailyChallengesJourney, ClaimThenTheSpecialMatchPlayedAndBackOnTheMap) {
  pwtest::TempDir dir;
  const std::string data = (dir.path() / "data").string();
  std::filesystem::create_directories(data);
  GameOptions seed;
  seed.headless = true;
  seed.frames = 5;
  seed.now = 1700000000;
  seed.dataDir = data;
  seed.profile = "daily-cycle-won";
  ASSERT_EQ(pwtest::RunGame(seed), 0);

  GameOptions opt;
  opt.headless = true;
  opt.frames = 30000;
  opt.seed = 1;
  opt.now = 1700003600;
  opt.autoplay = true;
  opt.script = PW_SOURCE_DIR "/tests/e2e/daily_special_match.json";
  opt.dataDir = data;
  opt.trace = (dir.path() / "trace.jsonl").string();
  ASSERT_EQ(pwtest::RunGame(opt), 0);

  std::vector<std::string> story;
  nlohmann::json play;
  for (const auto& j : Trace(dir.path() / "trace.jsonl")) {
    const std::string e = j["event"];
    if (e == "daily_select") story.push_back("select " + j["id"].dump() + " type " + j["type"].dump());
    else if (e == "daily_claim") story.push_back("claim " + j["trophy"].dump());
    else if (e == "menu_overlay" && j["state"] == "closed") story.push_back(j["overlay"].get<std::string>() + " closed");
    else if (e == "daily_special_match") story.push_back("special match");
    else if (e == "quickmatch_play") play = j;
    else if (e == "scene_loaded" && j["index"] == 2) story.push_back("match");
    else if (e == "daily_layout") story.push_back("layout");
  }
  const std::vector<std::string> want = {"layout", "select 1 type 2", "claim 10", "reward_screen closed", "layout",
                                         "select 1 type 2", "special match", "match", "layout"};
  EXPECT_EQ(story, want);
  // The preview played the cycle's special rules (MaxPower) against one of the ten clubs.
  ASSERT_TRUE(play.is_object());
  EXPECT_EQ(play["special"], 1);
  EXPECT_NE(play["away"], play["home"]);
  const int away = play["away"];
  bool club = false;
  for (int id : {104, 105, 109, 119, 112, 126, 133, 136, 139, 142}) club |= id == away;
  EXPECT_TRUE(club) << away;
}
}  // namespace
