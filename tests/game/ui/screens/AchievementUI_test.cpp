// The achievements window in the real menu scene: cards and rows drawn from the progress, the
// pending unlock, claims that land on disk, and the cards' re-sort when a category completes.
#include <algorithm>
#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/content/Database.h"
#include "game/devtools/DevProfiles.h"
#include "game/progress/AchievementProgress.h"
#include "game/services/Vud.h"
#include "game/ui/screens/Achievement.h"
#include "game/ui/screens/AchievementCategory.h"
#include "game/ui/screens/AchievementComparers.h"
#include "game/ui/screens/AchievementPrefabs.h"
#include "game/ui/screens/AchievementUI.h"
#include "game/ui/shell/MenuFixture.h"

namespace {
using menutest::MenuFixture;
using Type = AchievementCategoryType;

// Each entry of `values` is the length of one stage, not a running total: {5, 10, 20} puts the
// stage ends at 5, 15 and 35. An empty list gives a definition without stages.
AchievementDefinition Def(int id, std::vector<int> values) {
  AchievementDefinition d;
  d.id = id;
  d.values = std::move(values);
  // One reward per stage. The count comes from d.values because the parameter has been moved from
  // by now and its size can't be relied on.
  d.rewardValues.assign(d.values.size(), 50);
  d.description = "achievement_" + std::to_string(id) + "_desc";
  d.isLocalized = true;
  return d;
}

// In the table `current` and `claimed` are totals across stages, while the shown progress counts
// from the end of what is claimed: with 12 reached and 5 claimed the second stage shows 12 - 5 = 7
// of 10.
TEST(AchievementRows, TheShownStageFollowsTheClaimedAndCurrentAmounts) {
  struct Case {
    const char* what;
    std::vector<int> values;
    int id, current, claimed;
    int stage, target;
    bool claimable;
    const char* progress;
  } cases[] = {
      {"a claimable first stage shows full", {5, 10, 20}, 2, 12, 0, 0, 5, true, "5 / 5"},
      {"after claiming it, the second stage", {5, 10, 20}, 2, 12, 5, 1, 10, false, "7 / 10"},
      {"an amount exactly ending the second stage", {5, 10, 20}, 2, 15, 5, 1, 10, true, "10 / 10"},
      {"claimed there: the third stage from zero", {5, 10, 20}, 2, 15, 15, 2, 20, false, "0 / 20"},
      {"nothing yet", {5, 10, 20}, 2, 0, 0, 0, 5, false, "0 / 5"},
      {"distance in kilometres cut to the tenth", {1000, 5000}, 84, 3345, 1000, 1, 5, false, "2.3 / 5"},
      {"a definition without stages", {}, 3, 0, 0, 0, 0, false, "0 / 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The id matters as well as the values: the row with id 84 expects kilometres, so 3345 - 1000
    // = 2345 shows as 2.3 and the 5000 target as 5. The other ids show plain amounts.
    const AchievementDefinition d = Def(c.id, c.values);
    const Achievement::Shown s = Achievement::ShownStage(d, c.current, c.claimed);
    EXPECT_EQ(s.stage, c.stage);
    EXPECT_EQ(s.target, c.target);
    EXPECT_EQ(s.claimable, c.claimable);
    EXPECT_EQ(s.progress, c.progress);
  }
}

// One row is initialised twice, first with three stages and then with one, so the second half also
// checks that Init undoes what the first call left: the stage label goes and the icon moves from
// 15 down to 5.
TEST(AchievementRows, ARowShowsItsStageLabelOnlyWithStagesAndSitsItsIconByThem) {
  MenuFixture f;
  pw::ui::Canvas* canvas = pw::ui::CreateCanvas("Rows", 0);
  Achievement* row = AchievementPrefabs::Row(&canvas->transform());
  const AchievementDefinition one = Def(1, {1}), three = Def(2, {5, 10, 20});
  auto item = std::make_shared<AchievementProgressItem>(2);
  item->CurrentProgress(12);
  row->Init(nullptr, nullptr, &three, item);
  EXPECT_TRUE(row->currentStageText->enabled());
  EXPECT_EQ(row->currentStageText->text(), Vud::Get("label_level") + " 1");
  EXPECT_FLOAT_EQ(row->icon->transform().localPosition().y, 15.0f);
  EXPECT_EQ(row->buttonText->text(), Vud::Get("mainmenu_reward_claim"));
  EXPECT_TRUE(row->button->interactable());
  // 12 is more than the first stage's 5, yet the slider stops at its maximum, as the "5 / 5" text
  // does.
  EXPECT_FLOAT_EQ(row->progressSlider->value(), row->progressSlider->maxValue());

  auto single = std::make_shared<AchievementProgressItem>(1);
  single->CurrentProgress(1);
  single->ClaimProgress(1);
  single->Completed(true);
  row->Init(nullptr, nullptr, &one, single);
  EXPECT_FALSE(row->currentStageText->enabled());
  EXPECT_FLOAT_EQ(row->icon->transform().localPosition().y, 5.0f);
  EXPECT_FALSE(row->button->gameObject()->activeSelf()) << "done: no button, the badge instead";
  EXPECT_FLOAT_EQ(row->doneCanvasGroup->alpha, 1.0f);
  EXPECT_EQ(row->bg->sprite(), row->bgSpriteDone);
}

// Ids 5 and 9 carry the completed flag but have nothing claimed, so they must lead. Only id 3,
// completed and claimed, goes last, behind id 7 with 2 of 4. The flag alone doesn't send a row to
// the end.
TEST(AchievementOrder, RowsPutClaimableFirstThenRunningThenDone) {
  const AchievementDefinition d3 = Def(3, {1}), d5 = Def(5, {1}), d7 = Def(7, {4}), d9 = Def(9, {1});
  auto item = [](int current, int claimed, bool done) {
    auto i = std::make_shared<AchievementProgressItem>();
    i->CurrentProgress(current);
    if (claimed) i->ClaimProgress(claimed);
    i->Completed(done);
    return i;
  };
  std::vector<AchievementWrapper> rows{{&d7, item(2, 0, false)}, {&d3, item(1, 1, true)}, {&d9, item(1, 0, true)},
                                       {&d5, item(1, 0, true)}};
  // std::sort doesn't keep the input order of equal elements, so 5 before 9, given here as 9 then
  // 5, has to come from the comparer's own ordering by id.
  std::sort(rows.begin(), rows.end(), AchievementComparer());
  std::vector<int> ids;
  for (auto& r : rows) ids.push_back(r.Def()->Id());
  EXPECT_EQ(ids, (std::vector<int>{5, 9, 7, 3}));
}

// The real menu over the career-complete profile, the achievements opened from home.
class AchievementsWindow : public ::testing::Test {
 protected:
  // "career-finished" leaves the unlock pending; a fresh install keeps the cards locked.
  void Boot(int locked) {
    // `locked` is the state of the card lock: 0 locked, 1 unlock pending, 2 open. All seeding
    // comes before the fixture boots the menu, so the menu starts on the prepared data.
    if (locked == 1) {
      DevProfiles::Find("career-finished")->seed();
      AchievementProgress saved;  // a progress file on disk, as a player of the career has
      saved.Create();
      saved.SaveProgress();
    }
    else if (locked == 2) DevProfiles::Find("career-complete")->seed();
    // Written after the seeding so that this value is the one that stands. For 1 the key is left
    // as the seeded profile has it.
    if (locked != 1) pw::Prefs::Current().SetInt(AchievementUI::CategoriesLockedKey, locked);
    hub = f.Boot(40);
    ASSERT_TRUE(hub);
    w = dynamic_cast<AchievementUI*>(hub->achievementsWindow.Get());
    ASSERT_TRUE(w);
  }
  // Returns the hub to its base state before the click, so a test can call this again to close and
  // reopen the window. Frames run after each step to let the change take effect.
  void Open() {
    hub->ResetWindows(false);
    f.te.Frames(5);
    hub->AchievementsClicked();
    f.te.Frames(2);
  }
  // Finds a card by category, since its index changes when the cards are re-sorted. Null if no
  // card has that type.
  AchievementCategory* Card(Type t) {
    for (auto& c : w->Categories())
      if (c->CategoryType() == t) return c.Get();
    return nullptr;
  }
  std::vector<Type> Order() {
    std::vector<Type> out;
    for (auto& c : w->Categories()) out.push_back(c->CategoryType());
    return out;
  }
  // Every achievement of the category reached and claimed; `leaveClaimable` of them not claimed.
  void Finish(Type t, int leaveClaimable = 0) {
    // Works on the window's own progress in memory, so Boot must have run. Tests call it before
    // Open, so the cards are sorted and drawn from the finished state.
    for (const AchievementDefinition& d : Database::Achievements()->GetAchievementsByCategory(t)) {
      std::shared_ptr<AchievementProgressItem> item;
      if (!w->Progress()->GetProgressById(d.Id(), item) || !item) {
        item = std::make_shared<AchievementProgressItem>(d.Id());
        w->Progress()->SetProgress(d.Id(), item);
      }
      // With true, GetValue gives the total up to the stage's end; with false, the stage's own
      // length. For stages 5, 10 and 20 the end is 35, and claiming 35 - 20 = 15 leaves exactly
      // the last stage to claim.
      const int end = d.GetValue(d.MaxStage(), true);
      item->CurrentProgress(end);
      item->Completed(true);
      // Counts down, so the first definitions of the category are the ones left claimable.
      if (leaveClaimable > 0) {
        --leaveClaimable;
        item->ClaimProgress(end - d.GetValue(d.MaxStage(), false));
      } else {
        item->ClaimProgress(end);
      }
    }
  }
  Achievement* ClaimableRow() {
    // Rows are pooled and the surplus ones only hidden, so an inactive row must be skipped. Null
    // when nothing can be claimed.
    for (auto& r : w->Rows())
      if (r->gameObject()->activeSelf() && r->ClaimableState()) return r.Get();
    return nullptr;
  }
  // Calls the card's handler directly, without a raycast, so an ignored tap shows that the card or
  // window itself refused it.
  void Click(AchievementCategory* c) {
    pw::ui::PointerEventData e;
    c->OnPointerClick(e);
  }

  MenuFixture f;
  // Both pointers stay null until Boot has filled them.
  MainMenu* hub = nullptr;
  AchievementUI* w = nullptr;
};

TEST_F(AchievementsWindow, LockedCardsIgnoreTapsAndRowsAreReusedAcrossCategories) {
  Boot(0);
  Open();
  ASSERT_EQ(w->Categories().size(), 8u);
  EXPECT_EQ(w->ActiveCategory(), 0);
  for (auto& c : w->Categories()) {
    SCOPED_TRACE(static_cast<int>(c->CategoryType()));
    const bool open = c->CategoryType() == Type::General || c->CategoryType() == Type::Basics;
    EXPECT_EQ(c->IsLocked(), !open);
    EXPECT_EQ(c->lockImg->enabled(), !open);
    EXPECT_FLOAT_EQ(c->progressSliderGroup->alpha, open ? 1.0f : 0.0f);
  }
  const int before = w->ActiveCategory();
  // With the lock at 0 only General and Basics are open, so any other category would do here. The
  // tap must change neither the active card nor the saved lock state.
  Click(Card(Type::Zeri));
  EXPECT_EQ(w->ActiveCategory(), before) << "a locked card ignores the tap";
  EXPECT_EQ(pw::Prefs::Current().GetInt(AchievementUI::CategoriesLockedKey, -1), 0);

  // General (18 rows) then Basics (16): the two surplus rows are hidden and named so.
  ASSERT_EQ(Card(Type::General)->Id(), 0);
  EXPECT_EQ(w->Rows().size(), 18u);
  Click(Card(Type::Basics));
  EXPECT_EQ(w->Rows().size(), 18u);
  // Rows made for General's 18 entries are kept for the 16 of Basics. Indexes 16 and 17 are
  // switched off but still hold their slot positions, which the last check covers for every index.
  for (size_t i = 0; i < w->Rows().size(); ++i) {
    pw::GameObject* go = w->Rows()[i]->gameObject();
    EXPECT_EQ(go->activeSelf(), i < 16) << i;
    EXPECT_EQ(go->name(), i < 16 ? "achievement" + std::to_string(i) : "disabled");
    const float pitch = AchievementUI::Pitch(w->achievementTemplateHeight, w->achievementTemplateScaleY);
    EXPECT_FLOAT_EQ(go->transform().localPosition().y, AchievementUI::SlotY(pitch, static_cast<int>(i)));
  }
  // Claimable rows first, in id order.
  bool seenOther = false;
  for (const AchievementWrapper& r : w->Wrappers()) {
    const bool claimable = r.Def()->IsClaimable(r.ProgressItem()->ClaimedProgress(), r.ProgressItem()->CurrentProgress());
    EXPECT_FALSE(claimable && seenOther) << r.Def()->Id();
    // Latches at the first row that can't be claimed; a claimable row after it fails the check
    // above.
    seenOther = seenOther || !claimable;
  }
}

TEST_F(AchievementsWindow, APendingUnlockOpensTheSixCardsOneAfterAnotherWhileInputWaits) {
  Boot(1);
  Open();
  // The saved state is already 2 while the cards are still animating, so it doesn't wait for the
  // last card.
  EXPECT_EQ(pw::Prefs::Current().GetInt(AchievementUI::CategoriesLockedKey, -1), 2);
  EXPECT_TRUE(w->BlockInput());
  const int open = w->ActiveCategory();
  Click(Card(Type::Basics));
  w->BackClicked();
  EXPECT_EQ(w->ActiveCategory(), open) << "taps wait for the unlock";
  EXPECT_FALSE(w->IsHidden()) << "so does back";
  // The last of six starts at 0.5 + 0.2 x 5 s and takes 0.75 s and a few frames.
  f.te.Frames(120);
  EXPECT_TRUE(w->BlockInput());
  f.te.Frames(30);
  EXPECT_FALSE(w->BlockInput());
  for (auto& c : w->Categories()) EXPECT_FALSE(c->IsLocked()) << static_cast<int>(c->CategoryType());
  EXPECT_EQ(f.Field("achievement_category", "step"),
            (std::vector<std::string>{"open", "unlock_start", "unlock", "unlock", "unlock", "unlock", "unlock", "unlock"}));
  hub->ResetWindows(false);
  f.te.Frames(3);
  Open();
  EXPECT_FALSE(w->BlockInput()) << "the next opening plays nothing";
}

TEST_F(AchievementsWindow, AClaimRecordsTheStageOnDiskAndCarriesTheRowToItsNextStage) {
  Boot(2);
  Open();
  Click(Card(Type::Basics));
  Achievement* row = ClaimableRow();
  ASSERT_TRUE(row);
  const int id = row->Definition()->Id();
  // Read before the tap, because the claim changes the item within the click call and not after
  // the animation.
  const int before = row->ProgressItem()->ClaimedProgress();
  row->button->onClick.Invoke();
  EXPECT_TRUE(row->AnimationRunning());
  row->button->onClick.Invoke();  // a second tap during the animation claims nothing more
  const int claimed = row->ProgressItem()->ClaimedProgress();
  EXPECT_GT(claimed, before);
  // The expected total is the end of the next unclaimed stage: stage 0 if nothing was claimed,
  // otherwise the one after the stage that `before` ends. For stages 5, 10 and 20, a claimed 5
  // leads to 15.
  EXPECT_EQ(claimed, row->Definition()->GetValue(before == 0 ? 0 : row->Definition()->StageByValue(before) + 1, true));
  f.te.Frames(180);
  EXPECT_FALSE(row->AnimationRunning());

  // A fresh object loaded from disk, so the check can't be met by the window's progress in memory.
  AchievementProgress disk;
  ASSERT_TRUE(disk.LoadProgress(true));
  std::shared_ptr<AchievementProgressItem> item;
  ASSERT_TRUE(disk.GetProgressById(id, item) && item);
  EXPECT_EQ(item->ClaimedProgress(), claimed);
  // Exactly one event, so the second tap wasn't reported either.
  EXPECT_EQ(f.Field("achievement_claim", "id"), (std::vector<std::string>{std::to_string(id)}));
}

TEST_F(AchievementsWindow, TheLastClaimOfACategoryMovesItsCardBehindTheUnfinishedOnesAndKeepsItOpen) {
  Boot(2);
  Finish(Type::General);
  // One achievement stays claimable, so Zeri is not finished yet and General alone stands at the
  // end when the window opens.
  Finish(Type::Zeri, 1);
  Open();
  ASSERT_EQ(Order().back(), Type::General);
  AchievementCategory* zeri = Card(Type::Zeri);
  Click(zeri);
  const int openBefore = w->ActiveCategory();
  Achievement* row = ClaimableRow();
  ASSERT_TRUE(row);
  row->button->onClick.Invoke();
  EXPECT_TRUE(w->BlockInput()) << "nothing left to claim in a finished category";
  w->BackClicked();
  EXPECT_FALSE(w->IsHidden());
  f.te.Frames(60 * 6);
  EXPECT_FALSE(w->BlockInput());
  // General moves up from 7 to 6 to make room: Zeri lands behind the category that was already
  // finished.
  EXPECT_EQ(Order(), (std::vector<Type>{Type::Basics, Type::DailyChallenges, Type::Champions, Type::QuickMatch,
                                        Type::Tournament, Type::Season, Type::General, Type::Zeri}));
  // Shows that the open index followed the card to 7 and wasn't there from the start.
  EXPECT_NE(openBefore, 7);
  EXPECT_EQ(w->ActiveCategory(), 7);
  EXPECT_EQ(zeri->Id(), 7);
  EXPECT_TRUE(zeri->Completed());
  EXPECT_FLOAT_EQ(zeri->transform().localPosition().y,
                  AchievementUI::SlotY(AchievementUI::Pitch(w->categoryTemplateHeight, w->categoryTemplateScaleY), 7));
  EXPECT_FLOAT_EQ(zeri->transform().localScale().x, 0.9f);
  EXPECT_EQ(f.Field("achievement_resort", "open"), (std::vector<std::string>{"7"}));
}

TEST_F(AchievementsWindow, AResortWhereNothingMovesStillHoldsInputForItsOneAndAHalfSeconds) {
  Boot(2);
  Open();
  const std::vector<Type> before = Order();
  w->CategoryCompletedAnimation();
  // 85 frames are about 1.42 s, just short of the hold; ten more make about 1.58 s, just past it.
  f.te.Frames(85);
  EXPECT_TRUE(w->BlockInput());
  f.te.Frames(10);
  EXPECT_FALSE(w->BlockInput());
  EXPECT_EQ(Order(), before);
}

TEST_F(AchievementsWindow, APressShrinksTheCardInRealTimeWhateverTheGameSpeed) {
  Boot(2);
  Open();
  AchievementCategory* c = Card(Type::Basics);
  pw::Time::SetTimeScale(0.5f);
  pw::ui::PointerEventData e;
  c->OnPointerDown(e);
  // Seven frames are about 0.117 s of real time but only 0.058 s at half speed, so a press running
  // on scaled time would not have reached 0.85 yet.
  f.te.Frames(7);  // 0.1 s of real time and a frame
  EXPECT_NEAR(c->transform().localScale().x, 0.85f, 1e-4f);
  c->OnPointerUp(e);
  f.te.Frames(7);
  EXPECT_NEAR(c->transform().localScale().x, 0.9f, 1e-4f);
  // The time scale is set through a static call, not on the fixture, so the test puts it back
  // itself.
  pw::Time::SetTimeScale(1.0f);
}

}  // namespace
