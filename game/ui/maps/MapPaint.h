#pragma once
// A tiny RGBA canvas for the map art drawn in code: filled shapes with soft edges, painted
// over what is there. Rows from the top, as Sprites::FromPixels takes them.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Sprite.h"

class MapPaint {
 public:
  MapPaint(int w, int h, pw::Color fill = pw::Color(0, 0, 0, 0));
  int width() const { return w_; }
  int height() const { return h_; }
  void Rect(float x0, float y0, float x1, float y1, pw::Color c);
  void Disc(float cx, float cy, float r, pw::Color c);
  void Ring(float cx, float cy, float r, float thickness, pw::Color c);
  void Line(float x0, float y0, float x1, float y1, float thickness, pw::Color c);
  void Triangle(pw::Vector2 a, pw::Vector2 b, pw::Vector2 c, pw::Color col);
  // A five-pointed star.
  void Star(float cx, float cy, float outer, float inner, pw::Color c);
  // Vertical gradient over the whole canvas.
  void Gradient(pw::Color top, pw::Color bottom);
  pw::ui::SpritePtr ToSprite(const std::string& name, pw::Vector4 border = {}) const;
  const std::vector<uint8_t>& pixels() const { return px_; }

 private:
  // Blends `c` at coverage `a` (0..1) into one pixel.
  void Blend(int x, int y, pw::Color c, float a);
  template <class F>
  void Shade(float x0, float y0, float x1, float y1, F coverage, pw::Color c);
  int w_, h_;
  std::vector<uint8_t> px_;
};
