// The season: league order, the table and schedule files, and a season played round by round.
#include "game/progress/SeasonProgress.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include <filesystem>
#include <set>

#include "SaveTree.h"
#include "engine/core/Trace.h"
#include "engine/storage/Prefs.h"
#include "game/core/Core.h"
#include "game/core/GameData.h"
#include "game/progress/SeasonProgressComparer.h"
#include "game/progress/SeasonSchedule.h"
#include "support/TestEngine.h"

namespace {

// Ten clubs of the shipped table, in id order.
std::vector<int> Clubs() {
  std::vector<int> ids;
  for (int i = 0; i < 10; ++i) ids.push_back(101 + i);
  return ids;
}

// A negative id makes a missing row, a null pointer, while 0 makes an existing row without a club.
league::Rows Rows(std::initializer_list<int> ids) {
  league::Rows rows;
  for (int id : ids) rows.push_back(id < 0 ? nullptr : std::make_shared<SeasonProgressTeam>(id));
  return rows;
}

// Gives one row a result seen from its own side; the opponent's row is not touched. For club 105
// away to 101, mine 1 and theirs 2 set the score to 2:1, the same fixture that club 101 enters as
// 2 and 1.
void Play(SeasonProgressTeam& row, int home, int away, int mine, int theirs) {
  SeasonScheduleGame g(1, home, away);
  g.SetScore(home == row.ClubId() ? mine : theirs, home == row.ClubId() ? theirs : mine);
  row.ApplyGame(g);
}

// A missing row shows as -1, which keeps it apart from an empty row's 0.
std::vector<int> Order(const league::Rows& rows) {
  std::vector<int> out;
  for (const auto& r : rows) out.push_back(r ? r->ClubId() : -1);
  return out;
}

// A key that was not written reads as -1, so expecting -1 means that nothing was stored.
int Prefs(const char* key) { return pw::Prefs::Current().GetInt(key, -1); }

}  // namespace

TEST(SeasonLeague, ApplyingAFixtureCountsFromEachClubsSide) {
  SeasonProgressTeam home(101), away(102), other(103);
  SeasonScheduleGame g(1, 101, 102);
  g.SetScore(1, 3);
  // The same fixture is offered to all three rows. The home row counts 1:3 as a loss, the away row
  // counts 3:1 as a win worth three points, and club 103 takes no part, so its row stays as it
  // was.
  for (auto* row : {&home, &away, &other}) row->ApplyGame(g);
  EXPECT_EQ((std::vector{home.NumLoses(), home.GoalsForward(), home.GoalsAgainst()}), (std::vector{1, 1, 3}));
  EXPECT_EQ((std::vector{away.NumWins(), away.GoalsForward(), away.GoalsAgainst(), away.NumPoints()}), (std::vector{1, 3, 1, 3}));
  EXPECT_EQ(other.NumMatches(), 0);
  SeasonScheduleGame draw(2, 101, 103);
  draw.SetScore(0, 0);
  home.ApplyGame(draw);
  EXPECT_EQ(home.NumDraws(), 1);
  // One goal for and three against from the loss, and none from the goalless draw.
  EXPECT_EQ(home.GoalDiff(), -2);
}

TEST(SeasonLeague, OrderRules) {
  pwtest::TestEngine e;
  // Before any match: names (Ashbury Rovers 103, Deportivo Calvera 102, FC Eisenwald 105,
  // Montalba CF 101); empty and missing rows last.
  auto rows = Rows({0, 101, -1, 105, 102, 0, 103});
  SeasonProgressComparer::Sort(rows);
  // Empty and missing rows compare equal, so they keep their input order of 0, missing, 0. This
  // relies on the sort being stable.
  EXPECT_EQ(Order(rows), (std::vector{103, 102, 105, 101, 0, -1, 0}));

  // One winner and one loser rank above the unplayed clubs: matches played before goal
  // difference at equal points; the unplayed keep their alphabetical order.
  rows = Rows({101, 102, 103, 105});
  Play(*rows[0], 101, 105, 2, 1);
  Play(*rows[3], 101, 105, 1, 2);
  SeasonProgressComparer::Sort(rows);
  // Club 105 lost and has no points and a goal difference of -1, yet it stands above 103 and 102,
  // which have not played.
  EXPECT_EQ(Order(rows), (std::vector{101, 105, 103, 102}));

  // Level on points and matches: goal difference, then goals scored; level on all four: equal.
  SeasonProgressTeam a(101), b(102), c(103), d(104), e2(105);
  // Each of the five rows gets one win, so points and matches are level and the goals alone
  // decide: 3:0, 4:2, 5:3, 2:0 and 4:2.
  Play(a, 101, 102, 3, 0);
  Play(b, 102, 103, 4, 2);
  Play(c, 103, 104, 5, 3);
  Play(d, 104, 101, 2, 0);
  Play(e2, 105, 106, 4, 2);
  const SeasonProgressComparer cmp;
  // A negative result places the first row higher in the table.
  EXPECT_LT(cmp.Compare(&a, &b), 0);   // +3 over +2
  EXPECT_GT(cmp.Compare(&b, &c), 0);   // +2 with 4 goals below +2 with 5
  EXPECT_LT(cmp.Compare(&b, &d), 0);   // +2 with 4 goals over +2 with 2
  EXPECT_EQ(cmp.Compare(&b, &e2), 0);  // level on all four after a match: no order by name
}

