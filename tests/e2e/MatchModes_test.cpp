// Competition matches from the command line (--game-type with --quick-match), played to full time
// on a seeded data folder: what the mode's progress, the stored codes and the analytics hold after.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <stb_image.h>

#include "engine/storage/Prefs.h"
#include "game/core/Core.h"
#include "game/devtools/DevProfiles.h"
#include "game/progress/CopaProgress.h"
#include "game/progress/PlayerStats.h"
#include "game/progress/SeasonProgress.h"
#include "game/progress/SeasonSchedule.h"
#include "game/progress/SeasonScheduleGame.h"
#include "game/progress/TeamStats.h"
#include "game/progress/TournamentProgress.h"
#include "game/progress/TournamentProgressMatch.h"
#include "game/progress/VuDProgressNode.h"
#include "game/progress/VuDProgress.h"
#include "support/GameRun.h"
#include "support/Pictures.h"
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
  std::string lastTrace;
  int levelOverride = 0;  // --level, 0 for the first open match slot

  nlohmann::json Play(const std::string& type, const std::string& score, const std::string& profile = "",
                      int frames = 6000) {
    GameOptions opt;
    opt.headless = true;
    opt.frames = frames;
    opt.quickMatch = true;
    opt.autoplay = true;
    opt.seed = 3;
    opt.gameType = type;
    if (levelOverride) opt.level = levelOverride;
    opt.startMinute = 90;
    opt.startScore = score;
    opt.profile = profile;
    opt.dataDir = data;
    opt.trace = (dir.path() / ("trace" + std::to_string(++runs) + ".jsonl")).string();
    std::filesystem::create_directories(data);
    EXPECT_EQ(pwtest::RunGame(opt), 0) << type << " " << score;
    lastTrace = opt.trace;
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
  EXPECT_EQ(pwtest::RunGame(opt), 2) << "needs --quick-match";
  opt.quickMatch = true;
  opt.gameType = "league";
  EXPECT_EQ(pwtest::RunGame(opt), 2);
  opt.gameType = "";
  opt.round = 2;
  EXPECT_EQ(pwtest::RunGame(opt), 2);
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

// A knock-out level at full time goes to penalties, autoplayed from the user's end: the Zeri
// quarter-final at home, the VuD second leg away. Whoever wins, the trace, the analytics, the
// shoot-out banner and the save all name the user's result, not team A's.
TEST(MatchModesRun, AShootoutIsTheUsersFromEitherEnd) {
  struct Leg {
    const char* what;
    const char* type;
    const char* profile;
    const char* firstLeg;  // a first leg played before, at home
    const char* score;
    bool userHome;
    const char* win;
    const char* fail;
  };
  for (const Leg& leg : {Leg{"Zeri quarter-final at home", "zeri", "zeri-knockout", nullptr, "1:1", true, "copa_match_win", "copa_match_fail"},
                         Leg{"VuD second leg away", "vud", "vud-qualified", "1:0", "1:0", false, "vud_match_win", "vud_match_fail"}}) {
    SCOPED_TRACE(leg.what);
    ModeRun r;
    if (leg.firstLeg) ASSERT_EQ(r.Play(leg.type, leg.firstLeg, leg.profile)["won"], true);
    const nlohmann::json end = r.Play(leg.type, leg.score, leg.firstLeg ? "" : leg.profile, 20000);
    const auto shootouts = Lines(r.lastTrace, "event", "shootout_end");
    ASSERT_EQ(shootouts.size(), 1u);
    const int home = shootouts[0]["home"], away = shootouts[0]["away"];
    const bool won = leg.userHome ? home > away : away > home;
    EXPECT_EQ(end["won"], won) << home << ":" << away;
    const auto sent = Lines(std::filesystem::path(r.data) / "analytics.jsonl", "name", won ? leg.win : leg.fail);
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back()["params"]["playerScore"], end["my"]);
    // The banner of the first shoot-out won or lost.
    bool rightBanner = false, wrongBanner = false;
    for (const auto& q : Lines(r.lastTrace, "event", "achievement_popup_queued")) {
      rightBanner |= q["id"] == (won ? Core::AchievementGeneralPenaltyWinId : Core::AchievementGeneralPenaltyLossId);
      wrongBanner |= q["id"] == (won ? Core::AchievementGeneralPenaltyLossId : Core::AchievementGeneralPenaltyWinId);
    }
    EXPECT_TRUE(rightBanner);
    EXPECT_FALSE(wrongBanner);
  }
}

