// Full time of the match controller on seeded saves: whether a competition goes to penalties, and
// what each mode writes into its progress, the stored codes and the analytics.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/storage/Prefs.h"
#include "game/content/CareerDatabase.h"
#include "game/content/CopaDatabase.h"
#include "game/content/DailyChallengeDatabase.h"
#include "game/content/Database.h"
#include "game/content/PratciseDatabase.h"
#include "game/content/VuDDatabase.h"
#include "game/core/Core.h"
#include "game/core/GameData.h"
#include "game/devtools/DevProfiles.h"
#include "game/match/Game.h"
#include "game/match/GameInfo.h"
#include "game/match/MatchStats.h"
#include "game/progress/AchievementProgress.h"
#include "game/progress/AchievementProgressItem.h"
#include "game/progress/CareerProgress.h"
#include "game/progress/CareerProgressNode.h"
#include "game/progress/CopaProgress.h"
#include "game/progress/Leveling.h"
#include "game/progress/PlayerStats.h"
#include "game/progress/SeasonProgress.h"
#include "game/progress/SeasonSchedule.h"
#include "game/progress/TeamStats.h"
#include "game/progress/TournamentProgress.h"
#include "game/progress/VuDProgress.h"
#include "support/TestEngine.h"
#include "GameTestAccess.h"

namespace {
// Each test puts a save in the test data directory, names the match through the shared GameInfo
// and runs the full-time writes through GameTestAccess. What was stored is then read back with
// freshly loaded progress objects, so the checks cover the save and not only memory. GameInfo is
// reached as a singleton, so its settings carry over between rows of a test unless a row sets them
// again.
class FullTime : public ::testing::Test {
 protected:
  pwtest::TestEngine te;
  Game* game = nullptr;

