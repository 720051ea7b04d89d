// The footballer's brain turn on the 43 x 25 match grid, with real teams and a fake match.
#include <algorithm>
#include <climits>
#include <functional>
#include <map>

#include <gtest/gtest.h>

#include "game/players/ai/AIDoubles.h"
#include "game/players/ai/RegionMarks.h"

using doubles::AIPitch;

namespace {

// A far corner the tests keep formation targets in, away from every measured cell.
constexpr int kFar = 24 * 43 + 0;

int Weight(SoccerPlayer* p, int x, int y) { return p->Regions()->Item(x, y)->Weight; }
bool Flag(SoccerPlayer* p, int x, int y, RegionFlags f) { return p->Regions()->CheckFlag(x + 43 * y, f); }

// Tests that build one pitch per case run without the fixture's, so one engine lives at a time.
struct Brain : ::testing::Test {
  AIPitch pitch;
};

TEST_F(Brain, PhaseFollowsTheBallsColumnPossessionAndTheKeepersHands) {
  // The attack target (13, 20) and the defence target (7, 20) tell the phase by their flags.
  SoccerPlayer* me = pitch.Player(pitch.left, 10, 12, pitch.Cell(13, 20), pitch.Cell(7, 20), pitch.Cell(3, 17),
                                  pitch.Cell(32, 23));
  pitch.Player(pitch.right, 40, 0, kFar, kFar, kFar, kFar);  // their last line, for offside
  SoccerPlayer* mate = pitch.Player(pitch.left, 20, 2, kFar, kFar, kFar, kFar);
  SoccerPlayer* keeper = pitch.Keeper(pitch.left, 1, 12);
  SoccerPlayer* enemyKeeper = pitch.Keeper(pitch.right, 41, 12);
  pitch.Bind();
  struct Case {
    const char* name;
    std::function<void()> arrange;
    bool attacking;
  } cases[] = {
      {"loose ball in column 29", [&] { pitch.LooseBall(29, 5); }, true},
      {"loose ball in column 20", [&] { pitch.LooseBall(20, 5); }, false},
      {"loose ball in column 13", [&] { pitch.LooseBall(13, 5); }, false},
      {"ball off the grid", [&] { pitch.LooseBall(0, 0); pitch.ball->transform().SetPosition({80, 0, 0}); }, false},
      {"a team-mate owns it in column 20", [&] { pitch.Hand(mate); }, true},
      {"our keeper holds it in his hands", [&] { pitch.Hand(keeper, true); }, true},
      {"our keeper has it at his feet", [&] { pitch.Hand(keeper, false); }, false},
      {"their keeper holds it in his hands", [&] { pitch.Hand(enemyKeeper, true); }, false},
      {"I have it", [&] { pitch.Hand(me); }, true},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.arrange();
    me->AI()->DoWeights();
    EXPECT_EQ(Flag(me, 13, 20, RegionFlags::MOVESUBRANGE_FLAG), c.attacking);
    EXPECT_EQ(Flag(me, 7, 20, RegionFlags::MOVESUBRANGE_FLAG), !c.attacking);
  }
}

TEST(BrainCases, MovementAreaWeightsAheadAndBehindOnlyWhenTheRoleAsks) {
  struct Case {
    const char* name;
    int myX;
    bool attacking, weights;
    int ahead, behind;
  } cases[] = {
      {"attacking at dO 7", 7, true, true, 75, 0},
      {"defending at dO 8", 8, false, true, 25, 25},
      {"switch off: flags only", 8, false, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AIPitch p;
    p.settings->useMovementBoundaryRegions = c.weights;
    SoccerPlayer* me = p.Player(p.left, c.myX, 12, kFar, kFar, p.Cell(c.myX - 3, 10), p.Cell(c.myX + 3, 14));
    p.Player(p.right, 40, 0, kFar, kFar, kFar, kFar);
    p.Bind();
    p.LooseBall(c.attacking ? 35 : 5, 2);
    me->AI()->DoWeights();
    // Attacking, ahead is toward high x; defending, toward the own (low-x) end.
    const int aheadX = c.attacking ? c.myX + 2 : c.myX - 2, behindX = c.attacking ? c.myX - 2 : c.myX + 2;
    EXPECT_EQ(me->Regions()->Item(aheadX, 11)->Weight, c.ahead);
    EXPECT_EQ(me->Regions()->Item(behindX, 11)->Weight, c.behind);
    EXPECT_TRUE(me->Regions()->CheckFlag(p.Cell(behindX, 11), RegionFlags::MOVERANGE_FLAG));
    EXPECT_FALSE(me->Regions()->CheckFlag(p.Cell(c.myX + 4, 11), RegionFlags::MOVERANGE_FLAG));
  }
}

TEST(BrainCases, PassCellsBeyondAMateWeighByHisDistanceAndTheirs) {
  struct Case {
    int P, R, w;
  } cases[] = {{2, 3, 85}, {2, 4, 75}, {3, 5, 85}, {3, 8, 75}, {4, 8, 85}};
  for (const Case& c : cases) {
    SCOPED_TRACE("P " + std::to_string(c.P) + " R " + std::to_string(c.R));
    AIPitch p;
    SoccerPlayer* me = p.Player(p.left, 10, 12, kFar, kFar, p.Cell(9, 0), p.Cell(9, 1));
    const int mx = 10 + c.R;
    p.Player(p.left, mx, 12, kFar, kFar, p.Cell(mx - 5, 10), p.Cell(mx + 5, 14));
    p.Keeper(p.right, 41, 12);
    p.Bind();
    p.Hand(me);
    me->AI()->DoWeights();
    EXPECT_TRUE(me->Regions()->CheckFlag(p.Cell(mx + c.P, 12), RegionFlags::TEAMFOV_FLAG));
    EXPECT_EQ(me->Regions()->Item(mx + c.P, 12)->Weight, c.w);
    EXPECT_EQ(me->Regions()->Item(mx, 12)->Weight, 50) << "the mate's own cell";
  }
}

TEST(BrainCases, GoalCellsNearTheAttackedGoalWithTheBall) {
  struct Case {
    FieldSide side;
    int myX, goalX, step, near1, near2;
  } cases[] = {{FieldSide::Left, 34, 42, -1, 45, 40}, {FieldSide::Right, 8, 0, 1, 5, 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.side == FieldSide::Left ? "Left" : "Right");
    AIPitch p;
    Team* team = c.side == FieldSide::Left ? p.left : p.right;
    // Move area and target of the Right team are given in its own turned frame.
    SoccerPlayer* me = p.Player(team, c.myX, 2, kFar, kFar, kFar, kFar);
    p.Bind();
    p.Hand(me);
    me->AI()->DoWeights();
    for (int y : {11, 12, 13}) {
      EXPECT_EQ(Weight(me, c.goalX, y), 50);
      EXPECT_EQ(Weight(me, c.goalX + c.step, y), c.near1);
      EXPECT_EQ(Weight(me, c.goalX + 2 * c.step, y), c.near2);
      EXPECT_TRUE(Flag(me, c.goalX + 2 * c.step, y, RegionFlags::GOAL_FLAG));
    }
    // One column further out of range: no goal terms.
    AIPitch q;
    SoccerPlayer* far = q.Player(c.side == FieldSide::Left ? q.left : q.right, c.myX + c.step, 2, kFar, kFar, kFar, kFar);
    q.Bind();
    q.Hand(far);
    far->AI()->DoWeights();
    EXPECT_EQ(far->Regions()->Item(c.goalX, 12)->Weight, 0);
  }
}

TEST(BrainCases, WithTheBallInHisOwnEndNoPassOrRunGoesTowardHisOwnLine) {
  // A defender with the ball beside his own post, pressed from in front, with a team-mate
  // between him and the goal line; and the same in midfield, where a back pass still stands.
  struct Case {
    const char* name;
    FieldSide side;
    int myX, mateX, enemyX;
    bool ownEnd;
  } cases[] = {
      {"Left, own end", FieldSide::Left, 5, 1, 6, true},
      {"Right, own end", FieldSide::Right, 37, 41, 36, true},
      {"Left, midfield", FieldSide::Left, 14, 10, 15, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AIPitch p;
    const bool left = c.side == FieldSide::Left;
    Team* team = left ? p.left : p.right;
    Team* other = left ? p.right : p.left;
    // A move area reaching `back` cells toward his own line and `ahead` cells away from it.
    auto area = [&](int x, int back, int ahead, int y0, int y1) {
      return left ? std::pair(p.Cell(std::max(0, x - back), y0), p.Cell(x + ahead, y1))
                  : std::pair(p.Cell(x - ahead, y0), p.Cell(std::min(42, x + back), y1));
    };
    const auto mine = area(c.myX, 6, 6, 5, 17), theirs = area(c.mateX, 1, 6, 6, 16);
    SoccerPlayer* me = p.Player(team, c.myX, 11, kFar, kFar, mine.first, mine.second, PlayerRolePosition::Defender);
    p.Player(team, c.mateX, 10, kFar, kFar, theirs.first, theirs.second, PlayerRolePosition::Defender);
    p.Player(other, c.enemyX, 11, kFar, kFar, kFar, kFar, PlayerRolePosition::Attacker);
    p.Keeper(team, left ? 0 : 42, 12);
    p.Keeper(other, left ? 42 : 0, 12);
    p.Bind();
    p.Hand(me);
    for (int turn = 0; turn < 20; ++turn) {
      me->AI()->DoWeights();
      Region* best = me->AI()->BestRegion();
      ASSERT_NE(best, nullptr);
      const bool behind = left ? best->x < c.myX : best->x > c.myX;
      if (c.ownEnd) EXPECT_FALSE(behind) << "chose cell (" << best->x << ", " << best->y << ")";
    }
    int behindPassOrRunCells = 0;
    for (int x = 0; x < 43; ++x)
      for (int y = 0; y < 25; ++y) {
        if (!(left ? x < c.myX : x > c.myX)) continue;
        for (RegionFlags f : {RegionFlags::MOVERANGE_FLAG, RegionFlags::TEAMON_FLAG, RegionFlags::TEAMFOV_FLAG})
          behindPassOrRunCells += Flag(me, x, y, f) ? 1 : 0;
      }
    if (c.ownEnd)
      EXPECT_EQ(behindPassOrRunCells, 0);
    else
      EXPECT_TRUE(Flag(me, c.mateX, 10, RegionFlags::TEAMON_FLAG)) << "a back pass in midfield stays";
  }
}

// Move area of n cells down one column from (10, 7); target (10, 5): rows 7 and 8 lie in its
// square, row 9 does not. With movement weights on every cell also gets the ahead weight.
std::map<int, int> Choices(int cells, bool weights, int turns, uint64_t seed) {
  AIPitch p(seed);
  p.settings->useMovementBoundaryRegions = weights;
  SoccerPlayer* me = p.Player(p.left, 10, 12, p.Cell(10, 5), p.Cell(10, 5), p.Cell(10, 7), p.Cell(10, 6 + cells));
  p.Player(p.right, 40, 0, kFar, kFar, kFar, kFar);
  p.Bind();
  p.LooseBall(35, 0);
  std::map<int, int> seen;
  for (int i = 0; i < turns; ++i) {
    me->AI()->DoWeights();
    Region* r = me->AI()->BestRegion();
    if (r) ++seen[r->y];
  }
  return seen;
}

TEST(BrainCases, EqualTopWeightsAreDrawnEvenlyAcrossSeeds) {
  for (uint64_t seed : {1u, 2u, 3u}) {
    SCOPED_TRACE(seed);
    auto two = Choices(3, true, 300, seed);  // rows 7 and 8 tie, row 9 lower
    EXPECT_EQ(two.size(), 2u);
    EXPECT_GT(two[7], 100);
    EXPECT_GT(two[8], 100);
    auto pair = Choices(2, false, 300, seed);  // rows 7 and 8 alone, both 25
    EXPECT_EQ(pair.size(), 2u);
    auto single = Choices(1, false, 50, seed);
    EXPECT_EQ(single[7], 50);
  }
  // Three equal cells: rows 6, 7 and 8 in the target's square.
  AIPitch p(9);
  SoccerPlayer* me = p.Player(p.left, 10, 12, p.Cell(10, 5), p.Cell(10, 5), p.Cell(10, 6), p.Cell(10, 8));
  p.Player(p.right, 40, 0, kFar, kFar, kFar, kFar);
  p.Bind();
  p.LooseBall(35, 0);
  std::map<int, int> seen;
  for (int i = 0; i < 300; ++i) {
    me->AI()->DoWeights();
    ++seen[me->AI()->BestRegion()->y];
  }
  EXPECT_EQ(seen.size(), 3u);
  for (auto [row, n] : seen) EXPECT_GT(n, 60) << row;
}

TEST_F(Brain, TurnsThatCannotOrNeedNotChooseLeaveThePlan) {
  SoccerPlayer* me = pitch.Player(pitch.left, 10, 12, kFar, kFar, pitch.Cell(8, 10), pitch.Cell(12, 14));
  SoccerPlayer* keeper = pitch.Keeper(pitch.left, 1, 12);
  pitch.Player(pitch.right, 40, 0, kFar, kFar, kFar, kFar);
  pitch.Bind();
  pitch.LooseBall(35, 0);
  // All qualifying cells sum to 0: nothing is chosen and nothing handed over.
  me->StartPlaying();
  Region* before = me->NextRegion();
  me->AI()->DoWeights();
  EXPECT_EQ(me->AI()->BestRegion(), nullptr);
  me->AI()->DoUsingWeights();
  EXPECT_EQ(me->NextRegion(), before);

  pitch.settings->useMovementBoundaryRegions = true;
  me->AI()->DoWeights();
  Region* chosen = me->AI()->BestRegion();
  ASSERT_NE(chosen, nullptr);
  const int weight = chosen->Weight;
  // Out of play: the grid and the choice stay as they were.
  pitch.match->playing = false;
  pitch.settings->useMovementBoundaryRegions = false;
  me->AI()->DoWeights();
  EXPECT_EQ(me->AI()->BestRegion(), chosen);
  EXPECT_EQ(chosen->Weight, weight);
  pitch.match->playing = true;
  // A goalkeeper's turn changes nothing either.
  keeper->AI()->DoWeights();
  EXPECT_EQ(keeper->AI()->BestRegion(), nullptr);
  EXPECT_FALSE(keeper->Regions()->CheckFlag(pitch.Cell(2, 12), RegionFlags::MY_FOV));
  // No settings for his role and no default: the grid is cleared and nothing is chosen.
  pitch.ai->defaultSettings = nullptr;
  me->AI()->SetSettings(pitch.ai);
  me->AI()->DoWeights();
  EXPECT_EQ(me->AI()->BestRegion(), nullptr);
  EXPECT_EQ(chosen->Weight, 0);
}

TEST_F(Brain, LockedCellsLoseTheirLockSensitiveTerms) {
  SoccerPlayer* me = pitch.Player(pitch.left, 10, 12, kFar, kFar, pitch.Cell(8, 8), pitch.Cell(14, 16));
  SoccerPlayer* carrier = pitch.Player(pitch.right, 11, 12, kFar, kFar, kFar, kFar);
  pitch.Keeper(pitch.left, 1, 12);
  pitch.Bind();
  pitch.Hand(carrier);
  me->AI()->DoWeights();
  EXPECT_EQ(Weight(me, 11, 12), 125) << "the carrier near me";
  RegionMarks marks(43 * 25);
  AIControllerList lost;
  marks.MarkRegion(*me->Regions()->Item(11, 12), carrier->AI());
  marks.Mark(pitch.Cell(11, 12))->LockFor(carrier->AI(), lost);
  me->AI()->DoWeights(&marks);
  EXPECT_EQ(Weight(me, 11, 12), 0);
  EXPECT_TRUE(Flag(me, 11, 12, RegionFlags::ENEMYWITHBALL_FLAG)) << "flags stay";

  // A stationary loose ball: +75 on its cell (25 more defending), none when locked.
  pitch.LooseBall(12, 14);
  me->AI()->DoWeights();
  EXPECT_EQ(Weight(me, 12, 14), 100);
  marks.Clear();
  marks.MarkRegion(*me->Regions()->Item(12, 14), carrier->AI());
  marks.Mark(pitch.Cell(12, 14))->LockFor(carrier->AI(), lost);
  me->AI()->DoWeights(&marks);
  EXPECT_EQ(Weight(me, 12, 14), 0);
  EXPECT_TRUE(Flag(me, 12, 14, RegionFlags::BALL_CURRENT));
}

TEST_F(Brain, DistanceToBallAndAngles) {
  SoccerPlayer* me = pitch.Player(pitch.left, 10, 12, kFar, kFar, kFar, kFar);
  pitch.Bind();
  pitch.LooseBall(13, 8);
  EXPECT_EQ(me->AI()->DistanceToBall(), 7);
  pitch.ball->transform().SetPosition({90, 0, 0});
  EXPECT_EQ(me->AI()->DistanceToBall(), INT_MAX);
  pitch.Hand(me);
  EXPECT_EQ(me->AI()->DistanceToBall(), 0);
  EXPECT_NEAR(AIController::AngleBetweenPositions({0, 0, 0}, {0, 0, 1}), 0.0f, 1e-4f);
  EXPECT_NEAR(AIController::AngleBetweenPositions({0, 0, 0}, {1, 0, 0}), 90.0f, 1e-4f);
  EXPECT_NEAR(AIController::AngleBetweenPositions({0, 0, 0}, {-1, 0, 0}), 270.0f, 1e-4f);
}

}  // namespace
