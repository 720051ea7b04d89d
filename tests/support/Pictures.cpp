#include "support/Pictures.h"

#include <stb_image.h>

namespace pwtest {

int CountPixels(const std::string& png, const std::function<bool(const Rgb&)>& is, FrameArea area) {
  int w = 0, h = 0, n = 0;
  unsigned char* px = stbi_load(png.c_str(), &w, &h, &n, 3);
  if (!px) return -1;
  const int x0 = static_cast<int>(area.left * w), x1 = static_cast<int>(area.right * w);
  const int y0 = static_cast<int>(area.top * h), y1 = static_cast<int>(area.bottom * h);
  int count = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const unsigned char* p = px + (y * w + x) * 3;
      if (is({p[0], p[1], p[2]})) ++count;
    }
  stbi_image_free(px);
  return count;
}

bool IsRed(const Rgb& c) { return c.r > 150 && c.g < 110 && c.b < 90; }
bool IsYellow(const Rgb& c) { return c.r > 200 && c.g > 150 && c.g < 240 && c.b < 90; }
bool IsOrange(const Rgb& c) { return c.r > 200 && c.g > 80 && c.g <= 150 && c.b < 70; }

}  // namespace pwtest