  // Replaces the pointer with a new Game on each call. Tests that loop over cases call it again
  // per case, so no match state of an earlier Game is carried along.
  void Make() { game = pw::GameObject::Create("Game")->AddComponent<Game>(); }
  // An unknown profile name fails the test and returns before the null pointer is used. The fatal
  // assertion leaves only this helper, so the calling test body still runs on.
  void Seed(const char* profile) {
    const DevProfiles::Profile* p = DevProfiles::Find(profile);
    ASSERT_NE(p, nullptr) << profile;
    p->seed();
  }
  static GameInfo* Info() { return GameInfo::Instance(); }
  // A key that was never written reads as 0, the same as a stored 0.
  static int Pref(const char* key) { return pw::Prefs::Current().GetInt(key, 0); }
  // The user's VuD leg: slot `stage`, level 9 + stage, the user at home or away.
  void VuDLeg(int stage, bool userHome) {
    // Level and slot move together: stage 1 is level 10, stage 6 is level 15. The user plays as
    // team 101 against team 7, and the flag on each side must be true only for the side that holds
    // 101.
    Info()->SetVuDGame(9 + stage, stage);
    Info()->SetHomeTeamId(userHome ? 101 : 7, userHome, KitType::Home);
    Info()->SetAwayTeamId(userHome ? 7 : 101, !userHome, KitType::Away);
    GameTestAccess::SetCareer(*game, Database::VuD()->GetLevelDataById(9 + stage), true);
  }
  // Reads the whole log again on each call, so a result taken earlier doesn't see later events. A
  // log that can't be opened gives an empty vector; a line that isn't valid JSON makes the parser
  // throw and fails the test.
  std::vector<nlohmann::json> AnalyticsLines() const {
    std::vector<nlohmann::json> out;
    std::ifstream in(te.dataDir() / "analytics.jsonl");
    for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
    return out;
  }
};

// The rule under test: a level score is not enough by itself. The competition, the stage and, for
// a second leg, the stored first leg decide, which is why a 2-1 result is put in VuD slot 0 before
// the table runs.
TEST_F(FullTime, CompetitionsGoToPenaltiesOnlyWhenTheirRulesSay) {
  Seed("vud-qualified");
  { VuDProgress v; ASSERT_TRUE(v.LoadProgress(false)); ASSERT_TRUE(v.RecordMatch(0, 2, 1, false).recorded); }
  Make();
  struct Row {
    const char* what;
    std::function<void()> setup;
    int h, w;
    bool expected;
  };
  // Scores are given home side first, so the user's goals come second when he is away. With the
  // first leg at 2-1, a 1-2 at home makes 3-3 and needs penalties, while 1-1 makes 3-2 and
  // doesn't. Away, 2-1 also makes 3-3, but 3-1 leaves the user behind at 3-4.
  const Row rows[] = {
      {"Zeri group match level", [&] { Info()->SetCopaGame(11); GameTestAccess::SetCareer(*game, Database::Zeri()->GetLevelDataById(11), true); }, 1, 1, false},
      {"Zeri knock-out level", [&] { Info()->SetCopaGame(14); GameTestAccess::SetCareer(*game, Database::Zeri()->GetLevelDataById(14), true); }, 1, 1, true},
      {"Zeri knock-out decided", [&] { Info()->SetCopaGame(14); GameTestAccess::SetCareer(*game, Database::Zeri()->GetLevelDataById(14), true); }, 2, 1, false},
      {"VuD final level", [&] { VuDLeg(6, true); }, 0, 0, true},
      {"VuD first leg level", [&] { VuDLeg(2, true); }, 1, 1, false},
      // The first leg went 2-1 for the user.
      {"VuD second leg at home level on aggregate", [&] { VuDLeg(1, true); }, 1, 2, true},
      {"VuD second leg at home won on aggregate", [&] { VuDLeg(1, true); }, 1, 1, false},
      {"VuD second leg away level on aggregate", [&] { VuDLeg(1, false); }, 2, 1, true},
      {"VuD second leg away lost on aggregate", [&] { VuDLeg(1, false); }, 3, 1, false},
      {"tournament group stage", [&] { Info()->SetTournamentGame(Core::TournamentStageGroups, 0); }, 1, 1, false},
      {"tournament final level", [&] { Info()->SetTournamentGame(Core::TournamentStagePlayOff, 3); }, 2, 2, true},
      {"season never", [&] { Info()->SetSeasonGame(3); }, 1, 1, false},
      {"daily challenge never", [&] { Info()->SetChallengeGame(1, SpecialMode::None); }, 1, 1, false},
  };
  for (const auto& r : rows) {
    // The setups run here, one just before its own check, on the same Game and GameInfo. The
    // tournament, season and daily challenge rows set neither teams nor a career definition
    // themselves.
    r.setup();
    EXPECT_EQ(GameTestAccess::Shootout(*game, r.h, r.w), r.expected) << r.what;
  }
}

// A shoot-out after 1-1, won 4-2 or lost 2-4 by the user at home or away: every mode's writes
// follow the user's side, never team A's.
TEST_F(FullTime, AShootoutWonOrLostIsTheUsersInEveryModesWrites) {
  // One mode in the table. The setup is told which side the user takes and must leave the match
  // ready to be written; the check is told only whether he won, because the expected writes are
  // the same at home and away.
  struct Case {
    const char* what;
    const char* profile;
    std::function<void(bool userHome)> setup;
    // The holders' stored view, given the user's win.
    std::function<void(bool won, const Game::FullTimeOutcome&)> check;
  };
  // Puts the user's team on the wanted side and sets the user flag with it, so the id and the flag
  // can't disagree.
  auto sides = [](int user, int other, bool userHome) {
    Info()->SetHomeTeamId(userHome ? user : other, userHome, KitType::Home);
    Info()->SetAwayTeamId(userHome ? other : user, !userHome, KitType::Away);
  };
  auto totals = [](bool won, const Game::FullTimeOutcome& o) {
    // The match score with the shoot-out's goal for the winner.
    EXPECT_EQ(o.my, won ? 2 : 1);
    EXPECT_EQ(o.their, won ? 1 : 2);
  };
  // The lambdas hold references to the two helpers above and to the fixture, so the table can be
  // used only while this test runs.
  const Case cases[] = {
      {"quick match", "career-complete",
       [&](bool home) {
         Info()->SetQuickMatchGame(false);
         sides(2, 32, home);
       },
       [&](bool won, const Game::FullTimeOutcome& o) {
         // This mode has no stored progress to load back here, so the outcome and the kind of the
         // last analytics line stand for its writes.
         EXPECT_EQ(o.success, won);
         GameTestAccess::Analytics(*game, o);
         EXPECT_EQ(AnalyticsLines().back()["kind"], won ? "level_complete" : "level_fail");
       }},
      {"Zeri quarter-final", "zeri-knockout",
       [&](bool home) {
         Info()->SetCopaGame(14);
         sides(32, 5, home);
         GameTestAccess::SetCareer(*game, Database::Zeri()->GetLevelDataById(14), true);
       },
       [&](bool won, const Game::FullTimeOutcome& o) {
         totals(won, o);
         // The data directory is emptied before each run, so a 1 can't be left over from the lost
         // run before it.
         EXPECT_EQ(Pref(Core::CopaMatchLostKey), won ? 0 : 1);
         CopaProgress back;
         ASSERT_TRUE(back.LoadProgress(false));
         CopaProgressNode* n = nullptr;
         ASSERT_TRUE(back.GetProgressById(14, n));
         // The scores are read through the match node type. The cast gives null for any other kind
         // of node, and the assertion stops there before it is used.
         auto* m = dynamic_cast<CopaMatchProgressNode*>(n);
         ASSERT_NE(m, nullptr);
         EXPECT_EQ(m->Completed(), won);
         // The stored score is the 1-1 plus one goal for the winner, so the user has 2 or 1 here,
         // not the 4 or 2 of the shoot-out.
         EXPECT_EQ(m->MyScore(), won ? 2 : 1);
         EXPECT_TRUE(m->WasShootout());
       }},
      {"VuD final", "vud-qualified",
       [&](bool home) {
         {
           VuDProgress v;
           ASSERT_TRUE(v.LoadProgress(false));
           // Fills each slot before the final with a 2-0 win for the user, in rising order, and
           // requires each one to be recorded before going on.
           for (int stage = 0; stage < VuDProgress::FinalSlot; ++stage) ASSERT_TRUE(v.RecordMatch(stage, 2, 0, false).recorded);
         }
         VuDLeg(VuDProgress::FinalSlot, home);
       },
       [&](bool won, const Game::FullTimeOutcome& o) {
         totals(won, o);
         EXPECT_EQ(o.trophy, won);
         VuDProgress back;
         ASSERT_TRUE(back.LoadProgress(false));
         EXPECT_EQ(back.Save()->GetMatch(VuDProgress::FinalSlot)->Completed(), won);
         // In the final, match lost is simply the opposite of won. An earlier leg can differ, as
         // the test of the aggregate win shows.
         EXPECT_EQ(Info()->IsMatchLost(), !won);
       }},
      {"tournament final", "tournament-final",
       [&](bool home) {
         TournamentProgress t;
         ASSERT_TRUE(t.LoadProgress());
         TournamentProgressMatch* tie = t.GetMatch(GenericPlayoffProgress::FinalStage, 1, true);
         ASSERT_NE(tie, nullptr);
         Info()->SetTournamentGame(Core::TournamentStagePlayOff, GenericPlayoffProgress::FinalStage);
         // The rival is whichever of the tie's two teams isn't team 1. The user's side comes from
         // the case and not from the tie, so both sides are tried whatever order the tie stores.
         sides(1, tie->HomeTeamId() == 1 ? tie->AwayTeamId() : tie->HomeTeamId(), home);
       },
       [&](bool won, const Game::FullTimeOutcome& o) {
         totals(won, o);
         EXPECT_EQ(o.success, won);
         EXPECT_EQ(o.trophy, won);
         TournamentProgress back;
         ASSERT_TRUE(back.LoadProgress());
         TournamentProgressMatch* tie = back.GetMatch(GenericPlayoffProgress::FinalStage, 1, false);
         ASSERT_NE(tie, nullptr);
         // The tie is judged by the winner's id, so a shoot-out credited to the wrong side shows
         // up even if the score looks right.
         EXPECT_EQ(tie->WinnerID() == 1, won);
       }},
      {"practice match shoot-out", "career-complete",
       [&](bool home) {
         {
           // Clears the completion of node 22 and saves it before the match. The checks expect a
           // first completion on a win and an uncompleted node after a loss, and a node still
           // marked complete would break both.
           CareerProgress c;
           ASSERT_TRUE(c.LoadProgress(false));
           std::shared_ptr<CareerProgressNode> n;
           ASSERT_TRUE(c.GetProgressById(22, n));
           n->Completed(false);
           c.SaveProgress();
         }
         Info()->SetPratciseGame(22);
         sides(2, 32, home);
         GameTestAccess::SetCareer(*game, Database::Career()->GetLevelDataById(22), true);
         // With this set, the score handed to the writes is taken as it is: the check expects 4 or
         // 2 for the user, where the competitions expect 2 or 1.
         GameTestAccess::PracticeShootout(*game);
       },
       [&](bool won, const Game::FullTimeOutcome& o) {
         // A practice shoot-out is the result itself.
         EXPECT_EQ(o.my, won ? 4 : 2);
         EXPECT_EQ(o.firstCompletion, won);
         CareerProgress back;
         ASSERT_TRUE(back.LoadProgress(false));
         std::shared_ptr<CareerProgressNode> n;
         ASSERT_TRUE(back.GetProgressById(22, n));
         EXPECT_EQ(n->Completed(), won);
       }},
  };
  // Five modes, two sides and two results make twenty runs, each from an empty data directory.
  for (const Case& c : cases)
    for (bool userHome : {true, false})
      for (bool userWins : {true, false}) {
        SCOPED_TRACE(std::string(c.what) + (userHome ? ", user at home" : ", user away") + (userWins ? ", won" : ", lost"));
        // The order matters: the old files go first, then the engine restarts, then the profile is
        // seeded and a new Game made. Seeding earlier would have the new save deleted with the old
        // one.
        for (const auto& e : std::filesystem::directory_iterator(te.dataDir())) std::filesystem::remove_all(e.path());
        te.Restart();
        Seed(c.profile);
        Make();
        c.setup(userHome);
        // Sets the score the match stood at before penalties. The numbers passed to the writes
        // below are then the shoot-out's own goals.
        GameTestAccess::ShootoutScore(*game, 1, 1);
        // True when the home side takes the shoot-out. A user who is away and loses gives false ==
        // false, so the home side wins 4-2 and the user's goals are the 2.
        const bool homeWins = userHome == userWins;
        const Game::FullTimeOutcome o = GameTestAccess::Writes(*game, homeWins ? 4 : 2, homeWins ? 2 : 4);
        EXPECT_EQ(o.won, userWins);
        c.check(userWins, o);
      }
}

// Only the sum of both legs counts, so the same second leg is tried with two scores against one
// stored first leg.
TEST_F(FullTime, TournamentSecondLegGoesToPenaltiesLevelOnAggregate) {
  Seed("tournament-start");
  // The user's first leg of round 0 ends 2-1 for the first team of the tie.
  TournamentProgress t;
  ASSERT_TRUE(t.LoadProgress());
  TournamentProgressMatch* tie = t.GetMatch(0, 1, true);
  ASSERT_NE(tie, nullptr);
  const bool userFirst = tie->HomeTeamId() == 1;
  // The goals are passed user first, so they are swapped when the user isn't the tie's first team.
  // Either way the first team ends with 2 and the second with 1.
  ASSERT_TRUE(t.ContinueProgress(0, 1, userFirst ? 2 : 1, userFirst ? 1 : 2, true, 0));
  Make();
  Info()->SetTournamentGame(Core::TournamentStagePlayOff, 0);
  // Second leg with the tie's first team at home: 2-1 then 1-2 is level.
  Info()->SetHomeTeamId(tie->HomeTeamId(), userFirst, KitType::Home);
  Info()->SetAwayTeamId(tie->AwayTeamId(), !userFirst, KitType::Away);
  // 2-1 and 1-2 add up to 3-3, so penalties follow.
  EXPECT_TRUE(GameTestAccess::Shootout(*game, 1, 2));
  // 2-1 and 1-1 add up to 3-2: level on the day, but the tie is decided.
  EXPECT_FALSE(GameTestAccess::Shootout(*game, 1, 1));
}

// The day's result and the tie's result part here: 2-0 and then 1-2 is 3-2 for the user. The test
// pins down which writes follow the one and which the other.
TEST_F(FullTime, VuDSecondLegLostOnTheDayButWonOnAggregateCompletes) {
  Seed("vud-qualified");
  { VuDProgress v; ASSERT_TRUE(v.LoadProgress(false)); ASSERT_TRUE(v.RecordMatch(0, 2, 0, false).won); }
  Make();
  VuDLeg(1, true);
  const Game::FullTimeOutcome o = GameTestAccess::Writes(*game, 1, 2);
  EXPECT_TRUE(o.won);
  EXPECT_TRUE(o.firstCompletion);
  EXPECT_FALSE(o.trophy);
  // The stored code follows the day's 1-2, while the match lost flag on the next line follows the
  // aggregate.
  EXPECT_EQ(Pref(Core::VuDMatchLostKey), 1);
  EXPECT_FALSE(Info()->IsMatchLost());
  VuDProgress back;
  ASSERT_TRUE(back.LoadProgress(false));
  const VuDMatchProgressNode* leg = back.Save()->GetMatch(1);
  ASSERT_NE(leg, nullptr);
  EXPECT_TRUE(leg->Completed());
  // The leg keeps its own score of 1-2, not the aggregate, although it is marked complete.
  EXPECT_EQ(leg->MyScore(), 1);
  EXPECT_EQ(leg->TheirScore(), 2);
  ASSERT_NE(back.Save()->GetMatch(2), nullptr);
  // Completing slot 1 on aggregate must also open the next slot.
  EXPECT_TRUE(back.Save()->GetMatch(2)->Open());
  GameTestAccess::Analytics(*game, o);
  const auto lines = AnalyticsLines();
  ASSERT_FALSE(lines.empty());
  // The event is a win although the match itself ended 1-2.
  EXPECT_EQ(lines.back()["name"], "vud_match_win");
  EXPECT_EQ(lines.back()["params"]["firstRun"], true);
  // The id is the level, 9 + stage, so stage 1 gives 10.
  EXPECT_EQ(lines.back()["params"]["challenge_id"], 10);
}

TEST_F(FullTime, VuDLegAfterAShootoutStoresTheMatchScoreWithTheWinnersGoal) {
  Seed("vud-qualified");
  { VuDProgress v; ASSERT_TRUE(v.LoadProgress(false)); ASSERT_TRUE(v.RecordMatch(0, 1, 0, false).won); }
  Make();
  VuDLeg(1, true);
  // The user won the first leg 1-0, so losing this one 0-1 forces the shoot-out.
  GameTestAccess::ShootoutScore(*game, 0, 1);  // level 1-1 on aggregate
  const Game::FullTimeOutcome o = GameTestAccess::Writes(*game, 4, 3);
  EXPECT_TRUE(o.firstCompletion);
  // The 0-1 gains one goal for the shoot-out's winner and becomes 1-1. The 4-3 itself doesn't
  // reach the outcome's score.
  EXPECT_EQ(o.my, 1);
  EXPECT_EQ(o.their, 1);
  VuDProgress back;
  ASSERT_TRUE(back.LoadProgress(false));
  const VuDMatchProgressNode* leg = back.Save()->GetMatch(1);
  EXPECT_TRUE(leg->WasShootout());
  EXPECT_EQ(leg->MyScore(), 1);
  EXPECT_EQ(leg->TheirScore(), 1);
  EXPECT_TRUE(leg->Completed());
}

// A loss on a node the save already has complete must not take the completion away, nor count as a
// first run.
TEST_F(FullTime, ZeriReplayKeepsTheNodeAndSendsNoFirstRun) {
  Seed("zeri-knockout");
  Make();
  Info()->SetCopaGame(11);
  Info()->SetHomeTeamId(32, true, KitType::Home);
  GameTestAccess::SetCareer(*game, Database::Zeri()->GetLevelDataById(11), true);
  const Game::FullTimeOutcome o = GameTestAccess::Writes(*game, 0, 1);
  EXPECT_FALSE(o.won);
  EXPECT_FALSE(o.firstCompletion);
  // The first-time loss in the quarter-final case stores 1 here; a lost replay leaves 0.
  EXPECT_EQ(Pref(Core::CopaMatchLostKey), 0);
  CopaProgress back;
  ASSERT_TRUE(back.LoadProgress(false));
  CopaProgressNode* n = nullptr;
  ASSERT_TRUE(back.GetProgressById(11, n));
  EXPECT_TRUE(n->Completed());
  // The new score is still written to the node: the 1 is the rival's goal from this replay.
  EXPECT_EQ(dynamic_cast<CopaMatchProgressNode*>(n)->TheirScore(), 1);
  GameTestAccess::Analytics(*game, o);
  const auto lines = AnalyticsLines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back()["name"], "copa_match_fail");
  EXPECT_EQ(lines.back()["params"]["firstRun"], false);
}

