// The tie box's score cell: scores, penalty marks and the winner's and loser's look.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/ui/shell/MatchResult.h"
#include "support/TestEngine.h"

namespace {
using namespace pw::ui;

// Builds a bare canvas with one MatchResult and wires in its two score texts and four images, as a
// scene would. The texts and images start at alpha 0.5, with home red and away blue, so a test can
// tell a value the component wrote from one it left alone. The engine member is declared first
// because the constructor body needs it running to create the canvas.
struct Cell {
  pwtest::TestEngine te;
  MatchResult* r = nullptr;
  Cell() {
    Canvas* c = CreateCanvas("Cell");
    r = c->gameObject()->AddComponent<MatchResult>();
    r->domaci = pw::Ref<Text>(CreateText("Home", c->gameObject(), "", 20, pw::Color(1, 0, 0, 0.5f), {40, 30}));
    r->hostia = pw::Ref<Text>(CreateText("Away", c->gameObject(), "", 20, pw::Color(0, 0, 1, 0.5f), {40, 30}));
    for (auto* ref : {&r->penaltyDomaci, &r->penaltyHostia, &r->domaciBg, &r->hostiaBg}) {
      *ref = pw::Ref<Image>(CreateImage("Part", c->gameObject(), Sprites::White(), pw::Color(1, 1, 1, 0.5f), {10, 10}));
    }
    r->penaltyDomaci->SetEnabled(false);
    r->penaltyHostia->SetEnabled(false);
  }
};

TEST(MatchResult, ScoresAndOnePenaltyMarkThenResetEmptiesBoth) {
  struct Case {
    bool d, h, markD, markH;
  };
  // With both penalty flags true, only the home mark shows: the home flag wins, so two marks never
  // light together.
  for (Case c : {Case{false, false, false, false}, Case{true, false, true, false}, Case{false, true, false, true},
                 Case{true, true, true, false}}) {
    // A fresh cell for each row, so a mark lit by one case cannot carry over into the next.
    Cell cell;
    cell.r->Set(3, 2, c.d, c.h);
    EXPECT_EQ(cell.r->domaci->text(), "3");
    EXPECT_EQ(cell.r->hostia->text(), "2");
    EXPECT_EQ(cell.r->penaltyDomaci->enabled(), c.markD);
    EXPECT_EQ(cell.r->penaltyHostia->enabled(), c.markH);
    cell.r->Reset();
    EXPECT_EQ(cell.r->domaci->text(), "");
    EXPECT_FALSE(cell.r->penaltyDomaci->enabled() || cell.r->penaltyHostia->enabled());
  }
}

TEST(MatchResult, TheLoserFadesAndItsMarkTakesTheWinnersColour) {
  for (bool mine : {true, false}) {
    Cell cell;
    cell.r->SetAlphaLoser(true, mine);  // the home side lost
    EXPECT_FLOAT_EQ(cell.r->domaci->color().a, 0.3f);
    EXPECT_FLOAT_EQ(cell.r->domaciBg->color().a, 0.3f);
    // The second argument changes only the winner's background: 0.9 when true, 0.75 when false.
    // The loser's 0.3 is the same both times.
    EXPECT_FLOAT_EQ(cell.r->hostiaBg->color().a, mine ? 0.9f : 0.75f);
    EXPECT_FLOAT_EQ(cell.r->hostia->color().a, 1.0f);
    // The mark takes the away text's blue but at full alpha, not the 0.5 the text started with.
    EXPECT_EQ(cell.r->penaltyDomaci->color(), pw::Color(0, 0, 1, 1));
  }
}

TEST(MatchResult, NothingChangesWithoutBothScoreTexts) {
  Cell cell;
  // With the away text gone, both calls must leave the home side as the constructor set it: empty
  // text, mark off, red at alpha 0.5.
  cell.r->hostia = {};
  cell.r->Set(1, 0, true, false);
  cell.r->SetColors(pw::Color(0, 1, 0), true);
  EXPECT_EQ(cell.r->domaci->text(), "");
  EXPECT_FALSE(cell.r->penaltyDomaci->enabled());
  EXPECT_EQ(cell.r->domaci->color(), pw::Color(1, 0, 0, 0.5f));
}
}  // namespace
