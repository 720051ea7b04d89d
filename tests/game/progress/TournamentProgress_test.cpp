// The knock-out engine and the tournament: ties, legs, the order of the computer's legs around
// the user's, shoot-outs, the end of the tournament and its file.
#include "game/progress/TournamentProgress.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "SaveTree.h"
#include "engine/core/Trace.h"
#include "engine/storage/Prefs.h"
#include "game/core/Core.h"
#include "game/core/GameData.h"
#include "support/FileSizeLimit.h"
#include "support/TestEngine.h"

namespace {

std::vector<int> Nations() {
  std::vector<int> ids;
  for (int i = 1; i <= 16; ++i) ids.push_back(i);
  return ids;
}

// Nation id of the user in tie `tie` (1-based) of the first stage.
int InTie(int tie) { return 2 * tie - 1; }

int Legs(const TournamentProgress& t) {
  int n = 0;
  for (const auto& m : *t.Matches()) n += (m->FirstGame() ? 1 : 0) + (m->SecondGame() ? 1 : 0);
  return n;
}

std::vector<int> LegsPerTie(const TournamentProgress& t, int stage) {
  std::vector<int> out;
  for (const TournamentProgressMatch* m : t.MatchesPerStage(stage))
    out.push_back((m->FirstGame() ? 1 : 0) + (m->SecondGame() ? 1 : 0));
  return out;
}

TournamentProgress Loaded() {
  TournamentProgress t;
  EXPECT_TRUE(t.LoadProgress());
  return t;
}

int Prefs(const char* key) { return pw::Prefs::Current().GetInt(key, -1); }

}  // namespace

TEST(KnockOutTie, WinnerByAggregateForcedWinnerOrNothing) {
  struct Case {
    bool twoLegs;
    std::vector<std::array<int, 3>> legs;
    int winner;
  };
  const Case cases[] = {
      {true, {{2, 1, 0}, {1, 2, 0}}, 0},   // 3 : 3, no away goals
      {true, {{2, 1, 0}, {1, 1, 0}}, 7},   // 3 : 2
      {true, {{3, 0, 0}, {0, 1, 2}}, 8},   // the second leg's forced winner first
      {true, {{0, 1, 0}}, 8},              // only the first leg so far
      {false, {{1, 1, 1}}, 0},             // a final's forced winner is not read
      {false, {{2, 1, 1}}, 7},             // ... its added goal is what decides
      {true, {}, 0},
  };
  for (const Case& c : cases) {
    TournamentProgressMatch tie(c.twoLegs ? 0 : 3, 7, 8, c.twoLegs);
    for (const auto& l : c.legs) tie.AddResult(l[0], l[1], l[2]);
    EXPECT_EQ(tie.WinnerID(), c.winner) << c.legs.size();
  }
  TournamentProgressMatch full(0, 7, 8, true);
  for (int i = 0; i < 3; ++i) full.AddResult(1, 0, 0);  // a third leg is ignored
  EXPECT_TRUE(full.WasPlayed());
  EXPECT_EQ(full.SecondGame()->HomeGoals(), 1);
  EXPECT_EQ(GenericPlayoffProgress::TotalNumPairs(8), 15);
  EXPECT_EQ(GenericPlayoffProgress::TotalNumPairs(1), 1);
}

TEST(KnockOutTie, SimulatedShootOutAddsTheWinnersGoalToTheLastLeg) {
  pwtest::TestEngine e;
  GenericPlayoffProgress engine;
  for (int seed = 0; seed < 20; ++seed) {
    TournamentProgressMatch tie(0, 7, 8, true);
    tie.AddResult(2, 1, 0);
    tie.AddResult(1, 2, 0);
    engine.AutoPenaltyPlay(tie);
    const auto* second = tie.SecondGame();
    ASSERT_NE(second->Winner(), 0);
    EXPECT_EQ(second->HomeGoals() + second->AwayGoals(), 4);
    EXPECT_EQ(tie.WinnerID(), second->Winner() == 1 ? 7 : 8);
    EXPECT_EQ(tie.FirstGame()->Winner(), 0);
  }
}

