// The competition-finished window's texts and achievement steps over seeded competitions.
#include <optional>

#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "game/core/Core.h"
#include "game/core/GameData.h"
#include "game/devtools/DevProfiles.h"
#include "game/progress/AchievementProgress.h"
#include "game/progress/GenericPlayoffProgress.h"
#include "game/progress/SeasonProgress.h"
#include "game/progress/SeasonProgressTeam.h"
#include "game/progress/TournamentProgress.h"
#include "support/BlankText.h"
#include "game/services/Vud.h"
#include "game/ui/screens/CupFinished.h"
#include "game/ui/shell/MenuFixture.h"

namespace {
using menutest::MenuFixture;

// Falls back to 0 both when the lookup fails and when it yields no item, so a missing achievement
// reads like an untouched one. The tests therefore compare a count taken before the call with one
// taken after it: a missing item would stay at 0 and fail the check for one step more.
int Steps(MainMenu* m, int id) {
  std::shared_ptr<AchievementProgressItem> item;
  return m->AchievementProgressHeld()->GetProgressById(id, item) && item ? item->CurrentProgress() : 0;
}
std::string Text(const pw::Ref<pw::ui::Text>& t) { return t->text(); }
bool Active(const pw::Ref<pw::ui::Text>& t) { return t->gameObject()->activeSelf(); }

// One way out of the knock-out and what the window must then show. The first fields drive the
// recorded legs, the last two are the expected texts.
struct TournamentCase {
  const char* name;
  int legsWon;       // ties won before the one that decides
  bool finalWon;     // with legsWon 3: the final's result
  // Both input and expectation: false clears the stored lost-match flag before the menu boots and
  // expects one more step for finishing without a loss.
  bool lostALeg;
  // A text key, looked up through Vud when the test compares.
  const char* finalPos;
  const char* position;  // key, or the number shown
};

class TournamentTexts : public ::testing::TestWithParam<TournamentCase> {};

// The whole run is written to storage before Boot, and the window then has to work out the stage
// reached from the progress the menu holds.
TEST_P(TournamentTexts, ShowWhereTheNationFinishedAndCountTheSteps) {
  const TournamentCase& c = GetParam();
  MenuFixture f;
  DevProfiles::Find("tournament-start")->seed();
  // Wins both legs 2:0 in each stage below legsWon. With legsWon 2, stages 0 and 1 are won and
  // stage 2 is the tie that decides.
  for (int stage = 0; stage < c.legsWon; ++stage)
    for (int leg = 0; leg < 2; ++leg) TournamentProgress::RecordLeg(stage, 2, 0, 0);
  // A tie before the final takes two legs, so both are lost 0:3. The final is a single match,
  // recorded once as 1:0 or 0:1.
  if (c.legsWon < GenericPlayoffProgress::FinalStage) {
    TournamentProgress::RecordLeg(c.legsWon, 0, 3, 0);
    TournamentProgress::RecordLeg(c.legsWon, 0, 3, 0);
  } else {
    TournamentProgress::RecordLeg(GenericPlayoffProgress::FinalStage, c.finalWon ? 1 : 0, c.finalWon ? 0 : 1, 0);
  }
  // Runs after the legs are recorded. The cases with a defeat keep whatever the seed and RecordLeg
  // left under the key.
  if (!c.lostALeg) pw::Prefs::Current().SetInt(Core::TournamentMatchLostKey, 0);
  MainMenu* m = f.Boot(20);
  auto* w = dynamic_cast<::CupFinished*>(m->cupFinishedWindow.Get());
  ASSERT_TRUE(w && m->GetTournamentProgress());
  // SetTexts is the call that adds the steps, so the counts must be read before it. The seed may
  // already have left some steps behind.
  const int complete = Steps(m, Core::AchievementTournamentCompleteId), noLoss = Steps(m, Core::AchievementTournamentNoLossId);
  ASSERT_TRUE(w->SetTexts(Core::TypeTournament));
  EXPECT_EQ(Text(w->finalPos), Vud::Get(c.finalPos));
  // Three kinds of expectation share one field: empty means the position object is off, a known
  // key means its translation, and anything else is the literal text. "2." is no key, so it is
  // compared as it stands.
  if (std::string(c.position).empty()) EXPECT_FALSE(Active(w->position));
  else if (Vud::KeyFound(c.position)) EXPECT_EQ(Text(w->position), Vud::Get(c.position));
  else EXPECT_EQ(Text(w->position), c.position);
  // Finishing counts whatever the result: a quarter-final exit adds a step just as the title does.
  EXPECT_EQ(Steps(m, Core::AchievementTournamentCompleteId), complete + 1);
  EXPECT_EQ(Steps(m, Core::AchievementTournamentNoLossId), noLoss + (c.lostALeg ? 0 : 1));
}

// The stage named is the one where the nation went out: legsWon 1 wins stage 0, loses stage 1 and
// shows "tournament_stage1". The lambda turns each name into part of the test's name, which
// GoogleTest limits to letters, digits and underscores, and the names must differ.
INSTANTIATE_TEST_SUITE_P(
    Cup, TournamentTexts,
    ::testing::Values(TournamentCase{"OutInTheQuarterFinals", 1, false, true, "season_finish_prefix", "tournament_stage1"},
                      TournamentCase{"OutInTheSemiFinals", 2, false, true, "season_finish_prefix", "tournament_stage2"},
                      TournamentCase{"LostTheFinal", 3, false, true, "season_finish_prefix", "2."},
                      TournamentCase{"WonWithoutALoss", 3, true, false, "tournament_won", ""}),
    [](const auto& info) { return std::string(info.param.name); });

using pwtest::BlankText;

// A final place in the league table with the texts and achievement steps it must give.
struct SeasonCase {
  const char* name;
  int position;  // 0: a club with no row in the table
  // Blanks the text behind "season_finish_affix". The number then loses its dot as well: sixth
  // place shows "6" and not "6.".
  bool blankAffix;
  const char* shown;  // the number shown; empty: the win, no number
  // Steps expected to be added to each achievement, 0 or 1.
  int top5, top3;
};

class SeasonTexts : public ::testing::TestWithParam<SeasonCase> {};

// One seeded season serves every case. What changes is which club counts as the user's, so the
// place shown must follow the selected club.
TEST_P(SeasonTexts, ShowThePlaceAndCountTheTopSteps) {
  const SeasonCase& c = GetParam();
  MenuFixture f;
  DevProfiles::Find("season-last-round")->seed();
  MainMenu* m = f.Boot(20);
  auto* w = dynamic_cast<::CupFinished*>(m->cupFinishedWindow.Get());
  ASSERT_TRUE(w && m->GetSeasonProgress());
  // Starts from an id that no row is expected to carry. The loop replaces it with the club at the
  // wanted place; for position 0 nothing matches and it stays.
  int club = 99999;
  for (SeasonProgressTeam* row : m->GetSeasonProgress()->Teams())
    if (m->GetSeasonProgress()->GetPosition(row->ClubId()) == c.position) club = row->ClubId();
  // Guards the set-up: it fails if no club holds the wanted place, and for the case of 0 it
  // confirms that GetPosition answers 0 for a club outside the table.
  ASSERT_EQ(m->GetSeasonProgress()->GetPosition(club), c.position);
  // Set after Boot and before SetTexts, which has to pick up the new selection.
  GameData::SetInt(Core::SelectedSeasonTeamIDKey, club);
  // Lives until the end of the test, so the text is still blank when the window is filled and when
  // its affix is compared. It stays empty in the other cases.
  std::optional<BlankText> blank;
  if (c.blankAffix) {
    blank.emplace("season_finish_affix");
    ASSERT_TRUE(blank->Found());
  }
  const int complete = Steps(m, Core::AchievementSeasonCompleteId), top5 = Steps(m, Core::AchievementSeasonFinishTop5Id),
            top3 = Steps(m, Core::AchievementSeasonFinishTop3Id);
  ASSERT_TRUE(w->SetTexts(Core::TypeSeason));
  EXPECT_EQ(Text(w->title), Vud::Get("season_complete"));
  // A champion gets the winning texts and neither number nor affix. Every other place, 0 included,
  // gets the prefix, the number and the affix.
  if (std::string(c.shown).empty()) {
    EXPECT_EQ(Text(w->finalPos), Vud::Get("season_won"));
    EXPECT_EQ(Text(w->mainText), Vud::Get("endgame_congrats"));
    EXPECT_FALSE(Active(w->position));
    EXPECT_FALSE(Active(w->affix));
  } else {
    EXPECT_EQ(Text(w->finalPos), Vud::Get("season_finish_prefix"));
    EXPECT_EQ(Text(w->mainText), Vud::Get("endgame_nexttime"));
    EXPECT_EQ(Text(w->position), c.shown);
    EXPECT_EQ(Text(w->affix), c.blankAffix ? "" : Vud::Get("season_finish_affix"));
  }
  // Completion counts for every case, even for a club without a row in the table.
  EXPECT_EQ(Steps(m, Core::AchievementSeasonCompleteId), complete + 1);
  // Third place adds to both the top-five and the top-three count, sixth to neither. Position 0
  // must add nothing although 0 is below 3 and 5, so a bare upper bound would not be enough.
  EXPECT_EQ(Steps(m, Core::AchievementSeasonFinishTop5Id), top5 + c.top5);
  EXPECT_EQ(Steps(m, Core::AchievementSeasonFinishTop3Id), top3 + c.top3);
}

INSTANTIATE_TEST_SUITE_P(League, SeasonTexts,
                         ::testing::Values(SeasonCase{"Champions", 1, false, "", 1, 1},
                                           SeasonCase{"Third", 3, false, "3.", 1, 1},
                                           SeasonCase{"Sixth", 6, false, "6.", 0, 0},
                                           SeasonCase{"SixthWithoutAnAffix", 6, true, "6", 0, 0},
                                           SeasonCase{"NotInTheTable", 0, false, "0.", 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The step depends on the winner differing from the stored previous one. The first call stores the
// team, so the second finds the same team and adds nothing.
TEST(CupFinishedTexts, ADifferentZeriWinnerCountsOnceAndIsRemembered) {
  MenuFixture f;
  DevProfiles::Find("zeri-qualified")->seed();
  MainMenu* m = f.Boot(20);
  auto* w = dynamic_cast<::CupFinished*>(m->cupFinishedWindow.Get());
  ASSERT_TRUE(w);
  const int before = Steps(m, Core::AchievementCopaDifferentTeamId);
  ASSERT_TRUE(w->SetTexts(Core::TypeCopaPlayoff));
  // Repeated on purpose: both calls succeed, yet the count below may rise by just one.
  ASSERT_TRUE(w->SetTexts(Core::TypeCopaPlayoff));
  EXPECT_EQ(Steps(m, Core::AchievementCopaDifferentTeamId), before + 1);
  EXPECT_EQ(pw::Prefs::Current().GetInt("copaPreviousTeam", 0), m->SelectedCopaTeamID());
  // The winner's picture is 1; the career's end in the next test gives 0.
  EXPECT_EQ(w->FansPicture(), 1);
  EXPECT_EQ(Text(w->finalPos), Vud::Get("copa_playoff_won"));
}

// No profile is seeded here, so the menu has no season to report on.
TEST(CupFinishedTexts, UnknownCodesAndMissingCompetitionsAreRefused) {
  MenuFixture f;
  MainMenu* m = f.Boot(20);
  auto* w = dynamic_cast<::CupFinished*>(m->cupFinishedWindow.Get());
  ASSERT_TRUE(w);
  EXPECT_FALSE(w->SetTexts(0));
  EXPECT_FALSE(w->SetTexts(2));
  // A known code is refused as well when its competition is absent, unlike the two codes above,
  // which match no kind of finish.
  EXPECT_FALSE(w->SetTexts(Core::TypeSeason));
  // This kind of finish needs no seeded progress.
  EXPECT_TRUE(w->SetTexts(Core::TypePratcise));
  EXPECT_EQ(Text(w->title), Vud::Get("career_complete"));
  EXPECT_EQ(w->FansPicture(), 0);
}

}  // namespace