TEST(SeasonLeague, ComparerIsAStrictWeakOrderingWithEmptyRows) {
  pwtest::TestEngine e;
  const SeasonProgressComparer cmp;
  SeasonProgressTeam empty1(0), empty2(0), club(101);
  EXPECT_EQ(cmp.Compare(&empty1, &empty2), 0);
  EXPECT_EQ(cmp.Compare(nullptr, &empty1), 0);
  EXPECT_GT(cmp.Compare(&empty1, &club), 0);
  EXPECT_LT(cmp.Compare(&club, nullptr), 0);
  // The call operator must answer false for equal rows. If it said true both ways round, the
  // standard sort algorithms would have undefined behaviour.
  EXPECT_FALSE(cmp(std::make_shared<SeasonProgressTeam>(0), std::make_shared<SeasonProgressTeam>(0)));
}

namespace {

// Reads the table from disk, so it counts what was really saved. Each match stands in the rows of
// both clubs, hence the halving: ten rows with nine matches each give 90 / 2 = 45.
int MatchesInTable() {
  SeasonProgress t;
  EXPECT_TRUE(t.LoadProgress());
  int n = 0;
  for (const SeasonProgressTeam* r : t.Teams()) n += r->NumMatches();
  return n / 2;
}

// Plays every round of the stored club: won 2:1 in odd rounds, lost 0:3 in even ones.
void PlayRounds(int from, int to) {
  for (int r = from; r <= to; ++r) {
    // The user's goals come first: round 1 is recorded as 2:1 and round 2 as 1:3.
    auto out = SeasonSchedule::RecordMatch(r, r % 2 ? 2 : 1, r % 2 ? 1 : 3);
    // A failed assertion leaves this helper but not the test that called it.
    ASSERT_TRUE(out.recorded) << "round " << r;
  }
}

}  // namespace

TEST(Season, StartSimulatesTheFixturesListedBeforeTheUsers) {
  // Each pair holds the user's slot and the number of matches expected in the table at the start.
  // Ten clubs make five fixtures a round, so 4 means that the user's is listed last, and 0 that it
  // is listed first.
  for (auto [slot, before] : {std::pair{0, 0}, std::pair{5, 4}, std::pair{9, 0}}) {
    // A new engine for each slot keeps the season of the previous pass out of this one.
    pwtest::TestEngine e;
    const auto clubs = Clubs();
    SeasonSchedule::StartSeason(clubs, clubs[static_cast<size_t>(slot)]);
    EXPECT_EQ(MatchesInTable(), before) << "slot " << slot;
    int stored = 0;
    EXPECT_TRUE(GameData::GetInt(Core::SelectedSeasonTeamIDKey, stored));
    EXPECT_EQ(stored, clubs[static_cast<size_t>(slot)]);
  }
}

