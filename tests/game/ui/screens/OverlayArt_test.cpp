#include "game/ui/screens/OverlayArt.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/render/Texture.h"
#include "support/TestEngine.h"

namespace {
// Alpha summed over the sprite's own region of its atlas page.
long AlphaSum(const pw::ui::Sprite& s) {
  const std::vector<uint8_t>& px = s.texture->pixels();
  const int W = s.texture->width(), H = s.texture->height();
  long sum = 0;
  for (int y = s.py; y < s.py + s.ph; ++y)
    for (int x = s.px; x < s.px + s.pw; ++x) sum += px[(static_cast<size_t>(H - 1 - y) * W + x) * 4 + 3];
  return sum;
}
}  // namespace

// The art is painted where something draws; a headless run makes each sprite at its size, clear.
TEST(OverlayArtTest, PaintedWhereSomethingDrawsAndTheSameSizeHeadless) {
  const char* names[] = {"level/reward/3", "division/2", "fans/1", "card/daily", "label/new/en", "achievement/goal", "glow/soft"};
  for (bool draws : {true, false}) {
    pwtest::TempDir dir;
    pw::EngineConfig cfg;
    cfg.headless = !draws;
    cfg.dataDir = dir.path();
    pw::Engine engine(cfg);
    for (const char* name : names) {
      pw::ui::SpritePtr s = OverlayArt::Sprite(name);
      ASSERT_NE(s, nullptr) << name;
      EXPECT_GT(s->pw, 32) << name;
      EXPECT_GT(s->ph, 32) << name;
      EXPECT_EQ(AlphaSum(*s) > 0, draws) << name << (draws ? " drawn" : " headless");
    }
    EXPECT_EQ(OverlayArt::Sprite("fans/0")->size(), pw::Vector2(256, 96));
    EXPECT_EQ(OverlayArt::Sprite("card/vud")->size(), pw::Vector2(160, 240));
  }
}
