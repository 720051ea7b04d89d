/*
 * Checks how a trajectory lookup blends stored flights. QueryData picks the samples around an
 * elevation and a shot power and sets two blend weights; QueryX then mixes their distance curves
 * at a given time. Distances in the grid are linear in angle, power and time, so expected values
 * can be worked out by hand.
 */
#include "game/match/TrajectorySample.h"

#include <gtest/gtest.h>

namespace {
// A grid of flat samples whose distance curve runs at (angle + power * 10) m/s for (angle / 5) s.
TrajectorySampleData Grid() {
  TrajectorySampleData d;
  // The limits 1.01 and 40.01 leave room for float drift: ten steps of 0.1f add up to slightly
  // over 1, which a limit of exactly 1 would drop.
  for (float power = 0.1f; power < 1.01f; power += 0.1f)
    for (float angle = 5; angle < 40.01f; angle += 5) {
      KeyedCurve x, y;
      float dur = angle / 5.0f;
      x.AddKey(0, 0);
      x.AddKey(dur, (angle + power * 10.0f) * dur);
      y.AddKey(0, 0.25f);
      y.AddKey(dur, 0.25f);
      d.AddData(std::make_shared<TrajectorySample>(angle, power, 1.0f, x, y));
    }
  return d;
}
}  // namespace

TEST(TrajectoryQuery, ExactGridPointSelectsTheFourNeighbours) {
  auto d = Grid();
  TrajectoryQuery q;
  d.QueryData(10, 0.3f, q);
  ASSERT_EQ(q.Size(), 4);
  EXPECT_FLOAT_EQ(q.query[0]->angleY, 10);
  EXPECT_NEAR(q.query[1]->shotPower, 0.4f, 1e-5f);
  EXPECT_FLOAT_EQ(q.query[2]->angleY, 15);
  EXPECT_FLOAT_EQ(q.angleLerp, 0);
  EXPECT_NEAR(q.powerLerp, 0, 1e-4f);
  float x;
  ASSERT_TRUE(q.QueryX(1.0f, x));
  EXPECT_NEAR(x, 13.0f, 1e-3f);
}

TEST(TrajectoryQuery, InterpolatesBetweenElevationsAndPowers) {
  auto d = Grid();
  TrajectoryQuery q;
  d.QueryData(12.5f, 0.35f, q);
  ASSERT_EQ(q.Size(), 4);
  EXPECT_NEAR(q.angleLerp, 0.5f, 1e-4f);
  EXPECT_NEAR(q.powerLerp, 0.5f, 1e-3f);
  float x;
  ASSERT_TRUE(q.QueryX(1.0f, x));
  // At 1 s the four flights stand at 13, 14, 18 and 19 m; halfway in power gives 13.5 and 18.5,
  // halfway in angle 16.
  EXPECT_NEAR(x, 16.0f, 1e-2f);
}

TEST(TrajectoryQuery, BeyondTheGridTwoSamplesOfOneElevation) {
  auto d = Grid();
  TrajectoryQuery q;
  d.QueryData(42, 0.55f, q);
  // 42 lies above the last elevation, 40, so only power is left to blend.
  ASSERT_EQ(q.Size(), 2);
  EXPECT_TRUE(q.anglesAreSame);
  EXPECT_NEAR(q.powerLerp, 0.5f, 1e-3f);
}

TEST(TrajectoryQuery, FailsWithoutSamplesOrAfterTheFlight) {
  auto d = Grid();
  TrajectoryQuery q;
  d.QueryData(90, 0.5f, q);
  float v;
  EXPECT_EQ(q.Size(), 0);
  EXPECT_FALSE(q.QueryX(0.0f, v));
  d.QueryData(10, 0.3f, q);
  EXPECT_FALSE(q.QueryX(3.5f, v));  // every duration here is at most 3 s
  // The 10 degree flights end at 2 s but the 15 degree ones at 3 s, so 2.5 s still has an answer.
  EXPECT_TRUE(q.QueryX(2.5f, v));
}

TEST(TrajectoryQuery, ThreeSamplesGiveZero) {
  TrajectoryQuery q;
  KeyedCurve c;
  c.AddKey(0, 5);
  c.AddKey(2, 5);
  for (int i = 0; i < 3; ++i) q.Add(std::make_shared<TrajectorySample>(10.0f + 5 * (i / 2), 0.1f * (i % 2), 1.0f, c, c));
  q.Setup(12, 0.1f);
  q.Sort();
  // Starts at 7 so that a zero must have been written by QueryX; the curves are flat at 5.
  float v = 7;
  EXPECT_TRUE(q.QueryX(1.0f, v));
  EXPECT_EQ(v, 0.0f);
}

TEST(TrajectorySampleData, RoundTripsThroughJsonAndRejectsDamage) {
  auto d = Grid();
  auto back = TrajectorySampleData::FromJsonText(d.ToJsonText());
  ASSERT_TRUE(back);
  ASSERT_EQ(back->data.size(), d.data.size());
  EXPECT_FLOAT_EQ(back->data[5]->curveX.Evaluate(0.5f), d.data[5]->curveX.Evaluate(0.5f));
  std::string err;
  EXPECT_FALSE(TrajectorySampleData::FromJsonText("{\"data\":[{\"angleY\":5}]}", &err));
  EXPECT_FALSE(err.empty());
  EXPECT_FALSE(TrajectorySampleData::FromJsonText("not json"));
  EXPECT_FALSE(TrajectorySampleData::FromJsonText(
      "{\"data\":[{\"angleY\":5,\"shotPower\":0.1,\"distance\":1,\"curveX\":[[1,0],[0,1]],\"curveY\":[]}]}"));
}