TEST(Season, AWholeSeasonSimulatesEachComputerFixtureOnceAndEnds) {
  pwtest::TestEngine e;
  const auto clubs = Clubs();
  SeasonSchedule::StartSeason(clubs, 104);
  PlayRounds(1, 8);
  // Eight of nine rounds are played, so the season is not yet marked as finished.
  EXPECT_EQ(Prefs(Core::FinishedKey), -1);
  auto last = SeasonSchedule::RecordMatch(9, 2, 1);
  ASSERT_TRUE(last.recorded);
  EXPECT_TRUE(last.ended);
  // Ten clubs meeting once make 10 * 9 / 2 = 45 fixtures: the user's nine and 36 simulated ones. A
  // fixture skipped or played twice would change this total or the nine matches per club checked
  // below.
  EXPECT_EQ(MatchesInTable(), 45);
  SeasonProgress t;
  ASSERT_TRUE(t.LoadProgress());
  for (const SeasonProgressTeam* r : t.Teams()) EXPECT_EQ(r->NumMatches(), 9) << r->ClubId();
  const SeasonProgressTeam* me = t.GetTeamById(104);
  // Rounds 1, 3, 5, 7 and 9 were won, and the four even rounds lost.
  EXPECT_EQ(me->NumWins(), 5);
  EXPECT_EQ(me->NumLoses(), 4);
  // The week is one past the matches played, 10 after nine. A club that is not in the table gives
  // 0.
  EXPECT_EQ(t.GetWeek(104), 10);
  EXPECT_EQ(t.GetWeek(999), 0);
  EXPECT_EQ(Prefs(Core::FinishedKey), Core::TypeSeason);
  // The test does not assume who wins the league; it requires the stored reward and the returned
  // champion flag to agree with the final table.
  EXPECT_EQ(Prefs(Core::RewardKey), t.SeasonWon(104) ? Core::TypeSeason : -1);
  EXPECT_EQ(last.champion, t.SeasonWon(104));
  SeasonSchedule s;
  ASSERT_TRUE(s.LoadGames());
  EXPECT_TRUE(s.SeasonEnded());
}

TEST(Season, TheLeaderGetsTheReward) {
  pwtest::TestEngine e;
  SeasonSchedule::StartSeason(Clubs(), 101);
  // Nine wins make 27 points. Every other club has lost to 101 and can reach at most 24 from its
  // other eight matches, so the title is certain whatever the simulated results are.
  for (int r = 1; r <= 9; ++r) ASSERT_TRUE(SeasonSchedule::RecordMatch(r, 9, 0).recorded);
  EXPECT_EQ(Prefs(Core::RewardKey), Core::TypeSeason);
  SeasonProgress t;
  ASSERT_TRUE(t.LoadProgress());
  EXPECT_TRUE(t.SeasonWon(101));
  EXPECT_EQ(t.GetPosition(101), 1);
}

TEST(Season, RecordingIsRefusedForARoundPlayedOrUnknownAndSidesFollowTheFixture) {
  pwtest::TestEngine e;
  SeasonSchedule::StartSeason(Clubs(), 101);  // slot 0: away in round 1
  EXPECT_TRUE(SeasonSchedule::RecordMatch(1, 3, 1).recorded);
  SeasonSchedule s;
  ASSERT_TRUE(s.LoadGames());
  const SeasonScheduleGame* g = s.GetGameByRound(1);
  EXPECT_EQ(g->AwayTeamId(), 101);
  // The result was passed as 3 and 1 from the user's side. The user is the away club here, so the
  // fixture stores 1:3.
  EXPECT_EQ(g->AwayScore(), 3);
  EXPECT_EQ(g->HomeScore(), 1);
  const int before = MatchesInTable();
  // Round 1 is already played, and 0 and 10 lie outside the nine rounds. The match count is
  // compared afterwards because a recorded round would add matches to the table.
  EXPECT_FALSE(SeasonSchedule::RecordMatch(1, 0, 0).recorded);
  EXPECT_FALSE(SeasonSchedule::RecordMatch(0, 0, 0).recorded);
  EXPECT_FALSE(SeasonSchedule::RecordMatch(10, 0, 0).recorded);
  EXPECT_EQ(MatchesInTable(), before);
  SeasonSchedule fresh;
  EXPECT_FALSE(fresh.ContinueProgress(2, 999, 1, 0, true));  // not the user's fixture
}

TEST(Season, AnUnreadableSchedulerRefusesTheRoundWritingNothing) {
  pwtest::TestEngine e;
  SeasonSchedule::StartSeason(Clubs(), 101);
  // Cutting the file leaves it present but undecodable, while the fixtures in their own file still
  // load. The refusal therefore comes from the scheduler alone.
  std::filesystem::resize_file(Core::SeasonSchedulerSaveFile(), 20);
  std::string games;
  pw::ReadWholeFile(Core::SeasonScheduleSaveFile(), games);
  SeasonSchedule s;
  ASSERT_TRUE(s.LoadGames());
  EXPECT_FALSE(s.ContinueProgress(1, 101, 1, 0, false));
  std::string after;
  pw::ReadWholeFile(Core::SeasonScheduleSaveFile(), after);
  EXPECT_EQ(after, games);
  // The fixture loaded in memory stays unplayed too, in step with the file.
  EXPECT_FALSE(s.GetGameByRound(1)->WasPlayed());
  EXPECT_TRUE(std::filesystem::exists(Core::SeasonSchedulerSaveFile() + ".bad"));
}

