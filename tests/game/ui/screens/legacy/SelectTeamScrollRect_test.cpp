// The carousel and the older team window on the real team table.
#include "LegacyFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"
#include "game/services/Vud.h"
#include "game/content/Database.h"
#include "game/content/DescriptorArt.h"
#include "game/content/TeamDatabase.h"
#include "game/content/TeamDefinition.h"
#include "game/ui/screens/legacy/LegacyPrefabs.h"
#include "game/ui/screens/legacy/PracticeSelect.h"
#include "game/ui/screens/legacy/SelectTeamScrollCell.h"
#include "game/ui/screens/legacy/SelectTeamScrollRect.h"
#include "game/ui/screens/legacy/SelectTeamWindow.h"

namespace {
using legacytest::LegacyFixture;

// Exercises the carousel of the older team window, from one cell's placement and looks up to the
// window that follows the selection. Items go down as ScrollViewCellData through UpdateData to the
// cells, and the selection comes back up, so several tests read the window's SelectedTeamId as
// well as the carousel's index. TeamWindowOpen boots the scene and looks both objects up; its
// fixture is declared first, so it is built before the pointers are filled, and the carousel stays
// null when no window is found. Tests that need locked cells or the background lines use the
// practice screen instead.
struct TeamWindowOpen {
  LegacyFixture f{"season-last-round", "team-window"};
  SelectTeamWindow* w = nullptr;
  SelectTeamScrollRect* carousel = nullptr;
  TeamWindowOpen() {
    f.Boot();
    w = f.Find<SelectTeamWindow>();
    carousel = w ? w->scrollRect.Get() : nullptr;
  }
};

TEST(CarouselCell, OnlyACellInsideTheCentreShareReportsFocus) {
  TeamWindowOpen o;
  ASSERT_TRUE(o.carousel);
  SelectTeamScrollCell* cell = o.carousel->CellList().front();
  ScrollViewCellContext ctx;
  int focused = 0;
  ctx.OnSwitchedFocusCell = [&](pw::Transform*) { ++focused; };
  cell->SetContext(&ctx);
  // The centre share is a seventh of the row, so half of it is 1/14, about 0.0714. Focus therefore
  // lies between about 0.4286 and 0.5714 with both ends left out: 0.5 + 0.99 * half, about 0.5707,
  // still reports, and 0.5 + half does not.
  const float half = 1.0f / 14.0f;
  struct Case {
    float p;
    bool focus;
  };
  for (Case c : {Case{0.5f, true}, Case{0.5f + half * 0.99f, true}, Case{0.5f + half, false}, Case{0.5f - half, false},
                 Case{0.1f, false}}) {
    SCOPED_TRACE(c.p);
    // The callback only adds to the counter, so each case starts again from zero.
    focused = 0;
    cell->UpdatePosition(c.p);
    EXPECT_EQ(focused, c.focus ? 1 : 0);
  }
  // Placement: -959 .. 959 across the 1918 wide row, full size at the centre.
  cell->UpdatePosition(0);
  EXPECT_FLOAT_EQ(cell->gameObject()->GetComponent<pw::ui::RectTransform>()->anchoredPosition().x, -959);
  cell->UpdatePosition(0.5f);
  EXPECT_FLOAT_EQ(cell->transform().localScale().x, 1.0f);
}

TEST(CarouselCell, LockedDoneAndOpenLooks) {
  LegacyFixture f(nullptr, "practice-select");
  f.Boot();
  PracticeSelect* ps = f.Find<PracticeSelect>();
  SelectTeamScrollCell* cell = ps->allCells[0].Get();
  ScrollViewCellData d;
  d.title = "Level";
  d.state = 0;
  cell->SetCell(d, false);
  EXPECT_EQ(cell->logo->color(), SelectTeamScrollCell::LockedLogo);
  EXPECT_TRUE(cell->locked->activeSelf());
  EXPECT_FALSE(cell->done->activeSelf());
  EXPECT_EQ(cell->title->text(), "LEVEL");
  EXPECT_FLOAT_EQ(cell->title->color().a, cell->logoColor.a * 0.3f);  // unselected
  // The same cell is filled again for each state, in the order 0, 2, 1, so each SetCell has to
  // clear what the last one switched on: the lock goes when 2 follows 0, and the done mark goes
  // when 1 follows 2.
  d.state = 2;
  cell->SetCell(d, false);
  EXPECT_TRUE(cell->done->activeSelf());
  EXPECT_FALSE(cell->locked->activeSelf());
  EXPECT_EQ(cell->line->color(), cell->logoColor);
  d.state = 1;
  cell->SetCell(d, false);
  EXPECT_FALSE(cell->done->activeSelf());
  EXPECT_EQ(cell->line->color(), cell->lineColor);
  cell->SetSelected(true);
  EXPECT_EQ(cell->titleObject->color(), pw::Color(0, 0, 0, 1));
  EXPECT_EQ(cell->title->color(), cell->logoColor);
}

TEST(Carousel, FewerItemsThanTheSelectionGoBackToTheFirstAndTellTheWindow) {
  TeamWindowOpen o;
  // Index 10 lies past the end of the three items given below, so the selection cannot be kept.
  o.carousel->SelectCellByIndex(10, false, 0);
  o.f.te.Frames(2);
  const TeamDefinition* first = Database::Teams()->GetTeamById(o.carousel->Items()[0].teamId);
  // A copy, because UpdateData replaces the list these entries are read from.
  std::vector<ScrollViewCellData> three(o.carousel->Items().begin(), o.carousel->Items().begin() + 3);
  o.carousel->UpdateData(three, 0, false);
  EXPECT_EQ(o.carousel->SelectedIndex(), 0);
  EXPECT_EQ(o.w->SelectedTeamId(), first->ID());
}

TEST(Carousel, ATapScrollsToTheCellInFourTenthsOfASecondWithTheClick) {
  TeamWindowOpen o;
  SelectTeamScrollCell* target = nullptr;
  // Looks for the cell by the item it shows, not by its place in the list, and passes over
  // inactive cells.
  for (SelectTeamScrollCell* c : o.carousel->CellList())
    if (c->gameObject()->activeSelf() && c->DataIndex() == 2) target = c;
  ASSERT_TRUE(target);
  const int sounds = o.f.Count("sound_played");
  target->button->Press();
  EXPECT_EQ(o.f.Count("sound_played"), sounds + 1);
  o.f.te.Frames(18);  // 0.3 s
  EXPECT_TRUE(o.carousel->scrollPositionController->Scrolling());
  // 25 frames in all, about 0.417 s, just past the 24 frames that make up 0.4 s.
  o.f.te.Frames(7);
  EXPECT_FALSE(o.carousel->scrollPositionController->Scrolling());
  EXPECT_FLOAT_EQ(o.carousel->scrollPositionController->Position(), 2.0f);
  EXPECT_EQ(o.w->SelectedTeamId(), o.carousel->Items()[2].teamId);
  const TeamDefinition* d = Database::Teams()->GetTeamById(o.w->SelectedTeamId());
  EXPECT_EQ(o.w->selectedTeamName->text(), pw::ui::Utf8::ToUpper(d->Name()));
}

TEST(Carousel, LockedIndexZeroGivesNoLineAWidthBelowZero) {
  LegacyFixture f(nullptr, "practice-select");
  f.Boot();
  SelectTeamScrollRect* c = f.Find<PracticeSelect>()->scrollRect.Get();
  std::vector<ScrollViewCellData> items(6);
  struct Case {
    int locked;
    float first, second, offset;
  };
  // A cell is 274 wide. With locked at 4 of 6 items the first line spans 4 - 1 = 3 cells, and the
  // second starts there and spans 6 - 4 = 2. With locked at 0 the same sum would give the first
  // line -1 cell; it is held at 0 and the second line takes all 6.
  for (Case k : {Case{0, 0, 6 * 274.0f, 0}, Case{1, 0, 5 * 274.0f, 0}, Case{4, 3 * 274.0f, 2 * 274.0f, 3 * 274.0f}}) {
    SCOPED_TRACE(k.locked);
    c->UpdateData(items, k.locked, true);
    EXPECT_FLOAT_EQ(c->bgLine->sizeDelta().x, k.first);
    EXPECT_FLOAT_EQ(c->bgLine2->sizeDelta().x, k.second);
    EXPECT_FLOAT_EQ(c->bgLine2->anchoredPosition().x, k.offset);
  }
  // The lines follow the row: two cells on, both moved left by two cells.
  c->UpdateBgLine(2);
  // Builds on the last case of the loop, locked at 4: the second line starts at 822 and moves by 2
  // * 274 = 548 to 274.
  c->UpdateBgLine2(2);
  EXPECT_FLOAT_EQ(c->bgLine->anchoredPosition().x, -548);
  EXPECT_FLOAT_EQ(c->bgLine2->anchoredPosition().x, 3 * 274.0f - 548);
}

TEST(TeamWindow, ListsZeriNationsWithAlternateFlagsAndKeepsTheListForTheSameSetup) {
  TeamWindowOpen o;
  o.w->Setup(TeamType::Nation, TeamTypeFlag::Zeri);
  const auto& items = o.w->Teams();
  // An empty list would let the loop below pass without checking anything.
  ASSERT_FALSE(items.empty());
  for (const auto& item : items) {
    const TeamDefinition* d = Database::Teams()->GetTeamById(item.teamId);
    ASSERT_TRUE(d);
    EXPECT_TRUE(d->HasType(TeamTypeFlag::Zeri));
    EXPECT_EQ(item.sprite, DescriptorArt::Sprite(d->AlternateFlag()));
  }
  // The address of the items serves as the witness that the second Setup left the list alone.
  const ScrollViewCellData* before = items.data();
  o.carousel->SelectCellByIndex(3, false, 0);
  o.w->Setup(TeamType::Nation, TeamTypeFlag::Zeri);  // the same: not rebuilt, the row stays put
  EXPECT_EQ(o.w->Teams().data(), before);
  EXPECT_EQ(o.carousel->SelectedIndex(), 3);
  EXPECT_EQ(o.w->titleText->text(), Vud::Get("tournament_choose", Vud::NotTranslated));
  o.w->Setup(TeamType::Club, TeamTypeFlag::Europe);
  EXPECT_EQ(o.w->titleText->text(), Vud::Get("season_choose"));
}

}  // namespace
