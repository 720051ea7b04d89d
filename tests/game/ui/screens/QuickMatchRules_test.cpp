// The quick-match screen's arithmetic and texts: roster names and labels, grid positions and
// heights, the canvas fit by screen shape and the team type of each mode's preview.
#include <gtest/gtest.h>

#include "game/ui/screens/QuickMatchNew.h"
#include "game/ui/screens/TeamRoster.h"

// Covers the fallbacks: without a first name the initial and its dot go, and without a last name
// "Surname" takes its place. With neither, "Surname" stands alone.
TEST(QuickMatchRules, RosterNamesAndPositionLabels) {
  struct Case {
    const char *first, *last, *shown;
  };
  // Ø and Ю take two bytes each in UTF-8, so the initial must be a whole character; cutting after
  // one byte would break it.
  for (Case c : {Case{"Abc", "Xyz", "A. Xyz"}, Case{"", "Xyz", "Xyz"}, Case{"", "", "Surname"},
                 Case{"Abc", "", "A. Surname"}, Case{"Ødegård", "Lind", "Ø. Lind"}, Case{"Юрий", "Котов", "Ю. Котов"}})
    EXPECT_EQ(TeamRoster::RosterName(c.first, c.last), c.shown) << c.first << "/" << c.last;
  std::vector<std::string> labels;
  for (int i = 0; i < 11; ++i) labels.push_back(TeamRoster::PositionLabel(i));
  EXPECT_EQ(labels, (std::vector<std::string>{"GK", "LD", "CD", "CD", "RD", "LM", "CM", "CM", "RM", "CF", "CF"}));
}

TEST(QuickMatchRules, GridCellsSitInThreeColumnsAndTheContentFitsTheRows) {
  // Ten units of gap give a pitch of 170 by 160.
  const float w = 160, h = 150, W = w + 10, H = h + 10;
  const TeamGrid grid = TeamGrid::QuickMatch(w, h);
  // Ten teams: four rows, the tenth alone in the first column of the fourth.
  EXPECT_FLOAT_EQ(grid.ContentHeight(10), H / 2 + 4 * H + 5);
  // Cells count from 0: index 9 is row 3, column 0, so x is -170 and y is -480 - 80 - 5 = -565.
  const pw::Vector3 tenth = grid.Cell(9);
  EXPECT_FLOAT_EQ(tenth.x, -W);
  EXPECT_FLOAT_EQ(tenth.y, -H * 3 - H / 2 - 5);
  EXPECT_FLOAT_EQ(grid.Cell(1).x, 0.0f);
  // Index 5 is row 1, column 2: the right-hand column at 170, with y at -245.
  EXPECT_FLOAT_EQ(grid.Cell(5).x, W);
  EXPECT_FLOAT_EQ(grid.Cell(5).y, -H - H / 2 - 5);
  EXPECT_FLOAT_EQ(grid.ContentHeight(9), H / 2 + 3 * H + 5);
  EXPECT_FLOAT_EQ(grid.ContentHeight(0), H / 2 + 5);
}

TEST(QuickMatchRules, CanvasFitFollowsTheScreenShape) {
  struct Case {
    float aspect, match;
  };
  // Both steps belong to the wider side: 1.99 still gives 0.5, but exactly 2.0 gives 0.75 and
  // exactly 2.2 gives 1.
  for (Case c : {Case{16.0f / 9.0f, 0.5f}, Case{1.99f, 0.5f}, Case{2.0f, 0.75f}, Case{2.1f, 0.75f}, Case{2.2f, 1.0f},
                 Case{2.4f, 1.0f}})
    EXPECT_FLOAT_EQ(QuickMatchNew::MatchForAspect(c.aspect), c.match) << c.aspect;
}

TEST(QuickMatchRules, APreviewShowsClubsOrNationsByGameType) {
  struct Case {
    GameType type;
    TeamType shows;
  };
  // Three types show clubs and the others tested show nations, including the value 9 cast into the
  // enum, so nations are the fallback.
  for (Case c : {Case{GameType::Season, TeamType::Club}, Case{GameType::DailyChallenge, TeamType::Club},
                 Case{GameType::VuD, TeamType::Club}, Case{GameType::Tournament, TeamType::Nation},
                 Case{GameType::Zeri, TeamType::Nation}, Case{GameType::QuickMatch, TeamType::Nation},
                 Case{GameType::Unknown, TeamType::Nation}, Case{GameType::Pratcise, TeamType::Nation},
                 Case{static_cast<GameType>(9), TeamType::Nation}})
    EXPECT_EQ(QuickMatchNew::PreviewTeamType(c.type), c.shows) << static_cast<int>(c.type);
}
