// --frame-stats: a run writes its frame-time percentiles at exit, and says so when it cannot.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "support/GameRun.h"
#include "support/TestEngine.h"

namespace {
// The options hold only path strings under the caller's directory, so the TempDir has to outlive
// the run. The frame count ends the run, and the fixed seed and teams give both tests the same
// match.
GameOptions HeadlessMatch(const pwtest::TempDir& dir, int64_t frames) {
  GameOptions opt;
  opt.headless = true;
  opt.frames = frames;
  opt.quickMatch = true;
  opt.seed = 7;
  opt.teams = "2:32";
  opt.dataDir = (dir.path() / "data").string();
  return opt;
}
}  // namespace

TEST(FrameStatsFlag, AMatchRunWritesOrderedPercentilesOfEveryFrame) {
  pwtest::TempDir dir;
  GameOptions opt = HeadlessMatch(dir, 90);
  opt.frameStats = (dir.path() / "frames.json").string();
  ASSERT_EQ(pwtest::RunGame(opt), 0);
  std::ifstream in(opt.frameStats);
  // Checked before parsing, since parsing a stream that did not open would throw instead of naming
  // the path.
  ASSERT_TRUE(in) << "no " << opt.frameStats;
  nlohmann::json j = nlohmann::json::parse(in);
  EXPECT_EQ(j["frames"], 90);
  EXPECT_EQ(j["wall_ms"]["count"], 89);  // intervals between frame starts
  // Neighbours may be equal: one percent of 89 intervals is less than one sample, so p99 can land
  // on the maximum itself.
  for (const char* part : {"wall_ms", "cpu_ms"}) {
    const auto& p = j[part];
    EXPECT_GT(p["p50"].get<double>(), 0.0) << part;
    EXPECT_LE(p["p50"].get<double>(), p["p95"].get<double>()) << part;
    EXPECT_LE(p["p95"].get<double>(), p["p99"].get<double>()) << part;
    EXPECT_LE(p["p99"].get<double>(), p["max"].get<double>()) << part;
  }
  EXPECT_GT(j["fps"].get<double>(), 0.0);
}

TEST(FrameStatsFlag, AFileThatCannotBeWrittenFailsTheRun) {
  pwtest::TempDir dir;
  GameOptions opt = HeadlessMatch(dir, 5);
  // Opening a file for writing does not create its parent directories, and the test makes no
  // "missing" folder, so the statistics have nowhere to go.
  opt.frameStats = (dir.path() / "missing" / "frames.json").string();
  testing::internal::CaptureStderr();
  int code = pwtest::RunGame(opt);
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(code, 1);
  EXPECT_NE(err.find("--frame-stats: could not write"), std::string::npos) << err;
}
