// The passing games in a window (under Xvfb in the suite): a frame mid-attempt of the dummy
// walls with the pass arrow, and of gate passing with its gate and aim line, saved beside the
// tests and checked for the yellow of the dummies and of the aim line.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <stb_image.h>

#include "game/scenes/GameApp.h"
#include "support/TestEngine.h"

namespace {
// Pixels of the saved frame close to a bright yellow (dummies 1/0.82/0.1, aim line 1/0.9/0.2).
int YellowPixels(const std::string& png) {
  int w = 0, h = 0, n = 0;
  unsigned char* px = stbi_load(png.c_str(), &w, &h, &n, 3);
  if (!px) return -1;
  int count = 0;
  for (int i = 0; i < w * h; ++i) {
    const int r = px[i * 3], g = px[i * 3 + 1], b = px[i * 3 + 2];
    if (r > 200 && g > 150 && g < 240 && b < 90) ++count;
  }
  stbi_image_free(px);
  return count;
}
}  // namespace

TEST(PassScreens, DummyWallsAndGatePassingMidAttempt) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display (run under xvfb-run)";
  for (auto [practice, name] : {std::pair{"def:55", "dummy_walls"}, std::pair{"daily:16", "gate_passing"}}) {
    SCOPED_TRACE(name);
    pwtest::TempDir dir;
    const auto script = dir.path() / "tap.json";
    std::ofstream(script) << R"([{"frame": 20, "tap": [640, 360]}])";
    GameOptions opt;
    opt.headless = false;
    opt.seed = 3;
    opt.frames = 40;
    opt.script = script.string();
    opt.dataDir = (dir.path() / "data").string();
    opt.practice = practice;
    std::filesystem::create_directories(opt.dataDir);
    opt.screenshot = (std::filesystem::current_path() / (std::string("pass_") + name + ".png")).string();
    ASSERT_EQ(RunGame(opt), 0);
    ASSERT_GT(std::filesystem::file_size(opt.screenshot), 10000u);
    EXPECT_GT(YellowPixels(opt.screenshot), 150);
  }
}