TEST(Season, LoadedFilesMustHaveTheSeasonsShape) {
  pwtest::TestEngine e;
  // A table of 5 rows and fixtures out of their rounds are refused and set aside.
  SeasonProgress small;
  // A table of five rows can be created and saved; its size is refused when it is loaded.
  small.Create(5, Clubs(), 101);
  small.SaveProgress();
  SeasonProgress again;
  EXPECT_FALSE(again.LoadProgress());
  SeasonSchedule schedule;
  schedule.CreateNew(10, Clubs(), 1, 101);
  schedule.SaveAll();
  SeasonSchedule::Games swapped = std::vector<std::shared_ptr<SeasonScheduleGame>>{};
  // The count of nine is right and only the order is wrong, with rounds running from 9 down to 1.
  // The list goes straight to the validator, so the schedule saved above is untouched and still
  // loads below.
  for (int r = 9; r >= 1; --r) swapped->push_back(std::make_shared<SeasonScheduleGame>(r, 101, 102));
  std::string why;
  EXPECT_FALSE(SeasonSchedule::ValidateGames(swapped, why));
  SeasonSchedule loaded;
  EXPECT_TRUE(loaded.LoadAll());
  EXPECT_EQ(loaded.NumGames(), 9);
  EXPECT_EQ(loaded.AllGames().size(), 9u);
}

TEST(Season, FilesHoldTheArraysAndTheScheduler) {
  pwtest::TestEngine e;
  SeasonSchedule::StartSeason(Clubs(), 105);
  savetree::Tree table, games, sched, stats;
  ASSERT_TRUE(table.Read(Core::SeasonProgressSaveFile()));
  auto rows = table.Elements(table.Root());
  ASSERT_EQ(rows.size(), 10u);
  EXPECT_EQ(savetree::Tree::ClassName(rows[0]), "SeasonProgressTeam");
  // Names and order of the members are part of the file layout, so renaming or moving a field
  // shows up here.
  EXPECT_EQ(savetree::Tree::Members(rows[0]),
            (std::vector<std::string>{"clubId", "numWins", "numLoses", "numDraws", "goalsForward", "goalsAgainst"}));
  ASSERT_TRUE(games.Read(Core::SeasonScheduleSaveFile()));
  auto fixtures = games.Elements(games.Root());
  // The file holds the user's nine fixtures, one per round, not all 45 of the league.
  ASSERT_EQ(fixtures.size(), 9u);
  EXPECT_EQ(savetree::Tree::Members(fixtures[8]),
            (std::vector<std::string>{"round", "homeTeamId", "awayTeamId", "homeScore", "awayScore", "wasPlayed"}));
  EXPECT_EQ(savetree::Tree::Int(fixtures[8], "round"), 9);
  ASSERT_TRUE(sched.Read(Core::SeasonSchedulerSaveFile()));
  EXPECT_EQ(savetree::Tree::ClassName(sched.Root()), "SeasonScheduler");
  EXPECT_EQ(savetree::Tree::Members(sched.Root()),
            (std::vector<std::string>{"numTeams", "numMutualMatches", "idToSlot", "slotToId"}));
  auto slots = sched.Pairs(sched.Object(sched.Root(), "slotToId"));
  ASSERT_EQ(slots.size(), 10u);
  // HashSize is the dictionary's number of buckets, not of its pairs, so it is larger than ten.
  EXPECT_EQ(savetree::Tree::Int(sched.Object(sched.Root(), "slotToId"), "HashSize"), 17);
  ASSERT_TRUE(stats.Read(Core::SeasonTeamStatsSaveFile()));
  auto records = stats.Elements(stats.Root());
  // At the start the statistics hold a single record, that of the user's club.
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(savetree::Tree::ClassName(records[0]), "TeamStats");
  EXPECT_EQ(savetree::Tree::Int(records[0], "teamId"), 105);
}

TEST(Season, TheMenuDropsTheClubWhenNoSeasonLoads) {
  pwtest::TestEngine e;
  SeasonSchedule::StartSeason(Clubs(), 103);
  {
    SeasonProgress table;
    SeasonSchedule schedule;
    EXPECT_TRUE(SeasonSchedule::SetUpForMenu(table, schedule));
    EXPECT_EQ(schedule.NumGames(), 9);
  }
  // The table file stays in place; losing the fixtures is enough for the menu to find no season.
  std::filesystem::remove(Core::SeasonScheduleSaveFile());
  SeasonProgress table;
  SeasonSchedule schedule;
  EXPECT_FALSE(SeasonSchedule::SetUpForMenu(table, schedule));
  int club = -1;
  EXPECT_TRUE(GameData::GetInt(Core::SelectedSeasonTeamIDKey, club));
  // The key is kept and set to 0 rather than removed, which is why reading it still succeeds.
  EXPECT_EQ(club, 0);
}

