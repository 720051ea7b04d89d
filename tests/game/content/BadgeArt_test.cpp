/*
 * Paints flag and crest descriptors and checks which are accepted, the picture size and an opaque
 * middle, then reads single pixels of a cross flag and compares repeated Sprite calls.
 */
#include "game/content/BadgeArt.h"

#include <gtest/gtest.h>

#include "support/TestEngine.h"

TEST(BadgeArtTest, EveryTableLayoutDrawsAndBadDescriptorsAreRefused) {
  pwtest::TestEngine engine;
  struct Case { const char* d; bool ok; int w, h; };
  const Case cases[] = {
      {"flag/h2/ffffff/dc143c", true, 66, 44},        {"flag/v3/0055a4/ffffff/ef4135", true, 66, 44},
      {"flag/cross/ffffff/ce1124", true, 66, 44},     {"flag/diamond/009c3b/ffdf00/002776/round", true, 48, 48},
      {"flag/crescent/e30a17/ffffff", true, 66, 44},  {"crest/shield/004170/ffffff", true, 48, 56},
      {"crest/round/a50044/004d98", true, 48, 48},    {"flag/zigzag/ffffff", false, 0, 0},
      {"flag/h2/fffff/000000", false, 0, 0},          {"crest/star/000000/ffffff", false, 0, 0},
      {"kit/plain/ffffff/000000", false, 0, 0},       {"flag", false, 0, 0},
  };
  for (const Case& c : cases) {
    int w = 0, h = 0;
    std::vector<uint8_t> px;
    EXPECT_EQ(BadgeArt::Paint(c.d, w, h, px), c.ok) << c.d;
    // A refused descriptor may leave px empty, so its pixels must not be indexed.
    if (!c.ok) continue;
    EXPECT_EQ(w, c.w) << c.d;
    EXPECT_EQ(h, c.h) << c.d;
    // Pixels take four bytes with alpha last: for 66 x 44 the middle is (22 * 66 + 33) * 4 + 3 =
    // 5943.
    EXPECT_EQ(px[static_cast<size_t>(((h / 2) * w + w / 2) * 4 + 3)], 255) << c.d << ": the middle is painted";
  }
  // The centre of a Nordic cross is the cross colour; its corner the field.
  int w, h;
  std::vector<uint8_t> px;
  BadgeArt::Paint("flag/cross/0000ff/ffff00", w, h, px);
  // The upright stands left of the middle, at column 23 of 66. Yellow there means red 255 and blue
  // 0; the blue field would give the reverse.
  const size_t mid = static_cast<size_t>((h / 2 * w + static_cast<int>(w * 0.36f)) * 4);
  EXPECT_EQ(px[mid], 255);
  EXPECT_EQ(px[mid + 2], 0);
  EXPECT_EQ(BadgeArt::Sprite("flag/h2/ffffff/dc143c"), BadgeArt::Sprite("flag/h2/ffffff/dc143c"));
  EXPECT_EQ(BadgeArt::Sprite("flag/zigzag/ffffff"), nullptr);
}
