#pragma once
#include "engine/core/Math.h"

namespace pw {

// An axis-aligned rectangle in screen pixels (origin bottom left, y up) or in texture coordinates.
struct ScreenRect {
  float x = 0, y = 0, width = 0, height = 0;
  constexpr ScreenRect() = default;
  constexpr ScreenRect(float x_, float y_, float w_, float h_) : x(x_), y(y_), width(w_), height(h_) {}
  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
  Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
  // The overlap of two rectangles; empty (zero size) when they do not overlap.
  ScreenRect Intersect(const ScreenRect& o) const {
    float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
    float x1 = std::min(xMax(), o.xMax()), y1 = std::min(yMax(), o.yMax());
    if (x1 <= x0 || y1 <= y0) return {x0, y0, 0, 0};
    return {x0, y0, x1 - x0, y1 - y0};
  }
  bool empty() const { return width <= 0 || height <= 0; }
  bool operator==(const ScreenRect&) const = default;
};

}  // namespace pw
