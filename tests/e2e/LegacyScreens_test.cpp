// The LegacyScreens developer scene as a person goes through it: each older screen opened from
// the list, a real button tapped in it, back to the list; then practice level 1 played from the
// practice list and left, with the career's save untouched.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/GameRun.h"
#include "game/scenes/LegacyScreensScene.h"
#include "support/TestEngine.h"

namespace {
std::vector<nlohmann::json> Trace(const std::filesystem::path& file) {
  std::vector<nlohmann::json> out;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
  return out;
}

TEST(LegacyScreensJourney, EveryScreenOpensFromTheListAndPracticeOneLeavesTheCareerAlone) {
  pwtest::TempDir dir;
  GameOptions opt;
  opt.headless = true;
  opt.frames = 9000;
  opt.seed = 1;
  opt.script = PW_SOURCE_DIR "/tests/e2e/legacy_screens.json";
  opt.dataDir = (dir.path() / "data").string();
  opt.trace = (dir.path() / "trace.jsonl").string();
  opt.profile = "season-last-round";
  opt.startScene = "LegacyScreens";
  std::filesystem::create_directories(opt.dataDir);
  const std::filesystem::path career = dir.path() / "data" / "careerProgress.save";
  ASSERT_EQ(pwtest::RunGame(opt), 0);

  std::set<std::string> shown, hidden;
  std::vector<std::string> plays;
  bool practice = false, menuAfter = false;
  int careerWrites = 0;  // after the practice scene loaded
  for (const auto& j : Trace(dir.path() / "trace.jsonl")) {
    const std::string e = j["event"];
    if (e == "legacy_screen") (j["shown"].get<bool>() ? shown : hidden).insert(j["name"].get<std::string>());
    if (e == "legacy_practice_play") plays.push_back(std::to_string(j["id"].get<int>()) + "/" + std::to_string(j["match"].get<int>()));
    if (e == "scene_loaded" && j["index"] == 7) practice = true;
    if (e == "scene_loaded" && j["index"] == 1 && practice) menuAfter = true;
    if (e == "progress_saved" && practice && j["file"] == "careerProgress.save") ++careerWrites;
  }
  for (const std::string& n : LegacyScreensScene::Names()) {
    EXPECT_TRUE(shown.count(n)) << n;
    EXPECT_TRUE(hidden.count(n)) << n;
  }
  EXPECT_EQ(plays, std::vector<std::string>{"1/0"});
  EXPECT_TRUE(practice);
  EXPECT_TRUE(menuAfter);
  // Practice 1 played as a definition: the career's save is not written from the level on.
  EXPECT_EQ(careerWrites, 0);
  EXPECT_TRUE(std::filesystem::exists(career));
}

}  // namespace
