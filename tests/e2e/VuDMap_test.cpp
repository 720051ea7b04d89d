// The VuD map as a player reaches it: from the splash through home, the career section and the
// VuD card, a practice level played by the developer harness, and back to the map's return
// animation (stars, the meter's count-up, the line to the next level).
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/match/Game.h"
#include "game/progress/VuDProgress.h"
#include "game/scenes/GameApp.h"
#include "support/TestEngine.h"

namespace {
std::vector<nlohmann::json> Trace(const std::filesystem::path& file) {
  std::vector<nlohmann::json> out;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
  return out;
}

// The map's story in a trace: each cupmap line as "what level step", the practice and match
// scenes as they load.
std::vector<std::string> Story(const std::filesystem::path& file) {
  std::vector<std::string> story;
  for (const auto& j : Trace(file)) {
    const std::string e = j["event"];
    if (e.rfind("cupmap_", 0) == 0) story.push_back(e.substr(7) + " " + std::to_string(j["level"].get<int>()) + " " + j["step"].get<std::string>());
    if (e == "scene_loaded" && (j["index"] == 7 || j["index"] == 2)) story.push_back(j["index"] == 7 ? "practice" : "match");
    if (e == "menu_preview") story.push_back("preview " + std::to_string(j["home"].get<int>()));
  }
  return story;
}

TEST(VuDMapJourney, LevelTwoWonByTheHarnessReturnsToTheLineToLevelThree) {
  pwtest::TempDir dir;
  GameOptions opt;
  opt.headless = true;
  opt.frames = 6000;
  opt.seed = 1;
  opt.script = PW_SOURCE_DIR "/tests/e2e/vud_map.json";
  opt.dataDir = (dir.path() / "data").string();
  opt.trace = (dir.path() / "trace.jsonl").string();
  opt.profile = "vud-start";
  opt.practiceMinigame = "harness";
  std::filesystem::create_directories(opt.dataDir);
  ASSERT_EQ(RunGame(opt), 0);

  // The map's story: set up, level 2 picked and played, then after the game the layout with
  // level 2 animated, the meter counting 0 to 3, the line of level 2 and level 3 opened.
  const std::vector<std::string> story = Story(dir.path() / "trace.jsonl");
  const std::vector<std::string> want = {"setup -1 layout", "select 2 tap",        "play 2 play",  "practice",
                                         "setup 2 layout",  "meter 8 count",       "meter 8 from 0 to 3",
                                         "anim 2 line",     "anim 3 open",         "select 3 routine"};
  EXPECT_EQ(story, want);

  // On disk: level 2 completed with its three stars, level 3 open.
  pwtest::TestEngine te(1, opt.dataDir);
  VuDProgress vud;
  ASSERT_TRUE(vud.LoadProgress(false));
  VuDProgressNode *two = nullptr, *three = nullptr;
  ASSERT_TRUE(vud.GetProgressById(2, two));
  ASSERT_TRUE(vud.GetProgressById(3, three));
  EXPECT_TRUE(two->Completed());
  EXPECT_EQ(two->NumStars(), 3);
  EXPECT_TRUE(three->Open());
  EXPECT_FALSE(three->Completed());
}



// The first leg as a player reaches it on a qualified run: the map's first visit bursts the team
// pick open, the player closes the panel, drags the map to the knock-out, taps the first leg,
// plays it through the preview (both sides on the computer from 85', 2:0 up) and comes back to
// the second leg opening.
TEST(VuDMapJourney, TheFirstLegWonThroughThePreviewOpensTheSecondLeg) {
  pwtest::TempDir dir;
  GameOptions opt;
  opt.headless = true;
  opt.frames = 20000;
  opt.seed = 1;
  opt.autoplay = true;
  opt.startMinute = 85;
  opt.startScore = "2:0";
  opt.script = PW_SOURCE_DIR "/tests/e2e/vud_match.json";
  opt.dataDir = (dir.path() / "data").string();
  opt.trace = (dir.path() / "trace.jsonl").string();
  opt.profile = "vud-qualified";
  std::filesystem::create_directories(opt.dataDir);
  ASSERT_EQ(RunGame(opt), 0);
  Game::SetStartOverride({});

  const std::vector<std::string> want = {"setup -1 layout", "anim 1 burst",   "select 1 routine", "select 9 tap",
                                         "play 9 play",     "preview 101",    "match",            "setup 9 layout",
                                         "anim 10 open",    "select 10 routine"};
  EXPECT_EQ(Story(dir.path() / "trace.jsonl"), want);

  pwtest::TestEngine te(1, opt.dataDir);
  VuDProgress vud;
  ASSERT_TRUE(vud.LoadProgress(false));
  VuDProgressNode *first = nullptr, *second = nullptr;
  ASSERT_TRUE(vud.GetProgressById(9, first));
  ASSERT_TRUE(vud.GetProgressById(10, second));
  EXPECT_TRUE(first->Completed());
  auto* leg = dynamic_cast<VuDMatchProgressNode*>(first);
  ASSERT_TRUE(leg);
  EXPECT_GT(leg->MyScore(), leg->TheirScore());
  EXPECT_TRUE(second->Open());
  EXPECT_FALSE(second->Completed());
}

}  // namespace
