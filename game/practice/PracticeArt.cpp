/*
 * Draws the practice pictures in code from small shape tests. Each picture is a function giving a
 * colour for a point; Paint samples it into pixels, which become either a plain texture through
 * ToTexture or a sprite through ToSprite. Sprites are kept per engine by name and size, while a
 * texture is drawn anew on each call. Coordinates are in pixels with y upwards, and within a
 * function the first matching shape wins.
 */
#include "game/practice/PracticeArt.h"

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"

namespace {

using Shade = std::function<pw::Color(float x, float y)>;  // pixel centre, y up; alpha = coverage

// Supersampled 3x3 so edges are smooth; rows are written top first.
std::vector<uint8_t> Paint(int w, int h, const Shade& f) {
  std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Colours are summed weighted by alpha and later divided by it, so clear samples don't
      // darken an edge. A pixel with 6 of 9 samples in opaque white stays pure white and gets
      // alpha 170.
      float r = 0, g = 0, b = 0, a = 0;
      for (int sy = 0; sy < 3; ++sy)
        for (int sx = 0; sx < 3; ++sx) {
          pw::Color c = f(x + (sx + 0.5f) / 3.0f, y + (sy + 0.5f) / 3.0f);
          r += c.r * c.a;
          g += c.g * c.a;
          b += c.b * c.a;
          a += c.a;
        }
      // Turns y upside down for storage: in a picture 64 high, y 0 lands in row 63.
      size_t i = (static_cast<size_t>(h - 1 - y) * w + x) * 4;
      // An entirely clear pixel is stored as white with alpha 0, which also avoids dividing by
      // zero.
      px[i + 0] = static_cast<uint8_t>(a > 0 ? std::lround(255 * r / a) : 255);
      px[i + 1] = static_cast<uint8_t>(a > 0 ? std::lround(255 * g / a) : 255);
      px[i + 2] = static_cast<uint8_t>(a > 0 ? std::lround(255 * b / a) : 255);
      px[i + 3] = static_cast<uint8_t>(std::lround(255 * a / 9));
    }
  return px;
}

std::shared_ptr<pw::Texture2D> ToTexture(int w, int h, const Shade& f, const char* name) {
  auto px = Paint(w, h, f);
  auto t = pw::Texture2D::FromPixels(w, h, px.data());
  t->name = name;
  return t;
}

// Drawn once per name and size for the engine's life: every practice scene and map screen that
// builds a bubble or an icon again reuses the first drawing.
struct ArtCache {
  std::map<std::string, pw::ui::SpritePtr> sprites;
};
pw::ui::SpritePtr ToSprite(const char* name, int w, int h, const Shade& f, pw::Vector4 border = {}) {
  // Neither colours nor shape are part of the key, so two different pictures of one size need
  // different names. Bubbles with tails of different whole lengths differ in width or height and
  // so get their own entries.
  const std::string key = std::string(name) + "/" + std::to_string(w) + "x" + std::to_string(h);
  // Without a running engine there is no cache and each call draws again. The pointer stays good
  // during the drawing because map entries don't move when others are added.
  pw::ui::SpritePtr* slot = pw::Engine::HasCurrent() ? &pw::Engine::Current().State<ArtCache>().sprites[key] : nullptr;
  if (slot && *slot) return *slot;
  pw::ui::SpritePtr s = pw::ui::Sprites::FromPixels(name, w, h, Paint(w, h, f), border);
  if (slot) *slot = s;
  return s;
}

// Clamps the point to the rectangle shrunk by r and measures the distance from there, which rounds
// just the corners. The sides must be at least 2r long, or the clamp limits would cross.
bool InRoundRect(float x, float y, float x0, float y0, float x1, float y1, float r) {
  float cx = std::clamp(x, x0 + r, x1 - r), cy = std::clamp(y, y0 + r, y1 - r);
  return x >= x0 && x <= x1 && y >= y0 && y <= y1 && (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
}
// A point is inside when it isn't on the left of one side and on the right of another, so the
// corners may come in either order and the edges count as inside.
bool InTriangle(float x, float y, pw::Vector2 a, pw::Vector2 b, pw::Vector2 c) {
  auto side = [&](pw::Vector2 p, pw::Vector2 q) { return (q.x - p.x) * (y - p.y) - (q.y - p.y) * (x - p.x); };
  float d1 = side(a, b), d2 = side(b, c), d3 = side(c, a);
  return !((d1 < 0 || d2 < 0 || d3 < 0) && (d1 > 0 || d2 > 0 || d3 > 0));
}
bool InCircle(float x, float y, float cx, float cy, float r) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; }
bool InStar(float x, float y, float cx, float cy, float ro, float ri) {
  // The angle is measured from straight up, so one point of the star faces upwards.
  float a = std::atan2(x - cx, y - cy);
  float d = std::hypot(x - cx, y - cy);
  float seg = 2 * pw::Mathf::PI / 5;
  // Folds the circle into five equal parts. Straight up gives t 0.5, k 0 and the limit ro; 36
  // degrees further gives t 0, k 1 and the limit ri.
  float t = std::fmod(std::fabs(a) + seg / 2, seg) / seg;  // 0.5 at a point
  float k = std::fabs(t - 0.5f) * 2;                       // 0 at a point, 1 between
  float lim = ro + (ri - ro) * k;
  return d <= lim;
}