TEST(Tournament, CreationSimulatesTheFirstLegsBeforeTheUsersTie) {
  for (auto [tie, legs] : {std::pair{1, 0}, std::pair{3, 2}, std::pair{8, 7}}) {
    pwtest::TestEngine e;
    TournamentProgress::StartTournament(Nations(), InTie(tie));
    TournamentProgress t = Loaded();
    EXPECT_EQ(t.Matches()->size(), 8u);
    EXPECT_EQ(Legs(t), legs) << "tie " << tie;
    EXPECT_EQ(Prefs(Core::TournamentMatchLostKey), 0);
  }
}

TEST(Tournament, TheUsersFirstLegPlaysTheLaterFirstLegsThenTheEarlierSecondLegs) {
  pwtest::TestEngine e;
  TournamentProgress::StartTournament(Nations(), InTie(3));
  auto out = TournamentProgress::RecordLeg(0, 1, 0, 0);
  ASSERT_TRUE(out.recorded);
  EXPECT_EQ(LegsPerTie(Loaded(), 0), (std::vector{2, 2, 1, 1, 1, 1, 1, 1}));
  TournamentProgress::RecordLeg(0, 1, 0, 0);
  TournamentProgress t = Loaded();
  EXPECT_EQ(LegsPerTie(t, 0), std::vector<int>(8, 2));
  // The quarter-finals are built; the user's is the second and the one before has its first leg.
  EXPECT_EQ(LegsPerTie(t, 1), (std::vector{1, 0, 0, 0}));
  EXPECT_EQ(t.GetStage(InTie(3), true), 1);
  EXPECT_EQ(t.GetRound(InTie(3)), 1);
}

TEST(Tournament, ASecondTeamUsersLegIsStoredFromTheFirstTeamsView) {
  pwtest::TestEngine e;
  TournamentProgress::StartTournament(Nations(), 2);  // second team of the first tie
  TournamentProgress::RecordLeg(0, 3, 1, 0);
  TournamentProgress t = Loaded();
  TournamentProgressMatch* tie = t.GetMatch(0, 2, false);
  EXPECT_EQ(tie->FirstGame()->HomeGoals(), 1);
  EXPECT_EQ(tie->FirstGame()->AwayGoals(), 3);
  // A second leg level on aggregate goes to penalties; the shoot-out the user won names the
  // second team even though the first team leads on the day.
  EXPECT_TRUE(t.NeedsShootout(0, 2, 0, 2));
  EXPECT_FALSE(t.NeedsShootout(0, 2, 1, 2));
  auto out = TournamentProgress::RecordLeg(0, 1, 2, 1);  // 0 : 2 on the day, shoot-out goal added
  EXPECT_TRUE(out.won);
  t = Loaded();
  tie = t.GetMatch(0, 2, false);
  EXPECT_EQ(tie->SecondGame()->Winner(), 2);
  EXPECT_EQ(tie->WinnerID(), 2);
  EXPECT_EQ(Prefs(Core::TournamentMatchLostKey), 0);
}

// A bracket whose ties a test lays out itself.
struct Bracket : TournamentProgress {
  TournamentProgressMatch& Tie(int stage, int first, int second) {
    if (!matches) matches.emplace();
    matches->push_back(std::make_shared<TournamentProgressMatch>(stage, first, second, stage < FinalStage));
    return *matches->back();
  }
};

TEST(Tournament, PlayerLostMatchCases) {
  struct Case {
    int team, stage;
    std::vector<std::array<int, 2>> legs;  // first team's goals first
    bool lost;
  };
  const Case cases[] = {
      {7, 0, {{2, 1}, {1, 1}}, true},   // drawn second leg
      {7, 1, {{2, 1}, {3, 1}}, false},  // both won
      {7, 2, {{3, 0}, {0, 1}}, true},   // lost a leg, won on aggregate
      {8, 0, {{0, 2}}, false},          // the second team won its first leg
      {7, 3, {{0, 1}}, false},          // the final is not examined
  };
  for (const Case& c : cases) {
    Bracket t;
    TournamentProgressMatch& tie = t.Tie(c.stage, 7, 8);
    for (const auto& l : c.legs) tie.AddResult(l[0], l[1], 0);
    EXPECT_EQ(t.PlayerLostMatch(c.team), c.lost) << c.team << " stage " << c.stage;
  }
}

