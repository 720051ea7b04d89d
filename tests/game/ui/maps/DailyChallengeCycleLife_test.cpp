// The daily cycle's life on the real content tables: the challenges and special match of a new
// cycle, the ladder's head start, the cycle end's verdicts and the next cycle, the double-reward
// limit and the ladder's point labels.
#include "game/ui/maps/DailyChallengeCycleLife.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Trace.h"
#include "game/core/GameClock.h"
#include "game/progress/CareerProgress.h"
#include "game/progress/DailyChallengeProgress.h"
#include "game/scenes/GameApp.h"
#include "support/TestEngine.h"

namespace {
using Item = std::shared_ptr<DailyChallengeProgressLadderItem>;

// Runs the DailyCycleLife functions against a named progress held by a headless engine. The
// constructor prepares the engine, fixes the clock and creates the progress; Start then adds a
// cycle and a ladder in the division asked for. Tests push points into that ladder and call
// Decide, AwardDivisionTrophy or EndCycleEnd, which work on the same saved cycle and ladder, and
// then read back the save, the career or the engine's trace. The last tests cover small functions
// that need little or none of this state.
struct Daily {
  // Must stay above te, which is built from its path. Members are destroyed in reverse order, so
  // the folder also outlives the engine.
  pwtest::TempDir dir;
  pwtest::TestEngine te{7, dir.path()};
  DailyChallengeProgress p;

