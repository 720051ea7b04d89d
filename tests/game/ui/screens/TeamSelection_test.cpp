// The team picker on the real menu scene, headless: opened by the hub for each context, its grid,
// regions, taps, roster, accept and back, and the overview page of a running competition.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/storage/Prefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/Database.h"
#include "game/content/TeamDatabase.h"
#include "game/content/TeamDefinition.h"
#include "game/core/Core.h"
#include "game/core/GameData.h"
#include "game/progress/SeasonProgress.h"
#include "game/progress/SeasonSchedule.h"
#include "game/progress/TournamentProgress.h"
#include "game/services/NameOrder.h"
#include "game/services/Vud.h"
#include "game/ui/base/Team.h"
#include "game/ui/screens/QuickMatchRosterPlayer.h"
#include "game/ui/screens/QuickMatchScrollRect.h"
#include "game/ui/screens/TeamRoster.h"
#include "game/ui/screens/TeamSelection.h"
#include "game/ui/shell/MenuFixture.h"

namespace {
using Ids = std::vector<int>;

// The ids of a type and filter in name order, as the grid must show them.
Ids Expected(TeamType type, TeamTypeFlag flag) {
  std::vector<const TeamDefinition*> defs;
  for (const TeamDefinition& d : Database::Teams()->GetTeamsByType(type, flag)) defs.push_back(&d);
  // Names are compared with the game's own ordering, and the sort is stable, so teams whose names
  // compare equal stay in database order. An unstable sort could put them differently from the
  // grid.
  std::stable_sort(defs.begin(), defs.end(), [](auto* a, auto* b) { return NameOrder::Less(a->Name(), b->Name()); });
  Ids out;
  for (auto* d : defs) out.push_back(d->ID());
  return out;
}

class TeamPicker : public ::testing::Test {
 protected:
  // The optional callback runs before the menu boots, for tests that need something in storage
  // when the hub starts. The result is null when the hub's window isn't a TeamSelection, which is
  // why the tests assert on it.
  TeamSelection* Boot(std::function<void()> before = nullptr) {
    if (before) before();
    hub = m.Boot(30);
    picker = dynamic_cast<TeamSelection*>(hub->selectTeamWindow.Get());
    return picker;
  }
  // Reads only the first TeamsLength() entries. Teams() can be longer, as entries left from a
  // bigger list stay in it unused.
  Ids Grid() const {
    Ids out;
    for (int i = 0; i < picker->TeamsLength(); ++i) out.push_back(picker->Teams()[i]->TeamID());
    return out;
  }
  // Position, name and number in one string, such as "GK|name|1", so one comparison covers the
  // whole line. A missing line gives an empty string.
  std::string RosterLine(int i) const {
    const QuickMatchRosterPlayer* l = picker->Roster()[i].Get();
    return l ? l->posText->text() + "|" + l->nameText->text() + "|" + l->numText->text() : "";
  }
  pw::ui::RectTransform* Content() const { return picker->teamSelectScrollRect->content.Get(); }

