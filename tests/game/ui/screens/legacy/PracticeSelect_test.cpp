// The older practice list on the real practice table: cell states from the stored maximum and
// rewards, selection and the description panel, claiming, and a level's play.
#include "LegacyFixture.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/Database.h"
#include "game/content/PratciseDatabase.h"
#include "game/core/Core.h"
#include "game/core/GameData.h"
#include "game/ui/screens/legacy/PracticeMenu.h"
#include "game/ui/screens/legacy/PracticeSelect.h"
#include "game/ui/screens/legacy/SelectTeamScrollRect.h"

namespace {
using legacytest::LegacyFixture;

// Rewards are stored one by one under their zero-based position, with 0 for not ready, 1 for ready
// and 2 for claimed.
std::string RewardKey(int i) { return std::string(Core::PracticeRewardIDKey) + std::to_string(i); }
int Max() {
  // Starting from 0 and dropping the call's result lets the claim cases below read a maximum of 0
  // when nothing was stored.
  int v = 0;
  (void)GameData::GetInt(Core::MaxFinishedPracticeIDKey, v);
  return v;
}

struct Opened {
  LegacyFixture f{nullptr, "practice-select"};
  PracticeSelect* ps = nullptr;
  explicit Opened(std::function<void()> before = nullptr) {
    // The fixture member is built before this body runs, so the engine is already prepared when
    // the callback writes its values. They must be written before Boot, since the screen takes its
    // states from storage as it starts.
    if (before) before();
    f.Boot();
    ps = f.Find<PracticeSelect>();
  }
};

TEST(PracticeSelect, NothingStoredOpensLevelOneOnly) {
  Opened o;
  ASSERT_TRUE(o.ps);
  const auto& levels = o.ps->CellData();
  ASSERT_EQ(levels.size(), Database::Pratcises()->GetPratcises().size());
  // Level states are 0 for locked, 1 for open and 2 for done; the first level is open even with no
  // progress stored.
  EXPECT_EQ(levels[0].state, 1);
  for (size_t i = 1; i < levels.size(); ++i) EXPECT_EQ(levels[i].state, 0) << i;
  for (const auto& r : o.ps->CellRewardData()) EXPECT_EQ(r.state, 0);
  EXPECT_EQ(o.f.Field("legacy_screen", "name"), std::vector<std::string>{"practice-select"});
}

TEST(PracticeSelect, StoredMaximumSetsDoneOpenLockedAndPassesRewardsBelowIt) {
  // Levels 1-3 finished; rewards stored as 1 (ready) below and at the maximum.
  Opened o([] {
    GameData::SetInt(Core::MaxFinishedPracticeIDKey, 3);
    for (int i = 0; i < 4; ++i) pw::Prefs::Current().SetInt(RewardKey(i), 1);
  });
  // The maximum counts finished levels while the cells count from 0: with 3 stored, cells 0 to 2
  // are done, cell 3 is the next one open and cell 4 onward is locked.
  const auto& levels = o.ps->CellData();
  EXPECT_EQ(levels[0].state, 2);
  EXPECT_EQ(levels[2].state, 2);
  EXPECT_EQ(levels[3].state, 1);
  EXPECT_EQ(levels[4].state, 0);
  // Positions 1 and 2 lie below the maximum: claimed, whatever was stored; 3 and 4 keep it.
  const int want[] = {2, 2, 1, 1, 0};
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(o.ps->CellRewardData()[static_cast<size_t>(i)].state, want[i]);
    // A reward passed by the maximum is written back as well as shown: position 0 was stored as 1
    // and now reads 2.
    EXPECT_EQ(pw::Prefs::Current().GetInt(RewardKey(i), 0), want[i]);
  }
}

TEST(PracticeSelect, ClaimAdvancesTheMaximumOnlyForAReadyReward) {
  struct Case {
    int stored, wantMax, wantStored;
  };
  // A reward not ready changes nothing, a ready one is claimed, and one already claimed must not
  // count twice. The last case expects 0 right after the middle one reached 1, so it relies on
  // each Opened starting with empty storage.
  for (Case c : {Case{0, 0, 0}, Case{1, 1, 2}, Case{2, 0, 2}}) {
    SCOPED_TRACE(c.stored);
    Opened o([c] { pw::Prefs::Current().SetInt(RewardKey(5), c.stored); });
    // The text is a zero-based position, a dot and a kind, where 0 picks the level and 1 its
    // reward. Claiming raises the maximum by one, not up to the position: from 0 to 1 here,
    // although the reward is at 5.
    o.ps->SetDesc("5.1");
    EXPECT_EQ(o.ps->SelectedReward(), 1);
    o.ps->PlayClicked();  // a selected reward claims
    EXPECT_EQ(Max(), c.wantMax);
    EXPECT_EQ(pw::Prefs::Current().GetInt(RewardKey(5), -1), c.wantStored);
  }
}

