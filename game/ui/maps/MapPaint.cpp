/*
 * Paints antialiased shapes into a block of RGBA bytes in memory and hands the result over as a
 * sprite. Each shape supplies a coverage function; Shade evaluates it at pixel centres around the
 * shape, and Blend mixes the colour in. Gradient calls Blend directly for every pixel. Later
 * shapes go over earlier ones, so drawing order matters. Row 0 is the top.
 */
#include "game/ui/maps/MapPaint.h"

#include <algorithm>
#include <cmath>

// Four bytes a pixel, row by row. The fill components are expected in 0..1, since they are not
// clamped here as Byte does.
MapPaint::MapPaint(int w, int h, pw::Color fill) : w_(w), h_(h), px_(static_cast<size_t>(w * h * 4)) {
  const uint8_t c[4] = {static_cast<uint8_t>(std::lround(fill.r * 255)), static_cast<uint8_t>(std::lround(fill.g * 255)),
                        static_cast<uint8_t>(std::lround(fill.b * 255)), static_cast<uint8_t>(std::lround(fill.a * 255))};
  for (size_t i = 0; i < px_.size(); i += 4) std::copy(c, c + 4, &px_[i]);
}

namespace {
// v in 0..1 to a byte, rounded to nearest.
uint8_t Byte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
}  // namespace

// Source-over blending with colours not multiplied by alpha. White at 0.5 over opaque black gives
// 128 and stays opaque. Over an empty pixel the colour is taken whole and only the alpha is 0.5,
// so soft edges do not darken. Pixels outside the image are ignored.
void MapPaint::Blend(int x, int y, pw::Color c, float a) {
  if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
  a = std::clamp(a * c.a, 0.0f, 1.0f);
  if (a <= 0.0f) return;
  uint8_t* p = &px_[static_cast<size_t>((y * w_ + x) * 4)];
  const float da = p[3] * (1.0f / 255.0f), keep = da * (1.0f - a), oa = a + keep;
  const float src[3] = {c.r, c.g, c.b};
  const float inv = oa > 0.0f ? 1.0f / oa : 0.0f;
  for (int k = 0; k < 3; ++k) p[k] = Byte((src[k] * a + p[k] * (1.0f / 255.0f) * keep) * inv);
  p[3] = Byte(oa);
}

template <class F>
void MapPaint::Shade(float x0, float y0, float x1, float y1, F coverage, pw::Color c) {
  // One pixel of margin holds the soft edge, which reaches half a pixel past the shape. Clipping
  // to the image leaves the loops empty for a shape wholly outside it.
  const int ix0 = std::max(0, static_cast<int>(std::floor(x0)) - 1), iy0 = std::max(0, static_cast<int>(std::floor(y0)) - 1);
  const int ix1 = std::min(w_ - 1, static_cast<int>(std::ceil(x1)) + 1), iy1 = std::min(h_ - 1, static_cast<int>(std::ceil(y1)) + 1);
  for (int y = iy0; y <= iy1; ++y)
    for (int x = ix0; x <= ix1; ++x) Blend(x, y, c, coverage(x + 0.5f, y + 0.5f));
}

void MapPaint::Rect(float x0, float y0, float x1, float y1, pw::Color c) {
  Shade(x0, y0, x1, y1, [&](float x, float y) {
    // Distance to the nearer side plus a half: a pixel centre on the edge is half covered, and one
    // half a pixel inside is fully covered.
    const float cx = std::clamp(std::min(x - x0, x1 - x) + 0.5f, 0.0f, 1.0f);
    const float cy = std::clamp(std::min(y - y0, y1 - y) + 0.5f, 0.0f, 1.0f);
    return cx * cy;
  }, c);
}

void MapPaint::Disc(float cx, float cy, float r, pw::Color c) {
  Shade(cx - r, cy - r, cx + r, cy + r, [&](float x, float y) {
    return std::clamp(r - std::hypot(x - cx, y - cy) + 0.5f, 0.0f, 1.0f);
  }, c);
}