  menutest::MenuFixture m;
  MainMenu* hub = nullptr;
  TeamSelection* picker = nullptr;
};

TEST_F(TeamPicker, EachContextListsItsTeamsInNameOrderWithTheFirstChosen) {
  // How to open the picker from the hub, followed by what it must then show: context, team type,
  // region, whether the region arrows are there, and the title's text key.
  struct Row {
    const char* name;
    std::function<void(MainMenu*)> open;
    SelectTeamContext context;
    TeamType type;
    TeamTypeFlag flag;
    bool arrows;
    const char* label;
  };
  const Row rows[] = {
      {"season", [](MainMenu* h) { h->SeasonClicked(false, true); }, SelectTeamContext::Season, TeamType::Club,
       TeamTypeFlag::Europe, true, "label_europe"},
      {"tournament", [](MainMenu* h) { h->TournamentClicked(false, true); }, SelectTeamContext::Tournament,
       TeamType::Nation, TeamTypeFlag::Europe, true, "label_europe"},
      {"career", [](MainMenu* h) { h->SelectCareerTeam(); }, SelectTeamContext::CareerBasics, TeamType::Club,
       TeamTypeFlag::Europe, true, "label_europe"},
      {"zeri", [](MainMenu* h) { h->SelectCopaTeam(); }, SelectTeamContext::CareerCopa, TeamType::Nation,
       TeamTypeFlag::Zeri, false, "gamemode_copa"},
      {"vud", [](MainMenu* h) { h->SelectVuDTeam(); }, SelectTeamContext::CareerVuD, TeamType::Club, TeamTypeFlag::VuD,
       false, "gamemode_vud"},
  };
  ASSERT_TRUE(Boot());
  // The menu is booted once and the contexts are opened one after another, so each row also checks
  // that nothing is left over from the one before, such as hidden arrows or a longer list.
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    r.open(hub);
    m.te.Frames(2);
    EXPECT_FALSE(picker->IsHidden());
    EXPECT_TRUE(picker->OnGridPage());
    EXPECT_TRUE(picker->teamSelectCanvas->enabled());
    EXPECT_FALSE(picker->infoCanvas->enabled());
    EXPECT_EQ(picker->Context(), r.context);
    const Ids want = Expected(r.type, r.flag);
    ASSERT_FALSE(want.empty());
    EXPECT_EQ(Grid(), want);
    // The first team in name order is chosen without a tap, and the grid starts unscrolled.
    EXPECT_EQ(picker->SelectedTeamId(), want.front());
    EXPECT_EQ(Content()->anchoredPosition().y, 0.0f);
    // One grid row takes the cell height plus a gap of 10. With three teams to a row, ten teams
    // need ceil(10 / 3) = 4 rows, so the content is 4 x R + 20 high.
    const float R = picker->teamCellSize.y + 10.0f;
    EXPECT_FLOAT_EQ(Content()->sizeDelta().y, R * std::ceil(want.size() / 3.0f) + 20.0f);
    EXPECT_EQ(picker->leftArrow->activeSelf(), r.arrows);
    EXPECT_EQ(picker->rightArrow->activeSelf(), r.arrows);
    // The title leaves 80 on each side for the arrows and only 30 when there are none.
    EXPECT_FLOAT_EQ(picker->teamTypeText->rectTransform()->offsetMin().x, r.arrows ? 80.0f : 30.0f);
    EXPECT_FLOAT_EQ(picker->teamTypeText->rectTransform()->offsetMax().x, r.arrows ? -80.0f : -30.0f);
    EXPECT_EQ(picker->teamTypeText->text(), Vud::Get(r.label));
    // Only the position is compared, since the goalkeeper's name and number depend on which team
    // comes first.
    EXPECT_EQ(RosterLine(0).substr(0, 3), "GK|");
    EXPECT_FALSE(picker->ShirtText().empty());
    // Entries beyond the list are parked.
    for (size_t i = picker->TeamsLength(); i < picker->Teams().size(); ++i)
      EXPECT_EQ(picker->Teams()[i]->gameObject()->name(), "disabled");
  }
  // The trace covers the whole test, and the cup's picker was opened once in it, so a second entry
  // would mean the screen was set up twice.
  const auto traced = m.Field("team_picker", "context");
  EXPECT_EQ(std::count(traced.begin(), traced.end(), "CareerCopa"), 1);
}

TEST_F(TeamPicker, RegionsWrapAndEachSwitchChoosesTheFirstTeamOfTheRegion) {
  ASSERT_TRUE(Boot());
  hub->SeasonClicked(false, true);
  // Going up runs Europe, America, Other and back to Europe; going down from Europe lands on Other
  // at once. The steps therefore cross the end of the list in both directions.
  const std::pair<bool, TeamTypeFlag> steps[] = {{true, TeamTypeFlag::America}, {true, TeamTypeFlag::Other},
                                                 {true, TeamTypeFlag::Europe},  {false, TeamTypeFlag::Other},
                                                 {false, TeamTypeFlag::America}};
  for (auto [increase, flag] : steps) {
    picker->SwitchGroup(increase);
    EXPECT_EQ(picker->Filter(), flag);
    const Ids want = Expected(TeamType::Club, flag);
    EXPECT_EQ(Grid(), want);
    // For a region without teams the comparison is with the current value itself, so in that case
    // the chosen team isn't checked.
    EXPECT_EQ(picker->SelectedTeamId(), want.empty() ? picker->SelectedTeamId() : want.front());
  }
}

