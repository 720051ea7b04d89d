// Competition matches from the command line (--game-type with --quick-match), played to full time
// on a seeded data folder: what the mode's progress, the stored codes and the analytics hold after.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/storage/Prefs.h"
#include "game/core/Core.h"
#include "game/progress/TournamentProgress.h"
#include "game/progress/TournamentProgressMatch.h"
#include "game/scenes/GameApp.h"
#include "support/TestEngine.h"

namespace {
std::vector<nlohmann::json> Lines(const std::filesystem::path& p, const std::string& key, const std::string& value) {
  std::vector<nlohmann::json> out;
  std::ifstream in(p);
  for (std::string line; std::getline(in, line);) {
    auto j = nlohmann::json::parse(line);
    if (j.contains(key) && j[key] == value) out.push_back(j);
  }
  return out;
}

// One match of the mode from minute 90 at the given score (home:away), on autoplay.
struct ModeRun {
  pwtest::TempDir dir;
  std::string data = (dir.path() / "data").string();
  int runs = 0;

  nlohmann::json Play(const std::string& type, const std::string& score, const std::string& profile = "") {
    GameOptions opt;
    opt.headless = true;
    opt.frames = 6000;
    opt.quickMatch = true;
    opt.autoplay = true;
    opt.seed = 3;
    opt.gameType = type;
    opt.startMinute = 90;
    opt.startScore = score;
    opt.profile = profile;
    opt.dataDir = data;
    opt.trace = (dir.path() / ("trace" + std::to_string(++runs) + ".jsonl")).string();
    std::filesystem::create_directories(data);
    EXPECT_EQ(RunGame(opt), 0) << type << " " << score;
    const auto ends = Lines(opt.trace, "event", "match_full_time");
    EXPECT_EQ(ends.size(), 1u);
    return ends.empty() ? nlohmann::json::object() : ends.back();
  }
};
}  // namespace

TEST(MatchModesRun, TournamentTieOverTwoLegsAdvancesTheNation) {
  ModeRun r;
  nlohmann::json first = r.Play("tournament", "1:1", "tournament-start");
  EXPECT_EQ(first["won"], false);
  EXPECT_EQ(first["success"], true) << "a first-leg draw is a level complete";
  // The second leg: the user's side won 2-0 whichever end it plays at.
  int userHome = -1;
  {
    pwtest::TestEngine te(1, r.data);
    TournamentProgress t;
    ASSERT_TRUE(t.LoadProgress());
    TournamentProgressMatch* tie = t.GetMatch(0, 1, true);
    ASSERT_NE(tie, nullptr);
    ASSERT_NE(tie->FirstGame(), nullptr);
    userHome = tie->HomeTeamId() == 1 ? 0 : 1;  // the second leg swaps the ends
  }
  nlohmann::json second = r.Play("tournament", userHome ? "2:0" : "0:2");
  EXPECT_EQ(second["won"], true);
  EXPECT_EQ(second["success"], true);
  pwtest::TestEngine te(1, r.data);
  TournamentProgress t;
  ASSERT_TRUE(t.LoadProgress());
  TournamentProgressMatch* tie = t.GetMatch(0, 1, false);
  ASSERT_NE(tie, nullptr);
  EXPECT_TRUE(tie->WasPlayed());
  EXPECT_EQ(t.GetStage(1, true), 1) << "the nation plays on in the next round";
  const auto levels = Lines(std::filesystem::path(r.data) / "analytics.jsonl", "name", "tournament");
  int completes = 0;
  for (const auto& l : levels) completes += l["kind"] == "level_complete";
  EXPECT_EQ(completes, 2);
}

TEST(MatchModesRun, GameTypeFlagsAreChecked) {
  GameOptions opt;
  opt.headless = true;
  opt.frames = 10;
  opt.gameType = "season";
  EXPECT_EQ(RunGame(opt), 2) << "needs --quick-match";
  opt.quickMatch = true;
  opt.gameType = "league";
  EXPECT_EQ(RunGame(opt), 2);
  opt.gameType = "";
  opt.round = 2;
  EXPECT_EQ(RunGame(opt), 2);
}