// The fixtures, the table and the footballers' statistics of one result are kept together: when
// the table's file cannot be written the result is not recorded at all, the failure is traced,
// and the season reloads as it was before the match (never a played fixture over a table or
// statistics that do not count it).
TEST(Season, AResultWhoseTableCannotBeWrittenIsKeptNowhere) {
  pwtest::TestEngine e;
  SeasonSchedule::StartSeason(Clubs(), 101);
  // Both sizes are taken before the match. The fixtures' size becomes the limit, which works only
  // while the table's file is the larger one.
  const auto scheduleSize = std::filesystem::file_size(Core::SeasonScheduleSaveFile());
  const auto tableSize = std::filesystem::file_size(Core::SeasonProgressSaveFile());
  ASSERT_LT(scheduleSize, tableSize) << "the limit below lets the fixtures through and stops the table";
  std::string statsBefore;
  ASSERT_TRUE(pw::ReadWholeFile(Core::SeasonTeamStatsSaveFile(), statsBefore));
  const int before = MatchesInTable();
  // The user's footballers all played.
  auto appearances = [&](SeasonProgress& t) {
    // Runs as part of recording, on the table that ContinueProgress hands in. It gives every
    // footballer of club 101 an appearance, so a kept result must change the statistics file.
    // Returning false reports that the statistics could not be loaded.
    if (!t.LoadStats() || !t.GetStatsForTeam(101)) return false;
    std::vector<int> lineUp;
    for (const auto& [id, row] : t.GetStatsForTeam(101)->Players()) lineUp.push_back(id);
    t.GetStatsForTeam(101)->AddMatchPlayedFor(&lineUp);
    return true;
  };
  // Each attempt loads the fixtures from disk into a new schedule, so nothing in memory carries
  // over from the refused attempt to the second one.
  auto record = [&] {
    SeasonSchedule s;
    return s.LoadGames() && s.ContinueProgress(1, 101, 2, 0, false, appearances);
  };
  // The kernel refuses any file past the fixtures' size, as a disk that fills up in between.
  rlimit old{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
  // By default this signal ends the process when a write passes the limit. Ignored, the write
  // fails with an error instead, which the saving code can then report.
  auto previous = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = old;
  // Only the soft limit is lowered. The hard limit stays, so the old value can be put back without
  // special rights.
  small.rlim_cur = scheduleSize;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  // The limit holds for the whole process, so the result is stored first and checked after the
  // limit and the signal handler are restored. An assertion here could leave the test with both
  // still changed.
  const bool recorded = record();
  ::setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, previous);
  EXPECT_FALSE(recorded);
  std::vector<std::string> failed;
  for (const auto& l : e->trace().lines())
    if (l["event"] == "save_failed") failed.push_back(l["file"]);
  // All three files are reported, although the fixtures alone would have fitted: one refused file
  // fails the whole set.
  EXPECT_EQ(failed, (std::vector<std::string>{"seasonSchedule.save", "seasonProgress.save", "seasonTeamStats.save"}));
  SeasonSchedule s;
  ASSERT_TRUE(s.LoadGames());
  EXPECT_FALSE(s.GetGameByRound(1)->WasPlayed());
  EXPECT_EQ(MatchesInTable(), before);
  std::string statsAfter;
  ASSERT_TRUE(pw::ReadWholeFile(Core::SeasonTeamStatsSaveFile(), statsAfter));
  EXPECT_EQ(statsAfter, statsBefore);
  // With room again the same result is kept, all three files at once.
  EXPECT_TRUE(record());
  SeasonSchedule after;
  ASSERT_TRUE(after.LoadGames());
  EXPECT_TRUE(after.GetGameByRound(1)->WasPlayed());
  // Recording a round also adds simulated fixtures, so the test asks for more matches than before
  // and not for an exact number.
  EXPECT_GT(MatchesInTable(), before);
  ASSERT_TRUE(pw::ReadWholeFile(Core::SeasonTeamStatsSaveFile(), statsAfter));
  EXPECT_NE(statsAfter, statsBefore);
}
