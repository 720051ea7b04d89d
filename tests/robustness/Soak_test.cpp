// The short soak: three computer-against-computer matches in one process leave the same live
// objects, components, routines and subscriptions in the menu after each, and their saves load.
#include <gtest/gtest.h>

#include "RunBinary.h"
#include "bench/SoakRun.h"
#include "support/TestEngine.h"

TEST(Soak, ThreeMatchesInARowLeaveNothingBehind) {
  pwtest::TempDir dir;
  std::vector<soak::Sample> samples;
  std::string error;
  // From minute 85 each match is over in a few seconds of play; the road between matches is whole.
  ASSERT_TRUE(soak::Run({.matches = 3, .dataDir = dir.path() / "data", .startMinute = 85}, samples, error)) << error;
  ASSERT_EQ(samples.size(), 3u);
  for (const soak::Sample& s : samples) {
    SCOPED_TRACE("after match " + std::to_string(s.match));
    EXPECT_EQ(s.live.objects, samples[0].live.objects);
    EXPECT_EQ(s.live.components, samples[0].live.components);
    // The menu runs one routine more after the second and later matches than after the first;
    // what must not happen is growth from there on.
    EXPECT_EQ(s.live.routines, samples[s.match == 1 ? 0 : 1].live.routines);
    EXPECT_EQ(s.live.subscriptions, samples[0].live.subscriptions);
  }
  for (const auto& e : std::filesystem::directory_iterator(dir.path() / "data"))
    if (e.path().extension() == ".save") {
      auto check = robustness::RunBuilt("pitchwise-savetool", "check " + e.path().string(), dir.path());
      EXPECT_EQ(check.exitCode, 0) << e.path().filename() << ": " << check.err;
    }
}
