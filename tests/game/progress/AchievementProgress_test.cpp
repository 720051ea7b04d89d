/*
 * Drives achievement progress through counting, claiming, rolling back and saving, against small
 * tables built in each test. Stage amounts add up, so a row of 5, 10 and 20 has stage ends at 5,
 * 15 and 35, and most expected numbers follow from that. An item holds current, claimed and seen
 * progress side by side: steps raise the first, claims and window actions move the others. Tests
 * that touch tables or files set up the engine and put their tables in use before calling the
 * progress object, and check saving by loading the file into a second object.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "Fixtures.h"
#include "SaveTree.h"
#include "game/core/CoreSave.h"
#include "game/progress/AchievementProgress.h"
#include "support/TestEngine.h"

namespace fs = std::filesystem;

namespace {

// The result stays null when the holder has no item for the id, which the tests use to tell a
// missing item from one at zero.
std::shared_ptr<AchievementProgressItem> Item(const AchievementProgress& p, int id) {
  std::shared_ptr<AchievementProgressItem> item;
  p.GetProgressById(id, item);
  return item;
}

}  // namespace

// Which steps report a completed stage, by the row's stage amounts.
TEST(AchievementProgress, StepsReportEachStageAndStopAfterTheLast) {
  pwtest::TestEngine te;
  fixture::Tables t;
  t.Achievement(1, {5, 10, 20}).Achievement(2, {3}).Achievement(3, {4}, false);
  fixture::Use use(t);
  struct Case {
    int id, steps;
    std::vector<int> reports;
    bool completed;
  };
  // Row 1 reports at its stage ends 5, 15 and 35, and row 2 at 3; one extra step on each shows
  // that a completed row reports nothing more. Row 3 is inactive and row 0 is not in the table.
  const Case cases[] = {{1, 36, {5, 15, 35}, true}, {2, 4, {3}, true}, {3, 5, {}, false}, {0, 2, {}, false}};
  for (const Case& c : cases) {
    AchievementProgress p;
    std::vector<int> reports;
    for (int step = 1; step <= c.steps; ++step)
      if (p.UpdateProgress(c.id, false)) reports.push_back(step);
    EXPECT_EQ(reports, c.reports) << "row " << c.id;
    auto item = Item(p, c.id);
    EXPECT_EQ(item && item->Completed(), c.completed) << "row " << c.id;
    if (c.id == 1) {
      EXPECT_EQ(item->CurrentProgress(), 35);  // the 36th step changed nothing
    }
    if (c.id == 3 || c.id == 0) {
      EXPECT_EQ(item, nullptr);  // inactive or no row: nothing created
    }
  }
}

TEST(AchievementProgress, RealValuedStepsReportWhenTheWholePartCompletesAStage) {
  pwtest::TestEngine te;
  fixture::Tables t;
  t.Achievement(84, {1, 4});
  fixture::Use use(t);
  AchievementProgress p;
  const bool expected[] = {false, false, true, false};  // 0.4, 0.8, 1.2 (stage 0 done), 1.6
  // Only the whole part is compared with the stage end: 1.2 reaches the first end at 1, while 1.6
  // still has whole part 1 and reports nothing new.
  for (bool e : expected) EXPECT_EQ(p.UpdateProgressF(84, 0.4f, false), e);
  EXPECT_EQ(Item(p, 84)->CurrentProgress(), 1);
  // A step over the end of the last stage still completes the row.
  EXPECT_TRUE(p.UpdateProgressF(84, 10.0f, false));
  EXPECT_TRUE(Item(p, 84)->Completed());
}

// The first step creates the item and writes the file even with saving off. The second stays in
// memory, so a reader still finds 1, and the third asks for a save and puts 3 in the file.
TEST(AchievementProgress, CreatingAnItemAlwaysSavesOtherStepsOnlyWhenAsked) {
  pwtest::TestEngine te;
  fixture::Tables t;
  t.Achievement(1, {5, 10});
  fixture::Use use(t);
  const std::string file = Core::AchievementProgressSaveFile();
  AchievementProgress p;
  p.UpdateProgress(1, false);
  ASSERT_TRUE(fs::exists(file));
  p.UpdateProgress(1, false);
  AchievementProgress back;
  ASSERT_TRUE(back.LoadProgress(false));
  EXPECT_EQ(Item(back, 1)->CurrentProgress(), 1);
  p.UpdateProgress(1, true);
  // The reader has loaded once already, so it passes true to have the file read again.
  ASSERT_TRUE(back.LoadProgress(true));
  EXPECT_EQ(Item(back, 1)->CurrentProgress(), 3);
}

// Claims walk the stages one by one; past the last stage nothing changes.
TEST(AchievementProgress, ClaimsAndRollBacks) {
  pwtest::TestEngine te;
  fixture::Tables t;
  t.Achievement(1, {5, 10, 20}).Achievement(2, {3});
  fixture::Use use(t);
  AchievementProgress p;
  // Create gives the table's rows their items without counting a step, so progress can then be set
  // by hand.
  p.Create();
  auto item = Item(p, 1);
  ASSERT_TRUE(item);
  EXPECT_FALSE(p.ClaimProgress(1));  // nothing to claim
  item->CurrentProgress(7);
  // A claim moves claimed progress to the next stage end, one stage a call: 5, then 15, then 35,
  // never to the current progress itself.
  EXPECT_TRUE(p.ClaimProgress(1));
  EXPECT_EQ(item->ClaimedProgress(), 5);
  item->CurrentProgress(20);
  EXPECT_TRUE(p.ClaimProgress(1));
  EXPECT_EQ(item->ClaimedProgress(), 15);
  EXPECT_TRUE(p.ClaimProgress(1));
  EXPECT_EQ(item->ClaimedProgress(), 35);
  item->CurrentProgress(40);  // beyond the last stage, as a real-valued step can leave it
  EXPECT_FALSE(p.ClaimProgress(1));
  EXPECT_EQ(item->ClaimedProgress(), 35);

  auto single = Item(p, 2);
  single->CurrentProgress(3);
  EXPECT_TRUE(p.ClaimProgress(2));
  EXPECT_EQ(single->ClaimedProgress(), 3);
  single->CurrentProgress(4);
  EXPECT_FALSE(p.ClaimProgress(2));
  EXPECT_EQ(single->ClaimedProgress(), 3);

  // Roll-backs: to the previous stage's end, else to the claimed progress.
  AchievementProgress r;
  r.Create();
  auto a = Item(r, 1);
  a->CurrentProgress(12);
  // 12 lies in the second stage, which begins at 5, so the roll-back stops there. The next one
  // goes to 0, and with nothing left to take back the call returns false.
  EXPECT_TRUE(r.ResetStageProgress(1));
  EXPECT_EQ(a->CurrentProgress(), 5);
  EXPECT_TRUE(r.ResetStageProgress(1));  // at 5 in stage 0: back to 0
  EXPECT_EQ(a->CurrentProgress(), 0);
  EXPECT_FALSE(r.ResetStageProgress(1));
  a->CurrentProgress(35);
  a->Completed(true);
  EXPECT_FALSE(r.ResetStageProgress(1));  // completed items stay
  EXPECT_FALSE(r.ResetStageProgress(0));
  AchievementProgressItem direct(9);
  direct.CurrentProgress(5);
  // The argument is the progress to return to. Since 5 is not below the current 5, the item drops
  // to its claimed progress instead.
  EXPECT_TRUE(direct.ResetStageProgress(5));  // not below: falls back to the claimed 0
  EXPECT_EQ(direct.CurrentProgress(), 0);
}

TEST(AchievementProgress, WindowActionsMarkSeenAndSave) {
  pwtest::TestEngine te;
  fixture::Tables t;
  t.Achievement(1, {5, 10});
  fixture::Use use(t);
  AchievementProgress p;
  p.Create();
  auto item = Item(p, 1);
  EXPECT_FALSE(p.ClaimStage(1));  // nothing claimable
  // Completing a stage lifts progress to that stage's end, whatever it was before: 0 becomes 5,
  // and later 6 becomes 15, which also completes the row.
  EXPECT_TRUE(p.CompleteCurrentStage(1));
  EXPECT_EQ(item->CurrentProgress(), 5);
  EXPECT_EQ(item->SeenProgress(), 5);
  EXPECT_TRUE(p.ClaimStage(1));
  EXPECT_EQ(item->ClaimedProgress(), 5);
  item->CurrentProgress(6);
  EXPECT_TRUE(p.CompleteCurrentStage(1));
  EXPECT_EQ(item->CurrentProgress(), 15);
  EXPECT_TRUE(item->Completed());
  AchievementProgress back;
  // SaveProgress is not called in this test, so what is loaded here was written by the window
  // actions themselves.
  ASSERT_TRUE(back.LoadProgress(false));
  EXPECT_EQ(Item(back, 1)->ClaimedProgress(), 5);
  EXPECT_TRUE(Item(back, 1)->Completed());

  AchievementProgress menu;
  menu.Create();
  // Four counts stay under the first stage end of 5; the fifth reaches it and also moves seen
  // progress to 5.
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(menu.Count(1, true));
  EXPECT_TRUE(menu.Count(1, true));
  EXPECT_EQ(Item(menu, 1)->SeenProgress(), 5);
}

TEST(AchievementProgress, WrapperCountsOnTheHoldersItemWithoutSaving) {
  pwtest::TestEngine te;
  fixture::Tables t;
  t.Achievement(1, {2});
  fixture::Use use(t);
  AchievementProgress p;
  EXPECT_FALSE(p.Wrapper(1).has_value());  // no item yet
  p.Create();
  auto w = p.Wrapper(1);
  ASSERT_TRUE(w.has_value());
  // With a single stage of 2 the second update completes the item and the third changes nothing.
  EXPECT_FALSE(w->Update());
  EXPECT_TRUE(w->Update());
  EXPECT_TRUE(Item(p, 1)->Completed());
  EXPECT_FALSE(w->Update());
  EXPECT_TRUE(w->SetAsSeen());
  EXPECT_TRUE(w->Claim());
  // Neither Create nor any wrapper call writes the file, so keeping these changes takes a separate
  // save.
  EXPECT_FALSE(fs::exists(Core::AchievementProgressSaveFile()));
  // A wrapper without a holder or item answers false instead of failing.
  AchievementWrapper empty(nullptr, nullptr);
  EXPECT_FALSE(empty.Update());
  EXPECT_FALSE(empty.SetAsSeen());
}

TEST(AchievementProgress, SetProgressCopiesOnlyTheCompletedFlag) {
  AchievementProgress p;
  auto first = std::make_shared<AchievementProgressItem>(3);
  first->CurrentProgress(7);
  p.SetProgress(3, first);
  auto other = std::make_shared<AchievementProgressItem>(3);
  other->Completed(true);
  p.SetProgress(3, other);
  // The stored object is still the first one, so pointers handed out earlier stay valid and its
  // progress of 7 is not replaced by the newcomer's.
  EXPECT_EQ(Item(p, 3), first);
  EXPECT_EQ(first->CurrentProgress(), 7);
  EXPECT_TRUE(first->Completed());
}

TEST(AchievementProgress, FileLayoutRoundTripsAndNullItemsFailTheLoad) {
  pwtest::TestEngine te;
  fixture::Tables t;
  t.Achievement(1, {5}).Achievement(2, {5});
  fixture::Use use(t);
  const std::string file = Core::AchievementProgressSaveFile();
  AchievementProgress p;
  p.Create();
  p.UpdateProgressF(2, 1.5f, false);
  p.SaveProgress();
  savetree::Tree tree;
  ASSERT_TRUE(tree.Read(file));
  auto pairs = tree.Pairs(tree.Root());
  ASSERT_EQ(pairs.size(), 2u);
  EXPECT_EQ(savetree::Tree::ClassName(pairs[0].second), "AchievementProgressItem");
  // Names and order of the members are both part of the file format, so reordering the saved
  // fields breaks this check.
  EXPECT_EQ(savetree::Tree::Members(pairs[0].second),
            (std::vector<std::string>{"id", "stagesToClaim", "completed", "currentStage", "currentProgress",
                                      "claimedProgress", "seenProgress", "fCurrentProgress"}));
  // A real-valued step of 1.5 is stored twice: its whole part 1 here and the full value in
  // fCurrentProgress.
  EXPECT_EQ(savetree::Tree::Int(pairs[1].second, "currentProgress"), 1);
  AchievementProgress back;
  ASSERT_TRUE(back.LoadProgress(false));
  EXPECT_FLOAT_EQ(Item(back, 2)->FCurrentProgress(), 1.5f);
  back.SaveProgress();
  savetree::Tree again;
  ASSERT_TRUE(again.Read(file));
  // Loading and saving again must give the same bytes, which catches a lost or altered field that
  // the checks above do not name.
  EXPECT_EQ(again.bytes, tree.bytes);

  // A null item is written on purpose; the load then fails as a whole and the file is moved to a
  // name ending in .bad.
  AchievementProgress::SaveRoot holes = AchievementProgress::Items{{1, nullptr}};
  ASSERT_TRUE(Core::Save(file, holes));
  AchievementProgress loader;
  EXPECT_FALSE(loader.LoadProgress(false));
  EXPECT_TRUE(fs::exists(file + ".bad"));
}
