// The season screen as the season sub-scene builds it: table rows and their scroll, fixtures and
// the next match, the complete panel, and, on the real menu, creation, the detail view and play.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/content/Database.h"
#include "game/content/TeamDatabase.h"
#include "game/content/TeamDefinition.h"
#include "game/core/Core.h"
#include "game/match/GameInfo.h"
#include "game/progress/SeasonProgress.h"
#include "game/progress/SeasonProgressTeam.h"
#include "game/progress/SeasonSchedule.h"
#include "game/services/Vud.h"
#include "game/ui/screens/SeasonMainTable.h"
#include "game/ui/screens/SeasonMainTableDetail.h"
#include "game/ui/shell/HelpWindow.h"
#include "game/ui/screens/SeasonPrefabs.h"
#include "game/ui/screens/SeasonScheduleRow.h"
#include "game/ui/screens/SeasonTableRow.h"
#include "game/ui/shell/MenuFixture.h"
#include "game/ui/shell/ScrollWithGradients.h"

namespace {
// Ids come in the database's own order, so the front and the index of a club are the same in each
// test that calls this.
std::vector<int> Clubs() {
  std::vector<int> out;
  for (const TeamDefinition& d : Database::Teams()->GetTeamsByType(TeamType::Club)) out.push_back(d.ID());
  return out;
}

// A season of the first ten clubs in table order (no sorting), the user's club at `place`
// (0-based), with the first `played` of the user's fixtures played 2-1.
struct Season {
  std::shared_ptr<SeasonProgress> table = std::make_shared<SeasonProgress>();
  std::shared_ptr<SeasonSchedule> schedule = std::make_shared<SeasonSchedule>();
  int club = 0;
  // The place must be 0 to 9 and played at most 9, since ten clubs meeting once give nine rounds.
  // Rounds count from 1, places from 0.
  Season(int place, int played) {
    std::vector<int> ids = Clubs();
    // Needs at least ten clubs in the database: resize would fill a shorter list with zeros, which
    // are not club ids.
    ids.resize(10);
    club = ids[static_cast<size_t>(place)];
    table->Create(10, ids, club);
    schedule->CreateNew(10, ids, 1, club);
    for (int r = 1; r <= played; ++r) schedule->GetGameByRound(r)->SetScore(2, 1);
  }
};

// The top of the view in the container's space: which row sits there.
int TopRow(ScrollWithGradients* s, float rowHeight) {
  // The scroll offset is divided by the row height and rounded, not cut, so a float just under a
  // whole row such as 2.9999 still counts as row 3.
  return static_cast<int>(std::lround(s->Rect()->content->anchoredPosition().y / rowHeight));
}

class SeasonScreen : public ::testing::Test {
 protected:
  // Each call builds a new screen and overwrites the pointer. Tests that loop must destroy the old
  // one first, as they do at the end of each pass.
  SeasonMainTable* Build() {
    screen = SeasonPrefabs::BuildSeason(30);
    f.te.Frames(2);
    return screen;
  }
  menutest::MenuFixture f;
  SeasonMainTable* screen = nullptr;
};

TEST_F(SeasonScreen, NinthAndTenthOpenTheTableWithTheUsersRowSeventhFromTheTop) {
  // Pairs of 0-based place and expected top row. Place 8 with top 2 puts the user at 8 - 2 = 6,
  // the seventh visible row, and place 9 with top 3 does the same. Place 7 leaves the table
  // unscrolled.
  for (auto [place, top] : {std::pair{7, 0}, std::pair{8, 2}, std::pair{9, 3}}) {
    SCOPED_TRACE(place + 1);
    Build();
    Season s(place, 0);
    screen->Setup(s.club, s.table, s.schedule);
    f.te.Frames(1);
    EXPECT_EQ(screen->MyRowIndex(), place);
    EXPECT_EQ(TopRow(screen->tableScroll.Get(), screen->tableRowHeight), top);
    ASSERT_EQ(screen->TableRows().size(), 10u);
    // Qualifier marks on the top two only; the user's row in the season colour.
    for (size_t i = 0; i < 10; ++i) EXPECT_EQ(screen->TableRows()[i]->qualifierIcon->enabled(), i < 2) << i;
    EXPECT_EQ(screen->TableRows()[static_cast<size_t>(place)]->clubName->color(), Core::SeasonColor);
    // The screen is destroyed and a frame run before the next pass builds another, so two season
    // screens don't stand in the scene together.
    pw::Destroy(screen->gameObject());
    f.te.Frames(1);
  }
}

TEST_F(SeasonScreen, TheNextMatchIsTheFirstUnplayedFixtureAndTheListOpensOnTheRoundBefore) {
  // With four fixtures played the next is round 5, and top row 3 is round 4, the one before. With
  // none played there is no round before, so the list stays at the top.
  for (auto [played, top] : {std::pair{0, 0}, std::pair{4, 3}}) {
    SCOPED_TRACE(played);
    Build();
    Season s(0, played);
    screen->Setup(s.club, s.table, s.schedule);
    ASSERT_TRUE(screen->NextMatch());
    EXPECT_EQ(screen->NextMatch()->Round(), played + 1);
    EXPECT_EQ(TopRow(screen->scheduleScroll.Get(), screen->scheduleRowHeight), top);
    ASSERT_EQ(screen->FixtureRows().size(), 9u);
    // Row indexes start at 0 and rounds at 1, so the row at index `played` is the next match, and
    // it alone may be focused.
    for (size_t i = 0; i < 9; ++i) EXPECT_EQ(screen->FixtureRows()[i]->Focused(), static_cast<int>(i) == played);
    if (played) {
      const SeasonScheduleGame* first = s.schedule->GetGameByRound(1);
      // The expected text is put together from the game's own home and away scores, so the check
      // holds whichever side the user's club is on.
      EXPECT_EQ(screen->FixtureRows()[0]->score->text(), std::to_string(first->HomeScore()) + " - " + std::to_string(first->AwayScore()));
    }
    EXPECT_TRUE(screen->goNextMatch->activeSelf());
    EXPECT_FALSE(screen->goComplete->activeSelf());
    pw::Destroy(screen->gameObject());
    f.te.Frames(1);
  }
}

TEST_F(SeasonScreen, ACompleteSeasonShowsTheFinalPositionAndSetupTwiceChangesNothing) {
  Build();
  // Nine played rounds are the whole season for ten clubs, which leaves no next match and brings
  // up the complete panel.
  Season s(3, 9);
  screen->Setup(s.club, s.table, s.schedule);
  EXPECT_FALSE(screen->NextMatch());
  // Places in Season are 0-based while the final position counts from 1, so place 3 must read 4
  // here and "4." on screen.
  EXPECT_EQ(screen->FinalPosition(), 4);
  EXPECT_TRUE(screen->goComplete->activeSelf());
  EXPECT_FALSE(screen->goNextMatch->activeSelf());
  EXPECT_EQ(screen->finalPos->text(), Vud::Get("season_finish_prefix"));
  EXPECT_EQ(screen->position->text(), "4.");
  for (const auto& row : screen->FixtureRows()) EXPECT_FALSE(row->Focused());
  // The second Setup comes without a Clear in between; were rows added instead of kept or
  // replaced, the counts would double to 20 and 18.
  screen->Setup(s.club, s.table, s.schedule);
  EXPECT_EQ(screen->TableRows().size(), 10u);
  EXPECT_EQ(screen->FixtureRows().size(), 9u);
  screen->Clear();
  // A frame runs after Clear before the children are counted, so the check looks at the container
  // once the removal has gone through.
  f.te.Frames(1);
  EXPECT_FALSE(screen->SetupDone());
  EXPECT_EQ(screen->tableRowContainer->transform().childCount(), 0);
}

TEST(SeasonRows, GoalDifferenceKeepsItsSign) {
  for (auto [diff, text] : {std::pair{4, "+4"}, std::pair{0, "0"}, std::pair{-2, "-2"}})
    EXPECT_EQ(SeasonTableRow::GoalDiffText(diff), text);
}

TEST(SeasonRows, AnUnknownClubGetsNoRowAndTheNumbersRunOn) {
  menutest::MenuFixture f;
  SeasonMainTable* screen = SeasonPrefabs::BuildSeason(30);
  std::vector<int> ids = Clubs();
  ids.resize(10);
  const int me = ids[5];
  // An id with no team in the database. It sits at index 2, ahead of the user's club at index 5,
  // so skipping it must shift everything after it up by one.
  ids[2] = 987654;
  auto table = std::make_shared<SeasonProgress>();
  table->Create(10, ids, me);
  // The schedule is null on purpose: the table must still be built, and the fixture list stays
  // empty.
  screen->Setup(me, table, nullptr);
  ASSERT_EQ(screen->TableRows().size(), 9u);
  // The row at index 2 now belongs to the fourth id but is numbered 3, and the user's row moves
  // from index 5 to 4, so numbers follow the rows shown, not the id list.
  EXPECT_EQ(screen->TableRows()[2]->num->text(), "3");
  EXPECT_EQ(screen->MyRowIndex(), 4);
  EXPECT_TRUE(screen->FixtureRows().empty());
}

TEST(SeasonMenu, ASeasonPickedOnTheMenuShowsItsTableAndItsPlayOpensMatchdayOne) {
  menutest::MenuFixture f;
  MainMenu* hub = f.Boot(30);
  // Both modes are loaded through the hub's own routine, and the frames let it finish before the
  // season screen is asked for by type.
  for (GameModeType t : {GameModeType::QuickMatch, GameModeType::Season}) {
    hub->StartRoutine(hub->CheckGameModeLoad(t, false));
    f.te.Frames(10);
  }
  auto* screen = hub->GetModeByType<SeasonMainTable>(GameModeType::Season);
  ASSERT_TRUE(screen);
  hub->SeasonClicked(false, true);
  const int club = Clubs().front();
  // Picking the club here stands for accepting it in the team picker: it starts the season, so the
  // screen shows with round 1 as the next match.
  hub->SelectTeamByID(club, TeamType::Club);
  f.te.Frames(2);
  EXPECT_FALSE(screen->IsHidden());
  ASSERT_TRUE(screen->NextMatch());
  EXPECT_EQ(screen->NextMatch()->Round(), 1);
  EXPECT_EQ(f.Field("season_table", "next_round"), std::vector<std::string>{"1"});

  screen->ExpandTableClicked();
  EXPECT_TRUE(screen->IsDetailView());
  // Device back must close only the detail view. The season screen itself has to stay up, which
  // the second check covers.
  hub->DeviceBackClicked();
  EXPECT_FALSE(screen->IsDetailView());
  EXPECT_FALSE(screen->IsHidden());

  screen->PlayClicked();
  f.te.Frames(2);
  EXPECT_EQ(f.Field("menu_preview", "type"), std::vector<std::string>{"2"});
  EXPECT_EQ(GameInfo::Instance()->GameType(), GameType::Season);
  // The title is the first word of the "career_match_1" text followed by the matchday number, so
  // the expected value is cut from the same text at its first space and works in any language that
  // has one there.
  EXPECT_EQ(SeasonMainTable::MatchdayTitle(5), Vud::Get("career_match_1").substr(0, Vud::Get("career_match_1").find(' ')) + " 5");
  EXPECT_TRUE(screen->IsHidden());
}

}  // namespace

namespace {
TEST(SeasonDetailScreen, OpensTheSeasonHelpAndClosesItOnItsCallback) {
  menutest::MenuFixture f;
  MainMenu* hub = f.Boot(30);
  // The detail component is created on a bare object, without a season behind it, because only its
  // link to the hub's help window is under test.
  auto* detail = pw::GameObject::Create("SeasonDetail")->AddComponent<SeasonMainTableDetail>();
  f.te.Frames(1);
  HelpWindow* help = hub->helpPopupWindow.Get();
  ASSERT_TRUE(help);
  detail->ShowHelpWindow();
  f.te.Frames(2);
  EXPECT_FALSE(help->IsHidden());
  ASSERT_TRUE(help->seasonGroup);
  EXPECT_TRUE(help->seasonGroup->enabled());
  detail->DialogHelpPopupHideCallback();
  // Closing gets 30 frames where opening gets 2, so the window has time to report itself hidden.
  f.te.Frames(30);
  EXPECT_TRUE(help->IsHidden());
}
}  // namespace
