#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/FrameStats.h"

using namespace pw;

TEST(FrameHistogram, PercentilesOfKnownFrames) {
  // 100 frames: 1 ms to 100 ms, one each; the p-th percentile is p ms to a bin's width.
  FrameHistogram h;
  for (int i = 1; i <= 100; ++i) h.Add(i * 1e-3);
  struct Case {
    double q, ms;
  };
  for (Case c : {Case{0.50, 50}, Case{0.95, 95}, Case{0.99, 99}, Case{1.0, 100}, Case{0.0, 1}})
    EXPECT_NEAR(h.Percentile(c.q) * 1e3, c.ms, 0.011) << "q " << c.q;
  EXPECT_NEAR(h.meanSeconds(), 0.0505, 1e-9);
  EXPECT_EQ(h.count(), 100);
}

TEST(FrameHistogram, LongFramesEmptyAndBrokenSamples) {
  FrameHistogram empty;
  EXPECT_EQ(empty.Percentile(0.99), 0.0);
  // A hitch far past the last bin still reports its own length, not the bin's edge.
  FrameHistogram h;
  for (int i = 0; i < 98; ++i) h.Add(0.004);
  h.Add(2.5);
  h.Add(-1.0);  // a clock that stepped back counts as a zero-length frame
  EXPECT_NEAR(h.Percentile(0.5) * 1e3, 4.0, 0.011);
  EXPECT_DOUBLE_EQ(h.Percentile(0.995), 2.5);
  EXPECT_NEAR(h.Percentile(0.001), 0.0, 1e-5);
}

TEST(FrameStats, JsonHoldsBothTimesInMilliseconds) {
  FrameStats s;
  for (int i = 0; i < 10; ++i) {
    s.AddWall(1.0 / 50);
    s.AddCpu(0.002);
  }
  auto j = nlohmann::json::parse(s.ToJson());
  EXPECT_EQ(j["frames"], 10);
  EXPECT_DOUBLE_EQ(j["fps"].get<double>(), 50.0);
  for (const char* k : {"p50", "p95", "p99"}) {
    EXPECT_NEAR(j["wall_ms"][k].get<double>(), 20.0, 0.011) << k;
    EXPECT_NEAR(j["cpu_ms"][k].get<double>(), 2.0, 0.011) << k;
  }
}
