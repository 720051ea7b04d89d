// The challenge run games in a window (under Xvfb in the suite), each replaying its recorded
// script with fixed frame steps so the frame is the one the headless run plays: the picture is
// saved beside the tests and checked for the colours its course shows.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/GameRun.h"
#include "support/Pictures.h"
#include "support/TestEngine.h"

namespace {
using pwtest::FrameArea;

struct Colours {
  int red = 0, yellow = 0, orange = 0;  // fewest pixels of each class the frame must show
};

struct Picture {
  const char* name;
  const char* practice;
  const char* profile;
  const char* script;
  int frame;
  Colours least;
};

const Picture Pictures[] = {
    // The dribbler in his red kit by the gate of two orange cones.
    {"cones_run", "daily:1", "daily-midcycle", "cones_run.json", 300, {300, 0, 70}},
    // Cones, yellow dummies and the red lava strips.
    {"cross_race", "daily:2", "daily-midcycle", "cross_race.json", 700, {5000, 400, 300}},
    // Both lanes with their cones and dummies.
    {"cross_race_runner", "zeri:20", "daily-midcycle", "cross_race_runner.json", 500, {1200, 300, 1000}},
    // The fenced area with its yellow dummies and the red ones already down.
    {"wreck_dummies", "daily:5", "daily-midcycle", "wreck_dummies.json", 400, {3000, 1000, 0}},
    // Gold coins and the bad red one.
    {"collect_coins", "daily:6", "daily-midcycle", "collect_coins.json", 500, {40, 400, 0}},
    // The opponents' red zones and the wall coming in.
    {"death_of_wall", "career:24", "career-complete", "death_of_wall.json", 600, {2000, 0, 0}},
};

std::string PictureName(const testing::TestParamInfo<int>& i) { return Pictures[i.param].name; }
}  // namespace

class ChallengePicture : public testing::TestWithParam<int> {};

TEST_P(ChallengePicture, ShowsTheCourseInPlayWithTheControls) {
  pwtest::PrivateDisplay display;
  if (!display.ok()) GTEST_SKIP() << "needs Xvfb or a display";
  const Picture& p = Pictures[GetParam()];
  pwtest::TempDir dir;
  GameOptions opt;
  opt.headless = false;
  opt.fixedStep = true;
  opt.seed = 7;
  opt.frames = p.frame;
  opt.script = (std::filesystem::path(PW_SOURCE_DIR) / "tests/e2e" / p.script).string();
  opt.dataDir = (dir.path() / "data").string();
  opt.profile = p.profile;
  opt.practice = p.practice;
  std::filesystem::create_directories(opt.dataDir);
  opt.screenshot = (std::filesystem::current_path() / (std::string("challenge_") + p.name + ".png")).string();
  ASSERT_EQ(pwtest::RunGame(opt), 0);
  // The pitch below the stands, left of the buttons (the crowd and the buttons hold every colour).
  const FrameArea pitch{0.0f, 0.35f, 0.8f, 1.0f};
  const int red = pwtest::CountPixels(opt.screenshot, pwtest::IsRed, pitch);
  const int yellow = pwtest::CountPixels(opt.screenshot, pwtest::IsYellow, pitch);
  const int orange = pwtest::CountPixels(opt.screenshot, pwtest::IsOrange, pitch);
  // The on-screen stick, light over the grass, bottom left.
  const int stick = pwtest::CountPixels(
      opt.screenshot, [](const pwtest::Rgb& c) { return c.r > 200 && c.g > 200 && c.b > 200; }, FrameArea{0.05f, 0.6f, 0.25f, 0.9f});
  EXPECT_GE(red, p.least.red);
  EXPECT_GE(yellow, p.least.yellow);
  EXPECT_GE(orange, p.least.orange);
  EXPECT_GT(stick, 3000);
}

INSTANTIATE_TEST_SUITE_P(Games, ChallengePicture, testing::Range(0, 6), PictureName);
