// The career map as a new player meets it: from an empty data folder through the onboarding to
// the career tile and the Basics card, node 1 picked on the map, its panel, Play, the level won
// with the developer harness, and back on the map the line growing into node 2, which is then
// selected.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/progress/CareerProgress.h"
#include "support/GameRun.h"
#include "game/scenes/GameCommandLine.h"
#include "support/TestEngine.h"

namespace {
std::vector<nlohmann::json> Trace(const std::filesystem::path& file) {
  std::vector<nlohmann::json> out;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
  return out;
}
}  // namespace

TEST(CareerMapJourney, FirstTapsReachTheMapPlayNodeOneAndGrowTheLineIntoNodeTwo) {
  pwtest::TempDir dir;
  GameOptions opt;
  opt.headless = true;
  opt.frames = 6000;
  opt.script = PW_SOURCE_DIR "/tests/e2e/career_first_taps.json";
  opt.dataDir = (dir.path() / "data").string();
  opt.trace = (dir.path() / "trace.jsonl").string();
  opt.practiceMinigame = "harness";
  std::filesystem::create_directories(opt.dataDir);
  ASSERT_EQ(pwtest::RunGame(opt), 0);

  // The player-visible steps, in order.
  std::vector<std::string> steps;
  std::vector<nlohmann::json> maps;
  double selectedAt = -1, openAt = -1;
  for (const auto& j : Trace(dir.path() / "trace.jsonl")) {
    const std::string e = j["event"];
    if (e == "career_map") {
      maps.push_back(j);
      steps.push_back("map");
    } else if (e == "career_select") {
      steps.push_back("select " + std::to_string(j["node"].get<int>()));
      if (j["node"] == 1) selectedAt = j["t"];
    } else if (e == "career_panel" && j["state"] == "open") {
      steps.push_back("panel " + std::to_string(j["node"].get<int>()));
      EXPECT_EQ(j["x"], 950);
      if (j["node"] == 1) openAt = j["t"];
    } else if (e == "career_play") {
      steps.push_back("play " + std::to_string(j["node"].get<int>()) + " " + j["kind"].get<std::string>());
    } else if (e == "career_line") {
      steps.push_back("line " + std::to_string(j["node"].get<int>()) + " " + j["phase"].get<std::string>());
    }
  }
  EXPECT_EQ(steps, (std::vector<std::string>{"map", "select 1", "panel 1", "play 1 practice", "map", "line 2 start",
                                             "line 2 end", "select 2", "panel 2"}));
  // The panel takes a third of a second to slide in.
  EXPECT_NEAR(openAt - selectedAt, 1.0 / 3.0, 0.05);
  ASSERT_EQ(maps.size(), 2u);
  // Fresh: every row has a node, node 1 is the focus, and the new progress is saved.
  EXPECT_EQ(maps[0]["nodes"], 33);
  EXPECT_EQ(maps[0]["focus"], 1);
  EXPECT_EQ(maps[0]["saved"], true);
  EXPECT_EQ(maps[0]["animated"], 0);
  // Back from the win: one line grows, the map centred on the level just played, nothing new to save.
  EXPECT_EQ(maps[1]["animated"], 1);
  EXPECT_EQ(maps[1]["focus"], 1);
  EXPECT_EQ(maps[1]["saved"], false);

  pwtest::TestEngine te(1, opt.dataDir);
  CareerProgress career;
  ASSERT_TRUE(career.LoadProgress(false));
  std::shared_ptr<CareerProgressNode> one, two, three;
  ASSERT_TRUE(career.GetProgressById(1, one));
  ASSERT_TRUE(career.GetProgressById(2, two));
  ASSERT_TRUE(career.GetProgressById(3, three));
  EXPECT_TRUE(one->Open() && one->Completed());
  EXPECT_TRUE(two->Open());
  EXPECT_FALSE(two->Completed());
  EXPECT_FALSE(three->Open());
}

