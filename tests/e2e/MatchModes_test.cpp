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
#include "game/progress/VuDProgressNode.h"
#include "game/progress/VuDProgress.h"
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

TEST(MatchModesRun, VuDSecondLegLostOnTheDayButWonOnAggregateCompletesTheTie) {
  ModeRun r;
  // The first leg at home, won 2-0.
  nlohmann::json first = r.Play("vud", "2:0", "vud-qualified");
  EXPECT_EQ(first["won"], true);
  EXPECT_EQ(first["firstCompletion"], true);
  // The second leg away, lost 1-2: 3-2 on aggregate.
  nlohmann::json second = r.Play("vud", "2:1");
  EXPECT_EQ(second["my"], 1);
  EXPECT_EQ(second["their"], 2);
  EXPECT_EQ(second["won"], true) << "won on aggregate";
  pwtest::TestEngine te(1, r.data);
  EXPECT_EQ(pw::Prefs::Current().GetInt(Core::VuDMatchLostKey, 0), 1);
  VuDProgress v;
  ASSERT_TRUE(v.LoadProgress(false));
  const VuDMatchProgressNode* leg = v.Save()->GetMatch(1);
  ASSERT_NE(leg, nullptr);
  EXPECT_TRUE(leg->Completed());
  ASSERT_NE(v.Save()->GetMatch(2), nullptr);
  EXPECT_TRUE(v.Save()->GetMatch(2)->Open()) << "the next tie opens";
  const auto wins = Lines(std::filesystem::path(r.data) / "analytics.jsonl", "name", "vud_match_win");
  EXPECT_EQ(wins.size(), 2u);
}

TEST(MatchModesRun, ZeriKnockoutWonToTheFinalStoresFinishedAndLiftsTheCup) {
  ModeRun r;
  for (const char* round : {"quarter-final", "semi-final", "final"}) {
    SCOPED_TRACE(round);
    nlohmann::json end = r.Play("zeri", "2:0", std::string(round) == "quarter-final" ? "zeri-knockout" : "");
    EXPECT_EQ(end["won"], true);
    EXPECT_EQ(end["trophy"], std::string(round) == "final");
  }
  const auto trophies = Lines(r.dir.path() / "trace3.jsonl", "event", "match_trophy");
  ASSERT_EQ(trophies.size(), 1u);
  EXPECT_EQ(trophies[0]["carried"], true) << "the carrier holds the cup";
  pwtest::TestEngine te(1, r.data);
  EXPECT_EQ(pw::Prefs::Current().GetInt(Core::FinishedKey, 0), Core::TypeCopaPlayoff);
  EXPECT_EQ(pw::Prefs::Current().GetInt(Core::CopaMatchLostKey, 0), 0);
}