TEST(Tournament, BuildingAStagePairsTheWinnersInListOrder) {
  pwtest::TestEngine e;
  Bracket t;
  for (int i = 0; i < 3; ++i) t.Tie(0, 10 + 2 * i, 11 + 2 * i).AddResult(i == 1 ? 0 : 1, i == 1 ? 1 : 0, 0);
  t.ProgressToStage(1);  // the third tie has no partner
  ASSERT_EQ(t.MatchesPerStage(1).size(), 1u);
  EXPECT_EQ(t.MatchPerStage(1)->HomeTeamId(), 10);
  EXPECT_EQ(t.MatchPerStage(1)->AwayTeamId(), 13);
  EXPECT_TRUE(t.MatchPerStage(1)->HasTwoMatches());
  EXPECT_EQ(t.GetStage(10, false), 1);
  EXPECT_EQ(t.GetStage(99, false), -1);
  EXPECT_FALSE(t.PlayoffEnded());
  EXPECT_TRUE(TournamentProgress().PlayoffEnded());
}

TEST(Tournament, OutInTheSemiFinalTheRestIsSimulatedAndNoReward) {
  pwtest::TestEngine e;
  TournamentProgress::StartTournament(Nations(), 5);
  for (int stage = 0; stage < 2; ++stage) {
    ASSERT_TRUE(TournamentProgress::RecordLeg(stage, 9, 0, 0).recorded);
    ASSERT_TRUE(TournamentProgress::RecordLeg(stage, 9, 0, 0).recorded);
  }
  TournamentProgress::RecordLeg(2, 0, 3, 0);
  EXPECT_EQ(Prefs(Core::FinishedKey), -1);
  auto out = TournamentProgress::RecordLeg(2, 0, 3, 0);
  EXPECT_FALSE(out.won);
  TournamentProgress t = Loaded();
  EXPECT_EQ(t.Matches()->size(), 15u);
  EXPECT_EQ(Legs(t), 29);
  EXPECT_TRUE(t.PlayoffEnded());
  EXPECT_NE(t.MatchPerStage(3)->WinnerID(), 0);
  EXPECT_FALSE(t.MatchPerStage(3)->Holds(5));
  EXPECT_EQ(Prefs(Core::FinishedKey), Core::TypeTournament);
  EXPECT_EQ(Prefs(Core::RewardKey), -1);
  EXPECT_EQ(Prefs(Core::TournamentMatchLostKey), 1);
  EXPECT_TRUE(t.PlayerLostMatch(5));
  EXPECT_FALSE(TournamentProgress::RecordLeg(3, 1, 0, 0).recorded);
}

TEST(Tournament, WinningTheFinalFinishesWithTheReward) {
  pwtest::TestEngine e;
  TournamentProgress::StartTournament(Nations(), 16);
  for (int stage = 0; stage < 3; ++stage)
    for (int leg = 0; leg < 2; ++leg) ASSERT_TRUE(TournamentProgress::RecordLeg(stage, 4, 0, 0).recorded);
  TournamentProgress t = Loaded();
  EXPECT_TRUE(t.NeedsShootout(3, 16, 1, 1));
  auto out = TournamentProgress::RecordLeg(3, 2, 1, 1);  // 1 : 1 and the shoot-out won
  EXPECT_TRUE(out.champion);
  EXPECT_EQ(Prefs(Core::FinishedKey), Core::TypeTournament);
  EXPECT_EQ(Prefs(Core::RewardKey), Core::TypeTournament);
  EXPECT_EQ(Legs(Loaded()), 29);
  EXPECT_FALSE(Loaded().PlayerLostMatch(16));
}

