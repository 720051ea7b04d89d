// A brain's turn clears only the cells it wrote and takes its best cells from one pass, yet must
// choose exactly as the full wipe of the grid and the priority queue did. Both old routines are
// kept here as the reference: random turns on the pitch grid and the real brains of a match.
#include <array>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "game/players/ai/AIDoubles.h"
#include "game/players/ai/RegionFactory.h"
#include "game/players/ai/RegionMarks.h"
#include "game/players/ai/RegionPriorityQueue.h"
#include "game/players/ai/Regions.h"

namespace {

using RF = RegionFlags;

// The old clearing: every cell's weight back to 0 (or its offset) and every flag off.
void FullWipe(std::vector<Region>& cells, std::vector<RF>& flags) {
  for (size_t i = 0; i < cells.size(); ++i) {
    cells[i].Weight = 0;
    cells[i].ApplyOffset();
    flags[i] = RF::None;
  }
}

// The old choice: every qualifying cell into the queue in index order, the first n out of it.
std::vector<int> QueueChoice(std::vector<Region>& cells, const std::vector<RF>& flags, int n, Vector2Int ref,
                             bool hasBall, bool attacking, FieldSide side) {
  RegionPriorityQueue queue(static_cast<int>(cells.size()));
  queue.SetParams(ref, attacking, side);
  const RF pass = RF::TEAMON_FLAG | RF::TEAMFOV_FLAG | RF::GOAL_FLAG;
  for (size_t i = 0; i < cells.size(); ++i) {
    if (cells[i].Weight == 0) continue;
    bool q = (flags[i] & RF::MOVERANGE_FLAG) != RF::None;
    if (attacking && hasBall) q = q || (flags[i] & pass) != RF::None;
    if (q) queue.Enqueue(&cells[i], static_cast<float>(cells[i].Weight));
  }
  std::vector<int> out;
  for (int i = 0; i < n; ++i) {
    Region* r = queue.Dequeue();
    out.push_back(r ? r->Index : -1);
  }
  return out;
}

std::vector<int> Indexes(const std::vector<Region*>& cells) {
  std::vector<int> out;
  for (Region* r : cells) out.push_back(r ? r->Index : -1);
  return out;
}

// Turns written straight into one grid and mirrored into plain cells that the old routines
// clear and choose from: weights from a short list so that equal weights (and full ties) are
// common, movement rectangles, pass and goal flags, offsets, and one to nine best cells.
TEST(TurnReference, TenThousandRandomTurnsClearAndChooseAsTheFullWipeAndTheQueue) {
  pwtest::TestEngine engine;
  RegionFactory* f = CreatePitchRegionFactory();
  Regions* grid = pw::GameObject::Create("P")->AddComponent<Regions>();
  grid->Setup(f);
  const int X = grid->NumRegionsX(), Y = grid->NumRegionsY(), N = grid->Count();
  std::vector<Region> cells;
  for (int i = 0; i < N; ++i) cells.push_back(grid->At(i));
  std::vector<RF> flags(static_cast<size_t>(N), RF::None);

  std::mt19937 rng(20261228);
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  const int weights[] = {-15, -10, 5, 25, 25, 50, 50, 75, 85, 125};
  const RF extras[] = {RF::TEAMON_FLAG, RF::TEAMFOV_FLAG, RF::GOAL_FLAG, RF::ENEMYON_FLAG, RF::MY_FOV};
  std::vector<Region*> best;
  int ties = 0;
  for (int turn = 0; turn < 10000; ++turn) {
    SCOPED_TRACE(turn);
    grid->ClearAll();
    FullWipe(cells, flags);
    auto write = [&](int x, int y, int w, RF fl) {
      const size_t i = static_cast<size_t>(x + X * y);
      grid->SetRegionWeight(RegionWeightType::All, x, y, w, true);
      cells[i].Weight += w;
      if (fl != RF::None) {
        grid->SetFlag(static_cast<int>(i), fl);
        flags[i] |= fl;
      }
    };
    // A movement rectangle of one weight, as a brain's area term writes it.
    const int x0 = pick(X - 6), y0 = pick(Y - 6), w = weights[pick(10)];
    for (int x = x0; x < x0 + 2 + pick(5); ++x)
      for (int y = y0; y < y0 + 2 + pick(5); ++y) write(x, y, w, RF::MOVERANGE_FLAG);
    for (int k = pick(12); k > 0; --k) write(pick(X), pick(Y), weights[pick(10)], extras[pick(5)]);
    for (int k = pick(3); k > 0; --k) write(pick(X), pick(Y), 0, RF::MOVERANGE_FLAG);  // flagged, no weight
    for (int k = pick(4); k > 0; --k) {  // a flag alone, as a brain flags what he sees
      const int i = pick(N);
      const RF fl = extras[pick(5)];
      grid->SetFlag(i, fl);
      flags[static_cast<size_t>(i)] |= fl;
    }
    if (pick(4) == 0) {
      const int i = pick(N);
      grid->At(i).AddOffset(-10, 2);
      cells[static_cast<size_t>(i)].AddOffset(-10, 2);
    }
    for (int i = 0; i < N; ++i) {
      ASSERT_EQ(grid->At(i).Weight, cells[static_cast<size_t>(i)].Weight) << "cell " << i;
      ASSERT_EQ(grid->FlagsFor(i), flags[static_cast<size_t>(i)]) << "cell " << i;
    }
    const int n = pick(5) == 0 ? 9 : 1 + pick(4);
    const Vector2Int ref(pick(X), pick(Y));
    const bool hasBall = pick(2) == 0, attacking = pick(2) == 0;
    const FieldSide side = pick(2) == 0 ? FieldSide::Left : FieldSide::Right;
    best.assign(static_cast<size_t>(n), nullptr);
    const bool any = grid->GetBestRegions(n, ref, hasBall, attacking, side, best);
    const std::vector<int> expected = QueueChoice(cells, flags, n, ref, hasBall, attacking, side);
    ASSERT_EQ(Indexes(best), expected);
    EXPECT_EQ(any, expected[0] >= 0);
    ties += n > 1 && expected[1] >= 0 && cells[static_cast<size_t>(expected[0])].Weight ==
                                              cells[static_cast<size_t>(expected[1])].Weight;
  }
  EXPECT_GT(ties, 1000) << "the turns should often hold equal top weights";
}

// Marks set and locked at random, the mark table cleared as a turn ends, against a second table
// cleared the old way (every mark).
TEST(TurnReference, MarkTablesClearAsTheFullClearing) {
  const int N = 43 * 25;
  RegionMarks marks(N), reference(N);
  std::vector<RegionMark*> cache(static_cast<size_t>(N)), refCache(static_cast<size_t>(N));
  AIControllerList unmarked, refUnmarked;
  auto brain = [](int i) { return reinterpret_cast<AIController*>(static_cast<intptr_t>(0x1000 + 16 * i)); };
  std::mt19937 rng(7);
  for (int turn = 0; turn < 10000; ++turn) {
    SCOPED_TRACE(turn);
    // Ten team-mates' plans on a few cells near one another, so they often meet.
    const int base = static_cast<int>(rng() % static_cast<unsigned>(N - 50));
    for (int who = 0; who < 10; ++who) {
      const int cell = base + static_cast<int>(rng() % 6u);
      const Region r(cell % 43, cell / 43, cell);
      marks.MarkRegion(r, brain(who));
      reference.MarkRegion(r, brain(who));
    }
    ASSERT_EQ(marks.RegionsAreOvermarked(), reference.RegionsAreOvermarked());
    const int k = marks.OvermarkedRegions(cache);
    ASSERT_EQ(k, reference.OvermarkedRegions(refCache));
    for (int i = 0; i < k; ++i) {
      cache[static_cast<size_t>(i)]->LockFor(cache[static_cast<size_t>(i)]->GetMarkee(0), unmarked);
      refCache[static_cast<size_t>(i)]->LockFor(refCache[static_cast<size_t>(i)]->GetMarkee(0), refUnmarked);
    }
    ASSERT_EQ(unmarked.Count(), refUnmarked.Count());
    unmarked.Clear();
    refUnmarked.Clear();
    marks.Clear();
    for (RegionMark& m : reference.marks) m.Clear(false);
    reference.overmarkedRegions = 0;
    for (int i = 0; i < N; ++i) {
      ASSERT_EQ(marks.RegionIsLocked(i), reference.RegionIsLocked(i)) << "cell " << i;
      ASSERT_EQ(marks.Mark(i)->MarkedCount(), reference.Mark(i)->MarkedCount()) << "cell " << i;
    }
  }
}

// Two 4-4-2 teams' brains take 10,000 turns while the ball goes from owner to owner and to loose
// spots and the footballers move. After each turn the grid of the brain who took it is cleared
// as the next turn will clear it and compared with the old full wipe of the same cells, then put
// back as it was, so the match goes on unchanged.
TEST(TurnReference, RealBrainsLeaveNothingTheFullWipeWouldNotHaveCleared) {
  doubles::AIPitch pitch;
  pitch.settings->useMovementBoundaryRegions = true;
  const std::vector<SoccerPlayer*> all = pitch.LineUp("442");
  ASSERT_EQ(all.size(), 22u);
  TeamAI* teams[] = {doubles::AIPitch::TA(pitch.left), doubles::AIPitch::TA(pitch.right)};
  std::vector<SoccerPlayer*> moved;
  pw::Subscription sub = SoccerPlayer::RegionsChanged().Subscribe([&](SoccerPlayer* p) { moved.push_back(p); });
  std::mt19937 rng(99);
  std::vector<Region> before, wiped;
  std::vector<RF> beforeFlags, wipedFlags;
  int turns = 0, chose = 0;
  for (int step = 0; turns < 10000; ++step) {
    if (step % 40 == 0) pitch.Hand(all[1 + rng() % 21u]);
    if (step % 40 == 20) pitch.LooseBall(3 + static_cast<int>(rng() % 37u), 2 + static_cast<int>(rng() % 21u));
    if (step % 7 == 0) {
      SoccerPlayer* p = all[1 + rng() % 21u];
      if (!p->HasBall())
        p->transform().SetPosition(pitch.At(static_cast<int>(rng() % 43u), static_cast<int>(rng() % 25u)));
    }
    moved.clear();
    for (TeamAI* t : teams) {
      t->DoRecalculateWeightsSingle();
      if (!t->SkipPlayer()) t->DoUsingWeights();
    }
    for (SoccerPlayer* p : moved) {
      ++turns;
      Regions& grid = *p->Regions();
      const int N = grid.Count();
      before.clear();
      beforeFlags.clear();
      for (int i = 0; i < N; ++i) {
        before.push_back(grid.At(i));
        beforeFlags.push_back(grid.FlagsFor(i));
        chose += grid.At(i).Weight != 0;
      }
      wiped = before;
      wipedFlags = beforeFlags;
      FullWipe(wiped, wipedFlags);
      grid.ClearAll();
      for (int i = 0; i < N; ++i) {
        ASSERT_EQ(grid.At(i).Weight, wiped[static_cast<size_t>(i)].Weight) << "turn " << turns << " cell " << i;
        ASSERT_EQ(grid.FlagsFor(i), RF::None) << "turn " << turns << " cell " << i;
      }
      for (int i = 0; i < N; ++i) {
        const Region& r = before[static_cast<size_t>(i)];
        grid.SetItem(r.x, r.y, r);
        grid.SetFlag(i, beforeFlags[static_cast<size_t>(i)]);
      }
    }
    pitch.engine.Frames(1);
  }
  EXPECT_GT(chose, 10000) << "the brains should have weighed cells";
}

}  // namespace
