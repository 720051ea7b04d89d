/*
 * A plain rectangle value, kept as a corner and a size, with the far edges computed on each call.
 */
#pragma once
#include "engine/core/Math.h"

namespace pw::ui {

// An axis-aligned rectangle: position is the bottom-left corner (y up).
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  constexpr Rect() = default;
  constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
  static Rect MinMax(Vector2 mn, Vector2 mx) { return {mn.x, mn.y, mx.x - mn.x, mx.y - mn.y}; }
  Vector2 position() const { return {x, y}; }
  Vector2 size() const { return {width, height}; }
  Vector2 min() const { return {x, y}; }
  Vector2 max() const { return {x + width, y + height}; }
  Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  float xMin() const { return x; }
  float yMin() const { return y; }
  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
  // Points on any of the four edges count as inside, while Overlaps is strict: rectangles that
  // only touch do not overlap.
  bool Contains(Vector2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
  bool Overlaps(const Rect& o) const {
    return o.xMax() > x && o.x < xMax() && o.yMax() > y && o.y < yMax();
  }
  Rect Intersect(const Rect& o) const {
    Vector2 mn = glm::max(min(), o.min());
    // Raising the far corner to mn keeps disjoint inputs from giving a negative size: x spans
    // 0..10 and 20..30 yield x 20, width 0.
    Vector2 mx = glm::max(glm::min(max(), o.max()), mn);
    return MinMax(mn, mx);
  }
  bool operator==(const Rect&) const = default;
};

}  // namespace pw::ui
