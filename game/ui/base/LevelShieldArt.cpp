/*
 * Turns a shield name into a sprite: the number is parsed from the name, its tier picks the
 * colours, DescriptorArt paints the blank shield, and the digits are then written straight into
 * those pixels. Results are kept in a cache that belongs to the current engine, failures included.
 */
#include "game/ui/base/LevelShieldArt.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "game/content/DescriptorArt.h"

namespace {
constexpr std::string_view Prefix = "level/shield/";

// 3x5 digit glyphs, one row per entry, the top bit the left column.
constexpr std::array<std::array<uint8_t, 5>, 10> Digits = {{{7, 5, 5, 5, 7},
                                                            {2, 6, 2, 2, 7},
                                                            {7, 1, 7, 4, 7},
                                                            {7, 1, 7, 1, 7},
                                                            {5, 5, 7, 1, 1},
                                                            {7, 4, 7, 1, 7},
                                                            {7, 4, 7, 5, 7},
                                                            {7, 1, 1, 1, 1},
                                                            {7, 5, 7, 5, 7},
                                                            {7, 5, 7, 1, 7}}};

// The pair of colours becomes the tail of the painter's name: level 5 asks for
// "crest/shield/c8961e/ffe070".
const char* TierColours(int level) {
  if (level <= 2) return "b06a2e/e0a060";  // bronze
  if (level <= 4) return "8a97a6/d8e0e8";  // silver
  if (level <= 7) return "c8961e/ffe070";  // gold
  return "2a5fc8/8fc0ff";                  // the top levels
}

// Centres the number across the image and a little above its middle. For level 12 on 128 by 128
// pixels, the total is 2 * 16 - 4 = 28, so x0 is 50 and y0 is 51 - 10 = 41. The level must not be
// negative, since a minus sign has no glyph, and rgba must hold w * h * 4 bytes.
void StampNumber(int level, int w, int h, std::vector<uint8_t>& rgba) {
  const std::string digits = std::to_string(level);
  const int cell = 4;  // pixels per glyph dot
  const int glyphW = 3 * cell, gap = cell, total = static_cast<int>(digits.size()) * (glyphW + gap) - gap;
  const int x0 = (w - total) / 2, y0 = h * 2 / 5 - 5 * cell / 2;
  for (size_t d = 0; d < digits.size(); ++d) {
    const auto& glyph = Digits[static_cast<size_t>(digits[d] - '0')];
    for (int row = 0; row < 5; ++row)
      for (int col = 0; col < 3; ++col) {
        // Column 0 tests bit 4, column 1 bit 2 and column 2 bit 1, so a row of 6 fills the left
        // and middle dots.
        if (!(glyph[static_cast<size_t>(row)] & (4 >> col))) continue;
        for (int py = 0; py < cell; ++py)
          for (int px = 0; px < cell; ++px) {
            const int x = x0 + static_cast<int>(d) * (glyphW + gap) + col * cell + px, y = y0 + row * cell + py;
            // A number too big for the picture is clipped instead of writing outside the buffer.
            if (x < 0 || y < 0 || x >= w || y >= h) continue;
            uint8_t* p = &rgba[static_cast<size_t>((y * w + x) * 4)];
            p[0] = p[1] = p[2] = 255;
            p[3] = 255;
          }
      }
  }
}
}  // namespace

namespace LevelShieldArt {

pw::ui::SpritePtr Sprite(std::string_view name) {
  struct Shields {
    std::map<std::string, pw::ui::SpritePtr, std::less<>> cache;
  };
  auto& cache = pw::Engine::Current().State<Shields>().cache;
  if (auto it = cache.find(name); it != cache.end()) return it->second;
  pw::ui::SpritePtr s;
  int level = 0;
  if (name.substr(0, Prefix.size()) == Prefix) {
    const std::string_view num = name.substr(Prefix.size());
    auto [end, ec] = std::from_chars(num.data(), num.data() + num.size(), level);
    // The rest of the name must be a number to its last character, so "12a" and an empty rest
    // fail. The range 1 to 999 keeps the stamp to three digits, 44 pixels wide at most.
    if (ec == std::errc() && end == num.data() + num.size() && level > 0 && level < 1000) {
      int w = 0, h = 0;
      std::vector<uint8_t> rgba;
      if (DescriptorArt::Paint(std::string("crest/shield/") + TierColours(level), w, h, rgba)) {
        StampNumber(level, w, h, rgba);
        s = pw::ui::Sprites::FromPixels(std::string(name), w, h, rgba);
      }
    }
  }
  // Null is stored too, so a bad name is parsed only once.
  cache.emplace(std::string(name), s);
  return s;
}

}  // namespace LevelShieldArt
