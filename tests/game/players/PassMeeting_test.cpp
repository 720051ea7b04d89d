#include "game/players/PassMeeting.h"

#include <cmath>

#include <gtest/gtest.h>

using pw::Vector3;

namespace {

float Ground(const Vector3& a, const Vector3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

// A receiver meets a rolling ball where he gets no later than it, or where it stops.
TEST(PassMeeting, TheReceiverGoesWhereHeGetsBeforeTheBall) {
  struct Case {
    const char* name;
    Vector3 me, ball, velocity;
    bool airborne;
    Vector3 landing;
    Vector3 expect;
    float tolerance;
  } cases[] = {
      // Standing on its line he steps a stride or two towards it.
      {"on the line, coming at him", {10, 0, 0}, {0, 0, 0}, {16, 0, 0}, false, {}, {8, 0, 0}, 1.0f},
      // Four metres off a fast ball's line: not the point beside him, which the ball passes
      // first, but where he catches it up as it slows.
      {"beside a fast ball", {8, 0, 4}, {0, 0, 0}, {16, 0, 0}, false, {}, {14.5f, 0, 0}, 1.0f},
      // Far off a ball that will stop first: where it comes to rest (16 m at 8.5 m/s^2).
      {"out of reach: where it stops", {0, 0, 40}, {0, 0, 0}, {16.5f, 0, 0}, false, {}, {16.0f, 0, 0}, 0.6f},
      // A lofted pass is met where it comes down when he gets there first.
      {"in the air: its landing point", {12, 0, 2}, {0, 0, 0}, {17, 0, 0}, true, {12, 0, 0}, {12, 0, 0}, 0.01f},
      {"a ball at rest", {5, 0, 5}, {2, 0.1f, 3}, {0.1f, 0, 0}, false, {}, {2, 0, 3}, 0.01f},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    const Vector3 p = PassMeeting::MeetPoint(k.me, k.ball, k.velocity, k.airborne, k.landing);
    EXPECT_LT(Ground(p, k.expect), k.tolerance) << p.x << ", " << p.z;
    EXPECT_FLOAT_EQ(p.y, 0.0f);
  }
}

// The point a pass is aimed at: the chosen spot when the mate gets there while the ball flies,
// else as far along his way to it as he gets.
TEST(PassMeeting, APassLeadsTheMateNoFurtherThanHeGets) {
  const Vector3 passer(0, 0, 0);
  // Near the spot: the spot itself.
  EXPECT_LT(Ground(PassMeeting::LeadPoint(passer, {19, 0, 0}, {20, 0, 0}), {20, 0, 0}), 1e-3f);
  // Ten metres from it: the ball flies 20 m in about 1.2 s, he runs about 6 m of it.
  const Vector3 lead = PassMeeting::LeadPoint(passer, {10, 0, 10}, {20, 0, 10});
  EXPECT_GT(lead.x, 14.0f);
  EXPECT_LT(lead.x, 17.5f);
  EXPECT_NEAR(lead.z, 10.0f, 1e-3f);
}

TEST(PassMeeting, APassIsOffWhenAnOpponentCanCutItOut) {
  const Vector3 passer(0, 0, 0), mate(20, 0, 2), target(20, 0, 0);
  struct Case {
    const char* name;
    Vector3 opponent;
    bool on;
  } cases[] = {
      {"nobody near", {10, 0, 15}, true},
      {"standing in its line", {8, 0, 0.5f}, false},
      {"half a metre off its line near the passer", {3, 0, 0.6f}, false},
      {"wide of its line near the passer", {3, 0, 3}, true},
      {"behind the passer", {-3, 0, 0}, true},
      {"nearer the target than the mate", {21, 0, -0.5f}, false},
      {"beyond the target, further from it than the mate", {26, 0, 0}, true},
  };
  for (const Case& k : cases) {
    EXPECT_EQ(PassMeeting::PassIsOn(passer, mate, target, {k.opponent}), k.on) << k.name;
  }
  EXPECT_TRUE(PassMeeting::PassIsOn(passer, mate, target, {}));
  // Three and a half metres off its line halfway: a 6 m/s man is too late, an 11 m/s one is not.
  EXPECT_TRUE(PassMeeting::PassIsOn(passer, mate, target, {{10, 0, 3.5f}}, {6.0f}));
  EXPECT_FALSE(PassMeeting::PassIsOn(passer, mate, target, {{10, 0, 3.5f}}, {11.0f}));
}

}  // namespace