  Daily() {
    GameOptions options;
    options.headless = true;
    std::string error;
    EXPECT_TRUE(PrepareEngine(te.engine(), options, error)) << error;
    // A fixed start time keeps the cycle's times the same from run to run.
    GameClock::StartAt(1700000000);
    p.Create();
    // Without a name CreateCycle and CreateLadder refuse to make anything, so Start depends on
    // this line.
    p.Save()->SetName("Tester");
  }
  // A named progress with its first cycle and ladder, as the name entry leaves it.
  void Start(int division = 0) {
    DailyCycleLife::CreateCycle(p, false, 0);
    p.Save()->CreateOrClearLadder(DailyCycleLife::LadderSize);
    // The division has to be raised before CreateLadder fills the ladder, because the computer
    // players' head start depends on it: none in division 0, whole cycles above it.
    for (int d = 0; d < division; ++d) p.Save()->Ladder()->NextDivision();
    DailyCycleLife::CreateLadder(p, DailyCycleLife::AiHeadStartCycles);
  }
  DailyChallengeProgressLadder& Ladder() { return *p.Save()->Ladder(); }
  Item Player() { return Ladder().GetPcPlayer(); }
  // The player ahead of everyone with `rounds` rounds played.
  void PlayerLeads(int rounds) {
    // A computer round scores at most 240, so 100000 a round puts the player far ahead. One call
    // counts as one round played, which matters because the verdict asks for five.
    for (int r = 0; r < rounds; ++r) Player()->AddPoints(100000, true);
    Ladder().Sort();
  }
  // Keeps the order of the cycle's items, as the tests compare the sequence and not just the set.
  std::vector<int> Ids() const {
    std::vector<int> out;
    for (const auto& i : p.Save()->Cycle()->Items()) out.push_back(i->LevelId());
    return out;
  }
  // Lines come back in the order they were traced, so [0] is the first event of that name and
  // back() the latest.
  std::vector<nlohmann::json> Lines(const std::string& event) {
    std::vector<nlohmann::json> out;
    for (auto& l : te->trace().lines())
      if (l["event"] == event) out.push_back(l);
    return out;
  }
};

TEST(DailyCycleLife, ChallengeIdsFollowTheCycleNumber) {
  Daily d;
  // Three sets take turns, picked by the cycle number less one, modulo 3: cycle 5 gives 4 % 3 = 1,
  // the second set. Seven cycles cover two full turns and the start of a third.
  const std::vector<std::vector<int>> want = {{2, 3, 13, 9, 15}, {4, 11, 1, 6, 14}, {12, 10, 8, 5, 7}, {2, 3, 13, 9, 15},
                                              {4, 11, 1, 6, 14}, {12, 10, 8, 5, 7}, {2, 3, 13, 9, 15}};
  for (size_t n = 0; n < want.size(); ++n) {
    // Only the second cycle is made with double rewards, so starts[1] below can show that the flag
    // reaches the analytics.
    ASSERT_TRUE(DailyCycleLife::CreateCycle(d.p, n == 1, 0));
    EXPECT_EQ(d.p.Save()->CycleNum(), static_cast<int>(n) + 1);
    EXPECT_EQ(d.Ids(), want[n]) << "cycle " << n + 1;
    // Only the first challenge opens; the special match waits closed.
    const auto items = d.p.Save()->Cycle()->Items();
    for (size_t i = 0; i < items.size(); ++i) EXPECT_EQ(items[i]->Open(), i == 0);
    ASSERT_TRUE(d.p.Save()->Cycle()->SpecialMode());
    EXPECT_FALSE(d.p.Save()->Cycle()->SpecialMode()->Open());
  }
  // Each cycle is announced: analytics with its number, division and flag, and the trace.
  std::vector<nlohmann::json> starts;
  for (const auto& l : d.Lines("analytics"))
    if (l["name"] == "challenge_cycle_start") starts.push_back(l["params"]);
  ASSERT_EQ(starts.size(), want.size());
  EXPECT_EQ(starts[1], (nlohmann::json{{"cycle_num", 2}, {"division", 0}, {"double_rewards", true}}));
  EXPECT_EQ(d.Lines("daily_cycle_created")[0]["ids"], (nlohmann::json{2, 3, 13, 9, 15}));
}

TEST(DailyCycleLife, NothingWithoutAName) {
  Daily d;
  d.p.Save()->SetName("");
  EXPECT_FALSE(DailyCycleLife::CreateCycle(d.p, false, 0));
  EXPECT_FALSE(DailyCycleLife::CreateLadder(d.p, 2));
  EXPECT_FALSE(d.p.Save()->Cycle());
  EXPECT_FALSE(d.p.Save()->Ladder());
}

TEST(DailyCycleLife, SpecialMatchComesFromTheDivisionElseFromAll) {
  Daily d;
  // The table holds one special match per division 0 to 4 (ids 1 to 5).
  for (int division = 0; division <= 4; ++division)
    for (int draw = 0; draw < 5; ++draw) EXPECT_EQ(DailyCycleLife::DrawSpecialMode(division), division + 1);
  std::vector<int> seen;
  // If the five modes are equally likely, 60 draws miss one of them less than once in 100,000
  // runs.
  for (int draw = 0; draw < 60; ++draw) {
    // Neither -1 nor 9 has a row of its own in the table, so both draw from all five modes.
    const int any = DailyCycleLife::DrawSpecialMode(-1), none = DailyCycleLife::DrawSpecialMode(9);
    EXPECT_TRUE(any >= 1 && any <= 5) << any;
    EXPECT_TRUE(none >= 1 && none <= 5) << none;
    seen.push_back(any);
  }
  std::sort(seen.begin(), seen.end());
  EXPECT_EQ(std::unique(seen.begin(), seen.end()) - seen.begin(), 5) << "every mode can be drawn";
}

TEST(DailyCycleLife, HigherDivisionsGiveTheComputerAHeadStart) {
  for (int division = 0; division <= 4; ++division) {
    Daily d;
    d.Start(division);
    const auto items = d.Ladder().Items();
    // The player and ten computer opponents.
    ASSERT_EQ(items.size(), 11u) << division;
    EXPECT_EQ(d.Ladder().CurrentDivision(), division);
    int players = 0;
    for (const auto& e : items) {
      if (e->IsPc()) {
        ++players;
        EXPECT_EQ(e->Points(), 0);
        continue;
      }
      // Every computer has played round 1 of the new cycle. Above division 0 the head start's
      // points stay while its rounds are wiped: at the lowest score, five rounds of 80 plus this
      // one make 480 points, yet the count is 1.
      EXPECT_EQ(e->RoundNum(), 1) << "the rounds restart before round 1";
      // A computer round scores 80 to 240; after a head start each has played a whole cycle.
      if (division == 0) EXPECT_LE(e->Points(), 240) << e->PlayerName();
      else EXPECT_GE(e->Points(), 5 * 80 + 80) << division << " " << e->PlayerName();
    }
    EXPECT_EQ(players, 1) << division;
    // The test never sorts here, so CreateLadder itself must leave the ladder in order.
    EXPECT_TRUE(std::is_sorted(items.begin(), items.end(), DailyChallengeProgressLadderItemComparer()));
  }
}

TEST(DailyCycleLife, VerdictAndTrophyAtTheCycleEnd) {
  struct Case {
    int division, rounds;
    bool leads, first, promoted;
  };
  // Leading is not enough: with four rounds the player does not count as first. In division 4 the
  // player is first but has nowhere to go up to.
  for (const Case& c : {Case{0, 5, true, true, true}, Case{0, 4, true, false, false}, Case{2, 5, false, false, false},
                        Case{4, 5, true, true, false}}) {
    Daily d;
    d.Start(c.division);
    if (c.leads) d.PlayerLeads(c.rounds);
    else
      for (int r = 0; r < c.rounds; ++r) d.Player()->AddPoints(0, true);
    const DailyCycleLife::CycleEnd v = DailyCycleLife::Decide(d.p);
    EXPECT_EQ(v.playerFirst, c.first) << c.division << "/" << c.rounds;
    EXPECT_EQ(v.promoted, c.promoted) << c.division << "/" << c.rounds;
    EXPECT_EQ(v.from, c.division);
    EXPECT_EQ(v.to, c.division + (c.promoted ? 1 : 0));
  }
  // The division's trophy (career id 1100 + division) once, and the cycle's special mode opened.
  Daily d;
  d.Start(0);
  CareerProgress career;
  std::vector<int> steps;
  const int special = d.p.Save()->Cycle()->SpecialMode()->LevelId();
  EXPECT_EQ(special, 1);
  EXPECT_EQ(DailyCycleLife::AwardDivisionTrophy(d.p, &career, [&](int id) { steps.push_back(id); }), 10);
  std::shared_ptr<CareerProgressNode> trophy, mode;
  ASSERT_TRUE(career.GetProgressById(1100, trophy));
  EXPECT_TRUE(trophy->Open() && trophy->Completed());
  // A special match's career id is 1000 plus its level id, so match 1 is 1001. It is opened to be
  // played and not marked completed, unlike the trophy.
  ASSERT_TRUE(career.GetProgressById(1001, mode));
  EXPECT_TRUE(mode->Open());
  EXPECT_FALSE(mode->Completed());
  EXPECT_EQ(steps, (std::vector<int>{28}));
  // The career now holds the completed trophy, so a second call for the same division awards
  // nothing.
  EXPECT_EQ(DailyCycleLife::AwardDivisionTrophy(d.p, &career), 0) << "a trophy is won once";
  EXPECT_EQ(DailyCycleLife::AwardDivisionTrophy(d.p, nullptr), 0) << "no career, no trophy";
}

TEST(DailyCycleLife, NextCycleAfterTheEnd) {
  // Below the top division, the player first with five rounds moves up to a fresh ladder.
  {
    Daily d;
    d.Start(0);
    d.PlayerLeads(5);
    ASSERT_TRUE(DailyCycleLife::EndCycleEnd(d.p, nullptr, true, 2));
    EXPECT_EQ(d.Ladder().CurrentDivision(), 1);
    EXPECT_EQ(d.Ladder().Items().size(), 11u);
    // The player had 500000 points from five rounds; 0 shows that promotion starts a new ladder
    // instead of carrying the old one over.
    EXPECT_EQ(d.Player()->Points(), 0);
    EXPECT_EQ(d.p.Save()->CycleNum(), 2);
    EXPECT_EQ(d.Ids(), (std::vector<int>{4, 11, 1, 6, 14}));
    EXPECT_TRUE(d.p.Save()->DoubleRewards());
    EXPECT_EQ(d.p.Save()->Cycle()->SpecialMode()->LevelId(), 2) << "division 1's special match";
  }
  // First with four rounds: nobody moves, the rounds restart, the points stay.
  {
    Daily d;
    d.Start(0);
    d.PlayerLeads(4);
    const int points = d.Player()->Points();
    ASSERT_TRUE(DailyCycleLife::EndCycleEnd(d.p, nullptr, false, 2));
    EXPECT_EQ(d.Ladder().CurrentDivision(), 0);
    EXPECT_EQ(d.Player()->Points(), points);
    // All counts are 0, the computers' too: the kept ladder has no round of the new cycle played
    // yet, while a freshly made one already stands at round 1 for them.
    for (const auto& e : d.Ladder().Items()) EXPECT_EQ(e->RoundNum(), 0);
  }
  // A computer first while the player played all five: it leaves, a newcomer takes its place.
  {
    Daily d;
    d.Start(1);
    // Rounds worth nothing complete the player's five while leaving the computers, who have a head
    // start in division 1, on top.
    for (int r = 0; r < 5; ++r) d.Player()->AddPoints(0, true);
    // Holding the pointer keeps the item alive after it leaves the ladder, so the search below
    // compares identity and a newcomer cannot turn up at the same address.
    const Item top = d.Ladder().GetItem(0);
    ASSERT_FALSE(top->IsPc());
    ASSERT_TRUE(DailyCycleLife::EndCycleEnd(d.p, nullptr, false, 2));
    EXPECT_EQ(d.Ladder().CurrentDivision(), 1);
    const auto items = d.Ladder().Items();
    EXPECT_EQ(items.size(), 11u);
    EXPECT_EQ(std::find(items.begin(), items.end(), top), items.end());
    EXPECT_TRUE(d.Player());
  }
  // The top division: no promotion; the next special match from all modes once division 4's
  // mode is open, else from division 4.
  for (bool open : {true, false}) {
    Daily d;
    d.Start(4);
    d.PlayerLeads(5);
    CareerProgress career;
    // Career id 1005 is division 4's special match, 1000 plus mode 5. Whether it is open decides
    // the next draw, and the trace shows -1 when all modes are allowed.
    career.SetProgress(1005, std::make_shared<CareerProgressNode>(open, false));
    ASSERT_TRUE(DailyCycleLife::EndCycleEnd(d.p, &career, false, 2));
    EXPECT_EQ(d.Ladder().CurrentDivision(), 4);
    EXPECT_EQ(d.Ladder().GetItem(0), d.Player()) << "the player stays on top";
    EXPECT_EQ(d.Lines("daily_cycle_created").back()["division"], open ? -1 : 4);
  }
}

TEST(DailyCycleLife, DoubleRewardsForAtMostADayLate) {
  struct Case {
    int64_t overdue;
    bool doubled;
  };
  // The limit is 86400 seconds and includes that last second. 30 hours are 108000 seconds and too
  // late; a negative value means the cycle has not run out yet.
  for (const Case& c : {Case{0, true}, Case{86400, true}, Case{86401, false}, Case{10 * 3600, true}, Case{30 * 3600, false},
                        Case{60 * 3600, false}, Case{-10 * 3600, true}})
    EXPECT_EQ(DailyCycleLife::DoubleRewardsAfter(c.overdue), c.doubled) << c.overdue;
}

TEST(DailyCycleLife, LadderPointsInThousandsAbove9999) {
  // 12345 is cut to one decimal as 12.3k, while 9999 is still written in full. 999999 rounds up to
  // 1000.0k and 2000000 reads the same, so the label has a ceiling; negative points show as 0.
  const std::pair<int, const char*> cases[] = {{12345, "12.3k"}, {9999, "9999"}, {999999, "1000.0k"}, {2000000, "1000.0k"},
                                               {-5, "0"},        {0, "0"}};
  for (auto [points, text] : cases) EXPECT_EQ(DailyCycleLife::LadderPoints(points), text) << points;
}

TEST(DailyCycleLife, RandomOpponentIsNeverTheUsersClub) {
  Daily d;
  const std::vector<int> clubs{104, 105, 109};
  // One of the three clubs is the user's, so an unfiltered draw would all but surely hit it within
  // 200 tries.
  for (int i = 0; i < 200; ++i) EXPECT_NE(DailyCycleLife::RandomAwayTeam(clubs, 105), 105);
  // An empty list gives 0 instead of an index into nothing.
  EXPECT_EQ(DailyCycleLife::RandomAwayTeam({}, 105), 0);
  EXPECT_EQ(DailyCycleLife::RandomAwayTeam({105}, 105), 105) << "no other club to draw";
  // Two entries are not two clubs: drawing again until another one turns up would never end here,
  // so the function must give up and return the user's club.
  EXPECT_EQ(DailyCycleLife::RandomAwayTeam({105, 105}, 105), 105) << "ends without another club";
}
}  // namespace

#include "game/content/Database.h"
#include "game/content/TeamDatabase.h"
#include "game/content/TeamDefinition.h"
#include "game/ui/maps/DailyChallengesUI.h"

namespace {
TEST(DailyCycleLife, SpecialMatchOpponentsAreClubs) {
  // Not used by name, but its constructor prepares the engine before Database::Teams() is asked
  // for.
  Daily d;
  TeamDatabase* teams = Database::Teams();
  ASSERT_TRUE(teams);
  for (int id : DailyAwayClubs) {
    const TeamDefinition* t = teams->GetTeamById(id);
    ASSERT_TRUE(t) << id;
    EXPECT_EQ(t->Type(), TeamType::Club) << id;
  }
}
}  // namespace