TEST_F(FullTime, SeasonLastRoundWinCelebratesWithTheClubOnTop) {
  Seed("season-last-round");
  Make();
  SeasonSchedule s;
  ASSERT_TRUE(s.LoadGames());
  SeasonScheduleGame* last = s.GetGameByRound(9);
  ASSERT_NE(last, nullptr);
  Info()->SetSeasonGame(9);
  // The schedule decides who is at home, so the user's side is worked out from it and the 3-0
  // below is turned to match.
  const bool home = last->HomeTeamId() == 101;
  Info()->SetHomeTeamId(last->HomeTeamId(), home, KitType::Home);
  Info()->SetAwayTeamId(last->AwayTeamId(), !home, KitType::Away);
  GameTestAccess::LoadAchievements(*game);
  const Game::FullTimeOutcome o = GameTestAccess::Writes(*game, home ? 3 : 0, home ? 0 : 3);
  EXPECT_TRUE(o.won);
  EXPECT_TRUE(o.success);
  // A trophy needs the last round as well as the win; the same 3-0 in round 1, in the next test,
  // gives none.
  EXPECT_TRUE(o.trophy);
  SeasonSchedule back;
  ASSERT_TRUE(back.LoadGames());
  // Checked on a schedule loaded again, so the end of the season must have been saved.
  EXPECT_TRUE(back.SeasonEnded());
}

