/*
 * Turns descriptor strings for flags, crests, kits, faces and skins into pixels and inspects the
 * result. One test covers acceptance and size, one runs each flag of the nationalities table
 * through Paint and sorts them by layout name, and one samples a kit texture at relative
 * positions. Each test creates a TestEngine before it draws or loads anything.
 */
#include "game/content/DescriptorArt.h"

#include <gtest/gtest.h>

#include <set>

#include <nlohmann/json.hpp>

#include "engine/core/Resources.h"

#include "support/TestEngine.h"

TEST(DescriptorArtTest, EveryTableLayoutDrawsAndBadDescriptorsAreRefused) {
  pwtest::TestEngine engine;
  struct Case { const char* d; bool ok; int w, h; };
  // Colours need six digits: "fffff" and "d9a7" are refused even though their layouts are known. A
  // known kind with an unknown layout, such as "kit/zigzag", is refused too.
  const Case cases[] = {
      {"flag/h2/ffffff/dc143c", true, 66, 44},        {"flag/v3/0055a4/ffffff/ef4135", true, 66, 44},
      {"flag/cross/ffffff/ce1124", true, 66, 44},     {"flag/diamond/009c3b/ffdf00/002776/round", true, 48, 48},
      {"flag/crescent/e30a17/ffffff", true, 66, 44},  {"crest/shield/004170/ffffff", true, 48, 56},
      {"crest/round/a50044/004d98", true, 48, 48},    {"flag/zigzag/ffffff", false, 0, 0},
      {"flag/h2/fffff/000000", false, 0, 0},          {"crest/star/000000/ffffff", false, 0, 0},
      {"kit/plain/ffffff/000000", true, 64, 64},      {"kit/zigzag/ffffff/000000", false, 0, 0},
      {"face/d9a77f/20140c/1", true, 32, 32},         {"skin/home/d9a77f", true, 8, 8},
      {"skin/home/d9a7", false, 0, 0},                {"flag", false, 0, 0},
  };
  for (const Case& c : cases) {
    int w = 0, h = 0;
    std::vector<uint8_t> px;
    EXPECT_EQ(DescriptorArt::Paint(c.d, w, h, px), c.ok) << c.d;
    if (!c.ok) continue;
    EXPECT_EQ(w, c.w) << c.d;
    EXPECT_EQ(h, c.h) << c.d;
    EXPECT_EQ(px[static_cast<size_t>(((h / 2) * w + w / 2) * 4 + 3)], 255) << c.d << ": the middle is painted";
  }
  // The centre of a Nordic cross is the cross colour; its corner the field.
  int w, h;
  std::vector<uint8_t> px;
  DescriptorArt::Paint("flag/cross/0000ff/ffff00", w, h, px);
  // For a 66 x 44 flag this is row 22, column 23, so byte (22 * 66 + 23) * 4 = 5900, the red
  // channel of the upright.
  const size_t mid = static_cast<size_t>((h / 2 * w + static_cast<int>(w * 0.36f)) * 4);
  EXPECT_EQ(px[mid], 255);
  EXPECT_EQ(px[mid + 2], 0);
  EXPECT_EQ(DescriptorArt::Sprite("flag/h2/ffffff/dc143c"), DescriptorArt::Sprite("flag/h2/ffffff/dc143c"));
  EXPECT_EQ(DescriptorArt::Sprite("flag/zigzag/ffffff"), nullptr);
}