TEST_F(TeamPicker, ATapChoosesTheTeamAndItsRosterAndAcceptOrBackAnswersTheHubByContext) {
  ASSERT_TRUE(Boot());
  hub->SelectCareerTeam();
  ASSERT_GE(picker->TeamsLength(), 2);
  QuickMatchTeam* second = picker->Teams()[1].Get();
  // Kept to show that the tap changed the roster as well as the chosen id.
  const std::string before = RosterLine(1);
  pw::ui::PointerEventData tap;
  picker->TeamClicked(second, nullptr);  // no event: nothing
  EXPECT_NE(picker->SelectedTeamId(), second->TeamID());
  picker->TeamClicked(second, &tap);
  EXPECT_EQ(picker->SelectedTeamId(), second->TeamID());
  EXPECT_NE(RosterLine(1), before);
  // The selection frame has to sit on the tapped entry, in the same column.
  EXPECT_EQ(picker->teamSelector->transform().localPosition().x, second->transform().localPosition().x);

  // Back in the career keeps the club (none yet); accept stores the tapped one.
  picker->BackClicked();
  EXPECT_TRUE(picker->IsHidden());
  EXPECT_EQ(hub->SelectedCareerTeamID(), 0);
  hub->SelectCareerTeam();
  // The picker was closed and opened again, so the tap is repeated: the earlier choice was dropped
  // with Back and isn't what Accept stores.
  picker->TeamClicked(picker->Teams()[1].Get(), &tap);
  picker->AcceptClicked();
  EXPECT_EQ(hub->SelectedCareerTeamID(), second->TeamID());

  // From the season's grid, back goes to the mode cards; accept creates the season.
  hub->SeasonClicked(false, true);
  // The same Back button answers differently here: the career call above left the stored club
  // alone, while from the season grid the hub returns to its Career context.
  picker->BackClicked();
  EXPECT_EQ(hub->CurrentContext(), MenuContext::Career);
  hub->SeasonClicked(false, true);
  // Read before Accept, because the picker is hidden afterwards and the hub's stored id has to be
  // compared with what was chosen.
  const int club = picker->SelectedTeamId();
  picker->AcceptClicked();
  EXPECT_EQ(hub->SelectedSeasonTeamID(), club);
  EXPECT_TRUE(picker->IsHidden());
}