TEST_F(FullTime, SeasonWinBeforeTheLastRoundDoesNotCelebrate) {
  Seed("season-start");
  Make();
  SeasonSchedule s;
  ASSERT_TRUE(s.LoadGames());
  SeasonScheduleGame* first = s.GetGameByRound(1);
  ASSERT_NE(first, nullptr);
  Info()->SetSeasonGame(1);
  const bool home = first->HomeTeamId() == 101;
  Info()->SetHomeTeamId(first->HomeTeamId(), home, KitType::Home);
  Info()->SetAwayTeamId(first->AwayTeamId(), !home, KitType::Away);
  const Game::FullTimeOutcome o = GameTestAccess::Writes(*game, home ? 3 : 0, home ? 0 : 3);
  // The win itself counts as usual, so the missing trophy comes from the round and not from the
  // result.
  EXPECT_TRUE(o.won);
  EXPECT_FALSE(o.trophy);
}

TEST_F(FullTime, ASeasonGameSavesTheClubsMatchGoalsAndAssistsForWhoPlayed) {
  Seed("season-start");
  Make();
  std::vector<int> squad;
  {
    SeasonProgress p;
    ASSERT_TRUE(p.LoadStats());
    std::shared_ptr<TeamStats> club = p.GetStatsForTeam(101);
    ASSERT_NE(club, nullptr);
    // Only the ids are kept. The progress object goes out of scope before the match, and the
    // checks later load a new one.
    for (const auto& [id, stats] : club->Players()) squad.push_back(id);
  }
  ASSERT_GE(squad.size(), 3u);
  // The third player is never reported as having played, so he shows that being in the squad
  // doesn't add a match.
  const int scorer = squad[0], assister = squad[1], bench = squad[2];
  SeasonSchedule s;
  ASSERT_TRUE(s.LoadGames());
  SeasonScheduleGame* first = s.GetGameByRound(1);
  ASSERT_NE(first, nullptr);
  const bool home = first->HomeTeamId() == 101;
  const int rival = home ? first->AwayTeamId() : first->HomeTeamId();
  Info()->SetSeasonGame(1);
  Info()->SetHomeTeamId(first->HomeTeamId(), home, KitType::Home);
  Info()->SetAwayTeamId(first->AwayTeamId(), !home, KitType::Away);
  GameTestAccess::Played(*game, 101, {scorer, assister});
  // An id outside the club's squad, so that any record of it found in the club's stats can only
  // come from this match.
  GameTestAccess::Played(*game, rival, {424242});
  MatchStats& m = GameTestAccess::Stats(*game);
  m.AddGoal(scorer);
  m.AddGoal(scorer);
  m.AddAssist(assister);
  m.AddGoal(424242);  // the rival's scorer: no record of the club's
  // The score agrees with the goals above: two for the user's club by its scorer, one for the
  // rival.
  GameTestAccess::Writes(*game, home ? 2 : 1, home ? 1 : 2);

  SeasonProgress back;
  ASSERT_TRUE(back.LoadStats());
  std::shared_ptr<TeamStats> club = back.GetStatsForTeam(101);
  ASSERT_NE(club, nullptr);
  struct Row {
    int id, played, goals, assists;
  };
  // The expected values are totals, so they also rely on the seeded season starting these players
  // at zero.
  for (Row r : {Row{scorer, 1, 2, 0}, Row{assister, 1, 0, 1}, Row{bench, 0, 0, 0}}) {
    SCOPED_TRACE(r.id);
    const PlayerStats* p = club->GetPlayer(r.id);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->MatchesPlayed(), r.played);
    EXPECT_EQ(p->Goals(), r.goals);
    EXPECT_EQ(p->Assists(), r.assists);
  }
  // The lookup gives null for the rival's scorer, and the unchanged squad size below shows that no
  // other record was added either.
  EXPECT_EQ(club->GetPlayer(424242), nullptr);
  EXPECT_EQ(club->Players().size(), squad.size());
}

