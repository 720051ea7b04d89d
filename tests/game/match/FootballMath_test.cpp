/*
 * Checks the line geometry and ball flight helpers against worked numbers and against each other.
 * The line functions return whether an answer exists and write it through out parameters. The
 * flight functions take a model holding step and gravity; the landing predictor is first compared
 * with a flight stepped by hand, then used to judge the launch velocities that the solvers return.
 * Solvers answer with an optional, so a refused launch is distinct from a zero velocity.
 */
#include "game/match/FootballMath.h"

#include <cmath>

#include <gtest/gtest.h>

using pw::Vector3;

namespace {
// Value-initialised, so the flight tests run on the model's default step and gravity.
FootballMath::FlightModel Model() { return {}; }

void ExpectVec(const Vector3& a, const Vector3& b, float tol = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}
bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
}  // namespace

TEST(FootballMathLines, LinePlaneScalesTheUnitDirectionByTheRawRatio) {
  Vector3 hit;
  // lineVec of length 2 towards a plane 1 m away: n / e = 0.5 along the unit direction.
  ASSERT_TRUE(FootballMath::LinePlaneIntersection(hit, {0, 0, 0}, {2, 0, 0}, {1, 0, 0}, {1, 0, 0}));
  ExpectVec(hit, {0.5f, 0, 0});
  // Parallel, off the plane.
  EXPECT_FALSE(FootballMath::LinePlaneIntersection(hit, {0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 0, 0}));
  // The call before left 0.5 in x, so this also proves that a failed call clears the result
  // instead of keeping the old one.
  ExpectVec(hit, {0, 0, 0});
  // Lying in the plane: the plane point.
  ASSERT_TRUE(FootballMath::LinePlaneIntersection(hit, {1, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 5, 3}));
  ExpectVec(hit, {1, 5, 3});
}

TEST(FootballMathLines, LineLineCrossesCoplanarLinesOnly) {
  Vector3 hit;
  // Both lines lie at y = 0. The second starts at z = -2 and reaches the first after two units, at
  // x = 3.
  ASSERT_TRUE(FootballMath::LineLineIntersection(hit, {0, 0, 0}, {1, 0, 0}, {3, 0, -2}, {0, 0, 1}));
  ExpectVec(hit, {3, 0, 0});
  EXPECT_FALSE(FootballMath::LineLineIntersection(hit, {0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {2, 0, 0}));  // parallel
  ExpectVec(hit, {0, 0, 0});
  EXPECT_FALSE(FootballMath::LineLineIntersection(hit, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}));  // skew
  ExpectVec(hit, {0, 0, 0});
}

TEST(FootballMathLines, ClosestPointsOfSkewLines) {
  Vector3 a, b;
  // The lines run along x and z, one unit apart in height. The shortest link is vertical, so it
  // takes x = 2 from the second line and z = 0 from the first.
  ASSERT_TRUE(FootballMath::ClosestPointsOnTwoLines(a, b, {0, 0, 0}, {1, 0, 0}, {2, 1, 5}, {0, 0, 1}));
  ExpectVec(a, {2, 0, 0});
  ExpectVec(b, {2, 1, 0});
  // Parallel lines have no single closest pair, so the answer is false even though the directions
  // differ in length.
  EXPECT_FALSE(FootballMath::ClosestPointsOnTwoLines(a, b, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {3, 0, 0}));
}

TEST(FootballMathLines, PriesecnikYCutsTheDownwardSegment) {
  // The last argument is the height of the cut. From y = 1 down to y = -1 it is crossed halfway,
  // at x = 1.
  ExpectVec(FootballMath::PriesecnikY({0, 1, 0}, {2, -1, 0}, 0), {1, 0, 0});
  ExpectVec(FootballMath::PriesecnikY({0, -1, 0}, {2, -2, 0}, 0), {0, -1, 0});  // starts below: the start
  ExpectVec(FootballMath::PriesecnikY({0, 1, 0}, {2, 2, 0}, 0), {2, 2, 0});     // stays above: the end
}

TEST(FootballMathFlight, KamDopadneMatchesAHandSteppedFlight) {
  auto m = Model();
  Vector3 p(1, 0.5f, 2), v(10, 8, -3), prev;
  const float drag = 0.3f;
  do {
    prev = p;
    // The order matters: drag scales the old velocity, gravity is added, and the position then
    // moves by the new velocity. Another order traces a different path and no longer matches the
    // predictor. The loop ends with prev as the last point before the ground and p as the first
    // below it, the segment that is cut.
    v = v * (1.0f - m.step * drag) + m.gravity * m.step;
    p += v * m.step;
  } while (p.y >= 0.0f);
  ExpectVec(FootballMath::KamDopadne(m, {1, 0.5f, 2}, {10, 8, -3}, drag), FootballMath::PriesecnikY(prev, p, 0));
}

TEST(FootballMathFlight, KamDopadneFromBelowGroundReportsTheLaunchSpot) {
  // An upward speed of 0.1 cannot lift the ball out from 0.5 below ground, so the flight ends at
  // once and its start is the answer, as for a segment starting below the cut.
  ExpectVec(FootballMath::KamDopadne(Model(), {4, -0.5f, 1}, {3, 0.1f, 0}, 0.1f), {4, -0.5f, 1});
}