// The thickness t goes inwards from r: with r = 10 and t = 3 the band lies between 7 and 10.
void MapPaint::Ring(float cx, float cy, float r, float t, pw::Color c) {
  Shade(cx - r, cy - r, cx + r, cy + r, [&](float x, float y) {
    const float d = std::hypot(x - cx, y - cy);
    return std::clamp(std::min(r - d, d - (r - t)) + 0.5f, 0.0f, 1.0f);
  }, c);
}

void MapPaint::Line(float x0, float y0, float x1, float y1, float t, pw::Color c) {
  // The lower bound avoids a division by zero when both ends coincide; the line then becomes a dot
  // t wide.
  const float dx = x1 - x0, dy = y1 - y0, len2 = std::max(1e-4f, dx * dx + dy * dy);
  Shade(std::min(x0, x1) - t, std::min(y0, y1) - t, std::max(x0, x1) + t, std::max(y0, y1) + t, [&](float x, float y) {
    // The nearest point is held within the segment, which gives the line round ends.
    const float u = std::clamp(((x - x0) * dx + (y - y0) * dy) / len2, 0.0f, 1.0f);
    const float d = std::hypot(x - (x0 + u * dx), y - (y0 + u * dy));
    return std::clamp(t / 2 - d + 0.5f, 0.0f, 1.0f);
  }, c);
}

namespace {
// With y pointing down, left of an edge running right is above it: from (0, 0) to (10, 0), the
// point (5, -3) gives 3.
float Edge(pw::Vector2 a, pw::Vector2 b, float x, float y) {
  // Signed distance of (x, y) from the edge a->b, positive on its left.
  const float dx = b.x - a.x, dy = b.y - a.y, len = std::max(1e-4f, std::hypot(dx, dy));
  return ((x - a.x) * dy - (y - a.y) * dx) / len;
}
}  // namespace

void MapPaint::Triangle(pw::Vector2 a, pw::Vector2 b, pw::Vector2 c, pw::Color col) {
  // Wind the corners one way so the inside is on the same side of every edge.
  if (Edge(a, b, c.x, c.y) < 0) std::swap(b, c);
  Shade(std::min({a.x, b.x, c.x}), std::min({a.y, b.y, c.y}), std::max({a.x, b.x, c.x}), std::max({a.y, b.y, c.y}),
        [&](float x, float y) {
          // The smallest of the three distances is positive only inside all the edges.
          const float d = std::min({Edge(a, b, x, y), Edge(b, c, x, y), Edge(c, a, x, y)});
          return std::clamp(d + 0.5f, 0.0f, 1.0f);
        },
        col);
}

void MapPaint::Star(float cx, float cy, float outer, float inner, pw::Color c) {
  pw::Vector2 pts[10];
  for (int i = 0; i < 10; ++i) {
    // Starts at -90 degrees, straight up, and steps by 36 degrees, with even points on the outer
    // radius and odd ones on the inner.
    const float ang = -3.14159265f / 2 + i * 3.14159265f / 5, r = i % 2 ? inner : outer;
    pts[i] = {cx + r * std::cos(ang), cy + r * std::sin(ang)};
  }
  for (int i = 0; i < 10; ++i) Triangle({cx, cy}, pts[i], pts[(i + 1) % 10], c);
}

void MapPaint::Gradient(pw::Color top, pw::Color bottom) {
  for (int y = 0; y < h_; ++y) {
    // Runs from 0 on the top row to 1 on the bottom; a single-row image takes the top colour.
    const float t = h_ > 1 ? static_cast<float>(y) / (h_ - 1) : 0.0f;
    const pw::Color c(top.r + (bottom.r - top.r) * t, top.g + (bottom.g - top.g) * t, top.b + (bottom.b - top.b) * t,
                      top.a + (bottom.a - top.a) * t);
    for (int x = 0; x < w_; ++x) Blend(x, y, c, 1.0f);
  }
}

pw::ui::SpritePtr MapPaint::ToSprite(const std::string& name, pw::Vector4 border) const {
  return pw::ui::Sprites::FromPixels(name, w_, h_, px_, border);
}