// Each competition's last step through real matches: the Zeri's group won to its end draws the
// knock-out, the VuD won to its final lifts the cup, the season's last round ends the season.
TEST(MatchModesRun, TheLastStepOfEachCompetitionRecordsWhatComesNext) {
  {
    SCOPED_TRACE("Zeri group to knock-out");
    ModeRun r;
    for (int level = 11; level <= 13; ++level) {
      r.levelOverride = level;
      EXPECT_EQ(r.Play("zeri", "2:0", level == 11 ? "zeri-qualified" : "")["won"], true) << level;
    }
    pwtest::TestEngine te(1, r.data);
    CopaProgress zeri;
    ASSERT_TRUE(zeri.LoadProgress(false));
    for (int level = 14; level <= 16; ++level) {
      CopaProgressNode* n = nullptr;
      ASSERT_TRUE(zeri.GetProgressById(level, n)) << level;
      auto* slot = dynamic_cast<CopaMatchProgressNode*>(n);
      ASSERT_NE(slot, nullptr);
      EXPECT_NE(slot->EnemyTeamId(), 0) << "knock-out level " << level << " has its opponent";
      EXPECT_EQ(slot->Open(), level == 14);
    }
  }
  {
    SCOPED_TRACE("VuD to the final");
    ModeRun r;
    nlohmann::json end;
    // Home at the first legs and the final, away at the second legs.
    for (int stage = 0; stage <= VuDProgress::FinalSlot; ++stage) {
      end = r.Play("vud", stage % 2 == 0 ? "2:0" : "0:2", stage == 0 ? "vud-qualified" : "");
      EXPECT_EQ(end["won"], true) << stage;
      EXPECT_EQ(end["trophy"], stage == VuDProgress::FinalSlot) << stage;
    }
    EXPECT_EQ(Lines(r.lastTrace, "event", "match_trophy").size(), 1u);
    pwtest::TestEngine te(1, r.data);
    EXPECT_EQ(pw::Prefs::Current().GetInt(Core::FinishedKey, 0), Core::TypeVuDPlayoff);
    VuDProgress vud;
    ASSERT_TRUE(vud.LoadProgress(false));
    EXPECT_TRUE(vud.PlayoffStageIsDone());
  }
  {
    SCOPED_TRACE("season's last round");
    ModeRun r;
    bool clubAtHome = false;
    {
      pwtest::TestEngine te(1, r.data);
      DevProfiles::Find("season-last-round")->seed();
      pw::Prefs::Current().Flush();
      SeasonSchedule s;
      ASSERT_TRUE(s.LoadGames());
      clubAtHome = s.GetGameByRound(9)->HomeTeamId() == 101;
    }
    const nlohmann::json end = r.Play("season", clubAtHome ? "3:0" : "0:3");
    EXPECT_EQ(end["won"], true);
    EXPECT_EQ(end["trophy"], true);
    pwtest::TestEngine te(1, r.data);
    EXPECT_EQ(pw::Prefs::Current().GetInt(Core::FinishedKey, 0), Core::TypeSeason);
    EXPECT_EQ(pw::Prefs::Current().GetInt(Core::RewardKey, 0), Core::TypeSeason);
    SeasonSchedule s;
    ASSERT_TRUE(s.LoadGames());
    EXPECT_TRUE(s.SeasonEnded());
  }
}

namespace {
// The club's footballer records as they stand in the season's statistics file.
std::map<int, PlayerStats> ClubStats(const std::string& data, int club) {
  pwtest::TestEngine te(1, data);
  SeasonProgress season;
  std::map<int, PlayerStats> out;
  if (!season.LoadStats()) return out;
  if (std::shared_ptr<TeamStats> t = season.GetStatsForTeam(club))
    for (const auto& [id, p] : t->Players())
      if (p) out[id] = *p;
  return out;
}
}  // namespace

TEST(MatchModesRun, ASeasonGameAddsTheMatchToTheClubsElevenAndOnlyTheirGoalsAndAssists) {
  constexpr int Club = 101;
  pwtest::TempDir dir;
  const std::string data = (dir.path() / "data").string();
  std::filesystem::create_directories(data);
  {
    pwtest::TestEngine te(1, data);
    DevProfiles::Find("season-start")->seed();
    pw::Prefs::Current().Flush();
  }
  const std::map<int, PlayerStats> before = ClubStats(data, Club);
  ASSERT_FALSE(before.empty()) << "the season keeps the club's footballers";

  // A whole first-round game, both halves played by the computer on both sides.
  GameOptions opt;
  opt.headless = true;
  opt.frames = 40000;
  opt.quickMatch = true;
  opt.autoplay = true;
  opt.length = 1;
  opt.seed = 12;
  opt.gameType = "season";
  opt.dataDir = data;
  opt.trace = (dir.path() / "trace.jsonl").string();
  ASSERT_EQ(pwtest::RunGame(opt), 0);
  ASSERT_EQ(Lines(opt.trace, "event", "match_full_time").size(), 1u);

  // What the goals of the trace credit to the club's footballers (often none in an autoplayed
  // game; the full-time test feeds goals and assists of its own).
  std::map<int, int> goals, assists;
  for (const auto& g : Lines(opt.trace, "event", "match_goal")) {
    const int scorer = g["scorerId"].get<int>(), assister = g["assisterId"].get<int>();
    if (!before.contains(scorer)) continue;
    ++goals[scorer];
    if (g["ownGoal"] == false && assister != scorer && before.contains(assister)) ++assists[assister];
  }

  const std::map<int, PlayerStats> after = ClubStats(data, Club);
  ASSERT_EQ(after.size(), before.size()) << "no footballer gained or lost a record";
  int played = 0;
  for (const auto& [id, was] : before) {
    SCOPED_TRACE("footballer " + std::to_string(id));
    const PlayerStats& now = after.at(id);
    const int extra = now.MatchesPlayed() - was.MatchesPlayed();
    EXPECT_TRUE(extra == 0 || extra == 1);
    played += extra;
    EXPECT_EQ(now.Goals() - was.Goals(), goals[id]);
    EXPECT_EQ(now.Assists() - was.Assists(), assists[id]);
    if (goals[id] || assists[id]) {
      EXPECT_EQ(extra, 1) << "a scorer or assister was on the pitch";
    }
  }
  EXPECT_EQ(played, 11) << "the keeper and ten of the 4-4-2 played";
}