TEST(FootballMathFlight, NajdiVelocityLandsWithinThreePercent) {
  auto m = Model();
  struct Case { Vector3 from, to; float angle, drag; };
  const Case cases[] = {
      {{0, 0.01f, 0}, {20, 0.01f, 5}, 15, 0.2f},
      {{-10, 0.01f, 3}, {-45, 0.01f, -12}, 30, 0.5f},
      {{5, 0.3f, 0}, {5, 0.01f, 30}, 10, 0.0f},
      {{0, 0.01f, 0}, {8, 0.01f, -2}, 1, 0.1f},
  };
  for (const Case& c : cases) {
    auto v = FootballMath::NajdiVelocity(m, c.from, c.to, {0, 0, 0}, c.angle, 0, c.drag);
    ASSERT_TRUE(v.has_value());
    Vector3 land = FootballMath::KamDopadne(m, c.from, *v, c.drag);
    // The miss is measured against the length of the shot: the first case covers about 20.6 units,
    // so it may land up to 0.62 away.
    EXPECT_LT(pw::Vec3::Distance(land, c.to) / pw::Vec3::Distance(c.from, c.to), 0.03f) << c.angle;
  }
}

TEST(FootballMathFlight, NajdiVelocityWithStartOnTargetIsZero) {
  // A shot of no length still yields a value here, whereas DajSem refuses the same situation
  // below.
  auto v = FootballMath::NajdiVelocity(Model(), {1, 2, 3}, {1, 2, 3}, {0, 0, 0}, 20, 0, 0.1f);
  ASSERT_TRUE(v.has_value());
  ExpectVec(*v, {0, 0, 0});
}

TEST(FootballMathFlight, DajSemTurnsTowardsTheTarget) {
  auto m = Model();
  auto ahead = FootballMath::DajSem(m, {0, 0, 0}, {0, 0, 10}, {0, 0, 0}, 30, 0);
  ASSERT_TRUE(ahead);
  EXPECT_NEAR(ahead->x, 0, 1e-4f);
  EXPECT_GT(ahead->z, 0);
  // With x at zero the launch lies in the y-z plane, so atan2 of y and z gives back the requested
  // elevation.
  EXPECT_NEAR(std::atan2(ahead->y, ahead->z) * pw::Mathf::Rad2Deg, 30, 1e-3f);
  auto behind = FootballMath::DajSem(m, {0, 0, 0}, {-10, 0, 0}, {0, 0, 0}, 30, 0);
  ASSERT_TRUE(behind);
  EXPECT_LT(behind->x, 0);
  EXPECT_NEAR(behind->z, 0, 1e-4f);
  // Without drag the launch lands on the target.
  Vector3 land = FootballMath::KamDopadne(m, {0, 0.0f, 0}, *FootballMath::DajSem(m, {0, 0, 0}, {25, 0, 0}, {0, 0, 0}, 35, 0), 0);
  // The launch comes from a formula but the landing from finite steps, hence half a unit of slack
  // over 25.
  EXPECT_NEAR(land.x, 25, 0.5f);
}

TEST(FootballMathFlight, DajSemRefusesLaunchesWithoutARealSolution) {
  auto m = Model();
  // Vertical: division by cos 90. A flat launch with no drop: division by zero. A downward launch
  // steeper than the drop: negative square-root argument. Zero distance and zero drop: 0 / 0.
  EXPECT_FALSE(FootballMath::DajSem(m, {0, 0, 0}, {10, 0, 0}, {0, 0, 0}, 90, 0));
  EXPECT_FALSE(FootballMath::DajSem(m, {0, 0, 0}, {10, 0, 0}, {0, 0, 0}, 0, 0));
  EXPECT_FALSE(FootballMath::DajSem(m, {0, 1, 0}, {10, 0, 0}, {0, 0, 0}, -30, 0));
  EXPECT_FALSE(FootballMath::DajSem(m, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, 20, 0));
  EXPECT_FALSE(FootballMath::NajdiVelocity(m, {0, 0, 0}, {10, 0, 0}, {0, 0, 0}, 90, 0, 0.1f));
  // A flat launch from above the target is fine.
  auto v = FootballMath::DajSem(m, {0, 2, 0}, {10, 0, 0}, {0, 0, 0}, 0, 0);
  ASSERT_TRUE(v);
  EXPECT_TRUE(Finite(*v));
}

TEST(FootballMathFlight, KdeSkonciRestsOnTheGroundAheadOfTheLanding) {
  auto m = Model();
  Vector3 rest = FootballMath::KdeSkonci(m, {0, 0.25f, 0}, {12, 6, 0}, 0.3f);
  Vector3 land = FootballMath::KamDopadne(m, {0, 0.25f, 0}, {12, 6, 0}, 0.3f);
  EXPECT_TRUE(Finite(rest));
  // The resting place may lie at most 1 unit short of the first landing.
  EXPECT_GT(rest.x, land.x - 1.0f);
  EXPECT_NEAR(rest.y, 0.25f, 0.3f);
}
