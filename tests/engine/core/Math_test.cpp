#include <gtest/gtest.h>

#include "engine/core/Math.h"

using namespace pw;

TEST(Math, SmoothDampSettlesWithoutOvershoot) {
  struct Case {
    float from, to, smoothTime;
  };
  for (Case c : {Case{0, 1, 0.15f}, Case{2, 0.5f, 0.25f}, Case{-1, -3, 0.1f}}) {
    float v = 0, x = c.from, peak = 0;
    const float sign = c.to > c.from ? 1.0f : -1.0f;
    for (int i = 0; i < 120; ++i) {
      x = Mathf::SmoothDamp(x, c.to, v, c.smoothTime, 1.0f / 60.0f);
      peak = std::max(peak, sign * (x - c.to));
    }
    EXPECT_NEAR(x, c.to, 1e-3f) << c.from << " -> " << c.to;
    EXPECT_LE(peak, 0.0f) << "overshoot " << c.from << " -> " << c.to;
  }
  // About one smoothing time covers most of the way, and a zero step changes nothing.
  float v = 0;
  float x = 0;
  for (int i = 0; i < 15; ++i) x = Mathf::SmoothDamp(x, 1, v, 0.25f, 1.0f / 60.0f);
  EXPECT_GT(x, 0.5f);
  EXPECT_LT(x, 0.95f);
  float v2 = 0;
  EXPECT_FLOAT_EQ(Mathf::SmoothDamp(0.3f, 1, v2, 0.25f, 0.0f), 0.3f);
  // A speed limit caps the approach.
  float v3 = 0;
  float y = Mathf::SmoothDamp(0, 100, v3, 0.1f, 0.1f, 1.0f);
  EXPECT_LE(y, 0.1f + 1e-4f);
}

TEST(Math, DirectionSlerpKeepsLengthAndTurnsEvenly) {
  const Vector3 fwd(0, 0, 1), right(1, 0, 0), back(0, 0, -1);
  Vector3 half = Vec3::Slerp(fwd, right, 0.5f);
  EXPECT_NEAR(glm::length(half), 1.0f, 1e-5f);
  EXPECT_NEAR(Vec3::Angle(half, fwd), 45.0f, 1e-3f);
  EXPECT_NEAR(Vec3::Angle(Vec3::Slerp(fwd, right, 0.25f), fwd), 22.5f, 1e-3f);
  // Clamped ends.
  EXPECT_NEAR(Vec3::Angle(Vec3::Slerp(fwd, right, 2.0f), right), 0.0f, 1e-3f);
  EXPECT_NEAR(Vec3::Angle(Vec3::Slerp(fwd, right, -1.0f), fwd), 0.0f, 1e-3f);
  // Opposite flat directions turn in the ground plane, never through NaN.
  Vector3 q = Vec3::Slerp(fwd, back, 0.5f);
  EXPECT_FALSE(std::isnan(q.x) || std::isnan(q.y) || std::isnan(q.z));
  EXPECT_NEAR(q.y, 0.0f, 1e-5f);
  EXPECT_NEAR(glm::length(q), 1.0f, 1e-5f);
  // Lengths interpolate; a zero side falls back to a lerp.
  EXPECT_NEAR(glm::length(Vec3::Slerp(fwd, right * 3.0f, 0.5f)), 2.0f, 1e-5f);
  Vector3 z = Vec3::Slerp(Vector3(0), right, 0.5f);
  EXPECT_NEAR(z.x, 0.5f, 1e-6f);
}
