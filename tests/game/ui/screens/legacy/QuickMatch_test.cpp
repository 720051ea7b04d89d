// The older quick match and its team strips on the real team table, in the LegacyScreens scene.
#include "LegacyFixture.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "game/content/ContentTables.h"
#include "game/content/Database.h"
#include "game/content/TeamDatabase.h"
#include "game/content/TeamDefinition.h"
#include "game/match/GameInfo.h"
#include "game/ui/screens/legacy/LegacyPrefabs.h"
#include "game/ui/screens/legacy/QuickMatch.h"
#include "game/ui/screens/legacy/TeamSelectMenu.h"
#include "game/ui/shell/TwoValueTextToggle.h"

namespace {
using legacytest::LegacyFixture;

// Drives the older quick match screen, mostly by booting the scene through LegacyFixture and
// pressing its named buttons. QuickMatch holds the home and away ids while each TeamSelectMenu
// strip holds an index into its own team list, so the tests check one against the other after
// taps, draws and direct calls. GameInfo is shared state: filled before Boot it decides what the
// screen restores, and after QuickPlay it carries the chosen teams. One test does without the
// scene and hands Database a small table of its own.
TEST(OlderQuickMatch, DefaultTeamsByType) {
  LegacyFixture f(nullptr, "quick-match");
  f.Boot();
  QuickMatch* q = f.Find<QuickMatch>();
  ASSERT_TRUE(q);
  EXPECT_EQ(q->ShownType(), TeamType::Nation);
  EXPECT_EQ(q->HomeTeamId(), 2);
  EXPECT_EQ(q->AwayTeamId(), 1);
  ASSERT_TRUE(f.Press("TeamTypeToggle"));
  EXPECT_EQ(q->ShownType(), TeamType::Club);
  EXPECT_EQ(q->HomeTeamId(), 103);
  EXPECT_EQ(q->AwayTeamId(), 111);
  // The strips show the teams the sides hold.
  EXPECT_EQ(q->homeSelect->TeamNames()[static_cast<size_t>(q->homeSelect->SelectedIndex())]->TeamId(), 103);
}

TEST(OlderQuickMatch, ComingBackFromAClubQuickMatchRestoresClubsAndBothTeams) {
  LegacyFixture f(nullptr, "quick-match");
  GameInfo* info = GameInfo::Instance();
  // The reset comes first so that it cannot wipe the values set below, and all of them must stand
  // before Boot, when the screen picks them up. Teams 110 and 121 differ from the club defaults
  // 103 and 111, so falling back to the defaults would show.
  info->ResetGame();
  info->SetHomeTeamId(110, false, KitType::Home);
  info->SetAwayTeamId(121, true, KitType::Away);
  info->SetQuickMatchGame(true);
  f.Boot();
  QuickMatch* q = f.Find<QuickMatch>();
  EXPECT_EQ(q->ShownType(), TeamType::Club);
  EXPECT_EQ(q->HomeTeamId(), 110);
  EXPECT_EQ(q->AwayTeamId(), 121);
  // Play hands them on as the match expects.
  ASSERT_TRUE(f.Press("QuickPlay"));
  EXPECT_EQ(info->GameType(), ::GameType::QuickMatch);
  EXPECT_EQ(info->GetTeamType(), TeamType::Club);
  EXPECT_EQ(info->HomeTeamId(), 110);
  EXPECT_FALSE(info->HomeTeamIsPc());
  EXPECT_EQ(info->AwayTeamId(), 121);
  EXPECT_TRUE(info->AwayTeamIsPc());
}

TEST(OlderQuickMatch, RandomOverOneTeamPicksItTwiceAndOverNoneKeepsTheStrips) {
  pwtest::TestEngine te;
  for (int clubs : {1, 0}) {
    SCOPED_TRACE(clubs);
    auto tables = std::make_unique<ContentTables>();
    tables->teams = std::make_unique<TeamDatabase>();
    auto nation = std::make_unique<TeamDefinition>();
    nation->id = 1;
    tables->teams->teams.push_back(std::move(nation));
    if (clubs) {
      auto club = std::make_unique<TeamDefinition>();
      club->id = 101;
      club->type = TeamType::Club;
      tables->teams->teams.push_back(std::move(club));
    }
    // Both calls follow the last push_back, so that they work on the complete table.
    tables->teams->UpdateCounts();
    tables->teams->SetIDs();
    Database::Use(std::move(tables));
    QuickMatch* q = LegacyPrefabs::BuildQuickMatch(0, [] {});
    te.Frames(2);
    // The type is drawn too, so no single draw is sure to give a club; the checks branch on what
    // came up.
    for (int draw = 0; draw < 12; ++draw) {
      q->Randomize();
      if (q->ShownType() == TeamType::Club) {
        EXPECT_EQ(clubs, 1);  // with no club a club draw changes nothing, the nations stay
        // One club leaves no second one to draw, so the same team has to stand on both sides.
        EXPECT_EQ(q->HomeTeamId(), 101);
        EXPECT_EQ(q->AwayTeamId(), 101);
      } else {
        EXPECT_EQ(q->HomeTeamId(), 1);
        EXPECT_EQ(q->AwayTeamId(), 1);
      }
    }
    // The screen goes, and a frame passes, before the next round replaces the team table it was
    // built on.
    pw::Destroy(q->gameObject());
    te.Frames(1);
  }
  Database::Use(nullptr);
}

TEST(TeamStrip, WrapsBothWaysWithSoundAndNudgeAndIgnoresARepeatWithoutForce) {
  LegacyFixture f(nullptr, "quick-match");
  f.Boot();
  QuickMatch* q = f.Find<QuickMatch>();
  TeamSelectMenu* home = q->homeSelect.Get();
  const int n = static_cast<int>(home->TeamNames().size());
  // With two teams a step left and a step right land on the same one, so the directions could not
  // be told apart.
  ASSERT_GT(n, 2);
  ASSERT_TRUE(home->SelectCountryIndex(n - 1));
  // Counted after the strip is put on its last team, so that only the two taps below add to it.
  const int sounds = f.Count("sound_played");
  home->RightClicked();
  EXPECT_EQ(home->SelectedIndex(), 0);
  EXPECT_EQ(q->HomeTeamId(), home->TeamNames()[0]->TeamId());
  EXPECT_TRUE(home->gameObject()->GetComponent<pw::Animator>()->GetBool("tocim"));
  f.te.Frames(30);  // taps a person's half second apart
  home->LeftClicked();
  EXPECT_EQ(home->SelectedIndex(), n - 1);
  EXPECT_EQ(f.Count("sound_played"), sounds + 2);
  // The selected index again without force: false, and the owner is not told (the side keeps
  // the team it was given meanwhile).
  q->TeamSelected(TeamSelectType::Home, home->TeamNames()[0]->TeamId());
  EXPECT_FALSE(home->SelectCountryIndex(n - 1));
  EXPECT_EQ(q->HomeTeamId(), home->TeamNames()[0]->TeamId());
  // With force the same index counts as a new choice: the owner is told, and the last team
  // replaces the first one given to the side above.
  EXPECT_TRUE(home->SelectCountryIndex(n - 1, true, true));
  EXPECT_EQ(q->HomeTeamId(), home->TeamNames()[static_cast<size_t>(n - 1)]->TeamId());
}

TEST(TeamStrip, TheSideNotBeingEditedIsDimmedAndIgnoresTaps) {
  LegacyFixture f(nullptr, "quick-match");
  f.Boot();
  QuickMatch* q = f.Find<QuickMatch>();
  TeamSelectMenu* home = q->homeSelect.Get();
  ASSERT_TRUE(f.Press("EditAway"));
  EXPECT_FALSE(home->Active());
  EXPECT_TRUE(q->awaySelect->Active());
  // The dimmed look: the background is at 0.65 against 0.78 while edited, the logo at 0.5 against
  // 1.
  EXPECT_FLOAT_EQ(home->bg->color().a, 0.65f);
  EXPECT_FLOAT_EQ(home->teamLogo->color().a, 0.5f);
  EXPECT_FLOAT_EQ(home->teamLogoBg->color().a, 0.5f);
  EXPECT_FALSE(home->leftArrow->activeSelf());
  EXPECT_FALSE(home->rightArrow->activeSelf());
  EXPECT_FALSE(home->borderTop->gameObject()->activeSelf());
  const int index = home->SelectedIndex();
  pw::ui::PointerEventData tap;
  // Calling the handler directly leaves the refusal to the strip itself.
  home->OnPointerClick(tap);
  EXPECT_EQ(home->SelectedIndex(), index);
  ASSERT_TRUE(f.Press("EditHome"));
  EXPECT_FLOAT_EQ(home->bg->color().a, 0.78f);
  EXPECT_FLOAT_EQ(home->teamLogo->color().a, 1.0f);
  // The same event now moves the index, so the earlier refusal came from the side not being
  // edited.
  home->OnPointerClick(tap);
  EXPECT_NE(home->SelectedIndex(), index);
}

}  // namespace
