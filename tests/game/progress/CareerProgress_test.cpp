/*
 * Tests the career map, where a node opens once the nodes before it are completed, along with its
 * queries and its save file. Each test describes the rows in a table and stores nodes in a
 * progress object; rows say how nodes are linked, nodes hold the open, completed and seen flags.
 * Winning a node completes it, runs the chain that opens its followers and saves. The chain hands
 * out ids lazily and opens a node only when its id is pulled, so callers have to drain it. Several
 * tests also check whether a save file exists, to separate calls that write from calls that don't.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "Fixtures.h"
#include "SaveTree.h"
#include "game/core/CoreSave.h"
#include "game/progress/CareerProgress.h"
#include "support/TestEngine.h"

namespace fs = std::filesystem;
using T = CareerNodeType;

namespace {

std::shared_ptr<CareerProgressNode> Node(bool open, bool completed) {
  return std::make_shared<CareerProgressNode>(open, completed);
}

// A missing node reads as all false, so present is what tells it from a stored node that is
// closed.
struct Flags {
  bool present, open, completed;
};

Flags Get(const CareerProgress& p, int id) {
  std::shared_ptr<CareerProgressNode> n;
  if (!p.GetProgressById(id, n)) return {false, false, false};
  return {true, n->Open(), n->Completed()};
}

}  // namespace

TEST(CareerProgress, NodeOfTypeOpenCreatesNodeOneOpenAndStopsAtTheFirstMatch) {
  pwtest::TestEngine te;
  fixture::Tables t;
  t.Career(1, T::Pratcise, {}, 2).Career(2, T::Reward, {1}, 3).Career(3, T::Pratcise, {2}).Career(9, T::Info, {});
  fixture::Use use(t);
  CareerProgress p;
  // Asking about a type also creates the nodes it walks over. Node 1 is created open and already
  // matches, so row 2 is never reached.
  EXPECT_TRUE(p.IsNodeOfTypeOpen(T::Pratcise, -1, false));
  EXPECT_TRUE(Get(p, 1).open);
  EXPECT_FALSE(Get(p, 2).present);  // the walk stopped at row 1

  // Rows 1 to 3 are walked this time. Nodes after the first are created closed, so the reward in
  // row 2 exists but does not count as open.
  EXPECT_FALSE(p.IsNodeOfTypeOpen(T::Reward, -1, true));
  EXPECT_TRUE(Get(p, 2).present);
  EXPECT_FALSE(Get(p, 2).open);
  EXPECT_TRUE(Get(p, 3).present);
  EXPECT_FALSE(Get(p, 9).present);  // not in use
  // With node 1 left out, the other practice row is 3, and its node is closed.
  EXPECT_FALSE(p.IsNodeOfTypeOpen(T::Pratcise, 1, false));  // node 1 skipped
  EXPECT_FALSE(fs::exists(Core::CareerProgressSaveFile()));  // saves nothing
}

// Which rows the chain opens, by what their previous nodes hold.
TEST(CareerProgress, ContinueProgressOpensRowsWhosePresentPrerequisitesAreDone) {
  pwtest::TestEngine te;
  fixture::Tables t;
  t.Career(1, T::Pratcise, {}, 5)
      .Career(2, T::Pratcise, {}, 5)
      .Career(5, T::Pratcise, {0}, 6)        // previous id 0: never opens
      .Career(6, T::Pratcise, {77}, 7)       // unknown previous: never opens
      .Career(7, T::Pratcise, {1, 88}, 8)    // one done, one absent: opens
      .Career(8, T::Pratcise, {1, 2}, 9)     // one done, one open only: stays closed
      .Career(9, T::Reward, {1})             // no node of its own: not created
      .Career(10, T::Reward, {7});           // 7 is opened in this pass but not completed
  fixture::Use use(t);
  CareerProgress p;
  // Node 1 is done and node 2 only open, which gives the rows below both kinds of prerequisite.
  p.SetProgress(1, Node(true, true));
  p.SetProgress(2, Node(true, false));
  for (int id : {5, 6, 7, 8, 10}) p.SetProgress(id, Node(false, false));
  // Absent prerequisites are passed over, but at least one must be present: row 7 opens on node 1
  // despite the missing 88, while row 6 has only the missing 77. Row 10 stays closed because being
  // opened is not being completed, so one pass does not run on down the chain.
  EXPECT_EQ(p.ContinueProgress(0).Drain(), std::vector<int>{7});
  EXPECT_TRUE(Get(p, 7).open);
  EXPECT_FALSE(Get(p, 8).open);
  EXPECT_FALSE(Get(p, 9).present);
  EXPECT_FALSE(Get(p, 10).open);
  EXPECT_FALSE(fs::exists(Core::CareerProgressSaveFile()));
}

TEST(CareerProgress, ContinueProgressOpensOnlyWhatIsPulledAndSkipsTheCurrentNode) {
  pwtest::TestEngine te;
  fixture::Tables t;
  t.Career(1, T::Pratcise, {}, 2).Career(2, T::Pratcise, {1}).Career(3, T::Pratcise, {1}).Career(4, T::Pratcise, {1});
  fixture::Use use(t);
  CareerProgress p;
  p.SetProgress(1, Node(true, true));
  for (int id : {2, 3, 4}) p.SetProgress(id, Node(false, false));
  {
    // The sequence is dropped after a single value, so the work for node 4 is never done.
    auto seq = p.ContinueProgress(3);
    auto it = seq.begin();
    ASSERT_NE(it, seq.end());
    EXPECT_EQ(*it, 2);
  }
  EXPECT_TRUE(Get(p, 2).open);
  EXPECT_FALSE(Get(p, 4).open);  // never pulled
  // A new pass does not report node 2 again, since it is already open, and picks up the node the
  // first one left.
  EXPECT_EQ(p.ContinueProgress(3).Drain(), std::vector<int>{4});
  EXPECT_FALSE(Get(p, 3).open);  // the current node is skipped
}

TEST(CareerProgress, AddAndCompleteNodeAndSetProgress) {
  pwtest::TestEngine te;
  fixture::Tables t;
  t.Career(1, T::Pratcise, {});
  fixture::Use use(t);
  const std::string file = Core::CareerProgressSaveFile();
  CareerProgress p;
  p.SetProgress(3, Node(false, false));
  EXPECT_FALSE(p.AddAndCompleteNode(3));  // closed
  EXPECT_FALSE(fs::exists(file));

  // Id 1200 has no row in the table; the node is added all the same.
  EXPECT_TRUE(p.AddAndCompleteNode(1200));  // absent: added open and completed, saved
  EXPECT_TRUE(Get(p, 1200).open && Get(p, 1200).completed);
  EXPECT_TRUE(fs::exists(file));
  EXPECT_FALSE(p.AddAndCompleteNode(1200));  // already completed

  auto open = Node(true, false);
  // Completing a node clears its seen flag, so it shows up as new again. The pointer kept here is
  // the stored node, which is why the change is visible through it.
  open->Seen(true);
  p.SetProgress(4, open);
  EXPECT_TRUE(p.AddAndCompleteNode(4));
  EXPECT_TRUE(Get(p, 4).completed);
  EXPECT_FALSE(open->Seen());

  // A second SetProgress only copies the completed flag; the stored open flag stays.
  p.SetProgress(3, Node(true, true));
  EXPECT_FALSE(Get(p, 3).open);
  EXPECT_TRUE(Get(p, 3).completed);
}

TEST(CareerProgress, StatsTrophyAndSpecialModeQueries) {
  pwtest::TestEngine te;
  {
    // This table lives in its own block so that it is gone before the next one is put in use.
    fixture::Tables t;
    t.Career(1, T::Reward, {}, 2).Career(2, T::Info, {1});
    fixture::Use use(t);
    CareerProgress p;
    int total = -1, completed = -1;
    EXPECT_FALSE(p.GetStats(total, completed));  // no practice rows: false though 0 == 0
    EXPECT_EQ(total, 0);
    EXPECT_EQ(completed, 0);
  }
  fixture::Tables t;
  t.Career(1, T::Pratcise, {}, 2).Career(2, T::Pratcise, {1}).Career(0, T::Pratcise, {}, 1);
  t.Trophy(7, 11).Special(3, 501, SpecialMode::BouncyBall);
  fixture::Use use(t);
  CareerProgress p;
  int total = 0, completed = 0;
  // Total counts practice rows other than row 0, and completed counts nodes that are both open and
  // completed. The result is true only when the two agree and there is at least one such row.
  p.SetProgress(1, Node(true, true));
  p.SetProgress(2, Node(false, true));  // completed but never opened: does not count
  EXPECT_FALSE(p.GetStats(total, completed));
  EXPECT_EQ(total, 2);  // row 0 does not count
  EXPECT_EQ(completed, 1);
  p.SetProgress(2, Node(true, true));
  EXPECT_FALSE(p.GetStats(total, completed));  // SetProgress kept the stored open flag
  EXPECT_TRUE(p.OpenNode(2));
  EXPECT_TRUE(p.GetStats(total, completed));

  EXPECT_FALSE(p.LastTrophyIsClaimed());
  EXPECT_FALSE(p.AnyTrophyUnseen());
  // Trophy 7 belongs to node 11. While that node is absent the trophy is neither claimed nor
  // unseen; once stored as completed it is both, until SetSeen.
  p.SetProgress(11, Node(true, true));
  EXPECT_TRUE(p.LastTrophyIsClaimed());
  EXPECT_TRUE(p.AnyTrophyUnseen());
  EXPECT_TRUE(p.SetSeen(11));
  EXPECT_FALSE(p.AnyTrophyUnseen());

  EXPECT_FALSE(p.IsSpecialModeOpen(SpecialMode::BouncyBall));
  // Node 501 was never stored, so OpenNode creates it. The second call below returns false because
  // nothing is left to change.
  EXPECT_TRUE(p.OpenNode(501));
  EXPECT_TRUE(p.IsSpecialModeOpen(SpecialMode::BouncyBall));
  EXPECT_FALSE(p.IsSpecialModeOpen(SpecialMode::MaxPower));
  EXPECT_FALSE(p.OpenNode(501));
}

TEST(CareerProgress, WinningANodeCompletesDrainsTheChainAndSaves) {
  pwtest::TestEngine te;
  fixture::Tables t;
  t.Career(1, T::Pratcise, {}, 2).Career(2, T::Pratcise, {1}, 3).Career(3, T::Reward, {2}).Career(4, T::Special, {}, 3);
  fixture::Use use(t);
  CareerProgress p;
  EXPECT_FALSE(p.WinNode(1));  // nothing stored yet
  // SetUpMap creates a node for each row, opens only node 1 and saves. Row 4 names no previous
  // node, yet it starts closed too.
  p.SetUpMap();
  ASSERT_TRUE(fs::exists(Core::CareerProgressSaveFile()));
  EXPECT_TRUE(Get(p, 1).open);
  for (int id : {2, 3, 4}) EXPECT_TRUE(Get(p, id).present && !Get(p, id).open) << id;
  EXPECT_FALSE(p.WinNode(2));  // closed

  std::vector<int> opened;
  ASSERT_TRUE(p.WinNode(1, &opened));
  // Only node 2 is listed: row 3 waits for 2 to be completed, and row 4 has no prerequisite that
  // could open it.
  EXPECT_EQ(opened, std::vector<int>{2});
  EXPECT_FALSE(p.WinNode(1));  // already completed

  // Loading into a new object proves that the win and the node it opened both reached the file.
  CareerProgress fresh;
  ASSERT_TRUE(fresh.LoadProgress(false));
  EXPECT_TRUE(Get(fresh, 1).completed);
  EXPECT_TRUE(Get(fresh, 2).open);
}

TEST(CareerProgress, LoadReadsOnceUnlessForcedAndKeepsStateOnFailure) {
  pwtest::TestEngine te;
  fixture::Tables t;
  t.Career(1, T::Pratcise, {});
  fixture::Use use(t);
  CareerProgress writer;
  writer.SetProgress(1, Node(true, false));
  writer.SaveProgress();

  CareerProgress p;
  ASSERT_TRUE(p.LoadProgress(false));
  writer.AddAndCompleteNode(1);  // the file changes under p
  // A load that is not forced returns true without touching the file once data is held, so p keeps
  // its older flags until it passes true.
  EXPECT_TRUE(p.LoadProgress(false));
  EXPECT_FALSE(Get(p, 1).completed);  // not read again
  EXPECT_TRUE(p.LoadProgress(true));
  EXPECT_TRUE(Get(p, 1).completed);

  fs::remove(Core::CareerProgressSaveFile());
  // A forced load with no file reports failure but leaves the nodes in memory alone.
  EXPECT_FALSE(p.LoadProgress(true));
  EXPECT_TRUE(Get(p, 1).completed);  // kept as it was
}

TEST(CareerProgress, FileLayoutRoundTripsAndADamagedFileIsSetAside) {
  pwtest::TestEngine te;
  fixture::Tables t;
  t.Career(1, T::Pratcise, {});
  fixture::Use use(t);
  const std::string file = Core::CareerProgressSaveFile();
  CareerProgress p;
  p.SetProgress(1, Node(true, true));
  p.SetProgress(11, Node(true, false));
  p.SaveProgress();

  savetree::Tree tree;
  ASSERT_TRUE(tree.Read(file));
  const auto* root = tree.Root();
  // Searching backwards from position 0 can match only at the start, so this is a prefix test on
  // the long type name.
  EXPECT_EQ(savetree::Tree::ClassName(root).rfind("System.Collections.Generic.Dictionary`2[[System.Int32", 0), 0u);
  EXPECT_EQ(savetree::Tree::Members(root),
            (std::vector<std::string>{"Version", "Comparer", "HashSize", "KeyValuePairs"}));
  auto pairs = tree.Pairs(root);
  ASSERT_EQ(pairs.size(), 2u);
  EXPECT_EQ(pairs[1].first, 11);
  EXPECT_EQ(savetree::Tree::ClassName(pairs[1].second), "CareerProgressNode");
  EXPECT_EQ(savetree::Tree::Members(pairs[1].second),
            (std::vector<std::string>{"levelId", "open", "completed", "seen"}));
  // The id is stored only as the dictionary key: node 11 is written with a levelId of 0.
  EXPECT_EQ(savetree::Tree::Int(pairs[1].second, "levelId"), 0);
  EXPECT_TRUE(savetree::Tree::Bool(pairs[0].second, "completed"));

  CareerProgress back;
  ASSERT_TRUE(back.LoadProgress(false));
  back.SaveProgress();
  savetree::Tree again;
  ASSERT_TRUE(again.Read(file));
  EXPECT_EQ(again.bytes, tree.bytes);

  // An empty dictionary keeps the three-member form.
  CareerProgress empty;
  empty.SetProgress(1, Node(true, false));
  // Clear after adding a node leaves a dictionary that has been used but is empty, and
  // KeyValuePairs is then left out of the file.
  empty.Clear();
  empty.SaveProgress();
  savetree::Tree e;
  ASSERT_TRUE(e.Read(file));
  EXPECT_EQ(savetree::Tree::Members(e.Root()), (std::vector<std::string>{"Version", "Comparer", "HashSize"}));

  // A key without its node is a failed load: the file goes aside and a fresh save lands beside it.
  CareerProgress::SaveRoot holes = CareerProgress::Nodes{{1, Node(true, false)}, {2, nullptr}};
  ASSERT_TRUE(Core::Save(file, holes));
  CareerProgress loader;
  EXPECT_FALSE(loader.LoadProgress(false));
  EXPECT_TRUE(fs::exists(file + ".bad"));
  EXPECT_FALSE(fs::exists(file));
  // Setting up the map after the failed load writes a new file under the normal name and leaves
  // the damaged copy in place.
  loader.SetUpMap();
  EXPECT_TRUE(fs::exists(file));
  EXPECT_TRUE(fs::exists(file + ".bad"));
}