// The nations whose flag is drawn as a plain tricolour (equal bands, nothing on them) are exactly
// the nations whose flag is one; every other flag carries its own pattern or emblem, and Croatia's
// chequered shield shows both its colours in the middle.
TEST(DescriptorArtTest, OnlyTrueTricoloursAreDrawnAsPlainTricolours) {
  pwtest::TestEngine engine;
  const std::set<std::string> plainTricolours = {"Germany", "France", "Italy", "Netherlands", "Belgium",
                                                 "Russia", "Austria", "Nigeria", "Peru"};
  // Names are collected rather than counted, so a nation wrongly drawn plain and one wrongly left
  // out both show up in the comparison.
  std::set<std::string> drawnPlain;
  auto text = pw::Resources::LoadText("Databases/nationalities");
  ASSERT_TRUE(text);
  const auto doc = nlohmann::json::parse(*text);
  for (const auto& n : doc["nationalities"]) {
    const std::string flag = n["flag"], name = n["name"];
    int w = 0, h = 0;
    std::vector<uint8_t> px;
    EXPECT_TRUE(DescriptorArt::Paint(flag, w, h, px)) << name << " " << flag;
    // Skips the five characters of "flag/" and takes the text up to the next slash.
    // "flag/h3+chequy/..." gives "h3+chequy", which is not equal to "h3", so a tricolour with an
    // emblem does not count as plain.
    const std::string layout = flag.substr(5, flag.find('/', 5) - 5);
    if (layout == "h3" || layout == "v3") drawnPlain.insert(name);
  }
  EXPECT_EQ(drawnPlain, plainTricolours);
  // Croatia: red and white squares inside the shield.
  int w = 0, h = 0;
  std::vector<uint8_t> px;
  ASSERT_TRUE(DescriptorArt::Paint("flag/h3+chequy/ff0000/ffffff/171796", w, h, px));
  int reds = 0, whites = 0;
  // Looks at the 9 x 9 block around the centre, 81 pixels, of which more than 10 must be red and
  // more than 10 white. Thresholds instead of exact bytes let slightly shaded pixels count.
  for (int y = h / 2 - 4; y <= h / 2 + 4; ++y)
    for (int x = w / 2 - 4; x <= w / 2 + 4; ++x) {
      const uint8_t* p = &px[static_cast<size_t>((y * w + x) * 4)];
      if (p[0] > 150 && p[1] < 80) ++reds;
      if (p[0] > 200 && p[1] > 200 && p[2] > 200) ++whites;
    }
  EXPECT_GT(reds, 10);
  EXPECT_GT(whites, 10);
  // Weighted bands and emblems draw; an unknown emblem is refused.
  for (const char* d : {"flag/h121/aa151b/f1bf00/aa151b", "flag/stripes13+cantonstars/b22234/ffffff",
                        "flag/taegeuk/ffffff/cd2e3a/0047a0", "flag/plain+cantonunion+stars/00008b"})
    EXPECT_TRUE(DescriptorArt::Paint(d, w, h, px)) << d;
  EXPECT_FALSE(DescriptorArt::Paint("flag/h3+unicorn/ff0000/ffffff/171796", w, h, px));
}

TEST(DescriptorArtTest, KitTexturesFollowThePartLayout) {
  pwtest::TestEngine engine;
  auto kit = DescriptorArt::Texture("kit/stripes/ff0000/0000ff");
  ASSERT_NE(kit, nullptr);
  // Maps 0..1 onto pixels 0..63 and truncates: u = 0.05 is column 3, u = 0.18 is column 11. Height
  // v runs from the socks near 0 to the collar near 1.
  auto at = [&](float u, float v) { return kit->GetPixel(static_cast<int>(u * 63), static_cast<int>(v * 63)); };
  // Colours are compared exactly, so the sample points must lie inside a part, away from any
  // blended edge.
  const pw::Color red(1, 0, 0, 1), blue(0, 0, 1, 1);
  EXPECT_EQ(at(0.5f, 0.99f), blue) << "collar";
  EXPECT_EQ(at(0.05f, 0.7f), red) << "first stripe";
  EXPECT_EQ(at(0.18f, 0.7f), blue) << "second stripe";
  EXPECT_EQ(at(0.5f, 0.4f), blue) << "shorts";
  EXPECT_EQ(at(0.5f, 0.1f), red) << "socks";
  // Compares the returned handles, not the pixels: the second request must give back the same
  // texture object.
  EXPECT_EQ(DescriptorArt::Texture("kit/stripes/ff0000/0000ff"), kit) << "drawn once";
}