TEST(Tournament, TheListKeepsItsRoomFor15TiesAndLoadsAreChecked) {
  pwtest::TestEngine e;
  TournamentProgress::StartTournament(Nations(), 1);
  auto itemSlots = [] {
    savetree::Tree tree;
    EXPECT_TRUE(tree.Read(Core::TournamentProgressSaveFile()));
    EXPECT_EQ(savetree::Tree::ClassName(tree.Root()).rfind("System.Collections.Generic.List`1[[TournamentProgressMatch", 0), 0u);
    return std::pair{tree.Object(tree.Root(), "_items")->slots, savetree::Tree::Int(tree.Root(), "_size")};
  };
  EXPECT_EQ(itemSlots(), (std::pair<int64_t, int64_t>{15, 8}));
  for (int leg = 0; leg < 2; ++leg) TournamentProgress::RecordLeg(0, 2, 0, 0);
  EXPECT_EQ(itemSlots(), (std::pair<int64_t, int64_t>{15, 12}));
  for (int leg = 0; leg < 2; ++leg) TournamentProgress::RecordLeg(1, 2, 0, 0);
  EXPECT_EQ(itemSlots(), (std::pair<int64_t, int64_t>{15, 14}));
  for (int leg = 0; leg < 2; ++leg) TournamentProgress::RecordLeg(2, 2, 0, 0);
  EXPECT_EQ(itemSlots(), (std::pair<int64_t, int64_t>{15, 15}));

  savetree::Tree tree;
  ASSERT_TRUE(tree.Read(Core::TournamentProgressSaveFile()));
  const auto ties = tree.Elements(tree.Object(tree.Root(), "_items"));
  EXPECT_EQ(savetree::Tree::Members(ties[0]),
            (std::vector<std::string>{"stage", "firstTeamGroupNum", "firstTeamGroupPos", "secondTeamGroupNum",
                                      "secondTeamGroupPos", "firstTeamID", "secondTeamID", "winnerID", "firstGame",
                                      "secondGame", "hasTwoMatches"}));
  EXPECT_EQ(savetree::Tree::Members(tree.Object(ties[0], "firstGame")),
            (std::vector<std::string>{"homeGoals", "awayGoals", "winner"}));
  EXPECT_EQ(tree.Object(ties[14], "secondGame"), nullptr);

  // Sixteen ties, or a tie of stage 4, make a file the game does not load.
  std::optional<GenericPlayoffProgress::MatchList> list(std::in_place);
  for (int i = 0; i < 16; ++i) list->push_back(std::make_shared<TournamentProgressMatch>(0, 1, 2, true));
  std::string why;
  EXPECT_FALSE(TournamentProgress::ValidateMatches(list, why));
  list->resize(2);
  list->push_back(std::make_shared<TournamentProgressMatch>(4, 1, 2, false));
  EXPECT_FALSE(TournamentProgress::ValidateMatches(list, why));
  list->pop_back();
  EXPECT_TRUE(TournamentProgress::ValidateMatches(list, why)) << why;
}

TEST(Tournament, LegsAroundTheUsersAreListedInBracketOrder) {
  Bracket t;
  std::vector<TournamentProgressMatch*> ties;
  for (int i = 0; i < 8; ++i) ties.push_back(&t.Tie(0, 2 * i + 1, 2 * i + 2));
  auto order = [&](const std::vector<TournamentProgressMatch*>& list) {
    std::vector<int> out;
    for (auto* m : list) out.push_back(static_cast<int>(std::find(ties.begin(), ties.end(), m) - ties.begin()) + 1);
    return out;
  };
  TournamentProgressMatch* mine = ties[2];  // the user, nation 5, in the third tie
  EXPECT_EQ(order(t.GetAllGamesUntil(nullptr, mine, 5)), (std::vector{1, 2}));
  mine->AddResult(1, 0, 0);
  EXPECT_EQ(order(t.GetAllGamesUntil(mine, mine, 5)), (std::vector{4, 5, 6, 7, 8, 1, 2}));
  mine->AddResult(1, 0, 0);
  EXPECT_EQ(order(t.GetAllGamesUntil(mine, nullptr, 5)), (std::vector{4, 5, 6, 7, 8}));
}

TEST(Tournament, TheMenuNotesALostLegAndDropsTheNationWithoutATournament) {
  pwtest::TestEngine e;
  TournamentProgress::StartTournament(Nations(), 3);
  TournamentProgress::RecordLeg(0, 1, 1, 0);  // drawn: the match end leaves the flag alone
  pw::Prefs::Current().SetInt(Core::TournamentMatchLostKey, 0);
  TournamentProgress menu;
  EXPECT_TRUE(menu.SetUpForMenu());
  EXPECT_EQ(Prefs(Core::TournamentMatchLostKey), 1);
  std::filesystem::remove(Core::TournamentProgressSaveFile());
  EXPECT_FALSE(TournamentProgress().SetUpForMenu());
  int nation = -1;
  EXPECT_TRUE(GameData::GetInt(Core::SelectedTournamentTeamIDKey, nation));
  EXPECT_EQ(nation, 0);
}