TEST(TeamPickerCounts, TournamentLegsCountStageByStageAndTheRoundNamesTheOpenTie) {
  menutest::MenuFixture f;  // the engine and content tables, no menu
  Ids nations;
  for (const TeamDefinition& d : Database::Teams()->GetTeamsByType(TeamType::Nation)) nations.push_back(d.ID());
  // The tournament below is created for 16 teams, so a shorter list would make the cases
  // meaningless; the test stops here instead.
  ASSERT_GE(nations.size(), 16u);
  const int me = nations[0];
  // One played match: the stage, counted from 0, with the user's goals and the opponent's. Each
  // stage has two legs, listed in playing order.
  struct Leg {
    int stage, mine, theirs;
  };
  struct Case {
    const char* name;
    std::vector<Leg> legs;
    TeamSelection::Counts counts;
    const char* round;
  };
  // Counts are wins, draws and losses. The second case wins 2-0 and draws 1-1, then loses 0-1 and
  // 0-2, which makes {1, 1, 2} and ends the run in stage 1. The third wins four legs and draws
  // two, and since each tie is won on total goals, stage 3 is open.
  const Case cases[] = {
      {"before the first leg", {}, {0, 0, 0}, "tournament_stage0"},
      {"out in the quarter-final after two legs", {{0, 2, 0}, {0, 1, 1}, {1, 0, 1}, {1, 0, 2}}, {1, 1, 2}, "label_completed"},
      {"in the final", {{0, 1, 0}, {0, 1, 0}, {1, 3, 0}, {1, 0, 0}, {2, 2, 2}, {2, 1, 0}}, {4, 2, 0}, "tournament_stage3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TournamentProgress t;
    t.Create(16, nations, me);
    // Each leg must be accepted before the next one is played; a refused leg would make the counts
    // below wrong for another reason.
    for (const Leg& l : c.legs) ASSERT_TRUE(t.ContinueProgress(l.stage, me, l.mine, l.theirs, false, 0));
    EXPECT_EQ(TeamSelection::TournamentCounts(&t, me), c.counts);
    EXPECT_EQ(TeamSelection::TournamentRound(&t, me), Vud::Get(c.round));
  }
  // Without a tournament the counts are all zero, so a caller needs no null check of its own.
  EXPECT_EQ(TeamSelection::TournamentCounts(nullptr, me), TeamSelection::Counts{});
}

TEST_F(TeamPicker, TheOverviewShowsTheStoredTeamOrNothingForAnIdItCannotTrust) {
  int club = 0;
  struct Case {
    const char* name;
    std::function<void()> store;  // after a season of `club` was started
    bool shown;
  };
  // Each case spoils the stored club in its own way: zero, a companion entry that no longer
  // matches, or an id that no team has. The first leaves it alone and is the only one that shows a
  // round.
  const Case cases[] = {
      {"running season", [] {}, true},
      {"no club", [] { GameData::SetInt(Core::SelectedSeasonTeamIDKey, 0); }, false},
      {"bad companion", [] { pw::Prefs::Current().SetString("selectedSeasonTeamID_integrity", "x"); }, false},
      {"unknown id", [] { GameData::SetInt(Core::SelectedSeasonTeamIDKey, 987654); }, false},
  };
  ASSERT_TRUE(Boot());
  club = Expected(TeamType::Club, TeamTypeFlag::Europe).front();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starting the season afresh undoes what the previous case stored, and the assert confirms it
    // before the next change is made.
    hub->SelectTeamByID(club, TeamType::Club);
    ASSERT_EQ(hub->SelectedSeasonTeamID(), club);
    c.store();
    picker->SetupModeInfo(Core::TypeSeason);
    // Even with an unusable id the overview page is the one that opens; only its contents stay
    // empty, and the picker doesn't fall back to the grid.
    EXPECT_FALSE(picker->OnGridPage());
    EXPECT_TRUE(picker->infoCanvas->enabled());
    EXPECT_FALSE(picker->teamSelectCanvas->enabled());
    EXPECT_EQ(picker->roundText->text().empty(), !c.shown);
    if (c.shown) EXPECT_EQ(picker->roundText->text(), Vud::Get("career_match_1"));
    // Checked in all four cases: the new season has no match played, and a rejected club must show
    // 0 too, not a leftover figure.
    EXPECT_EQ(picker->modeStats[0]->statValue->text(), "0");
  }
}

TEST_F(TeamPicker, StartingNewFromTheOverviewClearsTheClubAndReopensTheGrid) {
  int club = 0;
  // The season is started before the menu boots, so the hub finds it in storage as it would after
  // a restart. An ASSERT inside the lambda leaves only the lambda, not the test.
  ASSERT_TRUE(Boot([&] {
    // The last club in name order is taken because the grid chooses the first by itself; with two
    // or more clubs, the id checked below can only come from the stored season.
    club = Expected(TeamType::Club, TeamTypeFlag::Europe).back();
    ASSERT_TRUE(SeasonSchedule::StartSeason(club));
  }));
  hub->SeasonClicked(false, true);
  // With a season running, the same hub call that opened the grid in the tests above leads to the
  // overview page.
  EXPECT_FALSE(picker->OnGridPage());
  EXPECT_EQ(picker->SelectedTeamId(), club);
  picker->ShowConfirmWindow();
  // The window has to know it asks about the season, as the answer given next decides which
  // competition is cleared.
  EXPECT_EQ(hub->confirmWindow->Context(), ConfirmWindowContext::Season);
  picker->DialogConfirm();
  // Confirming stores 0 as the season's club and goes straight back to the grid in the same
  // context, so a new club can be picked without leaving the picker.
  EXPECT_EQ(hub->SelectedSeasonTeamID(), 0);
  EXPECT_TRUE(picker->OnGridPage());
  EXPECT_EQ(picker->Context(), SelectTeamContext::Season);
  EXPECT_FALSE(picker->IsHidden());
}

}  // namespace