namespace {
// Pixels of each confetti colour (gold, red, blue, green) in the band of sky above the stands,
// below the clock and the achievement banner: grey sky and white rain there, so any of these
// saturated colours is paper.
std::array<int, 4> ConfettiInTheSky(const std::string& png) {
  std::array<int, 4> count{-1, -1, -1, -1};
  int w = 0, h = 0, n = 0;
  unsigned char* px = stbi_load(png.c_str(), &w, &h, &n, 3);
  if (!px) return count;
  count = {0, 0, 0, 0};
  for (int y = 110; y < std::min(h, 330); ++y)
    for (int x = 0; x < w; ++x) {
      const unsigned char* p = px + (y * w + x) * 3;
      const int r = p[0], g = p[1], b = p[2];
      if (r > 215 && g > 160 && g < 245 && b < 110) ++count[0];
      else if (r > 200 && g < 110 && b > 30 && b < 150) ++count[1];
      else if (b > 215 && r < 110 && g > 70 && g < 200) ++count[2];
      else if (g > 160 && r < 150 && b < 110) ++count[3];
    }
  stbi_image_free(px);
  return count;
}
}  // namespace

// The last round won with the club on top: the cup is lifted under a shower of paper, held
// on screen until a tap. The window steps fixed frames, so its waits hold on a busy machine.
TEST(MatchModesRun, TheSeasonTrophyIsLiftedUnderAShowerOfConfetti) {
  pwtest::PrivateDisplay display;
  if (!display.ok()) GTEST_SKIP() << "needs Xvfb or a display";
  pwtest::TempDir dir;
  const auto script = dir.path() / "celebrate.json";
  // Taps end the line-up; the kick-off tap at minute 90 ends the match at once; nothing taps
  // the celebration away. The waits are long for a busy machine drawing in software.
  std::ofstream(script) << R"([{"after": 0, "waitFor": "scene_loaded", "with": {"index": 4}, "timeout": 400},
    {"after": 0.3, "tap": [640, 324]}, {"after": 0.1, "tap": [640, 324]}, {"after": 0.1, "tap": [640, 324]},
    {"after": 0.1, "tap": [640, 324]}, {"after": 0.1, "tap": [640, 324]}, {"after": 0.1, "tap": [640, 324]},
    {"after": 0, "waitFor": "match_state", "with": {"to": "Match"}, "timeout": 400},
    {"after": 0.6, "tap": [640, 324]},
    {"after": 0, "waitFor": "match_trophy", "timeout": 400},
    {"after": 2.0, "quit": true}])";
  GameOptions opt;
  opt.dataDir = (dir.path() / "data").string();
  std::filesystem::create_directories(opt.dataDir);
  bool clubAtHome = false;
  {
    pwtest::TestEngine te(1, opt.dataDir);
    DevProfiles::Find("season-last-round")->seed();
    pw::Prefs::Current().Flush();
    SeasonSchedule s;
    ASSERT_TRUE(s.LoadGames());
    SeasonScheduleGame* last = s.GetGameByRound(9);
    ASSERT_NE(last, nullptr);
    clubAtHome = last->HomeTeamId() == 101;
  }
  opt.headless = false;
  opt.fixedStep = true;
  opt.seed = 3;
  opt.quickMatch = true;
  opt.gameType = "season";
  opt.startMinute = 90;
  opt.startScore = clubAtHome ? "3:0" : "0:3";
  opt.script = script.string();
  opt.trace = (dir.path() / "trace.jsonl").string();
  opt.screenshot = (std::filesystem::current_path() / "season_trophy_confetti.png").string();
  ASSERT_EQ(pwtest::RunGame(opt), 0);
  const auto trophies = Lines(opt.trace, "event", "match_trophy");
  ASSERT_EQ(trophies.size(), 1u);
  EXPECT_EQ(trophies[0]["carried"], true);
  const std::array<int, 4> paper = ConfettiInTheSky(opt.screenshot);
  const char* names[] = {"gold", "red", "blue", "green"};
  for (int i = 0; i < 4; ++i) EXPECT_GT(paper[i], 150) << names[i] << " confetti in the sky";
}
