// A whole quick match to its full time and back to the menu: what lands in the achievements'
// save and the analytics, and the scenes the match loads on the way.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/core/Core.h"
#include "game/devtools/DevProfiles.h"
#include "game/progress/AchievementProgress.h"
#include "game/progress/AchievementProgressItem.h"
#include "support/GameRun.h"
#include "support/TestEngine.h"
#include "support/JsonLines.h"

namespace {
constexpr auto Lines = &pwtest::ReadJsonLines;
}  // namespace

// Plays one match through the game, then checks it from three places the run leaves behind: the
// trace, the analytics file and the achievements' save. All three lie under the temporary folder,
// so they must be read before dir goes out of scope.
TEST(MatchEndRun, QuickMatchWritesItsAchievementsAndAnalyticsAndLeavesThroughTheLineUp) {
  pwtest::TempDir dir;
  GameOptions opt;
  opt.headless = true;
  opt.frames = 40000;
  opt.quickMatch = true;
  opt.autoplay = true;
  opt.length = 1;
  opt.seed = 7;
  // Home id, then away id: the analytics rows below must carry 2 as homeTeamId and 32 as
  // awayTeamId.
  opt.teams = "2:32";
  opt.profile = "career-complete";
  opt.dataDir = (dir.path() / "data").string();
  opt.trace = (dir.path() / "trace.jsonl").string();
  std::filesystem::create_directories(opt.dataDir);
  ASSERT_EQ(pwtest::RunGame(opt), 0);

  bool fullTime = false, playedBanner = false;
  std::vector<std::string> scenes;
  for (const auto& j : Lines(opt.trace)) {
    if (j["event"] == "match_full_time") fullTime = true;
    // The first match played reaches that achievement's first stage: its banner queues at once.
    if (j["event"] == "achievement_popup_queued" && j["id"] == Core::AchievementGeneralMatchPlayId) playedBanner = true;
    // Loads and unloads go into one list in trace order, "+4" for scene 4 loaded and "-4" for it
    // unloaded, so comparing positions compares times.
    if (j["event"] == "scene_loaded") scenes.push_back("+" + std::to_string(j["index"].get<int>()));
    if (j["event"] == "scene_unloaded") scenes.push_back("-" + std::to_string(j["index"].get<int>()));
  }
  EXPECT_TRUE(fullTime);
  EXPECT_TRUE(playedBanner);
  // The line-up comes and goes before the match leaves for the menu.
  auto at = [&](const std::string& s) { return std::find(scenes.begin(), scenes.end(), s) - scenes.begin(); };
  // The first load of the menu. A scene event that never came gets the position scenes.size(), so
  // a missing "-4" fails the comparison with menu, and a missing "+1" is caught only by the last
  // check against the size.
  const auto menu = at("+1");
  EXPECT_LT(at("+4"), at("-4"));
  EXPECT_LT(at("-4"), menu);
  EXPECT_LT(menu, static_cast<long>(scenes.size()));

  bool start = false, end = false;
  for (const auto& j : Lines(std::filesystem::path(opt.dataDir) / "analytics.jsonl")) {
    if (j["name"] != "quickMatch") continue;
    EXPECT_EQ(j["index"], 1);
    if (j["kind"] == "level_start") start = true;
    // Either result closes the level, as the test does not depend on who wins the autoplayed
    // match.
    if (j["kind"] == "level_complete" || j["kind"] == "level_fail") {
      end = true;
      EXPECT_TRUE(j["params"].contains("playerScore"));
      EXPECT_TRUE(j["params"].contains("enemyScore"));
      EXPECT_EQ(j["params"]["homeTeamId"], 2);
      EXPECT_EQ(j["params"]["awayTeamId"], 32);
    }
  }
  EXPECT_TRUE(start);
  EXPECT_TRUE(end);

  // A fresh engine on the run's data folder, so the progress is loaded from what the game saved
  // there.
  pwtest::TestEngine te(1, opt.dataDir);
  AchievementProgress back;
  ASSERT_TRUE(back.LoadProgress(false));
  std::shared_ptr<AchievementProgressItem> played;
  ASSERT_TRUE(back.GetProgressById(Core::AchievementGeneralMatchPlayId, played));
  EXPECT_GE(played->CurrentProgress(), 1);
}

