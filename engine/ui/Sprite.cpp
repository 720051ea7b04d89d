/*
 * Makes sprites from computed shapes, PNG files and flag colours, all as RGBA pixels with rows
 * from the top, which FromPixels packs into the shared atlas. Get is the cached way in: it looks
 * in the table held by ResourceCache, then tries MakeBuiltin, then a PNG found through Resources,
 * and stores the result. Get and ClearCache hold g_mutex, while direct calls to FromPixels,
 * LoadPng and CrossFlag bypass the table and build a new sprite each time.
 */
#include "engine/ui/Sprite.h"

#include <cmath>
#include <functional>
#include <map>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/ResourceCache.h"
#include "engine/ui/UiAtlas.h"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb_image.h>
#pragma GCC diagnostic pop

namespace pw::ui {

Vector2 Sprite::UvAt(Vector2 st) const {
  if (!texture) return {0, 0};
  float u = (px + st.x * pw) / float(texture->width());
  // The region counts rows downwards but st and v grow upwards, hence the two flips. With py = 10,
  // ph = 20 and a texture 256 high, st.y = 0 is row 30 and v = 1 - 30/256, while st.y = 1 is row
  // 10.
  float v = 1.0f - (py + (1.0f - st.y) * ph) / float(texture->height());
  return {u, v};
}

namespace {

std::mutex g_mutex;
struct SpriteTable {
  // The transparent comparator lets Get search with a string_view without building a string.
  std::map<std::string, SpritePtr, std::less<>> sprites;
};

using Coverage = std::function<float(float x, float y)>;  // 0..1 at a point in pixels

// White pixels whose alpha is the shape's coverage, 4x4 supersampled.
std::vector<uint8_t> Rasterize(int w, int h, const Coverage& cov) {
  std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4, 255);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Samples sit at 0.125, 0.375, 0.625 and 0.875 of the pixel on both axes. A pixel with 8 of
      // its 16 samples covered gets alpha 127.5, rounded to 128.
      float a = 0;
      for (int sy = 0; sy < 4; ++sy)
        for (int sx = 0; sx < 4; ++sx) a += cov(x + (sx + 0.5f) / 4.0f, y + (sy + 0.5f) / 4.0f);
      px[(static_cast<size_t>(y) * w + x) * 4 + 3] = static_cast<uint8_t>(std::lround(a / 16.0f * 255.0f));
    }
  return px;
}

// Clamps before the cast, since an overbright channel would wrap in a byte: 1.2 would give 306,
// stored as 50.
void PutColor(uint8_t* p, const Color& c) {
  p[0] = uint8_t(std::lround(Mathf::Clamp01(c.r) * 255));
  p[1] = uint8_t(std::lround(Mathf::Clamp01(c.g) * 255));
  p[2] = uint8_t(std::lround(Mathf::Clamp01(c.b) * 255));
  p[3] = uint8_t(std::lround(Mathf::Clamp01(c.a) * 255));
}

// A hard step on a signed distance, negative inside the shape; the soft edge comes from the
// averaging in Rasterize.
float Inside(float d) { return d <= 0.0f ? 1.0f : 0.0f; }

SpritePtr RoundedRect(const char* name, int size, float radius) {
  float half = size * 0.5f;
  auto px = Rasterize(size, size, [=](float x, float y) {
    // Folds the square into one quadrant and measures from the centre of the corner arc. For size
    // 64 and radius 16, the point (62, 32) gives q = (14, -16) and d = -2, inside; the corner
    // point (1, 1) gives q = (15, 15) and d of about 5.2, outside.
    Vector2 q = glm::abs(Vector2(x - half, y - half)) - Vector2(half - radius);
    float d = glm::length(glm::max(q, Vector2(0))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
    return Inside(d);
  });
  // The border reaches one pixel past the arc, so nine-slicing keeps the corners whole and
  // stretches only straight edges.
  float b = radius + 1.0f;
  return Sprites::FromPixels(name, size, size, px, {b, b, b, b});
}

// A five-pointed star's ten-vertex polygon.
struct StarShape {
  Vector2 v[10];
  StarShape(float cx, float cy, float ro, float ri) {
    for (int i = 0; i < 10; ++i) {
      // Vertices are 36 degrees apart, alternating outer and inner radius. The first points
      // straight up because y is subtracted: rows grow downwards.
      float a = Mathf::PI / 2 + i * Mathf::PI / 5;
      float r = (i % 2 == 0) ? ro : ri;
      v[i] = {cx + r * std::cos(a), cy - r * std::sin(a)};
    }
  }
  // Point in the polygon (even-odd rule).
  bool Contains(float x, float y) const {
    bool in = false;
    // j trails i by one, starting at the last vertex to close the outline. The first test must
    // stay ahead of the division: it skips horizontal edges, whose height difference is zero.
    for (int i = 0, j = 9; i < 10; j = i++)
      if ((v[i].y > y) != (v[j].y > y) && x < (v[j].x - v[i].x) * (y - v[i].y) / (v[j].y - v[i].y) + v[i].x) in = !in;
    return in;
  }
};

SpritePtr MakeBuiltin(std::string_view name) {
  if (name == "White") return Sprites::FromPixels("White", 4, 4, std::vector<uint8_t>(64, 255));
  if (name == "RoundedRect") return RoundedRect("RoundedRect", 64, 16.0f);
  if (name == "RoundedRectSmall") return RoundedRect("RoundedRectSmall", 32, 6.0f);
  if (name == "Circle") {
    auto px = Rasterize(128, 128, [](float x, float y) { return Inside(glm::length(Vector2(x - 64, y - 64)) - 63.0f); });
    return Sprites::FromPixels("Circle", 128, 128, px);
  }
  if (name == "Ring") {
    auto px = Rasterize(128, 128, [](float x, float y) {
      // Covers distances within 7 of radius 56, that is 49 to 63, so the outer edge matches that
      // of Circle.
      return Inside(std::fabs(glm::length(Vector2(x - 64, y - 64)) - 56.0f) - 7.0f);
    });
    return Sprites::FromPixels("Ring", 128, 128, px);
  }
  if (name == "Star") {
    // The corners once, not at each of the 16 samples of every pixel.
    const StarShape star(48, 50, 47, 19);
    auto px = Rasterize(96, 96, [&star](float x, float y) { return star.Contains(x, y) ? 1.0f : 0.0f; });
    return Sprites::FromPixels("Star", 96, 96, px);
  }
  if (name == "GradientVertical" || name == "GradientHorizontal") {
    bool vert = name == "GradientVertical";
    int w = vert ? 4 : 64, h = vert ? 64 : 4;
    std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4, 255);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        // Vertical: opaque at the top fading to clear at the bottom; horizontal: left to right.
        float t = vert ? 1.0f - y / float(h - 1) : 1.0f - x / float(w - 1);
        px[(static_cast<size_t>(y) * w + x) * 4 + 3] = static_cast<uint8_t>(std::lround(t * 255.0f));
      }
    return Sprites::FromPixels(std::string(name), w, h, px);
  }
  // Null tells Get to look for a file instead.
  return nullptr;
}

}  // namespace