// The first trophy's claim on a career played up to it: the panel's claim button, the trophy
// overlay, and once it is closed the line growing into the club-pick node, which is selected;
// then the club picked there completes that node and grows the line into the next.
TEST(CareerMapJourney, ClaimingTheFirstTrophyThenPickingAClubOpensTheNextNodes) {
  pwtest::TempDir dir;
  const std::filesystem::path data = dir.path() / "data";
  std::filesystem::create_directories(data);
  {
    pwtest::TestEngine te(1, data);
    CareerProgress seed;
    for (int id : {1, 2, 3, 32, 33}) seed.SetProgress(id, std::make_shared<CareerProgressNode>(true, true));
    seed.SetProgress(4, std::make_shared<CareerProgressNode>(true, false));
    ASSERT_TRUE(seed.SaveProgress());
  }
  // A developer's copy of the seeded folder, to play it by hand.
  if (const char* to = std::getenv("PW_CAREER_SEED_TO"))
    std::filesystem::copy(data, to, std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  GameOptions opt;
  opt.headless = true;
  opt.frames = 4000;
  opt.script = PW_SOURCE_DIR "/tests/e2e/career_claim.json";
  opt.dataDir = data.string();
  opt.trace = (dir.path() / "trace.jsonl").string();
  ASSERT_EQ(pwtest::RunGame(opt), 0);

  std::vector<std::string> steps;
  for (const auto& j : Trace(dir.path() / "trace.jsonl")) {
    const std::string e = j["event"];
    if (e == "career_claim") {
      steps.push_back("claim " + std::to_string(j["node"].get<int>()) + (j["overlay"] ? " overlay" : ""));
      EXPECT_EQ(j["opened"], 1);
    } else if (e == "menu_overlay" && j["state"] == "shown") {
      steps.push_back("overlay");
    } else if (e == "career_line" && j["phase"] != "opened") {
      steps.push_back("line " + std::to_string(j["node"].get<int>()) + " " + j["phase"].get<std::string>());
    } else if (e == "career_select") {
      steps.push_back("select " + std::to_string(j["node"].get<int>()));
    }
  }
  // The line waits for the overlay to close.
  EXPECT_EQ(steps, (std::vector<std::string>{"select 4", "claim 4 overlay", "overlay", "line 5 start", "line 5 end", "select 5",
                                             "claim 5", "line 6 start", "line 6 end", "select 6"}));

  pwtest::TestEngine te(1, data);
  CareerProgress career;
  ASSERT_TRUE(career.LoadProgress(false));
  std::shared_ptr<CareerProgressNode> four, five, six;
  ASSERT_TRUE(career.GetProgressById(4, four));
  ASSERT_TRUE(career.GetProgressById(5, five));
  ASSERT_TRUE(career.GetProgressById(6, six));
  EXPECT_TRUE(four->Open() && four->Completed());
  EXPECT_TRUE(five->Open() && five->Completed());
  EXPECT_TRUE(six->Open());
  EXPECT_FALSE(six->Completed());
}

// The reward profile's whole run: the first trophy claimed on the map (its overlay, then the line
// into the club pick), a club picked (the line into node 6), then the trophy claimed in the room,
// which alone marks it seen on disk.
TEST(CareerMapJourney, TheRewardProfileClaimsTheTrophyPicksAClubAndClaimsTheCupInTheRoom) {
  pwtest::TempDir dir;
  GameOptions opt;
  opt.headless = true;
  opt.frames = 5000;
  opt.seed = 1;
  opt.profile = "career-reward";
  opt.script = PW_SOURCE_DIR "/tests/e2e/career_map.json";
  opt.dataDir = (dir.path() / "data").string();
  opt.trace = (dir.path() / "trace.jsonl").string();
  std::filesystem::create_directories(opt.dataDir);
  ASSERT_EQ(pwtest::RunGame(opt), 0);

  std::vector<std::string> steps;
  for (const auto& j : Trace(dir.path() / "trace.jsonl")) {
    const std::string e = j["event"];
    if (e == "career_claim") steps.push_back("claim " + std::to_string(j["node"].get<int>()));
    else if (e == "menu_overlay" && j["state"] == "shown") steps.push_back("overlay");
    else if (e == "career_line" && j["phase"] == "start") steps.push_back("line " + std::to_string(j["node"].get<int>()));
    else if (e == "trophy_room") steps.push_back("room " + std::to_string(j["tab"].get<int>()) + (j["slid"] ? " slid" : ""));
    else if (e == "trophy_claim") steps.push_back("trophy " + std::to_string(j["trophy"].get<int>()) + (j["saved"] ? " saved" : ""));
  }
  EXPECT_EQ(steps, (std::vector<std::string>{"claim 4", "overlay", "line 5", "claim 5", "line 6", "room 0", "trophy 1 saved"}));

  pwtest::TestEngine te(1, opt.dataDir);
  CareerProgress career;
  ASSERT_TRUE(career.LoadProgress(false));
  std::shared_ptr<CareerProgressNode> four;
  ASSERT_TRUE(career.GetProgressById(4, four));
  EXPECT_TRUE(four->Completed());
  EXPECT_TRUE(four->Seen());
  EXPECT_FALSE(career.AnyTrophyUnseen());
}
