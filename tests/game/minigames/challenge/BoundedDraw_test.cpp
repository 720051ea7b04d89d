// The bounded placement draw that coins, gates and ghosts use.
#include <gtest/gtest.h>

#include <vector>

#include "game/minigames/challenge/BoundedDraw.h"

using pw::Vector3;

namespace {
// Hands out the given candidates in order, the last one over and over.
struct Scripted {
  std::vector<Vector3> points;
  size_t next = 0;
  Vector3 operator()() { return points[std::min(next++, points.size() - 1)]; }
};
}  // namespace

TEST(BoundedDraw, TakesTheFirstClearCandidateElseTheFarthestAfterAHundredTries) {
  const std::vector<BoundedDraw::Keep> keep{{{0, 0, 0}, 10.0f}, {{30, 0, 0}, 5.0f}};
  struct Case {
    const char* what;
    std::vector<Vector3> candidates;
    Vector3 want;
    int tries;
  };
  const Case cases[] = {
      {"the first clears both", {{15, 0, 0}}, {15, 0, 0}, 1},
      {"exactly at the distance is clear", {{1, 0, 0}, {0, 0, 10}}, {0, 0, 10}, 2},
      {"too near the second point, then clear", {{27, 0, 0}, {12, 0, 0}}, {12, 0, 0}, 2},
      // Never clear: (4,0,0) misses by 6, (8,0,0) by 2, (28,0,0) by 3; the draw keeps (8,0,0).
      {"none clears: the farthest", {{4, 0, 0}, {8, 0, 0}, {28, 0, 0}}, {8, 0, 0}, BoundedDraw::MaxTries},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scripted s{c.candidates};
    int tries = 0;
    const Vector3 got = BoundedDraw::Draw(std::ref(s), keep, &tries);
    EXPECT_EQ(got, c.want);
    EXPECT_EQ(tries, c.tries);
  }
}

TEST(BoundedDraw, NothingToKeepClearOfTakesTheFirstDraw) {
  Scripted s{{{3, 1, 4}, {9, 9, 9}}};
  int tries = 0;
  EXPECT_EQ(BoundedDraw::Draw(std::ref(s), {}, &tries), Vector3(3, 1, 4));
  EXPECT_EQ(tries, 1);
}
