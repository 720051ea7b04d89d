// The practices' pictures: every row of the table has one, drawn once per engine, and the
// drill's kind shows in it.
#include "game/ui/maps/PracticeImageArt.h"

#include <cstdlib>

#include <gtest/gtest.h>

#include "game/content/Database.h"
#include "game/content/PratciseDatabase.h"
#include "support/TestEngine.h"

namespace {

// Share of the picture's pixels near a colour.
float Share(const pw::ui::Sprite& s, int r, int g, int b) {
  const auto& tex = *s.texture;
  int near = 0, all = 0;
  for (int y = s.py; y < s.py + s.ph; ++y)
    for (int x = s.px; x < s.px + s.pw; ++x) {
      // Sprite rows count from the top, texture rows from the bottom.
      const pw::Color c = tex.GetPixel(x, tex.height() - 1 - y);
      ++all;
      near += std::abs(c.r * 255 - r) + std::abs(c.g * 255 - g) + std::abs(c.b * 255 - b) < 60 ? 1 : 0;
    }
  return all ? static_cast<float>(near) / all : 0.0f;
}

TEST(PracticeImageArt, EveryPracticeRowHasItsPictureAndOthersNone) {
  pwtest::TestEngine te;
  const PratciseDatabase* table = Database::Pratcises();
  ASSERT_NE(table, nullptr);
  int drawn = 0;
  for (const auto& row : table->GetPratcises()) {
    pw::ui::SpritePtr s = PracticeImageArt::Sprite(row->Image());
    ASSERT_NE(s, nullptr) << row->Image();
    EXPECT_EQ(s->pw, PracticeImageArt::Width);
    EXPECT_EQ(s->ph, PracticeImageArt::Height);
    EXPECT_EQ(PracticeImageArt::Sprite(row->Image()), s) << "drawn once";
    ++drawn;
  }
  EXPECT_GT(drawn, 40);
  for (const char* bad : {"practice/image/", "practice/image/x", "practice/image/0", "practice/image/99999", "practice/logo/1"})
    EXPECT_EQ(PracticeImageArt::Sprite(bad), nullptr) << bad;
  EXPECT_EQ(PracticeImageArt::ForPractice(0), nullptr);
  // A cone run shows orange cones, a coin run gold coins; a dribbling drill neither.
  const float conesOrange = Share(*PracticeImageArt::ForPractice(24), 255, 140, 30);
  const float coinsGold = Share(*PracticeImageArt::ForPractice(29), 255, 205, 60);
  const float dribbleOrange = Share(*PracticeImageArt::ForPractice(2), 255, 140, 30);
  EXPECT_GT(conesOrange, 0.01f);
  EXPECT_GT(coinsGold, 0.01f);
  EXPECT_LT(dribbleOrange, 0.001f);
}

}  // namespace
