// The start routine's routing over seeded data folders, through the real menu scene.
#include <filesystem>

#include "engine/storage/Prefs.h"
#include "game/core/Core.h"
#include "game/core/GameData.h"
#include "game/match/GameInfo.h"
#include "game/progress/TournamentProgress.h"
#include "game/content/ContentTables.h"
#include "game/content/Database.h"
#include "MenuFixture.h"

namespace {
using menutest::MenuFixture;
using Strings = std::vector<std::string>;

// The defaults mean "store nothing". Cases name just the fields they need, and designated
// initializers must follow the declaration order, so a new field has to be placed with the
// existing cases in mind.
struct Seed {
  int reward = 0, finished = 0;
  int tournamentNation = 0;  // > 0: a real tournament for that nation is saved first
  int seasonClub = 0, copaTeam = 0, vudTeam = 0;
  GameType lastType = GameType::Unknown;
  bool levelsDebug = false;
  bool levelUp = false;
};

// Runs after the fixture is built and before Boot. If the tournament cannot be started, the ASSERT
// returns from here and the remaining fields are not applied, while the calling test continues.
void Apply(const Seed& s) {
  pw::Prefs& prefs = pw::Prefs::Current();
  if (s.reward) prefs.SetInt(Core::RewardKey, s.reward);
  if (s.finished) prefs.SetInt(Core::FinishedKey, s.finished);
  if (s.tournamentNation) ASSERT_TRUE(TournamentProgress::StartTournament(s.tournamentNation));
  // The club needs its version beside it: without one, the hub treats the season team as 0, as the
  // last test here shows.
  if (s.seasonClub) {
    GameData::SetInt(Core::SelectedSeasonTeamIDKey, s.seasonClub);
    GameData::SetInt(Core::SeasonVersionKey, 2);
  }
  if (s.copaTeam) GameData::SetInt(Core::SelectedCopaTeamIDKey, s.copaTeam);
  if (s.vudTeam) GameData::SetInt(Core::SelectedVuDTeamIDKey, s.vudTeam);
  // Enough experience to put the current level above the claimed one, which makes a level-up due
  // at the start.
  if (s.levelUp) GameData::SetInt(Core::LevelUpXPCurrent, 100000);
  GameInfo* info = GameInfo::Instance();
  // Sets the last game played, which decides the screen the start returns to. Unknown leaves
  // GameInfo as it is, and levelsDebug matters for DailyChallenge alone.
  switch (s.lastType) {
    case GameType::QuickMatch: info->SetQuickMatchGame(false); break;
    case GameType::Season: info->SetSeasonGame(1); break;
    case GameType::Tournament: info->SetTournamentGame(1, 1); break;
    case GameType::Pratcise: info->SetPratciseGame(1); break;
    case GameType::DailyChallenge:
      if (s.levelsDebug) info->SetLevelsDebugGame(1);
      else info->SetChallengeGame(1, SpecialMode::None);
      break;
    case GameType::Zeri: info->SetCopaGame(1); break;
    case GameType::VuD: info->SetVuDGame(1); break;
    default: break;
  }
}

// One start: what is stored beforehand and what the trace, the overlay double and the two codes
// must show afterwards.
struct RouteCase {
  const char* name;
  Seed seed;
  Strings rows;         // "menu_route" rows in order
  Strings loads;        // modes loaded, in order
  Strings overlayCalls; // requests the overlay double saw (it shows nothing: routing goes on)
  // The double never shows an overlay, so a code that can be honoured keeps its value here; 0
  // after a stored code means the start refused and cleared it.
  int rewardAfter, finishedAfter;
};

// Empty on purpose: the menu fixture is created inside the test body, so each case starts with its
// own.
class Routing : public ::testing::TestWithParam<RouteCase> {};

TEST_P(Routing, TracesRowsLoadsAndStoredCodes) {
  const RouteCase& c = GetParam();
  MenuFixture f;
  Apply(c.seed);
  // The false makes the overlay double decline to show, so the routing passes on through the later
  // rows and a single start covers them.
  MainMenu* menu = f.Boot(30, false);
  ASSERT_TRUE(menu);
  EXPECT_TRUE(menu->StartDone());
  EXPECT_EQ(f.Field("menu_route", "row"), c.rows);
  EXPECT_EQ(f.Field("menu_mode_load", "mode"), c.loads);
  ASSERT_TRUE(f.overlays);
  // Level-up requests name the levels; compare only what kind of overlay was asked for.
  Strings kinds;
  // The kind is the text before the first space: "reward 9" gives "reward", and a call without a
  // space is kept whole.
  for (auto& call : f.overlays->calls) kinds.push_back(call.substr(0, call.find(' ') == 8 ? 8 : call.find(' ')));
  Strings expectedKinds;
  for (auto& call : c.overlayCalls) expectedKinds.push_back(call.substr(0, call.find(' ')));
  EXPECT_EQ(kinds, expectedKinds);
  // Expected calls with an argument, such as "reward 9", are also compared in full, while a bare
  // "level_up" is skipped because its levels are not listed. The second bound keeps the index
  // valid when the lists differ in length, since the EXPECT above does not stop the test.
  for (size_t i = 0; i < c.overlayCalls.size() && i < f.overlays->calls.size(); ++i)
    if (c.overlayCalls[i].find(' ') != std::string::npos && c.overlayCalls[i].rfind("level_up", 0) != 0)
      EXPECT_EQ(f.overlays->calls[i], c.overlayCalls[i]);
  EXPECT_EQ(pw::Prefs::Current().GetInt(Core::RewardKey, 0), c.rewardAfter);
  EXPECT_EQ(pw::Prefs::Current().GetInt(Core::FinishedKey, 0), c.finishedAfter);
  // The start always ends with exactly one "menu_start_done", after the routing.
  auto order = f.Events({"menu_start", "menu_route", "menu_start_done"});
  // Must stop the test on an empty list, because front and back below need an element.
  ASSERT_FALSE(order.empty());
  EXPECT_EQ(order.front(), "menu_start");
  EXPECT_EQ(order.back(), "menu_start_done");
}

// Row 1 is the level-up, 2 the reward, 3 the finished overlay and 4 the ordinary end. In
// LevelUpFirstThenTheRest the level-up loads career_basics, then reward code 3 with a club loads
// season and asks for trophy 9, and row 4 closes the routing with the code still 3. Without the
// club the same code skips row 2 and is cleared. Finished code 2 takes no row 3 yet stays stored,
// and the last game picks the screen instead.
const RouteCase kRoutes[] = {
    {"FirstStartGoesHome", {}, {"4"}, {}, {}, 0, 0},
    {"LevelUpFirstThenTheRest", {.reward = 3, .seasonClub = 1, .levelUp = true}, {"1", "2", "4"},
     {"career_basics", "season"}, {"level_up", "reward 9"}, 3, 0},
    {"TournamentRewardWithNation", {.reward = 1, .tournamentNation = 2}, {"2", "4"}, {"tournament"}, {"reward 8"}, 1, 0},
    {"TournamentRewardWithoutNationIsCleared", {.reward = 1}, {"4"}, {}, {}, 0, 0},
    {"SeasonRewardWithClub", {.reward = 3, .seasonClub = 1}, {"2", "4"}, {"season"}, {"reward 9"}, 3, 0},
    {"SeasonRewardWithoutClubIsCleared", {.reward = 3}, {"4"}, {}, {}, 0, 0},
    {"FinishedTournamentWithNation", {.finished = 1, .tournamentNation = 2}, {"3", "4"}, {"tournament"}, {"finished 1"}, 0, 1},
    {"FinishedTournamentWithoutNationIsCleared", {.finished = 1}, {"4"}, {}, {}, 0, 0},
    {"FinishedTwoCountsAsNothing", {.finished = 2, .lastType = GameType::Pratcise}, {"4"}, {"career_basics"}, {}, 0, 2},
    {"FinishedSeasonWithClub", {.finished = 3, .seasonClub = 1}, {"3", "4"}, {"season"}, {"finished 3"}, 0, 3},
    {"FinishedCareer", {.finished = 4}, {"3", "4"}, {"career_basics"}, {"finished 4"}, 0, 4},
    {"FinishedZeriWithTeam", {.finished = 5, .copaTeam = 2}, {"3", "4"}, {"zeri"}, {"finished 5"}, 0, 5},
    {"FinishedZeriPlayoffWithTeam", {.finished = 6, .copaTeam = 2}, {"3", "4"}, {"zeri"}, {"finished 6"}, 0, 6},
    {"FinishedZeriWithoutTeamIsCleared", {.finished = 6}, {"4"}, {}, {}, 0, 0},
    {"FinishedVuDWithTeam", {.finished = 7, .vudTeam = 40}, {"3", "4"}, {"vud"}, {"finished 7"}, 0, 7},
    {"FinishedVuDPlayoffWithTeam", {.finished = 8, .vudTeam = 40}, {"3", "4"}, {"vud"}, {"finished 8"}, 0, 8},
    {"FinishedVuDWithoutTeamIsCleared", {.finished = 8}, {"4"}, {}, {}, 0, 0},
    {"LastQuickMatchLoadsNothing", {.lastType = GameType::QuickMatch}, {"4"}, {}, {}, 0, 0},
    {"LastSeason", {.seasonClub = 1, .lastType = GameType::Season}, {"4"}, {"season"}, {}, 0, 0},
    {"LastTournament", {.tournamentNation = 2, .lastType = GameType::Tournament}, {"4"}, {"tournament"}, {}, 0, 0},
    {"LastPractice", {.lastType = GameType::Pratcise}, {"4"}, {"career_basics"}, {}, 0, 0},
    {"LastDailyChallenge", {.lastType = GameType::DailyChallenge}, {"4"}, {"daily_challenges"}, {}, 0, 0},
    {"LevelsDebugSkipsTheChallengeScreen", {.lastType = GameType::DailyChallenge, .levelsDebug = true}, {"4"}, {}, {}, 0, 0},
    {"LastZeri", {.lastType = GameType::Zeri}, {"4"}, {"zeri"}, {}, 0, 0},
    {"LastVuD", {.lastType = GameType::VuD}, {"4"}, {"vud"}, {}, 0, 0},
};

// The case name becomes the last part of the test name, so names must be unique and use only
// characters GoogleTest accepts there.
INSTANTIATE_TEST_SUITE_P(Start, Routing, ::testing::ValuesIn(kRoutes),
                         [](const auto& info) { return std::string(info.param.name); });

// Here the double does show its overlay, so the routing stops at row 1 and makes no further
// request. Both codes must survive for whatever resumes the routing later.
TEST(RoutingShown, AShownOverlayEndsTheRoutingAndKeepsTheCodes) {
  MenuFixture f;
  Apply({.reward = 1, .finished = 1, .tournamentNation = 2, .levelUp = true});
  f.Boot(30, true);
  // Only the level-up shows; the reward and the finished tournament wait for a later start.
  EXPECT_EQ(f.Field("menu_route", "row"), Strings{"1"});
  ASSERT_EQ(f.overlays->calls.size(), 1u);
  // Searching backwards from position 0 can match only at the start, so this is a prefix test that
  // ignores the levels.
  EXPECT_EQ(f.overlays->calls[0].rfind("level_up", 0), 0u);
  EXPECT_EQ(pw::Prefs::Current().GetInt(Core::RewardKey, 0), 1);
  EXPECT_EQ(pw::Prefs::Current().GetInt(Core::FinishedKey, 0), 1);
}

TEST(RoutingShown, ResumingAfterTheLevelUpShowsTheRewardBeforeTheFinishedOverlay) {
  MenuFixture f;
  Apply({.reward = 1, .finished = 1, .tournamentNation = 2, .levelUp = true});
  MainMenu* menu = f.Boot(30, true);
  // Re-enters the routing at the reward step, as the level-up's end would. The reward shows in
  // turn and stops it again, so there are two calls in total and the finished overlay is not yet
  // requested.
  menu->StartRoutine(menu->Route(MainMenu::RouteReward));
  f.te.Frames(30);
  ASSERT_EQ(f.overlays->calls.size(), 2u);
  EXPECT_EQ(f.overlays->calls[1], "reward 8");
}

TEST(RoutingMissing, AnOverlaySceneWithoutItsWindowIsTracedAndRoutingGoesOn) {
  MenuFixture f;
  // Replaces the level-up scene with an empty one, so it loads but has no window in it.
  f.te->scenes().Register(Core::SceneLevelUp, "LevelUp", [](pw::Scene&) {});
  Apply({.finished = 4, .levelUp = true});
  f.Boot(30);
  EXPECT_EQ(f.Field("menu_overlay_missing", "overlay"), (Strings{"level_up"}));
  // There is no row 2 because no reward is stored, and no row 4 because the finished overlay does
  // show and ends the routing.
  EXPECT_EQ(f.Field("menu_route", "row"), (Strings{"1", "3"}));
  EXPECT_EQ(f.Field("menu_overlay", "overlay"), (Strings{"cup_finished"}));
  EXPECT_EQ(pw::Prefs::Current().GetInt(Core::FinishedKey, 0), 4);  // cleared when the overlay closes
}

TEST(RoutingMissing, AWonCompetitionWithoutATrophyRowIsCleared) {
  MenuFixture f;
  ContentReport report;
  auto tables = ContentLoader::LoadAll(report);
  ASSERT_TRUE(tables && tables->trophies);
  // Removes the season trophies from freshly loaded tables, so reward code 3 has a valid club but
  // nothing to display. Null entries are kept, and the test on t avoids reading through them.
  std::erase_if(tables->trophies->trophies, [](const auto& t) { return t && t->Type() == GameType::Season; });
  // Must precede Boot, which looks the trophy up in these tables.
  Database::Use(std::move(tables));
  Apply({.reward = 3, .seasonClub = 1});
  f.Boot(30, false);
  EXPECT_EQ(f.Field("menu_route", "row"), Strings{"4"});
  EXPECT_EQ(pw::Prefs::Current().GetInt(Core::RewardKey, 0), 0);
  // The tables are shared by the whole process, so the reduced set is dropped before other tests
  // run.
  Database::Use(nullptr);
}

// Stores club 5 without the season version. The hub reports 0 as its season team, and the stored 5
// must remain.
TEST(StartTeams, ASeasonClubWithoutItsVersionCountsAsNone) {
  MenuFixture f;
  GameData::SetInt(Core::SelectedSeasonTeamIDKey, 5);
  f.Boot(10);
  EXPECT_EQ(MainMenu::Instance()->SelectedSeasonTeamID(), 0);
  int stored = 0;
  EXPECT_TRUE(GameData::GetInt(Core::SelectedSeasonTeamIDKey, stored));
  EXPECT_EQ(stored, 5);  // the store itself is left alone
}

}  // namespace