namespace Sprites {

SpritePtr FromPixels(std::string name, int w, int h, const std::vector<uint8_t>& rgba, Vector4 border) {
  // The atlas is handed a bare pointer, so the buffer must be known to hold w * h * 4 bytes first;
  // a longer one is accepted and its tail ignored.
  if (w <= 0 || h <= 0 || rgba.size() < static_cast<size_t>(w) * h * 4) return nullptr;
  auto slot = SharedAtlas().Add(w, h, rgba.data(), 2, true);
  auto s = std::make_shared<Sprite>();
  s->name = std::move(name);
  s->texture = slot.texture;
  s->px = slot.x;
  s->py = slot.y;
  s->pw = w;
  s->ph = h;
  s->border = border;
  return s;
}

SpritePtr LoadPng(const std::string& path, std::string name) {
  int w = 0, h = 0, n = 0;
  // The final 4 makes stb_image deliver RGBA whatever the file holds, which the size computed
  // below depends on; n receives the file's own channel count.
  stbi_uc* data = stbi_load(path.c_str(), &w, &h, &n, 4);
  if (!data) {
    Log::Warn("sprite " + path + ": " + (stbi_failure_reason() ? stbi_failure_reason() : "unreadable"));
    return nullptr;
  }
  std::vector<uint8_t> px(data, data + static_cast<size_t>(w) * h * 4);
  stbi_image_free(data);
  return FromPixels(std::move(name), w, h, px);
}

SpritePtr Get(std::string_view name) {
  // Held through the load as well, so two threads asking for one name cannot both build it. The
  // mutex is not recursive: nothing called from here may call Get, White or ClearCache.
  std::lock_guard lock(g_mutex);
  SpriteTable* table = ResourceCache::Table<SpriteTable>();
  if (table)
    if (auto it = table->sprites.find(name); it != table->sprites.end()) return it->second;
  SpritePtr s = MakeBuiltin(name);
  if (!s) {
    // Both the folder and the extension are optional: "arrow_back" becomes
    // "Sprites/arrow_back.png".
    std::string res(name);
    if (res.rfind("Sprites/", 0) != 0) res = "Sprites/" + res;
    if (res.size() < 4 || res.substr(res.size() - 4) != ".png") res += ".png";
    // Only names inside the assets folder: no parent steps.
    if (res.find("..") == std::string::npos) {
      if (auto path = Resources::Find(res)) s = LoadPng(path->string(), std::string(name));
    }
  }
  if (!s) {
    Log::Warn("no sprite named " + std::string(name));
    return nullptr;
  }
  // Keyed by the name as asked for, not the completed path. Without a table the sprite is still
  // returned, just not remembered.
  if (table) table->sprites.emplace(std::string(name), s);
  return s;
}

SpritePtr White() { return Get("White"); }

void ClearCache() {
  std::lock_guard lock(g_mutex);
  // Sprites still held through a SpritePtr outlive the table.
  if (Engine::HasCurrent()) ResourceCache::Current().Clear<SpriteTable>();
}

SpritePtr Flag(const std::vector<Color>& stripes, bool vertical) {
  if (stripes.empty()) return White();
  const int w = 60, h = 40;
  std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
  int n = static_cast<int>(stripes.size());
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Integer division keeps i below n and spreads the remainder: three stripes over 40 rows
      // take 14, 13 and 13 rows.
      int i = vertical ? x * n / w : y * n / h;
      const Color& c = stripes[static_cast<size_t>(i)];
      PutColor(&px[(static_cast<size_t>(y) * w + x) * 4], c);
    }
  return FromPixels("Flag", w, h, px);
}

SpritePtr CrossFlag(Color field, Color cross) {
  const int w = 60, h = 40;
  std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // The strict comparison makes each arm seven pixels wide: columns 27 to 33 and rows 17 to
      // 23.
      bool onCross = std::abs(x - w / 2) < 4 || std::abs(y - h / 2) < 4;
      const Color& c = onCross ? cross : field;
      PutColor(&px[(static_cast<size_t>(y) * w + x) * 4], c);
    }
  return FromPixels("CrossFlag", w, h, px);
}

}  // namespace Sprites
}  // namespace pw::ui
