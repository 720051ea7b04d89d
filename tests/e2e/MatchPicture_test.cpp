// A fixed match frame drawn in a window matches the reference look, region by region: the
// renderer's speed work (draw order, skipped invisible quads, cheaper shader paths) must leave
// the picture as it was.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <stb_image.h>

#include "support/GameRun.h"
#include "support/Pictures.h"
#include "support/TestEngine.h"

namespace {
constexpr int kCols = 16, kRows = 9;
// Mean colour of each cell of a 16 x 9 grid over frame 400 of the seeded sunny quick match
// below (the kick-off view: sky, stands and crowd, pitch, players, the score panel), as the
// renderer drew it before its speed work (the near penalty arc as drawn since the spot moved, the
// far corner where the stands now meet).
constexpr uint32_t kReference[kRows][kCols] = {
    {0x8b9fb8,0x7d8590,0xb3c3d3,0xb7d5f4,0xb5d2f0,0xb1cce7,0xacc5e2,0xa9c0d7,0xbeb352,0xb4ae6d,0xa6ab8f,0x96a6b5,0x99abc1,0xa4bbd4,0xafcbe9,0xb7d5f4},
    {0x7a7675,0x918e88,0x9d9296,0x6f6963,0x655e5b,0x504c46,0x585054,0x5f5d5d,0x6b6453,0x595f56,0x5c7253,0x53554d,0x504741,0x4e4341,0x514642,0x504a47},
    {0x6c645d,0x686c59,0x656f56,0x5e7655,0x526653,0xa96027,0x564a43,0x67727a,0x667279,0x36584a,0x638d44,0x3a7946,0x40963c,0x477e3f,0x4d7245,0x4a5341},
    {0x369939,0x3aa239,0x3fa73c,0x319833,0x399b3b,0x429a44,0x3c9440,0x3d9441,0x459b48,0x3f9643,0x39913e,0x3c9c3d,0x39a139,0x39a139,0x3a9f3a,0x3ca33b},
    {0x389d39,0x3ba439,0x41a63e,0x349c35,0x319933,0x3ba439,0x41a63e,0x379e37,0x379b39,0x42a740,0x3ca43a,0x359d35,0x339c34,0x399f39,0x3ba339,0x369e36},
    {0x3fa140,0x3da63b,0x40a83d,0x39a039,0x319933,0x339b34,0x3ea73b,0x3ea73b,0x369a37,0x319933,0x3ba13b,0x40a83d,0x3ca43a,0x349c35,0x329a33,0x38a037},
    {0x3a9f3b,0x3fa83c,0x3fa83c,0x3ba139,0x319933,0x319933,0x37a037,0x3fa83c,0x3ea73b,0x359d35,0x319933,0x369c37,0x40a73e,0x3fa83c,0x42a740,0x3a9f3b},
    {0x349c35,0x3fa83c,0x3fa83c,0x3ea73b,0x319933,0x319933,0x319933,0x3ca53a,0x3fa83c,0x3ea73b,0x369e36,0x349a36,0x3a9e3c,0x41a540,0x3ea73b,0x3aa339},
    {0x369f36,0x3fa83c,0x3fa83c,0x3fa83c,0x339c34,0x319933,0x319933,0x339c34,0x3ea73b,0x46ab42,0x48ac44,0x3ca23c,0x319933,0x319933,0x378231,0x344d3a}};

struct Cell {
  int r, g, b;
};

bool Summary(const std::string& png, Cell (&out)[kRows][kCols]) {
  int w = 0, h = 0, n = 0;
  unsigned char* px = stbi_load(png.c_str(), &w, &h, &n, 3);
  if (!px) return false;
  for (int cy = 0; cy < kRows; ++cy)
    for (int cx = 0; cx < kCols; ++cx) {
      long s[3] = {0, 0, 0}, count = 0;
      for (int y = cy * h / kRows; y < (cy + 1) * h / kRows; ++y)
        for (int x = cx * w / kCols; x < (cx + 1) * w / kCols; ++x, ++count)
          for (int k = 0; k < 3; ++k) s[k] += px[(y * w + x) * 3 + k];
      out[cy][cx] = {static_cast<int>(s[0] / count), static_cast<int>(s[1] / count), static_cast<int>(s[2] / count)};
    }
  stbi_image_free(px);
  return true;
}
}  // namespace

TEST(MatchPicture, AFixedKickOffFrameLooksAsTheReference) {
  pwtest::PrivateDisplay display;
  if (!display.ok()) GTEST_SKIP() << "needs Xvfb or a display";
  pwtest::TempDir dir;
  GameOptions opt;
  opt.headless = false;
  opt.fixedStep = true;
  opt.quickMatch = true;
  opt.seed = 7;
  opt.weather = 1;
  opt.frames = 400;
  opt.dataDir = (dir.path() / "data").string();
  opt.screenshot = (std::filesystem::current_path() / "match_kickoff_frame.png").string();
  ASSERT_EQ(pwtest::RunGame(opt), 0);
  Cell got[kRows][kCols];
  ASSERT_TRUE(Summary(opt.screenshot, got)) << opt.screenshot;
  // A few levels of rounding per cell; a pass drawn in the wrong order or left out moves whole
  // cells by tens.
  constexpr int kTolerance = 3;
  int off = 0;
  for (int cy = 0; cy < kRows; ++cy)
    for (int cx = 0; cx < kCols; ++cx) {
      uint32_t ref = kReference[cy][cx];
      Cell want{static_cast<int>(ref >> 16 & 0xff), static_cast<int>(ref >> 8 & 0xff), static_cast<int>(ref & 0xff)};
      const Cell& c = got[cy][cx];
      bool same = std::abs(c.r - want.r) <= kTolerance && std::abs(c.g - want.g) <= kTolerance &&
                  std::abs(c.b - want.b) <= kTolerance;
      if (!same && ++off <= 10)
        ADD_FAILURE() << "cell " << cx << "," << cy << ": " << c.r << " " << c.g << " " << c.b << ", reference "
                      << want.r << " " << want.g << " " << want.b << " (" << opt.screenshot << ")";
    }
  EXPECT_EQ(off, 0) << "cells off the reference";
}