TEST(MatchEndRun, ADrawnQuickMatchWritesNothingUntilItsShootoutEndsThenFollowsItsWinner) {
  pwtest::TempDir dir;
  const std::string data = (dir.path() / "data").string();
  std::filesystem::create_directories(data);
  int classicBefore = 0;
  {
    pwtest::TestEngine te(1, data);
    DevProfiles::Find("career-complete")->seed();
    AchievementProgress a;
    ASSERT_TRUE(a.LoadProgress(false));
    std::shared_ptr<AchievementProgressItem> item;
    ASSERT_TRUE(a.GetProgressById(Core::AchievementQuickMatchWinClassicId, item));
    classicBefore = item->CurrentProgress();
  }
  GameOptions opt;
  opt.headless = true;
  opt.frames = 20000;
  opt.quickMatch = true;
  opt.autoplay = true;
  opt.seed = 11;
  opt.teams = "2:32";
  // Starting level at minute 90 brings the draw, and with it the shoot-out, without playing the
  // whole match.
  opt.startMinute = 90;
  opt.startScore = "1:1";
  opt.dataDir = data;
  opt.trace = (dir.path() / "trace.jsonl").string();
  ASSERT_EQ(pwtest::RunGame(opt), 0);

  std::vector<std::string> order;
  nlohmann::json end, shootout;
  for (const auto& j : Lines(opt.trace)) {
    // Half-time windows are left out, so the list compared below holds just the steps from full
    // time on.
    if (j["event"] == "match_result_window" && !j["halfTime"].get<bool>())
      order.push_back(j["shootout"].get<bool>() ? "window announcing the shoot-out" : "full-time window");
    if (j["event"] == "shootout_end") {
      order.push_back("shoot-out end");
      shootout = j;
    }
    if (j["event"] == "match_full_time") {
      order.push_back("writes");
      end = j;
    }
  }
  // The whole list is compared, so a step that is missing, repeated or out of place fails.
  // Achievement writes before the shoot-out's end would put "writes" ahead of "shoot-out end".
  EXPECT_EQ(order, (std::vector<std::string>{"window announcing the shoot-out", "shoot-out end", "writes", "full-time window"}));
  // The order check above lets the test go on after a failure; this one stops it before fields are
  // read from a null end.
  ASSERT_FALSE(end.is_null());
  // The writes see the shoot-out's goals from the side of the user's team, the quick match's
  // home side, which the computer plays on autoplay.
  EXPECT_EQ(end["my"], shootout["home"]);
  EXPECT_EQ(end["their"], shootout["away"]);
  const bool won = end["won"].get<bool>();
  EXPECT_EQ(won, shootout["home"].get<int>() > shootout["away"].get<int>());

  pwtest::TestEngine te(1, data);
  AchievementProgress back;
  ASSERT_TRUE(back.LoadProgress(false));
  std::shared_ptr<AchievementProgressItem> classic;
  ASSERT_TRUE(back.GetProgressById(Core::AchievementQuickMatchWinClassicId, classic));
  // The exact change is checked because the seeded profile may already hold wins: from 4, a won
  // shoot-out must give 5 and a lost one must leave 4.
  EXPECT_EQ(classic->CurrentProgress(), classicBefore + (won ? 1 : 0));
  std::shared_ptr<AchievementProgressItem> shootoutWin;
  ASSERT_TRUE(back.GetProgressById(won ? Core::AchievementGeneralPenaltyWinId : Core::AchievementGeneralPenaltyLossId, shootoutWin));
  EXPECT_GE(shootoutWin->CurrentProgress(), 1);
}