// A draw in a first leg leaves the tie open, so it isn't won but does count as a success.
TEST_F(FullTime, TournamentFirstLegDrawIsASuccess) {
  Seed("tournament-start");
  Make();
  TournamentProgress t;
  ASSERT_TRUE(t.LoadProgress());
  TournamentProgressMatch* tie = t.GetMatch(0, 1, true);
  ASSERT_NE(tie, nullptr);
  Info()->SetTournamentGame(Core::TournamentStagePlayOff, 0);
  const bool home = tie->HomeTeamId() == 1;
  Info()->SetHomeTeamId(tie->HomeTeamId(), home, KitType::Home);
  Info()->SetAwayTeamId(tie->AwayTeamId(), !home, KitType::Away);
  const Game::FullTimeOutcome o = GameTestAccess::Writes(*game, 1, 1);
  EXPECT_FALSE(o.won);
  EXPECT_TRUE(o.success);
  // The stored code is 1 for a draw too: it follows the missing win, not the success, while the
  // analytics below report the level as complete.
  EXPECT_EQ(Pref(Core::TournamentMatchLostKey), 1);
  GameTestAccess::Analytics(*game, o);
  const auto lines = AnalyticsLines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back()["kind"], "level_complete");
  EXPECT_EQ(lines.back()["name"], "tournament");
}

