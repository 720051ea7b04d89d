// The best-cell queue's order, the grid's best-cell query and the team's mark table.
#include <array>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/players/ai/RegionFactory.h"
#include "game/players/ai/RegionMarks.h"
#include "game/players/ai/RegionPriorityQueue.h"
#include "game/players/ai/Regions.h"
#include "support/TestEngine.h"

namespace {

// The index runs row by row over 43 columns, so Cell(41, 11, w) gets 41 + 43 * 11 = 514. It has to
// agree with x and y, as a real grid's cells do.
Region Cell(int x, int y, int w) {
  Region r(x, y, x + 43 * y);
  r.Weight = w;
  return r;
}

struct OrderCase {
  const char* name;
  Region first, second;
  bool attacking;
  FieldSide side;
  int expected;  // < 0 first comes first, > 0 second does, 0 either
};

// Distance counts columns plus rows: from (42,10), cell (40,10) is 2 + 0 away and (41,11) is 1 +
// 1, which is why these two tie and the column decides. By straight-line distance the second would
// be nearer. The row never breaks a tie, so (41,11) and (41,9) come out equal. Weight goes before
// all of this: 61 at (0,0), 52 steps away, beats 60 on the reference cell itself.
TEST(RegionOrder, WeightThenDistanceThenColumnTowardThePhasesEnd) {
  const glm::ivec2 ref(42, 10);
  const OrderCase cases[] = {
      {"nearer first", Cell(41, 10, 60), Cell(40, 10, 60), true, FieldSide::Left, -1},
      {"equal distance, attacking Left: greater column", Cell(40, 10, 60), Cell(41, 11, 60), true, FieldSide::Left, 1},
      {"equal distance, defending Left: smaller column", Cell(40, 10, 60), Cell(41, 11, 60), false, FieldSide::Left,
       -1},
      {"equal distance, attacking Right: smaller column", Cell(40, 10, 60), Cell(41, 11, 60), true, FieldSide::Right,
       -1},
      {"equal distance, defending Right: greater column", Cell(40, 10, 60), Cell(41, 11, 60), false, FieldSide::Right,
       1},
      {"same column and distance: full tie", Cell(41, 11, 60), Cell(41, 9, 60), true, FieldSide::Left, 0},
      {"61 beats a nearer 60", Cell(0, 0, 61), Cell(42, 10, 60), true, FieldSide::Left, -1},
  };
  for (const OrderCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Both directions are asked because a sort or heap needs a consistent answer whichever way
    // round it compares. The first check reduces the result to its sign, but the second wants the
    // exact negative, so the size of the result has to match as well.
    const int got = CompareRegionsByWeight(c.first, c.second, ref, c.attacking, c.side);
    const int back = CompareRegionsByWeight(c.second, c.first, ref, c.attacking, c.side);
    EXPECT_EQ(got < 0 ? -1 : got > 0 ? 1 : 0, c.expected);
    EXPECT_EQ(back, -got) << "the order is antisymmetric";
    RegionWeightSorter sorter(Cell(ref.x, ref.y, 0), c.attacking, c.side);
    EXPECT_EQ(sorter.Compare(c.first, c.second), got) << "sorter and queue share one order";
  }
}

// Room is given out by arrival, not by merit: the cell weighing 99 comes fifth and is dropped
// although it would have led. Of the rest, 61 leads, then (41,10) at distance 1. Then (41,11)
// precedes (40,10), both at distance 2, because attacking from the Left favours the greater
// column. An empty queue answers nullptr.
TEST(RegionOrder, QueueHandsOutTheWholeOrderAndHoldsItsCapacity) {
  RegionPriorityQueue q(4);
  q.SetParams({42, 10}, true, FieldSide::Left);
  std::vector<Region> cells = {Cell(40, 10, 60), Cell(41, 10, 60), Cell(0, 0, 61), Cell(41, 11, 60), Cell(5, 5, 99)};
  for (Region& r : cells) q.Enqueue(&r, static_cast<float>(r.Weight));
  EXPECT_EQ(q.Count(), 4) << "the fifth cell finds no room";
  EXPECT_EQ(q.Dequeue(), &cells[2]);
  EXPECT_EQ(q.Dequeue(), &cells[1]);
  EXPECT_EQ(q.Dequeue(), &cells[3]);
  EXPECT_EQ(q.Dequeue(), &cells[0]);
  EXPECT_EQ(q.Dequeue(), nullptr);
  // Many equal keys and a reversed fill still come out in order.
  RegionPriorityQueue big(50);
  big.SetParams({0, 0}, false, FieldSide::Left);
  std::vector<Region> many;
  // The weights run through 0 to 10, so each is shared by four or five of the 50 cells and the
  // tie-breaks do much of the ordering.
  for (int i = 0; i < 50; ++i) many.push_back(Cell(i % 7, i % 5, (i * 37) % 11));
  // The queue hands back the very addresses it was given, so filling starts only once the vector
  // has stopped growing. A later push_back could move the cells and leave the queue with dangling
  // pointers.
  for (Region& r : many) big.Enqueue(&r, static_cast<float>(r.Weight));
  Region* prev = big.Dequeue();
  while (Region* r = big.Dequeue()) {
    EXPECT_LE(CompareRegionsByWeight(*prev, *r, {0, 0}, false, FieldSide::Left), 0);
    prev = r;
  }
}

// Without the ball only (10,10) at 40 and (14,10) at -5 qualify: the 90 stands on a team-mate, the
// 80 lacks the range flag, and a weight of 0 counts as never weighted. That leaves the third slot
// null. The second query differs in its third argument alone, and this lets the team-mate's cell
// in.
TEST(RegionOrder, BestRegionsTakeOnlyQualifyingWeightedCells) {
  pwtest::TestEngine engine;
  RegionFactory* f = CreatePitchRegionFactory();
  Regions* grid = pw::GameObject::Create("P")->AddComponent<Regions>();
  grid->Setup(f);
  auto put = [&](int x, int y, int w, RegionFlags flags) {
    grid->SetRegionWeight(RegionWeightType::All, x, y, w, false);
    if (flags != RegionFlags::None) grid->SetFlag(x + 43 * y, flags);
  };
  put(10, 10, 40, RegionFlags::MOVERANGE_FLAG);
  put(11, 10, 90, RegionFlags::TEAMON_FLAG);   // a team-mate: only a pass target with the ball
  put(12, 10, 80, RegionFlags::None);          // weighted but out of his range
  put(13, 10, 0, RegionFlags::MOVERANGE_FLAG);  // in range but never weighted
  put(14, 10, -5, RegionFlags::MOVERANGE_FLAG);
  std::array<Region*, 3> best{};
  ASSERT_TRUE(grid->GetBestRegions(3, {0, 10}, false, true, FieldSide::Left, best));
  EXPECT_EQ(best[0], grid->Item(10, 10));
  EXPECT_EQ(best[1], grid->Item(14, 10)) << "a negative weight still qualifies";
  EXPECT_EQ(best[2], nullptr);
  ASSERT_TRUE(grid->GetBestRegions(3, {0, 10}, true, true, FieldSide::Left, best));
  EXPECT_EQ(best[0], grid->Item(11, 10)) << "attacking with the ball a team-mate's cell counts";
  // The array starts with a real cell, so a call that cleared its output before checking the count
  // would be noticed.
  std::array<Region*, 3> untouched{grid->Item(1, 1), nullptr, nullptr};
  EXPECT_FALSE(grid->GetBestRegions(0, {0, 10}, true, true, FieldSide::Left, untouched));
  EXPECT_EQ(untouched[0], grid->Item(1, 1)) << "a count below 1 changes nothing";
  grid->ClearAll();
  // Here best[0] still holds the cell from the earlier query, so the null below shows that a valid
  // count resets the output even when nothing qualifies. A count of 0, by contrast, leaves it
  // alone.
  EXPECT_FALSE(grid->GetBestRegions(3, {0, 10}, true, true, FieldSide::Left, best));
  EXPECT_EQ(best[0], nullptr);
}

// Brains stand in for themselves by address only.
AIController* Brain(int i) { return reinterpret_cast<AIController*>(static_cast<intptr_t>(0x1000 + 16 * i)); }

struct MarkCase {
  const char* name;
  std::vector<std::pair<int, int>> marks;  // (brain, cell) in marking order
  int lockedCell;                          // -1: none
  int lockee;
  std::vector<int> unmarked;
};

// The brains are made-up addresses, so the mark table may store, compare and return them, but a
// call into one would crash. Cell 100 is column 14, row 2, as 100 = 2 * 43 + 14.
TEST(RegionMarks, ContestedCellsLockForTheFirstMarker) {
  const MarkCase cases[] = {
      {"A then B on 100", {{0, 100}, {1, 100}}, 100, 0, {1}},
      {"C, A and B on 100", {{2, 100}, {0, 100}, {1, 100}}, 100, 2, {0, 1}},
      {"two mates share, the current one is free", {{0, 200}, {2, 200}, {1, 100}}, 200, 0, {2}},
      {"nobody shares", {{0, 100}, {1, 101}}, -1, 0, {}},
  };
  for (const MarkCase& c : cases) {
    SCOPED_TRACE(c.name);
    RegionMarks marks(43 * 25);
    for (auto [who, cell] : c.marks) marks.MarkRegion(Region(cell % 43, cell / 43, cell), Brain(who));
    AIControllerList unmarked;
    std::vector<RegionMark*> cache(43 * 25);
    EXPECT_EQ(marks.RegionsAreOvermarked(), c.lockedCell >= 0);
    const int n = marks.OvermarkedRegions(cache);
    // Slot 0 holds whoever marked first, so that brain keeps the cell and the others join the
    // unmarked list in marking order. With marks by 2, 0 and 1, brain 2 stays and the list reads
    // 0, 1. A brain alone on its cell is not touched.
    for (int i = 0; i < n; ++i) cache[static_cast<size_t>(i)]->LockFor(cache[static_cast<size_t>(i)]->GetMarkee(0), unmarked);
    ASSERT_EQ(unmarked.Count(), static_cast<int>(c.unmarked.size()));
    for (size_t i = 0; i < c.unmarked.size(); ++i) EXPECT_EQ(unmarked[static_cast<int>(i)], Brain(c.unmarked[i]));
    if (c.lockedCell >= 0) {
      Region r(c.lockedCell % 43, c.lockedCell / 43, c.lockedCell);
      EXPECT_TRUE(marks.RegionIsLocked(c.lockedCell));
      EXPECT_EQ(marks.GetLockee(r), Brain(c.lockee));
      EXPECT_EQ(marks.Mark(c.lockedCell)->MarkedCount(), 1);
      // A locked cell ignores further marks until cleared.
      marks.MarkRegion(r, Brain(7));
      EXPECT_FALSE(marks.Mark(c.lockedCell)->IsMarkedBy(Brain(7)));
      marks.Clear();
      EXPECT_FALSE(marks.RegionIsLocked(c.lockedCell));
      EXPECT_EQ(marks.GetLockee(r), nullptr);
      EXPECT_FALSE(marks.RegionsAreOvermarked());
    }
  }
}

// Three marks make two listings of the same cell, one for each mark beyond the first. A caller
// that locks per listing therefore meets the cell again, and LockFor must not add anybody to the
// unmarked list a second time.
TEST(RegionMarks, AThreeWayCellIsListedOncePerExtraMarkAndLocksOnce) {
  RegionMarks marks(43 * 25);
  for (int who : {0, 1, 2}) marks.MarkRegion(Region(14, 2, 100), Brain(who));
  std::vector<RegionMark*> cache(43 * 25);
  ASSERT_EQ(marks.OvermarkedRegions(cache), 2);
  EXPECT_EQ(cache[0], cache[1]);
  AIControllerList unmarked;
  cache[0]->LockFor(cache[0]->GetMarkee(0), unmarked);
  cache[1]->LockFor(cache[1]->GetMarkee(0), unmarked);
  EXPECT_EQ(unmarked.Count(), 2) << "the second listing finds the cell already kept by one";
  std::vector<RegionMark*> tiny(1);
  EXPECT_EQ(marks.OvermarkedRegions(tiny), 1) << "stops at the caller's room";
}

}  // namespace
