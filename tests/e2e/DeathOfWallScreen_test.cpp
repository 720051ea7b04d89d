// Death of the wall in a window (under Xvfb in the suite): a frame just after play starts, with
// the wall sweeping in from the left and the opponents on their red zones, saved beside the
// tests and checked for the red of the wall and the zones.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <stb_image.h>

#include "game/scenes/GameApp.h"
#include "support/TestEngine.h"

namespace {
struct RedCount {
  int all = 0, leftTop = 0;  // leftTop: the quarter of the frame the wall comes in through
};

// Pixels of the saved frame that read as the game's red (the slab over the grass, the zones' rims).
RedCount RedPixels(const std::string& png) {
  RedCount out{-1, -1};
  int w = 0, h = 0, n = 0;
  unsigned char* px = stbi_load(png.c_str(), &w, &h, &n, 3);
  if (!px) return out;
  out = {};
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const unsigned char* p = px + (y * w + x) * 3;
      if (p[0] > 150 && p[1] < 110 && p[2] < 90) {
        ++out.all;
        if (x < w / 4 && y < h / 2) ++out.leftTop;
      }
    }
  stbi_image_free(px);
  return out;
}
}  // namespace

// Off in the suite: a window's frames run on real time, so on a busy machine frame 40 can come
// before the practice shows; run it alone with `xvfb-run build/test_e2e
// --gtest_also_run_disabled_tests --gtest_filter='DeathOfWallScreen*'`.
TEST(DeathOfWallScreen, DISABLED_TheWallAndTheOpponentsZonesShowAsPlayStarts) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display (run under xvfb-run)";
  pwtest::TempDir dir;
  const auto script = dir.path() / "tap.json";
  std::ofstream(script) << R"([{"frame": 20, "tap": [640, 360]}])";
  GameOptions opt;
  opt.headless = false;
  opt.seed = 3;
  opt.frames = 40;
  opt.script = script.string();
  opt.dataDir = (dir.path() / "data").string();
  opt.profile = "career-complete";
  opt.practice = "career:24";
  std::filesystem::create_directories(opt.dataDir);
  opt.screenshot = (std::filesystem::current_path() / "death_of_wall.png").string();
  ASSERT_EQ(RunGame(opt), 0);
  ASSERT_GT(std::filesystem::file_size(opt.screenshot), 10000u);
  const RedCount red = RedPixels(opt.screenshot);
  EXPECT_GT(red.all, 5000);
  EXPECT_GT(red.leftTop, 3000);  // the slab, not only the rims of the zones
}
