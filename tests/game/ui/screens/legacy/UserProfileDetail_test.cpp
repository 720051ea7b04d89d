// The older squad page on the real hub: the rows in squad order with their places of the
// formation, the statistics table's sorts, where a finished competition left the team, and a
// squad longer than the formation.
#include <algorithm>
#include <optional>

#include "LegacyFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/Database.h"
#include "game/content/PlayerDatabase.h"
#include "game/content/TeamDatabase.h"
#include "game/content/TeamDefinition.h"
#include "game/core/Core.h"
#include "game/progress/GenericPlayoffProgress.h"
#include "game/progress/SeasonProgress.h"
#include "game/progress/SeasonSchedule.h"
#include "game/progress/TournamentProgress.h"
#include "support/BlankText.h"
#include "game/services/Vud.h"
#include "game/ui/screens/legacy/UserProfileComparers.h"
#include "game/ui/screens/legacy/UserProfileDetail.h"
#include "game/ui/screens/legacy/UserProfileDetailRow.h"

namespace {
using legacytest::LegacyFixture;

// The squad page on screen (the scene holds one for each competition).
UserProfileDetail* Shown() {
  // Hidden pages are found as well and passed over. With none on screen the result is null, which
  // the tests assert on before they use the page.
  for (UserProfileDetail* p : pw::GameObject::FindObjectsOfType<UserProfileDetail>(true))
    if (!p->IsHidden()) return p;
  return nullptr;
}
std::string Text(const pw::Ref<pw::ui::Text>& t) { return t ? t->text() : "<none>"; }
// A missing label counts as not active, the same as a hidden one.
bool Active(const pw::Ref<pw::ui::Text>& t) { return t && t->gameObject()->activeSelf(); }

using pwtest::BlankText;

UserProfileDetailRow* Row(const char* name, std::optional<std::pair<int, int>> goalsAssists) {
  auto* row = pw::GameObject::Create(name)->AddComponent<UserProfileDetailRow>();
  // Without a pair the row keeps no statistics object at all, which is a different case from
  // statistics of zero goals and zero assists.
  if (goalsAssists) {
    row->playerStats = std::make_shared<PlayerStats>(1);
    row->playerStats->AddMatchStats(goalsAssists->first, goalsAssists->second, true);
  }
  return row;
}

TEST(SquadPageComparers, OrderByTheirKeysInTurnAndCountNoStatisticsAsZero) {
  pwtest::TestEngine te;
  UserProfileDetailRow* a = Row("a", std::pair{3, 2});
  UserProfileDetailRow* b = Row("b", std::pair{3, 2});
  UserProfileDetailRow* c = Row("c", std::pair{4, 1});
  UserProfileDetailRow* e = Row("e", std::pair{0, 3});
  UserProfileDetailRow* none = Row("none", std::nullopt);
  EXPECT_EQ(none->GetPoints(), 0);
  EXPECT_EQ(c->GetPoints(), 5);
  struct Case {
    const char* name;
    std::function<int(const UserProfileDetailRow&, const UserProfileDetailRow&)> cmp;
    const UserProfileDetailRow *x, *y;
    int sign;  // -1: x first
  };
  // Points are goals plus assists: a and b have 3 + 2 = 5, c has 4 + 1 = 5, e has 0 + 3 = 3, and
  // the row without statistics counts as 0. So c beats a only on goals, and e beats the empty row
  // on goals only through the tie-break, 3 assists against 0.
  const Case cases[] = {
      // Same points: more goals first; the twins are equal on every key.
      {"points up, goals break the tie", [](auto& x, auto& y) { return UserProfileComparerPointsUp{}.Compare(x, y); }, c, a, -1},
      {"points up, twins", [](auto& x, auto& y) { return UserProfileComparerPointsUp{}.Compare(x, y); }, a, b, 0},
      {"points up, none last", [](auto& x, auto& y) { return UserProfileComparerPointsUp{}.Compare(x, y); }, none, e, 1},
      {"points down", [](auto& x, auto& y) { return UserProfileComparerPointsDown{}.Compare(x, y); }, c, a, 1},
      {"points down, fewer first", [](auto& x, auto& y) { return UserProfileComparerPointsDown{}.Compare(x, y); }, e, a, -1},
      {"goals up", [](auto& x, auto& y) { return UserProfileComparerGoalsUp{}.Compare(x, y); }, c, a, -1},
      {"goals up, assists break the tie", [](auto& x, auto& y) { return UserProfileComparerGoalsUp{}.Compare(x, y); }, e, none, -1},
      {"goals down", [](auto& x, auto& y) { return UserProfileComparerGoalsDown{}.Compare(x, y); }, c, a, 1},
      {"assists up", [](auto& x, auto& y) { return UserProfileComparerAssistsUp{}.Compare(x, y); }, e, c, -1},
      {"assists up ignores goals", [](auto& x, auto& y) { return UserProfileComparerAssistsUp{}.Compare(x, y); }, a, b, 0},
      {"assists down", [](auto& x, auto& y) { return UserProfileComparerAssistsDown{}.Compare(x, y); }, none, c, -1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    const int r = k.cmp(*k.x, *k.y);
    // Reduced to -1, 0 or 1, because a comparer may return any positive or negative number.
    EXPECT_EQ((r > 0) - (r < 0), k.sign);
    // Swapping the rows must flip the sign, and equal rows must stay at 0, or a sort using the
    // comparer would have no consistent order to follow.
    const int back = k.cmp(*k.y, *k.x);
    EXPECT_EQ((back > 0) - (back < 0), -k.sign);
  }
}

// Season 101 after eight rounds, with some of its footballers' goals and assists stored.
struct Scored {
  int index;  // squad row
  int goals, assists;
};
// The ids in the order the player table gives them. Scored::index and the numbers returned by
// Order both count along this list, so they mean the same squad row.
std::vector<int> SquadIds(int team) {
  std::vector<int> ids;
  for (const TeamPlayerDefinition& tp : Database::Players()->GetPlayersByTeamId(team)) ids.push_back(tp.PlayerId());
  return ids;
}
// Adds to the stored season and saves it again, so it has to run after the fixture has put the
// profile in place and before Boot opens the page. A failed ASSERT leaves only this helper; the
// calling test goes on.
void StoreStats(const std::vector<Scored>& scored) {
  SeasonProgress season;
  ASSERT_TRUE(season.LoadStats());
  auto stats = season.GetStatsForTeam(101);
  ASSERT_TRUE(stats);
  const std::vector<int> ids = SquadIds(101);
  for (const Scored& s : scored) {
    // The footballer is added first so that GetPlayer on the next line has an entry to return.
    stats->AddPlayer(ids[static_cast<size_t>(s.index)]);
    stats->GetPlayer(ids[static_cast<size_t>(s.index)])->AddMatchStats(s.goals, s.assists, true);
  }
  ASSERT_TRUE(season.SaveStats());
}
// Translates the page's rows into squad rows, so a sort can be checked as plain numbers: an 8 in
// front means squad row 8 is at the top. A footballer outside the squad would come out as the
// squad's size.
std::vector<int> Order(const UserProfileDetail& page) {
  const std::vector<int> ids = SquadIds(101);
  std::vector<int> out;
  for (const UserProfileDetailRow* r : page.Players())
    out.push_back(static_cast<int>(std::find(ids.begin(), ids.end(), r->PlayerId()) - ids.begin()));
  return out;
}

TEST(SquadPage, ShowsTheSquadInOrderWithThePlacesOfTheFormation) {
  LegacyFixture f("season-last-round", "squad-season");
  StoreStats({{9, 4, 1}});
  f.Boot();
  auto* page = Shown();
  ASSERT_TRUE(page);
  EXPECT_EQ(page->GetMatchType(), 1);
  EXPECT_EQ(Text(page->title), Vud::Get("menu_season"));
  ASSERT_EQ(page->Players().size(), 11u);
  EXPECT_EQ(Order(*page), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  const TeamDefinition* club = Database::Teams()->GetTeamById(101);
  // One role per squad row, from the goalkeeper through four defenders and four midfielders to two
  // forwards.
  const std::vector<std::string> roles = {"GK", "DL", "DC", "DC", "DR", "ML", "MC", "MC", "MR", "FC", "FC"};
  for (size_t i = 0; i < 11; ++i) {
    SCOPED_TRACE(i);
    const UserProfileDetailRow* row = page->Players()[i];
    EXPECT_EQ(Text(row->position), roles[i]);
    // Rows hang downwards from the first: row 0 is at 0, row 3 at minus three row heights.
    EXPECT_FLOAT_EQ(row->transform().localPosition().y, -page->playerDetailedHeight * static_cast<float>(i));
    EXPECT_FLOAT_EQ(row->bg->color().a, i % 2 ? 0.25f : 0.125f);
    // The goalkeeper wears a colour of his own, the other ten the club's flag colour. Red is
    // compared on the formation and green in the row.
    const pw::Color shirt = i == 0 ? UserProfileDetailRow::GoalkeeperColor : club->FlagColor();
    EXPECT_FLOAT_EQ(page->formationDresses[i]->color().r, shirt.r);
    EXPECT_FLOAT_EQ(row->dress->color().g, shirt.g);
    EXPECT_EQ(page->formationNumber[i]->text(), row->num->text());
  }
  // Statistics where stored: the tenth footballer's 4 goals and 1 assist make 5 points.
  EXPECT_EQ(Text(page->Players()[9]->points), "5");
  EXPECT_EQ(Text(page->Players()[9]->goals), "4");
  // The flags of the next match: club 101's last fixture.
  ASSERT_TRUE(page->TeamA() && page->TeamB());
  // Club 101 may be on either side of the fixture.
  EXPECT_TRUE(page->TeamA()->ID() == 101 || page->TeamB()->ID() == 101);
  EXPECT_TRUE(f.Press("SquadStats"));
  EXPECT_TRUE(page->DetailedWindowOpen());
  EXPECT_FALSE(page->normalWindow[0]->activeSelf());
  // The table hides the first normal panel, but the running competition's panel stays up beside
  // it.
  EXPECT_TRUE(page->normalWindow[UserProfileDetail::RunningPanel]->activeSelf());
  EXPECT_TRUE(page->detailedWindow->activeSelf());
  page->BackClicked();  // the back closes the table first
  EXPECT_FALSE(page->DetailedWindowOpen());
  EXPECT_TRUE(page->normalWindow[0]->activeSelf());
}

TEST(SquadPage, AColumnSortsFromTheLargestAndEachFurtherTapReverses) {
  LegacyFixture f("season-last-round", "squad-season");
  // Two footballers with 3 goals and 2 assists, one with 4 and 1, one with 0 and 3.
  StoreStats({{3, 3, 2}, {5, 3, 2}, {8, 4, 1}, {2, 0, 3}});
  f.Boot();
  auto* page = Shown();
  ASSERT_TRUE(page && f.Press("SquadStats"));
  // Reads the page afresh on each call, so the same lambda serves after every press.
  auto top = [&](size_t n) {
    const std::vector<int> o = Order(*page);
    return std::vector<int>(o.begin(), o.begin() + static_cast<long>(n));
  };
  auto bottom = [&](size_t n) {
    const std::vector<int> o = Order(*page);
    return std::vector<int>(o.end() - static_cast<long>(n), o.end());
  };
  ASSERT_TRUE(f.Press("SortPoints"));
  EXPECT_EQ(page->Sorted(), UserProfileDetail::SortByPoints);
  // Up means the largest at the top.
  EXPECT_TRUE(page->SortedUp());
  EXPECT_EQ(top(1), std::vector<int>{8});  // same points as the twins, more goals
  // The twins are equal on every key the sort looks at, so their order between themselves is left
  // open and they are sorted before the comparison.
  std::vector<int> twins = {top(3)[1], top(3)[2]};
  std::sort(twins.begin(), twins.end());
  EXPECT_EQ(twins, (std::vector<int>{3, 5}));
  // Squad row 2 has 0 + 3 = 3 points and comes fourth, behind the three footballers with 5.
  EXPECT_EQ(top(4)[3], 2);
  ASSERT_TRUE(f.Press("SortPoints"));
  EXPECT_FALSE(page->SortedUp());
  EXPECT_EQ(bottom(1), std::vector<int>{8});
  // Reversed, the last four read 2, then the twins, then 8, so the first of them is row 2.
  EXPECT_EQ(bottom(4)[0], 2);
  ASSERT_TRUE(f.Press("SortPoints"));
  EXPECT_TRUE(page->SortedUp());
  EXPECT_EQ(top(1), std::vector<int>{8});
  // Another column sorts from its largest at once.
  ASSERT_TRUE(f.Press("SortAssists"));
  EXPECT_EQ(page->Sorted(), UserProfileDetail::SortByAssists);
  EXPECT_TRUE(page->SortedUp());
  EXPECT_EQ(top(1), std::vector<int>{2});
  ASSERT_TRUE(f.Press("SortGoals"));
  EXPECT_EQ(top(1), std::vector<int>{8});
  // Rows are laid out in their new order with the alternating backgrounds.
  for (size_t k = 0; k < page->Players().size(); ++k) {
    EXPECT_FLOAT_EQ(page->Players()[k]->transform().localPosition().y, -page->playerDetailedHeight * static_cast<float>(k));
    EXPECT_FLOAT_EQ(page->Players()[k]->bg->color().a, k % 2 ? 0.25f : 0.125f);
  }
  // The squad order comes back, the compact list never left it.
  ASSERT_TRUE(f.Press("SortSquad"));
  EXPECT_EQ(page->Sorted(), UserProfileDetail::SortSquad);
  EXPECT_EQ(Order(*page), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  // Squad row 8 led by points and by goals; now it is back eight row heights down.
  EXPECT_FLOAT_EQ(page->Players()[8]->transform().localPosition().y, -page->playerDetailedHeight * 8);
}

// One way for a competition to end, with what the completed panel must then show. The texts are
// given as keys, so the expectations follow the language table.
struct Ending {
  const char* name;
  std::function<void()> play;  // after the profile
  bool blankAffix;
  const char* prefix;  // key
  const char* place;   // key, or the text shown; null: hidden
  bool affix;
  float prefixX;  // NaN: where the layout put it
};

class SquadPageEndings : public ::testing::TestWithParam<Ending> {};

TEST_P(SquadPageEndings, ShowWhereTheTeamFinished) {
  const Ending& c = GetParam();
  // The case name chooses the profile and the scene: a name that starts with "Season" gets the
  // season's, any other the tournament's. A new case has to be named accordingly.
  const bool season = std::string(c.name).find("Season") == 0;
  LegacyFixture f(season ? "season-last-round" : "tournament-start", season ? "squad-season" : "squad-tournament");
  // Runs between the fixture, which lays down the profile, and Boot, after which the page shows
  // the result.
  c.play();
  // Held at this level so that the blanked text lasts through Boot and all the checks; it is
  // created only for the cases that ask for it.
  std::optional<BlankText> blank;
  if (c.blankAffix) {
    blank.emplace("season_finish_affix");
    ASSERT_TRUE(blank->Found());
  }
  f.Boot();
  auto* page = Shown();
  ASSERT_TRUE(page);
  EXPECT_EQ(page->GetMatchType(), season ? 1 : 2);
  EXPECT_FALSE(page->normalWindow[UserProfileDetail::RunningPanel]->activeSelf());
  EXPECT_TRUE(page->normalWindow[UserProfileDetail::CompletedPanel]->activeSelf());
  EXPECT_EQ(Text(page->completedTitle), Vud::Get(season ? "season_complete" : "tournament_complete"));
  EXPECT_EQ(Text(page->completedFinalPos), Vud::Get(c.prefix));
  if (c.place) {
    EXPECT_TRUE(Active(page->completedPos));
    // A place that is a known key, such as "tournament_stage1", is looked up; one that is not,
    // such as "2.", is expected as it stands.
    EXPECT_EQ(Text(page->completedPos), Vud::KeyFound(c.place) ? Vud::Get(c.place) : std::string(c.place));
  } else {
    EXPECT_FALSE(Active(page->completedPos));
  }
  EXPECT_EQ(Active(page->completedAffix), c.affix);
  // With a blank affix the label is still active but shows nothing, and the place loses its dot:
  // "2" in place of "2.".
  if (c.affix) EXPECT_EQ(Text(page->completedAffix), c.blankAffix ? "" : Vud::Get("season_finish_affix"));
  // NaN means the case makes no claim about the position. It never equals anything, itself
  // included, so it needs isnan rather than a comparison.
  if (!std::isnan(c.prefixX)) EXPECT_FLOAT_EQ(page->completedFinalPos->transform().localPosition().x, c.prefixX);
}

// Wins both legs of the first n stages 2-0. One stage leaves the team in the quarter-final, three
// leave it in the final.
void WinStages(int n) {
  for (int stage = 0; stage < n; ++stage)
    for (int leg = 0; leg < 2; ++leg) TournamentProgress::RecordLeg(stage, 2, 0, 0);
}
const float Kept = std::nanf("");

// Losing both quarter-final legs 0-3 shows the stage's name without an affix. A lost final, a
// single leg, shows second place with the affix and moves the prefix to -20; a won one hides the
// place and moves it to 20. The last argument turns each name into part of a test name, so names
// must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Competitions, SquadPageEndings,
    ::testing::Values(
        Ending{"OutInTheQuarterFinals", [] { WinStages(1); TournamentProgress::RecordLeg(1, 0, 3, 0); TournamentProgress::RecordLeg(1, 0, 3, 0); },
               false, "season_finish_prefix", "tournament_stage1", false, Kept},
        Ending{"LostTheFinal", [] { WinStages(3); TournamentProgress::RecordLeg(GenericPlayoffProgress::FinalStage, 0, 1, 0); },
               false, "season_finish_prefix", "2.", true, -20},
        Ending{"LostTheFinalNoAffix", [] { WinStages(3); TournamentProgress::RecordLeg(GenericPlayoffProgress::FinalStage, 0, 1, 0); },
               true, "season_finish_prefix", "2", true, -20},
        Ending{"WonTheFinal", [] { WinStages(3); TournamentProgress::RecordLeg(GenericPlayoffProgress::FinalStage, 1, 0, 0); },
               false, "tournament_won", nullptr, false, 20},
        Ending{"SeasonWithAffix", [] { SeasonSchedule::RecordMatch(9, 2, 1); }, false, "season_finish_prefix", "1.", true, Kept},
        Ending{"SeasonNoAffix", [] { SeasonSchedule::RecordMatch(9, 2, 1); }, true, "season_finish_prefix", "1", true, Kept}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SquadPage, ASquadLongerThanTheFormationLeavesTheExtraRowWithoutPlaceOrShirt) {
  LegacyFixture f("season-last-round", "squad-season");
  PlayerDatabase* players = Database::Players();
  // A twelfth footballer of club 101: one of another club's, with shirt 12.
  const int extra = SquadIds(102).front();
  // Goes in before Boot, so that the page is built with it, and at the end of the table, so that
  // it becomes the twelfth row.
  players->playersToTeams.push_back(std::make_unique<TeamPlayerDefinition>(extra, 101, 12));
  f.Boot();
  auto* page = Shown();
  ASSERT_TRUE(page);
  ASSERT_EQ(page->Players().size(), 12u);
  // The formation stays at eleven shirts however long the squad is, so index 11 exists among the
  // rows but not here.
  EXPECT_EQ(page->formationDresses.size(), 11u);
  const UserProfileDetailRow* last = page->Players()[11];
  EXPECT_EQ(last->PlayerId(), extra);
  EXPECT_EQ(Text(last->num), "12");
  EXPECT_EQ(Text(last->position), "");  // no place of the formation: the template's empty role
  // The formation's last place still belongs to the eleventh row.
  EXPECT_EQ(page->formationNumber[10]->text(), Text(page->Players()[10]->num));
  // The scrolled area grows with the squad, twelve row heights here, so the extra row has its
  // space.
  EXPECT_FLOAT_EQ(page->squadDetailedContents->sizeDelta().y, 12 * page->playerDetailedHeight);
  players->playersToTeams.pop_back();
}

}  // namespace