const pw::Color kWhite = pw::Color::White();
const pw::Color kNone = pw::Color::Clear();
const pw::Color kOutline{0.1f, 0.16f, 0.28f, 1};

}  // namespace

namespace PracticeArt {

std::shared_ptr<pw::Texture2D> ZoneOutline() {
  return ToTexture(128, 128, [](float x, float y) {
    // The frame is the gap between two rounded rectangles, 10 pixels wide on each side.
    bool outer = InRoundRect(x, y, 2, 2, 126, 126, 16), inner = InRoundRect(x, y, 12, 12, 116, 116, 8);
    return outer && !inner ? kWhite : kNone;
  }, "ZoneOutline");
}

std::shared_ptr<pw::Texture2D> ZoneFill() {
  return ToTexture(64, 64, [](float x, float y) {
    return InRoundRect(x, y, 3, 3, 61, 61, 6) ? kWhite : kNone;
  }, "ZoneFill");
}

std::shared_ptr<pw::Texture2D> PropShadow() {
  return ToTexture(64, 64, [](float x, float y) {
    float d = std::hypot(x - 32, y - 32) / 30.0f;
    float a = pw::Mathf::Clamp01(1 - d);
    // Fades smoothly from the middle to radius 30: halfway out a is 0.5, which gives an alpha of
    // 0.3.
    return pw::Color(0, 0, 0, 0.6f * a * a * (3 - 2 * a));
  }, "PropShadow");
}

pw::ui::SpritePtr BubbleDefault(float tail) {
  // The size is the fixed borders plus a middle of 40 by 40 that may stretch. A tail of 20 gives
  // 104 by 106, with 42 fixed on the left, 44 at the bottom and 22 on the other two sides.
  const int t = static_cast<int>(tail), r = 22, w = t + r + 40 + r, h = 44 + 40 + r;
  return ToSprite("BubbleDefault", w, h, [=](float x, float y) {
    bool body = InRoundRect(x, y, t, 0, w, h, r);
    // The tail reaches past the body's rounded lower left corner, so the two join without a notch.
    bool tip = InTriangle(x, y, {0, 0}, {t + r + 4.0f, 0}, {t + 2.0f, 40});
    bool edge = InRoundRect(x, y, t - 3, -3, w + 3, h + 3, r + 3) || InTriangle(x, y, {-4, -3}, {t + r + 8.0f, -3}, {t - 1.0f, 44});
    if (body || tip) return kWhite;
    return edge ? kOutline : kNone;
  }, {static_cast<float>(t + r), 44, static_cast<float>(r), static_cast<float>(r)});
}

pw::ui::SpritePtr BubbleCenter() {
  const int r = 22, w = 2 * r + 40, h = 2 * r + 40;
  return ToSprite("BubbleCenter", w, h, [=](float x, float y) {
    // The white body is tested first; the 3 pixels left around it become the outline.
    return InRoundRect(x, y, 3, 3, w - 3, h - 3, r) ? kWhite : InRoundRect(x, y, 0, 0, w, h, r + 3) ? kOutline : kNone;
  }, {float(r), float(r), float(r), float(r)});
}

pw::ui::SpritePtr BubbleVertical(float tail) {
  // Here the tail adds to the height, so the fixed border at the top is t + r and the one on the
  // left is 44.
  const int t = static_cast<int>(tail), r = 22, w = 44 + 40 + r, h = t + r + 40 + r;
  return ToSprite("BubbleVertical", w, h, [=](float x, float y) {
    bool body = InRoundRect(x, y, 0, 0, w, h - t, r);
    bool tip = InTriangle(x, y, {0, float(h)}, {0, float(h - t - r - 4)}, {40, float(h - t - 2)});
    bool edge = InRoundRect(x, y, -3, -3, w + 3, h - t + 3, r + 3) ||
                InTriangle(x, y, {-3, h + 4.0f}, {-3, float(h - t - r - 8)}, {44, float(h - t + 1)});
    if (body || tip) return kWhite;
    return edge ? kOutline : kNone;
  }, {44, float(r), float(r), float(t + r)});
}

pw::ui::SpritePtr Trophy() {
  const pw::Color gold{1.0f, 0.78f, 0.15f, 1}, dark{0.72f, 0.5f, 0.05f, 1};
  return ToSprite("Trophy", 96, 96, [=](float x, float y) {
    // The cup's half width grows with the root of the height: 8 at y 44, 19 at y 55 and 30 at y
    // 88.
    bool cup = y >= 44 && y <= 88 && std::fabs(x - 48) <= 8 + 22 * std::sqrt(pw::Mathf::Clamp01((y - 44) / 44.0f));
    bool handles = (InCircle(x, y, 22, 70, 12) && !InCircle(x, y, 22, 70, 6)) || (InCircle(x, y, 74, 70, 12) && !InCircle(x, y, 74, 70, 6));
    bool stem = std::fabs(x - 48) <= 5 && y >= 24 && y <= 46;
    bool base = InRoundRect(x, y, 28, 8, 68, 26, 4);
    // The highlight must be tested before the cup that contains it, and the cup before the
    // handles, whose inner parts it hides.
    if (cup && x < 40 && y > 56) return pw::Color(1, 0.93f, 0.6f, 1);
    if (cup || stem) return gold;
    if (handles || base) return dark;
    return kNone;
  });
}

pw::ui::SpritePtr ZeriStar() {
  return ToSprite("ZeriStar", 96, 96, [](float x, float y) {
    // A smaller star within the larger one leaves a darker rim between them.
    if (InStar(x, y, 48, 46, 44, 19)) return InStar(x, y, 48, 46, 34, 14) ? pw::Color(1, 0.82f, 0.1f, 1) : pw::Color(0.8f, 0.45f, 0.05f, 1);
    return kNone;
  });
}

pw::ui::SpritePtr VudStar() {
  return ToSprite("VudStar", 96, 96, [](float x, float y) {
    if (InStar(x, y, 48, 46, 44, 19)) return InStar(x, y, 48, 46, 34, 14) ? pw::Color(0.55f, 0.8f, 1, 1) : pw::Color(0.1f, 0.25f, 0.65f, 1);
    return kNone;
  });
}

pw::ui::SpritePtr TimeIcon() {
  return ToSprite("TimeIcon", 96, 96, [](float x, float y) {
    if (!InCircle(x, y, 48, 48, 44)) return kNone;
    if (!InCircle(x, y, 48, 48, 36)) return pw::Color(0.95f, 0.35f, 0.2f, 1);
    // The hands point up and to the right, crossing at the centre.
    bool hand = (std::fabs(x - 48) <= 3 && y >= 46 && y <= 78) || (std::fabs(y - 48) <= 3 && x >= 46 && x <= 70);
    return hand ? pw::Color(0.1f, 0.1f, 0.15f, 1) : kWhite;
  });
}

pw::ui::SpritePtr ScoreIcon() {
  return ToSprite("ScoreIcon", 96, 96, [](float x, float y) {
    // The radii are 11, 22, 33 and 44, and the first hit decides. A point 20 from the centre
    // misses 11 and falls within 22, so it is red; starting with the largest would paint the whole
    // disc red.
    for (int k = 3; k >= 0; --k)  // innermost ring first
      if (InCircle(x, y, 48, 48, 44 - 11 * k)) return k % 2 ? kWhite : pw::Color(0.9f, 0.15f, 0.15f, 1);
    return kNone;
  });
}

pw::ui::SpritePtr AttemptsIcon(bool vud) {
  const pw::Color patch = vud ? pw::Color(0.1f, 0.25f, 0.65f, 1) : pw::Color(0.1f, 0.1f, 0.12f, 1);
  // The patch colour isn't in the cache key, so the two variants need their own names.
  return ToSprite(vud ? "AttemptsVudIcon" : "AttemptsIcon", 96, 96, [=](float x, float y) {
    if (!InCircle(x, y, 48, 48, 44)) return kNone;
    if (!InCircle(x, y, 48, 48, 41)) return patch;
    if (InStar(x, y, 48, 48, 16, 12)) return patch;
    for (int k = 0; k < 5; ++k) {
      float a = 2 * pw::Mathf::PI * k / 5;
      // Five patches sit 72 degrees apart, the first at the top. They reach 45 from the centre,
      // and the test against 44 above trims them to the ball.
      if (InCircle(x, y, 48 + 36 * std::sin(a), 48 + 36 * std::cos(a), 9)) return patch;
    }
    return kWhite;
  });
}

pw::ui::SpritePtr RankMarker() {
  return ToSprite("RankMarker", 64, 64, [](float x, float y) {
    if (!InCircle(x, y, 32, 32, 30)) return kNone;
    return InCircle(x, y, 32, 32, 25) ? kWhite : pw::Color(0.75f, 0.75f, 0.8f, 1);
  });
}

pw::ui::SpritePtr HandIcon() {
  return ToSprite("HandIcon", 64, 64, [](float x, float y) {
    bool finger = InRoundRect(x, y, 26, 22, 38, 60, 6);
    bool palm = InRoundRect(x, y, 18, 4, 50, 34, 10);
    bool ring = InCircle(x, y, 32, 52, 12) && !InCircle(x, y, 32, 52, 9);
    return finger || palm || ring ? kWhite : kNone;
  });
}

}  // namespace PracticeArt
