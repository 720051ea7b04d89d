/*
 * Tests the pitch grid of 43 columns by 25 rows: how world positions and indexes become cells,
 * which cells the geometry queries return, and how weights and flags last across clearings. The
 * factory measures the field and the grid is set up from it, so that order holds for each test.
 * Queries write cell pointers into a buffer owned by the caller and return how many they wrote.
 * Expected lists are ordered, so a change in the order of a walk fails here even if the same cells
 * come out.
 */
#include "game/players/ai/Regions.h"

#include <array>
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "game/match/TeamBase.h"
#include "game/players/ai/RegionFactory.h"
#include "support/TestEngine.h"

using pw::Vector3;

namespace {

// The buffer is shared by the queries of a test and is not wiped between them, so entries past the
// latest count may be left over from an earlier call.
struct GridFixture : ::testing::Test {
  pwtest::TestEngine engine;
  RegionFactory* factory = nullptr;
  Regions* grid = nullptr;
  std::array<Region*, 64> out{};

  void SetUp() override {
    factory = CreatePitchRegionFactory();
    grid = pw::GameObject::Create("P")->AddComponent<Regions>();
    grid->Setup(factory);
  }
  // n must be the count the query just returned; a larger one could reach a null or stale pointer.
  std::vector<Vector2Int> Cells(int n) const {
    std::vector<Vector2Int> v;
    for (int i = 0; i < n; ++i) v.push_back({out[static_cast<size_t>(i)]->x, out[static_cast<size_t>(i)]->y});
    return v;
  }
  Region& Cell(int x, int y) { return *grid->Item(x, y); }
};

TEST_F(GridFixture, ThePitchGridHasItsCellsAtTheirIndexes) {
  EXPECT_EQ(grid->Count(), 43 * 25);
  for (int i : {0, 42, 43, 516, 1074}) EXPECT_EQ(grid->At(i).Index, i);
  EXPECT_FLOAT_EQ(factory->RegionWidth(), 100.0f / 43.0f);
  // A cell is 100 / 43, about 2.33, along x and 64 / 25 = 2.56 along z, so the x side is the
  // smaller.
  EXPECT_FLOAT_EQ(factory->TackleSafeDistance(), 100.0f / 43.0f);  // the narrower side of a cell
  // The reference cells sit in the middle row at the two ends.
  EXPECT_EQ(grid->At(factory->HomeGoalRefPoint()).x, 0);
  EXPECT_EQ(grid->At(factory->AwayGoalRefPoint()).x, 42);
  EXPECT_EQ(grid->At(factory->AwayGoalRefPoint()).y, 12);
  // Both counts are odd, so the middle cell (21,12) is centred on the field's origin.
  Vector3 c = grid->RegionToWorldPos(Cell(21, 12));
  EXPECT_NEAR(c.x, 0.0f, 1e-4f);
  EXPECT_NEAR(c.z, 0.0f, 1e-4f);
}

TEST_F(GridFixture, PositionsOffTheGridMapToMinusOne) {
  const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
  // The near edges belong to the grid and the far ones do not. At x = 50 the column would be 43,
  // and 12 * 43 + 43 = 559 is the first cell of row 13, so the range has to be checked before an
  // index is formed. NaN compares false with everything, so a check that only rejects values too
  // low or too high would let it pass.
  struct Case {
    Vector3 pos;
    int index;
  } cases[] = {
      {{-50.0f, 0, -32.0f}, 0},       // the low corner itself
      {{49.99f, 0, -31.9f}, 42},      // last column of the first row
      {{50.0f, 0, 0}, -1},            // exactly on the far x edge, not the next row's first cell
      {{0, 0, 32.0f}, -1},            // exactly on the far z edge
      {{-50.1f, 0, 0}, -1},
      {{nan, 0, 0}, -1},
      {{0, 0, nan}, -1},
      {{inf, 0, 0}, -1},
      {{-inf, 0, 0}, -1},
      {{1e30f, 0, 0}, -1},            // far beyond: never converted to an integer
      {{0, 0, 1e30f}, -1},
  };
  for (const Case& k : cases) EXPECT_EQ(factory->RawWorldPosToValidIndex(k.pos), k.index) << k.pos.x << "," << k.pos.z;
  EXPECT_FALSE(grid->WorldPosToRegion({nan, 0, 0}).IsValid());
  factory->fieldCollider = nullptr;  // without a box the field measures nothing
  EXPECT_EQ(factory->RawWorldPosToValidIndex({0, 0, 0}), -1);
  EXPECT_FLOAT_EQ(factory->FieldWidth(), 0.0f);
}

TEST_F(GridFixture, GeometryQueriesGiveTheDocumentedCellsInOrder) {
  using V = std::vector<Vector2Int>;
  // The start is left out and the end included. From (0,0) to (3,1) the row climbs a third per
  // column: 1/3 rounds to 0 and 2/3 to 1.
  EXPECT_EQ(Cells(grid->Trajectory(Cell(0, 0), Cell(3, 1), out)), (V{{1, 0}, {2, 1}, {3, 1}}));
  EXPECT_EQ(grid->Trajectory(Cell(5, 5), Cell(5, 5), out), 0);
  EXPECT_EQ(Cells(grid->GetNeighbouringRegionsRing(Cell(0, 0), out, 1)), (V{{0, 1}, {1, 0}, {1, 1}}));
  EXPECT_EQ(grid->GetNeighbouringRegions(Cell(5, 5), out), 9);  // centre included
  EXPECT_EQ(grid->GetNeighbouringRegions(Cell(5, 5), out, Vector2Int(2, 1), false), 15);
  // The two corners may be given in any arrangement; here neither is the lowest in both axes.
  EXPECT_EQ(Cells(grid->GetRegionArea(Cell(3, 2), Cell(2, 3), out)), (V{{2, 2}, {2, 3}, {3, 2}, {3, 3}}));
  // Ring d starts straight ahead and widens in pairs, 2d + 1 cells in all. Two rings give 3 + 5 =
  // 8, the d * (d + 2) checked at the end of this test.
  EXPECT_EQ(Regions::AngleOffsets(Heading::Right, 2), (V{{1, 0}, {1, -1}, {1, 1}, {2, 0}, {2, -1}, {2, 1}, {2, -2}, {2, 2}}));
  EXPECT_EQ(Regions::AngleOffsets(Heading::TopRight, 1), (V{{0, -1}, {1, 0}, {1, -1}}));
  // A band three wide and five deep, cut by the grid's edge.
  EXPECT_EQ(grid->GetRegionsInDirection(Cell(10, 5), Heading::Right, out, Vector2Int(5, 1)), 15);
  // From column 40 only columns 41 and 42 are left, and row -1 is cut off, so 2 * 2 cells remain.
  EXPECT_EQ(grid->GetRegionsInDirection(Cell(40, 0), Heading::Right, out, Vector2Int(5, 1)), 4);
  for (int d : {0, 1, 2, 5}) EXPECT_EQ(Regions::NumRegionsInFov(d), d * (d + 2));
}

TEST_F(GridFixture, WritersStopAtTheCallersCapacity) {
  std::array<Region*, 4> small{};
  EXPECT_EQ(grid->GetNeighbouringRegions(Cell(5, 5), small, 2), 4);
  EXPECT_EQ(grid->GetRegionArea(Cell(0, 0), Cell(9, 9), small), 4);
  EXPECT_EQ(grid->Trajectory(Cell(0, 0), Cell(20, 3), small), 4);
  // The first ring fills three slots, leaving one for the second.
  EXPECT_EQ(grid->GetRegionsInDirection(Cell(10, 10), Heading::Bottom, small, 3), 4);
  EXPECT_EQ(small[3]->y, 12);  // the second ring starts straight ahead
}

TEST_F(GridFixture, IndexesTurnForTheRightSideAndHeadingsFollowTheYaw) {
  // The Right side sees the grid turned by half a circle, so index i becomes 1074 - i: 0 turns
  // into the last cell, and 516, at the left end of row 12, into 558 at its right end.
  Region& r = grid->IndexToRegion(0, FieldSide::Right);
  EXPECT_EQ(r.x, 42);
  EXPECT_EQ(r.y, 24);
  EXPECT_EQ(grid->IndexToRegion(516, FieldSide::Left).Index, 516);
  EXPECT_EQ(grid->IndexToRegion(516, FieldSide::Right).Index, 558);
  EXPECT_FALSE(grid->IndexToRegion(-1, FieldSide::Left).IsValid());
  EXPECT_FALSE(grid->IndexToRegion(43 * 25, FieldSide::Right).IsValid());
  // Headings are 45 degrees wide and centred on multiples of 45, with the upper boundary included:
  // 22.5 is still Bottom. Angles outside 0 to 360 are not wrapped: 400 would wrap to 40, which is
  // BottomRight, yet it gives Bottom.
  struct Case {
    float angle;
    Heading h;
  } cases[] = {{0, Heading::Bottom},    {350, Heading::Bottom}, {360, Heading::Bottom},      {-10, Heading::Bottom},
               {22.5f, Heading::Bottom}, {45, Heading::BottomRight}, {67.5f, Heading::BottomRight},
               {90, Heading::Right},    {135, Heading::TopRight},   {180, Heading::Top},      {225, Heading::TopLeft},
               {270, Heading::Left},    {315, Heading::BottomLeft}, {400, Heading::Bottom}};
  for (const Case& k : cases) EXPECT_EQ(Regions::AngleToHeading(k.angle), k.h) << k.angle;
}

TEST_F(GridFixture, CellsCompareByPlaceAndKeepOffsetsForTwoClearings) {
  Region& c = Cell(2, 3);
  EXPECT_EQ(c.GetHashCode(), 9042);
  EXPECT_EQ(c.ToString(), "[2,3]");
  // Equality looks at x and y alone, so the differing index 999 does not matter.
  Region copy(2, 3, 999);
  EXPECT_TRUE(c.Equals(&copy));
  EXPECT_FALSE(c.Equals(nullptr));
  // The offset comes back as the starting weight after the next two clearings, and the third
  // leaves 0. Flags have no such memory.
  c.AddOffset(-10, 2);
  grid->SetFlag(c.Index, RegionFlags::TEAMON_FLAG | RegionFlags::MOVERANGE_FLAG);
  EXPECT_TRUE(grid->CheckFlag(c.Index, RegionFlags::TEAMON_FLAG | RegionFlags::MOVERANGE_FLAG));
  // All the bits asked for must be set; having only TEAMON_FLAG of the pair is not enough.
  EXPECT_FALSE(grid->CheckFlag(c.Index, RegionFlags::TEAMON_FLAG | RegionFlags::ENEMYON_FLAG));
  std::vector<int> weights;
  for (int turn = 0; turn < 3; ++turn) {
    grid->ClearAll();
    weights.push_back(c.Weight);
  }
  EXPECT_EQ(weights, (std::vector<int>{-10, -10, 0}));
  EXPECT_EQ(grid->FlagsFor(c.Index), RegionFlags::None);
  grid->SetRegionWeight(RegionWeightType::GoalRegion, 2, 3, 5, true);
  grid->SetRegionWeight(RegionWeightType::GoalRegion, 2, 3, 7, true);
  // Turned into an index, 99 + 43 * 3 = 228 would lie inside the grid at (13,5), so the
  // coordinates themselves must be checked.
  grid->SetRegionWeight(RegionWeightType::GoalRegion, 99, 3, 7, true);  // outside: ignored
  EXPECT_EQ(c.Weight, 12);
}

TEST_F(GridFixture, GoalCellsOfTheAttackedEnd) {
  auto* t = pw::GameObject::Create("T")->AddComponent<TeamBase>();
  t->fieldSide = FieldSide::Left;  // attacks the high-x end
  EXPECT_TRUE(grid->IsAwayGoal(t, Cell(42, 12)));
  EXPECT_FALSE(grid->IsAwayGoal(t, Cell(0, 12)));
  t->fieldSide = FieldSide::Right;
  // The goal's edge falls between rows: row 11 spans z from -3.84 to -1.28 and counts, while row
  // 10, just beyond it, does not.
  EXPECT_TRUE(grid->IsAwayGoal(t, Cell(0, 11)));
  EXPECT_FALSE(grid->IsAwayGoal(t, Cell(0, 10)));
}

}  // namespace