TEST(PracticeSelect, TheOpenLevelTappedAgainSlidesThePanelOutAnotherKeepsItOpen) {
  Opened o;
  o.ps->SetDesc("0.0");
  o.f.te.Frames(30);
  ASSERT_TRUE(o.ps->DescriptionIsOpen());
  o.ps->SetDesc("1.0");  // another level: stays open
  o.f.te.Frames(30);
  EXPECT_TRUE(o.ps->DescriptionIsOpen());
  // Despite its name, SelectedTeamId gives the id of the chosen practice on this screen.
  EXPECT_EQ(o.ps->SelectedTeamId(), Database::Pratcises()->GetPratcises()[1]->Id());
  o.ps->SetDesc("1.0");  // the same again: slides out (3 per second) and is put away
  o.f.te.Frames(30);
  EXPECT_FALSE(o.ps->DescriptionIsOpen());
  EXPECT_EQ(o.f.Field("legacy_practice_select", "open"), (std::vector<std::string>{"true", "true", "false"}));
}

TEST(PracticeSelect, MalformedOrOutOfRangeSelectionsChangeNothing) {
  Opened o;
  // The texts cover missing parts, non-numbers, trailing characters, a negative position and
  // positions past the end. Nothing has been selected before them, so the index must stay at -1,
  // its value for no selection.
  for (const char* s : {"", "abc", "1", "1.", ".1", "x.0", "1.0x", "-1.0", "9999.0", "99.1"}) {
    SCOPED_TRACE(s);
    o.ps->SetDesc(s);
    EXPECT_EQ(o.ps->SelectedIdx(), -1);
    EXPECT_FALSE(o.ps->DescriptionIsOpen());
  }
}

TEST(PracticeSelect, ALockedLevelDoesNotPlay) {
  Opened o;
  o.ps->SetDesc("4.0");  // level 5, locked with nothing stored
  o.ps->PlayClicked();
  o.f.te.Frames(5);
  EXPECT_EQ(o.f.Count("legacy_practice_play"), 0);
  EXPECT_EQ(o.f.Count("menu_play"), 0);
}

TEST(PracticeMenu, FourCategoriesOfFiveAtMaximumSeven) {
  LegacyFixture f(nullptr, "practice-menu");
  GameData::SetInt(Core::MaxFinishedPracticeIDKey, 7);
  f.Boot();
  PracticeMenu* menu = f.Find<PracticeMenu>();
  ASSERT_TRUE(menu);
  // A fixed count of five replaces the real table's, so SetAll has to run again after it. The
  // maximum of 7 is then shared out in order: 5 to the first category, the remaining 2 to the
  // second and none to the others. A partly finished category counts as unlocked.
  menu->countInCategory = [](int) { return 5; };
  menu->SetAll();
  EXPECT_EQ(menu->UnlockedCategories(), 2.0f);
  const char* done[] = {"5/5", "2/5", "0/5", "0/5"};
  for (int c = 0; c < 4; ++c) {
    SCOPED_TRACE(c);
    const bool open = c < 2;
    EXPECT_EQ(menu->unlocked[static_cast<size_t>(c)]->activeSelf(), open);
    EXPECT_EQ(menu->locked[static_cast<size_t>(c)]->activeSelf(), !open);
    EXPECT_EQ(menu->completeText[static_cast<size_t>(c)]->text(), done[c]);
  }
}

TEST(PracticeMenu, AnOpenCategoryListsItsLevelsOnThePracticeCarousel) {
  LegacyFixture f(nullptr, "practice-menu");
  f.Boot();
  ASSERT_TRUE(f.Press("Category0"));
  f.te.Frames(5);
  PracticeSelect* ps = f.Find<PracticeSelect>();
  EXPECT_EQ(f.Field("legacy_screen", "name"), (std::vector<std::string>{"practice-menu", "practice-menu", "practice-select"}));
  const int n = Database::Pratcises()->GetPratcisesCountInCategory(0);
  ASSERT_TRUE(ps->scrollRect);
  // The carousel holds the tapped category's levels only, not the whole table. Categories are
  // numbered from 0, but indexInCategory starts at 1.
  EXPECT_EQ(ps->scrollRect->ItemCount(), n);
  EXPECT_EQ(ps->scrollRect->Items()[0].state, 1);  // level 1 open, the rest locked
  EXPECT_EQ(ps->scrollRect->Items()[0].indexInCategory, 1);
  // A locked category only shakes its lock.
  ASSERT_TRUE(f.Press("PracticeSelectBack"));
  ASSERT_TRUE(f.Press("Legacy_practice-menu"));
  ASSERT_TRUE(f.Press("Category3"));
  // The tap itself succeeds, so the proof is in the trace: had the locked category opened, the
  // last name would be practice-select.
  EXPECT_EQ(f.Field("legacy_screen", "name").back(), "practice-menu");
}

}  // namespace
