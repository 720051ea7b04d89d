// The group table's widgets: rows striped by position with the user's club on black, the goal
// difference signed, a compact row without the results' columns, and a frame without a table.
#include "game/ui/maps/VuDGroup.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/content/Database.h"
#include "game/content/TeamDatabase.h"
#include "game/content/TeamDefinition.h"
#include "game/progress/SeasonProgressTeam.h"
#include "game/progress/SeasonScheduleGame.h"
#include "game/ui/maps/VuDTableRow.h"
#include "support/TestEngine.h"

namespace {
using pw::ui::Text;

// Builds a row by hand on a canvas of its own, wiring each field to a fresh text, so every call
// gives an independent row.
VuDTableRow* Row(bool full) {
  pw::GameObject* root = pw::ui::CreateCanvas("Table")->gameObject();
  // The starting red of 0.2 matters: the later check for red 0 on the user's row can pass only if
  // Setup repaints the background.
  auto* r = pw::ui::CreateImage("Row", root, nullptr, pw::Color(0.2f, 0.3f, 0.4f, 1), {600, 40})->gameObject()->AddComponent<VuDTableRow>();
  r->bg = pw::Ref<pw::ui::Image>(r->GetComponent<pw::ui::Image>());
  auto text = [&] { return pw::Ref<Text>(pw::ui::CreateText("T", r->gameObject(), "", 20, pw::Color::White(), {60, 30})); };
  r->num = text(), r->clubName = text(), r->matchesPlayed = text(), r->points = text();
  // With full false these six references stay empty, so Setup has to cope with a row that lacks
  // them.
  if (full) r->wins = text(), r->draws = text(), r->loses = text(), r->goalsForward = text(), r->goalsAgainst = text(), r->goalDiff = text();
  return r;
}

// Club 101 with the given scores, all at home.
SeasonProgressTeam Team(std::initializer_list<std::pair<int, int>> scores) {
  // Rounds are numbered from 1 in list order, and 101 comes first in each game, so h counts as
  // goals for and a as goals against.
  SeasonProgressTeam t(101);
  int round = 1;
  for (auto [h, a] : scores) {
    SeasonScheduleGame g(round++, 101, 102);
    g.SetScore(h, a);
    t.ApplyGame(g);
  }
  return t;
}

TEST(VuDTableRow, StripesSignedDifferenceAndTheUsersRow) {
  pwtest::TestEngine te;
  const TeamDefinition* club = Database::Teams()->GetTeamById(101);
  // Stops the test here on a missing club, because the loop dereferences the pointer.
  ASSERT_TRUE(club);
  struct Case {
    int pos;
    bool mine;
    // The list does not own its pairs; they live as long as the cases array below, so a copy kept
    // beyond it would dangle.
    std::initializer_list<std::pair<int, int>> scores;
    float alpha;
    const char* diff;
  };
  // Odd positions expect alpha 0.25 and even ones 0.125, but the user's row is opaque even at
  // position 4. Its 2:0 and 0:1 add up to 2 - 1 = +1, while a level difference reads 0 without a
  // sign.
  const Case cases[] = {{1, false, {{3, 0}}, 0.25f, "+3"}, {2, false, {{0, 2}}, 0.125f, "-2"},
                        {3, false, {{1, 1}}, 0.25f, "0"},  {4, true, {{2, 0}, {0, 1}}, 1.0f, "+1"}};
  for (const Case& c : cases) {
    VuDTableRow* r = Row(true);
    r->Setup(c.pos, Team(c.scores), *club, c.mine);
    EXPECT_FLOAT_EQ(r->bg->color().a, c.alpha) << c.pos;
    EXPECT_EQ(r->goalDiff->text(), c.diff) << c.pos;
    EXPECT_EQ(r->num->text(), std::to_string(c.pos));
    if (c.mine) {
      EXPECT_FLOAT_EQ(r->bg->color().r, 0.0f);
      EXPECT_EQ(r->points->color(), pw::Color::FromBytes(0, 230, 235));
      EXPECT_EQ(r->matchesPlayed->text(), "2");
      // One win and one loss: 3 + 0 points.
      EXPECT_EQ(r->points->text(), "3");
    }
  }
  // A compact row fills only position, name, played and points.
  VuDTableRow* compact = Row(false);
  compact->Setup(1, Team({{3, 0}}), *club, false);
  EXPECT_EQ(compact->points->text(), "3");
  EXPECT_FALSE(compact->clubName->text().empty());
}

TEST(VuDGroup, NamesItsGroupAndIgnoresButtonsWithoutATable) {
  pwtest::TestEngine te;
  auto* g = pw::GameObject::Create("Group")->AddComponent<VuDGroup>();
  g->groupName = pw::Ref<Text>(pw::ui::CreateText("Name", pw::ui::CreateCanvas("C")->gameObject(), "", 20, pw::Color::White(), {200, 30}));
  // Group numbers count from 1, so 1 gives A and 3 gives C; only the letter is checked, leaving
  // the rest of the label free.
  g->SetGroupNum(1);
  EXPECT_NE(g->groupName->text().find('A'), std::string::npos);
  g->SetGroupNum(3);
  EXPECT_NE(g->groupName->text().find('C'), std::string::npos);
  // No expectation follows: the test passes if both calls return without a crash.
  g->ExpandClicked();
  g->CollapseClicked();  // no table: nothing happens
}

}  // namespace
