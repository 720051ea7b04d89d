// The levels-debug map as a developer reaches it: with --devtools levels the career strip ends
// with its card; a level tapped, played a moment and left from its pause brings the menu back
// to the map, focused on that level, with the debug run's flag gone. Without the flag the strip
// has no such card.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/GameRun.h"
#include "support/TestEngine.h"

namespace {
std::vector<nlohmann::json> Trace(const std::filesystem::path& file) {
  std::vector<nlohmann::json> out;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
  return out;
}

GameOptions Options(const pwtest::TempDir& dir, const std::string& script) {
  GameOptions opt;
  opt.headless = true;
  opt.frames = 6000;
  opt.seed = 1;
  opt.now = 1700000000;
  opt.script = script;
  opt.dataDir = (dir.path() / "data").string();
  opt.trace = (dir.path() / "trace.jsonl").string();
  opt.profile = "career-complete";
  std::filesystem::create_directories(opt.dataDir);
  return opt;
}

TEST(LevelsDebugJourney, CardNodePlayQuitFromThePauseAndBackOnTheMapFocusedOnTheLevel) {
  pwtest::TempDir dir;
  GameOptions opt = Options(dir, PW_SOURCE_DIR "/tests/e2e/levels_debug.json");
  opt.devtools = {"levels"};
  ASSERT_EQ(pwtest::RunGame(opt), 0);

  std::vector<std::string> story;
  for (const auto& j : Trace(dir.path() / "trace.jsonl")) {
    const std::string e = j["event"];
    if (e.rfind("cupmap_", 0) == 0) {
      EXPECT_EQ(j["map"], "levels");
      story.push_back(e.substr(7) + " " + j["level"].dump() + " " + j["step"].get<std::string>());
    } else if (e == "scene_loaded" && (j["index"] == 7 || j["index"] == 1)) {
      story.push_back(j["index"] == 7 ? "practice" : "menu");
    } else if (e == "practice_state" && (j["state"] == "playing" || j["state"] == "paused")) {
      story.push_back(j["state"]);
    } else if (e == "practice_leave") {
      story.push_back("leave " + j["scene"].dump());
    } else if (e == "menu_section" && j["mode"] == "debug") {
      story.push_back(std::string("map shown") + (j["levels_debug"] == true ? " flagged" : ""));
    }
  }
  // Before the level the map rests on its first node; after it, on the level just played, and
  // the menu opens the map instead of the daily-challenge screen, the flag already cleared.
  const std::vector<std::string> want = {"menu",   "focus 1 first", "map shown", "select 5 tap", "play 5 play",
                                         "practice", "playing",     "paused",    "leave 1",      "menu",
                                         "focus 5 last_played",     "map shown"};
  EXPECT_EQ(story, want);
}

TEST(LevelsDebugJourney, WithoutTheFlagTheStripHasNoDebugCard) {
  pwtest::TempDir dir;
  // The same taps up to the card, which never comes.
  std::vector<nlohmann::json> events = nlohmann::json::parse(std::ifstream(PW_SOURCE_DIR "/tests/e2e/levels_debug.json"));
  std::vector<nlohmann::json> upToCard;
  for (auto& e : events) {
    upToCard.push_back(e);
    if (e.value("tapObject", "") == "Card_debug") {
      upToCard.back()["timeout"] = 3;
      break;
    }
  }
  const std::filesystem::path script = dir.path() / "no_card.json";
  std::ofstream(script) << nlohmann::json(upToCard).dump();
  GameOptions opt = Options(dir, script.string());
  EXPECT_NE(pwtest::RunGame(opt), 0);

  bool career = false;
  for (const auto& j : Trace(dir.path() / "trace.jsonl")) {
    const std::string e = j["event"];
    EXPECT_NE(e.rfind("cupmap_", 0), 0u) << j.dump();
    if (e == "menu_section" && j["context"] == "Career") career = true;
  }
  EXPECT_TRUE(career) << "the career section never opened";
}

}  // namespace