TEST_F(FullTime, QuickMatchWinAdvancesTheClassicAchievement) {
  Seed("career-complete");
  Make();
  Info()->SetQuickMatchGame(false);
  Info()->SetGameParams(0, 0, 1, SpecialMode::None);
  Info()->SetHomeTeamId(2, true, KitType::Home);
  Info()->SetAwayTeamId(32, false, KitType::Away);
  // Must come before the wrapper is fetched and before the writes, which advance the achievement
  // it holds.
  GameTestAccess::LoadAchievements(*game);
  std::shared_ptr<AchievementWrapper> before = game->GetAchievWrapper(Core::AchievementQuickMatchWinClassicId);
  ASSERT_NE(before, nullptr);
  // The start is read from the save and not assumed, so the checks depend only on the change.
  const int start = before->ProgressItem()->CurrentProgress();
  const Game::FullTimeOutcome o = GameTestAccess::Writes(*game, 2, 0);
  EXPECT_TRUE(o.won);
  // Read through the wrapper fetched before the match, so the writes must advance that same object
  // and not a copy.
  EXPECT_EQ(before->ProgressItem()->CurrentProgress(), start + 1);
  // A loss leaves it.
  GameTestAccess::Writes(*game, 0, 2);
  // The second match is written on the same Game, so the count would show it if a loss were added
  // to the earlier win.
  EXPECT_EQ(before->ProgressItem()->CurrentProgress(), start + 1);
}
TEST_F(FullTime, LeavingAnUnfinishedGameSendsItsModesQuitEventAndAFinishedOneNone) {
  Make();
  struct Row {
    const char* what;
    std::function<void()> setup;
    const char* kind;
    const char* name;
    // Parameters this mode sends in addition to the score and time that the loop checks for each
    // mode.
    std::vector<const char*> keys;
  };
  const Row rows[] = {
      {"VuD", [&] { VuDLeg(1, true); }, "custom", "vud_challenge_quit", {"challenge_id"}},
      {"Zeri", [&] { Info()->SetCopaGame(14); GameTestAccess::SetCareer(*game, Database::Zeri()->GetLevelDataById(14), true); },
       "custom", "copa_challenge_quit", {"challenge_id"}},
      {"daily challenge", [&] { Info()->SetChallengeGame(1, SpecialMode::None); GameTestAccess::SetCareer(*game, Database::DailyChallenges()->GetSpecialModeById(1), true); },
       "custom", "daily_challenge_quit", {"challenge_id", "instanceId"}},
      {"career practice", [&] { Info()->SetPratciseGame(22); GameTestAccess::SetCareer(*game, Database::Career()->GetLevelDataById(22), true); },
       "custom", "tutorial_quit", {"tutorial_id", "instanceId"}},
      {"quick match", [&] { Info()->SetQuickMatchGame(false); GameTestAccess::SetCareer(*game, nullptr, false); },
       "level_quit", "quickMatch", {"homeTeamId", "awayTeamId"}},
      {"tournament", [&] { Info()->SetTournamentGame(Core::TournamentStagePlayOff, 2); }, "level_quit", "tournament",
       {"homeTeamId", "awayTeamId"}},
      {"season", [&] { Info()->SetSeasonGame(4); }, "level_quit", "season", {"homeTeamId", "awayTeamId"}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    // Clears the match set up by the row before, so its mode can't decide this row's event.
    Info()->ResetGame();
    r.setup();
    const size_t before = AnalyticsLines().size();
    // The finished case goes first, against the same line count; the unfinished one must then add
    // exactly one line.
    game->BeforeLoadingMenu(true);
    EXPECT_EQ(AnalyticsLines().size(), before) << "a finished game sends no quit event";
    game->BeforeLoadingMenu(false);
    const auto lines = AnalyticsLines();
    ASSERT_EQ(lines.size(), before + 1);
    const nlohmann::json& q = lines.back();
    EXPECT_EQ(q["kind"], r.kind);
    EXPECT_EQ(q["name"], r.name);
    for (const char* key : {"playerScore", "enemyScore", "gameTime"}) EXPECT_TRUE(q["params"].contains(key)) << key;
    for (const char* key : r.keys) EXPECT_TRUE(q["params"].contains(key)) << key;
  }
  // The levels' index: 1 for a quick match, the round for the competitions.
  const auto lines = AnalyticsLines();
  // Counts back from the end, since each row adds one line: quick match, tournament and season are
  // the last three rows. Adding or moving rows there changes these positions.
  EXPECT_EQ(lines[lines.size() - 3]["index"], 1);
  EXPECT_EQ(lines[lines.size() - 2]["index"], 2);
  EXPECT_EQ(lines.back()["index"], 4);
}

// Experience needs both a win and a practice node, so each of the two is missing once in the
// table.
TEST_F(FullTime, OnlyAWonPracticeMatchOnAPracticeNodeAddsExperience) {
  Seed("career-complete");
  struct Row {
    int node;
    bool practiceNode;
    int h, w;
    bool experience;
  };
  // Node 22 is the career's practice match; node 24 a special game's node.
  for (const Row& r : {Row{22, true, 2, 1, true}, Row{22, true, 1, 1, false}, Row{24, false, 2, 1, false}}) {
    SCOPED_TRACE(r.node);
    {
      CareerProgress c;
      ASSERT_TRUE(c.LoadProgress(false));
      std::shared_ptr<CareerProgressNode> n;
      ASSERT_TRUE(c.GetProgressById(r.node, n));
      // The first row completes node 22, so the node is reset and saved before each row. Otherwise
      // a later win on a completed node would not be a first completion.
      n->Completed(false);
      n->Open(true);
      c.SaveProgress();
    }
    const CareerDefinition* row = Database::Career()->GetLevelDataById(r.node);
    ASSERT_NE(row, nullptr);
    // Checks the row's own claim against the career table, so a change in the content fails here
    // and not as a puzzling experience result.
    ASSERT_EQ(row->Type() == CareerNodeType::Pratcise, r.practiceNode);
    Make();
    // A new Leveling per row is handed to the new Game before the writes. Its experience is read
    // just before them, so only this match's change is compared.
    auto* levels = pw::GameObject::Create("Leveling")->AddComponent<Leveling>();
    game->_leveling = pw::Ref<Leveling>(levels);
    Info()->SetPratciseGame(r.node);
    GameTestAccess::SetCareer(*game, row, true);
    const int xpBefore = levels->CurrentXp();
    const Game::FullTimeOutcome o = GameTestAccess::Writes(*game, r.h, r.w);
    EXPECT_EQ(o.won, r.h > r.w);
    // Only whether the experience moved is checked, not the amount, and the outcome must agree
    // with the Leveling object.
    EXPECT_EQ(o.xpTo != o.xpFrom, r.experience);
    EXPECT_EQ(levels->CurrentXp() != xpBefore, r.experience);
    // Completion depends on the win alone: node 24 is completed at 2-1 although it brings no
    // experience.
    EXPECT_EQ(o.firstCompletion, r.h > r.w);
  }
}

}  // namespace