// A leg whose save fails is not reported as recorded (the match end then shows no result as kept).
TEST(Tournament, ALegTheFileCannotKeepIsNotRecorded) {
  pwtest::TestEngine e;
  TournamentProgress::StartTournament(Nations(), InTie(3));
  const bool recorded = pwtest::WithFileSizeLimit(0, [] { return TournamentProgress::RecordLeg(0, 1, 0, 0).recorded; });
  EXPECT_FALSE(recorded);
  bool traced = false;
  for (const auto& l : e->trace().lines()) traced |= l["event"] == "save_failed" && l["file"] == "tournamentProgress.save";
  EXPECT_TRUE(traced);
  EXPECT_TRUE(TournamentProgress::RecordLeg(0, 1, 0, 0).recorded) << "the same leg is kept once there is room";
}

namespace {

// One more match for every footballer of the nation's record, as the match end adds it.
auto OneMoreMatchFor(int nation) {
  return [nation](ContentProgress& t) {
    std::shared_ptr<TeamStats> s = t.LoadStats() ? t.GetStatsForTeam(nation) : nullptr;
    if (!s) return false;
    std::vector<int> ids;
    for (const auto& [id, player] : s->Players()) ids.push_back(id);
    s->AddMatchPlayedFor(&ids);
    return true;
  };
}

// Matches of the nation's first footballer in the statistics file; -1 without one.
int MatchesOnDisk(int nation) {
  TournamentProgress t;
  std::shared_ptr<TeamStats> s = t.LoadStats() ? t.GetStatsForTeam(nation) : nullptr;
  return s && !s->Players().empty() ? s->Players().begin()->second->MatchesPlayed() : -1;
}

}  // namespace

// A leg and the footballers' statistics it adds are one change: a disk that fills up between the
// ties' file and the statistics' keeps neither, and the leg is not reported; a start on a full
// disk picks no nation.
TEST(Tournament, ALegAndItsStatisticsAreKeptTogetherOrNotAtAll) {
  pwtest::TestEngine e;
  const int nation = InTie(3);
  EXPECT_FALSE(pwtest::WithFileSizeLimit(0, [&] { return TournamentProgress::StartTournament(Nations(), nation); }));
  int picked = -1;
  EXPECT_FALSE(GameData::GetInt(Core::SelectedTournamentTeamIDKey, picked) && picked > 0);
  EXPECT_FALSE(std::filesystem::exists(Core::TournamentProgressSaveFile()));

  ASSERT_TRUE(TournamentProgress::StartTournament(Nations(), nation));
  ASSERT_EQ(MatchesOnDisk(nation), 0);
  const int legsBefore = Legs(Loaded());
  const auto statsSize = std::filesystem::file_size(Core::TournamentTeamStatsSaveFile());
  ASSERT_LT(2 * std::filesystem::file_size(Core::TournamentProgressSaveFile()), statsSize)
      << "the limit below lets the ties through and stops the statistics";
  const bool recorded = pwtest::WithFileSizeLimit(statsSize - 1, [&] {
    return TournamentProgress::RecordLeg(0, 1, 0, 0, OneMoreMatchFor(nation)).recorded;
  });
  EXPECT_FALSE(recorded);
  std::vector<std::string> failed;
  for (const auto& l : e->trace().lines())
    if (l["event"] == "save_failed") failed.push_back(l["file"]);
  EXPECT_EQ(failed.back(), "tournamentTeamStats.save");
  EXPECT_NE(std::find(failed.begin(), failed.end(), "tournamentProgress.save"), failed.end());
  EXPECT_EQ(Legs(Loaded()), legsBefore);
  EXPECT_EQ(MatchesOnDisk(nation), 0);

  ASSERT_TRUE(TournamentProgress::RecordLeg(0, 1, 0, 0, OneMoreMatchFor(nation)).recorded);
  EXPECT_GT(Legs(Loaded()), legsBefore);
  EXPECT_EQ(MatchesOnDisk(nation), 1);
}
