// Death of the wall in a window (under Xvfb in the suite): a frame just after play starts, with
// the wall sweeping in from the left and the opponents on their red zones, saved beside the
// tests and checked for the red of the wall and the zones.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/GameRun.h"
#include "support/Pictures.h"
#include "support/TestEngine.h"

TEST(DeathOfWallScreen, TheWallAndTheOpponentsZonesShowAsPlayStarts) {
  pwtest::PrivateDisplay display;
  if (!display.ok()) GTEST_SKIP() << "needs Xvfb or a display";
  pwtest::TempDir dir;
  const auto script = dir.path() / "tap.json";
  std::ofstream(script) << R"([{"frame": 20, "tap": [640, 360]}])";
  GameOptions opt;
  opt.headless = false;
  opt.fixedStep = true;  // frame 40 is the headless run's frame 40, however busy the machine
  opt.seed = 3;
  opt.frames = 40;
  opt.script = script.string();
  opt.dataDir = (dir.path() / "data").string();
  opt.profile = "career-complete";
  opt.practice = "career:24";
  std::filesystem::create_directories(opt.dataDir);
  opt.screenshot = (std::filesystem::current_path() / "death_of_wall.png").string();
  ASSERT_EQ(pwtest::RunGame(opt), 0);
  ASSERT_GT(std::filesystem::file_size(opt.screenshot), 10000u);
  EXPECT_GT(pwtest::CountPixels(opt.screenshot, pwtest::IsRed), 5000);
  // The slab, not only the rims of the zones: the quarter of the frame the wall comes in through.
  EXPECT_GT(pwtest::CountPixels(opt.screenshot, pwtest::IsRed, pwtest::FrameArea{0.0f, 0.0f, 0.25f, 0.5f}), 3000);
}
