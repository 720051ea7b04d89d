// Journeys through the menu's overlays from seeded folders: the real splash, menu, overlay scenes
// and scripted taps, read back from the trace and the data folder.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "game/core/Core.h"
#include "game/core/GameData.h"
#include "game/progress/Leveling.h"
#include "support/GameRun.h"
#include "support/TestEngine.h"

namespace {

// Runs the whole game headless on a temporary folder and checks what the run left behind. Play
// starts the game with a seeded profile and a tap script, then loads the trace into a Journey, one
// parsed JSON object per line in file order. Overlays and Has query those lines, while Prefs opens
// the settings saved in the same folder, so Play has to come first.
struct Journey {
  std::vector<nlohmann::json> lines;
  // Keeps trace order and repeats, so comparing the result with an expected list also fails on an
  // overlay that is extra, doubled or out of turn.
  std::vector<std::string> Overlays() const {
    std::vector<std::string> out;
    for (auto& l : lines)
      if (l["event"] == "menu_overlay") out.push_back(l["overlay"].get<std::string>() + " " + l["state"].get<std::string>());
    return out;
  }
  // A string field is compared as it stands and other types by their JSON text, so a number 3
  // matches "3". A line without the field never matches, even when the value sought is empty.
  bool Has(const std::string& event, const std::string& field, const std::string& value) const {
    for (auto& l : lines)
      if (l["event"] == event && l.contains(field) && (l[field].is_string() ? l[field].get<std::string>() : l[field].dump()) == value)
        return true;
    return false;
  }
};

Journey Play(const pwtest::TempDir& dir, const std::string& profile, const std::string& script, int frames) {
  GameOptions opt;
  opt.headless = true;
  opt.frames = frames;
  opt.dataDir = (dir.path() / "data").string();
  opt.trace = (dir.path() / "trace.jsonl").string();
  opt.profile = profile;
  opt.script = script;
  // EXPECT rather than ASSERT, because gtest's fatal checks need a function returning void. After
  // a failed run the trace is still read.
  EXPECT_EQ(pwtest::RunGame(opt), 0);
  Journey r;
  std::ifstream in(opt.trace);
  for (std::string line; std::getline(in, line);) r.lines.push_back(nlohmann::json::parse(line));
  return r;
}

nlohmann::json Prefs(const pwtest::TempDir& dir) {
  std::ifstream in(dir.path() / "data" / "prefs.json");
  return nlohmann::json::parse(in)["ints"];
}

TEST(MenuOverlays, AWonTournamentShowsTheTrophyThenTheFinishedOverlayThenTheTournament) {
  pwtest::TempDir dir;
  Journey r = Play(dir, "tournament-won", std::string(PW_SOURCE_DIR) + "/tests/e2e/tournament_won.json", 480);
  const std::vector<std::string> expected = {
      "reward_screen shown", "reward_screen wait_for_tap", "reward_screen tapped", "reward_screen ended",
      "reward_screen closed", "cup_finished shown",        "cup_finished ended",   "cup_finished closed"};
  EXPECT_EQ(r.Overlays(), expected);
  EXPECT_TRUE(r.Has("menu_section", "mode", "tournament"));
  const auto prefs = Prefs(dir);
  EXPECT_EQ(prefs["reward"], 0);
  EXPECT_EQ(prefs["finished"], 0);
  std::ifstream analytics(dir.path() / "data" / "analytics.jsonl");
  std::stringstream text;
  text << analytics.rdbuf();
  // The closing quote is part of the search, so an id 1 would not be found inside "id_12".
  for (int id : {Core::AchievementTournamentCompleteId, Core::AchievementTournamentNoLossId})
    EXPECT_NE(text.str().find("\"id_" + std::to_string(id) + "\""), std::string::npos) << id;
}

TEST(MenuOverlays, AFinishedCareerUnlocksEveryModeCardWhenTheCareerSectionOpens) {
  pwtest::TempDir dir;
  Journey r = Play(dir, "career-finished", std::string(PW_SOURCE_DIR) + "/tests/e2e/career_finished.json", 700);
  const std::vector<std::string> expected = {"cup_finished shown", "cup_finished ended", "cup_finished closed"};
  EXPECT_EQ(r.Overlays(), expected);
  std::vector<std::string> unlocked;
  for (auto& l : r.lines)
    if (l["event"] == "mode_unlock") unlocked.push_back(l["card"]);
  EXPECT_EQ(unlocked, (std::vector<std::string>{"daily_challenges", "zeri", "vud", "tournament", "season"}));
  const auto prefs = Prefs(dir);
  // A key missing from the file reads as -1 and fails, so each flag must really have been stored
  // as 0.
  for (const char* key : {"unlockBasics", "unlockDailyChallenges", "unlockCopa", "unlockVuD", "unlockTournament", "unlockSeason"})
    EXPECT_EQ(prefs.value(key, -1), 0) << key;
  EXPECT_EQ(prefs["finished"], 0);
}

TEST(MenuOverlays, AnUnclaimedLevelShowsOnlyTheLevelUpAndEndsHomeWithTheExperienceClaimed) {
  pwtest::TempDir dir;
  Journey r = Play(dir, "career-levelup", std::string(PW_SOURCE_DIR) + "/tests/e2e/career_levelup.json", 360);
  EXPECT_EQ(r.Overlays(), (std::vector<std::string>{"level_up shown", "level_up ended", "level_up closed"}));
  {
    pwtest::TestEngine te(1, (dir.path() / "data").string());
    // The two start values differ, so variables left unwritten could not pass as equal.
    int current = -1, claimed = -2;
    ASSERT_TRUE(GameData::GetInt(Core::LevelUpXPCurrent, current));
    ASSERT_TRUE(GameData::GetInt(Core::LevelUpXPClaimed, claimed));
    EXPECT_EQ(claimed, current);
  }
  EXPECT_TRUE(r.Has("menu_section", "mode", ""));  // home
}

}  // namespace
