#include "game/content/DescriptorArt.h"

#include <cmath>
#include <functional>
#include <map>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"

namespace {
std::vector<std::string_view> Split(std::string_view s) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (start <= s.size()) {
    size_t slash = s.find('/', start);
    if (slash == std::string_view::npos) slash = s.size();
    parts.push_back(s.substr(start, slash - start));
    start = slash + 1;
  }
  return parts;
}

bool Hex(std::string_view h, pw::Color& out) {
  if (h.size() != 6) return false;
  int v[3];
  for (int i = 0; i < 3; ++i) {
    int byte = 0;
    for (int k = 0; k < 2; ++k) {
      const char c = h[static_cast<size_t>(i * 2 + k)];
      int d = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
      if (d < 0) return false;
      byte = byte * 16 + d;
    }
    v[i] = byte;
  }
  out = pw::Color::FromBytes(v[0], v[1], v[2]);
  return true;
}

// Colour of the pattern at (u, v) in [0, 1), v from the top; nullopt-like: alpha 0 for outside.
using Pattern = std::function<pw::Color(float u, float v)>;

pw::Color Pick(const std::vector<pw::Color>& c, size_t i) { return c.empty() ? pw::Color::White() : c[i % c.size()]; }

bool FlagPattern(std::string_view layout, const std::vector<pw::Color>& c, Pattern& out) {
  if (layout == "h2" || layout == "h3")
    out = [c, n = layout == "h2" ? 2 : 3](float, float v) { return Pick(c, static_cast<size_t>(v * n)); };
  else if (layout == "v2" || layout == "v3")
    out = [c, n = layout == "v2" ? 2 : 3](float u, float) { return Pick(c, static_cast<size_t>(u * n)); };
  else if (layout == "stripes")
    out = [c](float, float v) { return Pick(c, static_cast<size_t>(v * 7)); };
  else if (layout == "cross")
    out = [c](float u, float v) {
      const bool bar = std::fabs(v - 0.5f) < 0.1f || std::fabs(u - 0.36f) < 0.07f;
      return bar ? Pick(c, 1) : Pick(c, 0);
    };
  else if (layout == "disc")
    out = [c](float u, float v) {
      const float dx = (u - 0.5f) * 1.5f, dy = v - 0.5f;
      return dx * dx + dy * dy < 0.09f ? Pick(c, 1) : Pick(c, 0);
    };
  else if (layout == "diamond")
    out = [c](float u, float v) {
      const float d = std::fabs(u - 0.5f) / 0.45f + std::fabs(v - 0.5f) / 0.4f;
      if (d >= 1.0f) return Pick(c, 0);
      const float dx = (u - 0.5f) * 1.5f, dy = v - 0.5f;
      return dx * dx + dy * dy < 0.04f && c.size() > 2 ? Pick(c, 2) : Pick(c, 1);
    };
  else if (layout == "wedge")
    out = [c](float u, float v) {
      if (u < 0.45f * (1.0f - std::fabs(v - 0.5f) * 2.0f)) return Pick(c, 0);
      return v < 0.5f ? Pick(c, 1) : Pick(c, c.size() > 2 ? 2 : 1);
    };
  else if (layout == "crescent")
    out = [c](float u, float v) {
      const float ax = (u - 0.45f) * 1.5f, ay = v - 0.5f, bx = (u - 0.52f) * 1.5f, by = v - 0.5f;
      const bool moon = ax * ax + ay * ay < 0.06f && !(bx * bx + by * by < 0.045f);
      return moon ? Pick(c, 1) : Pick(c, 0);
    };
  else
    return false;
  return true;
}

void Draw(int w, int h, const Pattern& pattern, const std::function<bool(float, float)>& inside,
          std::vector<uint8_t>& rgba) {
  rgba.assign(static_cast<size_t>(w * h * 4), 0);
  const pw::Color rim(0.1f, 0.1f, 0.12f, 1.0f);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const float u = (x + 0.5f) / static_cast<float>(w), v = (y + 0.5f) / static_cast<float>(h);
      if (!inside(u, v)) continue;
      // A one-pixel dark rim so light flags stand out on light panels.
      const float du = 1.0f / static_cast<float>(w), dv = 1.0f / static_cast<float>(h);
      const bool edge = !inside(u - du, v) || !inside(u + du, v) || !inside(u, v - dv) || !inside(u, v + dv);
      const pw::Color col = edge ? rim : pattern(u, v);
      uint8_t* p = &rgba[static_cast<size_t>((y * w + x) * 4)];
      p[0] = static_cast<uint8_t>(pw::Mathf::Clamp01(col.r) * 255.0f + 0.5f);
      p[1] = static_cast<uint8_t>(pw::Mathf::Clamp01(col.g) * 255.0f + 0.5f);
      p[2] = static_cast<uint8_t>(pw::Mathf::Clamp01(col.b) * 255.0f + 0.5f);
      p[3] = 255;
    }
}

bool InCircle(float u, float v) {
  const float dx = u - 0.5f, dy = v - 0.5f;
  return u > 0 && u < 1 && v > 0 && v < 1 && dx * dx + dy * dy < 0.2401f;
}
bool InRect(float u, float v) { return u > 0 && u < 1 && v > 0 && v < 1; }
// Wrapped on a body: no rim, every pixel inside.
bool InRectNoRim(float, float) { return true; }
bool InShield(float u, float v) {
  if (!InRect(u, v)) return false;
  if (v < 0.55f) return u > 0.04f && u < 0.96f;
  const float half = 0.46f * std::sqrt(std::max(0.0f, 1.0f - (v - 0.55f) / 0.45f));
  return std::fabs(u - 0.5f) < half;
}
}  // namespace

namespace DescriptorArt {

bool Paint(std::string_view descriptor, int& width, int& height, std::vector<uint8_t>& rgba) {
  const auto parts = Split(descriptor);
  if (parts.size() < 3) return false;
  std::vector<pw::Color> colours;
  if (parts[0] == "flag") {
    bool round = parts.back() == "round";
    for (size_t i = 2; i < parts.size() - (round ? 1 : 0); ++i) {
      pw::Color c;
      if (!Hex(parts[i], c)) return false;
      colours.push_back(c);
    }
    Pattern pattern;
    if (colours.empty() || !FlagPattern(parts[1], colours, pattern)) return false;
    width = round ? 48 : 66;
    height = round ? 48 : 44;
    Draw(width, height, pattern, round ? InCircle : InRect, rgba);
    return true;
  }
  if (parts[0] == "crest" && parts.size() == 4 && (parts[1] == "shield" || parts[1] == "round")) {
    pw::Color a, b;
    if (!Hex(parts[2], a) || !Hex(parts[3], b)) return false;
    // Two halves with a band across: the club's colours.
    Pattern pattern = [a, b](float u, float v) {
      if (std::fabs(v - 0.42f) < 0.08f) return b;
      return u < 0.5f ? a : pw::Color(a.r * 0.8f + b.r * 0.2f, a.g * 0.8f + b.g * 0.2f, a.b * 0.8f + b.b * 0.2f);
    };
    width = 48;
    height = parts[1] == "shield" ? 56 : 48;
    Draw(width, height, pattern, parts[1] == "shield" ? InShield : InCircle, rgba);
    return true;
  }
  if (parts[0] == "kit" && parts.size() == 4) {
    pw::Color a, b;
    if (!Hex(parts[2], a) || !Hex(parts[3], b)) return false;
    const std::string_view pattern = parts[1];
    Pattern shirt;
    if (pattern == "plain" || pattern == "goalie" || pattern == "goalie2") shirt = [a](float, float) { return a; };
    else if (pattern == "stripes") shirt = [a, b](float u, float) { return static_cast<int>(u * 8) % 2 ? b : a; };
    else if (pattern == "hoops") shirt = [a, b](float, float v) { return static_cast<int>(v * 10) % 2 ? b : a; };
    else if (pattern == "halves") shirt = [a, b](float u, float) { return u < 0.5f ? a : b; };
    else if (pattern == "sash") shirt = [a, b](float u, float v) { return std::fabs(u - v) < 0.14f ? b : a; };
    else return false;
    const bool keeper = pattern == "goalie" || pattern == "goalie2";
    Pattern kit = [=](float u, float top) {
      const float v = 1.0f - top;  // painted from the top row; laid out in texture v
      if (v < 0.25f) return std::fabs(v - 0.2f) < 0.02f ? b : a;         // socks with a band
      if (v < 0.5f) return b;                                           // shorts
      const float sv = (v - 0.5f) * 2.0f;                              // 0 hem .. 1 collar
      if (sv > 0.9f) return b;                                          // collar
      if (keeper && std::fabs(sv - 0.55f) < 0.05f) return b;            // the keeper's chest band
      return shirt(u, sv);
    };
    width = height = 64;
    Draw(width, height, kit, InRectNoRim, rgba);
    return true;
  }
  if (parts[0] == "skin" && parts.size() == 3) {
    pw::Color c;
    if (!Hex(parts[2], c)) return false;
    width = height = 8;
    Draw(width, height, [c](float, float) { return c; }, InRectNoRim, rgba);
    return true;
  }
  if (parts[0] == "face" && parts.size() == 4) {
    pw::Color skin, hair;
    if (!Hex(parts[1], skin) || !Hex(parts[2], hair)) return false;
    const int variant = parts[3].empty() ? 1 : parts[3][0] - '0';
    const pw::Color eye(0.08f, 0.07f, 0.07f);
    Pattern face = [=](float u, float v) {
      const float hairLine = 0.3f + 0.04f * static_cast<float>(variant % 3);
      if (v < hairLine) return hair;
      if (variant == 4 && v > 0.78f && std::fabs(u - 0.5f) < 0.3f) return hair;  // a beard
      if (std::fabs(v - 0.5f) < 0.05f && (std::fabs(u - 0.33f) < 0.05f || std::fabs(u - 0.67f) < 0.05f)) return eye;
      if (std::fabs(v - 0.74f) < 0.025f && std::fabs(u - 0.5f) < 0.12f) return pw::Color(0.55f, 0.25f, 0.22f);
      return skin;
    };
    width = height = 32;
    Draw(width, height, face, InRectNoRim, rgba);
    return true;
  }
  return false;
}

std::shared_ptr<pw::Texture2D> Texture(std::string_view descriptor) {
  static std::map<std::string, std::shared_ptr<pw::Texture2D>, std::less<>> cache;
  static bool hooked = false;
  if (!hooked) {
    hooked = true;
    pw::Engine::AddResetHook([] { cache.clear(); });
  }
  if (auto it = cache.find(descriptor); it != cache.end()) return it->second;
  int w = 0, h = 0;
  std::vector<uint8_t> rgba;
  std::shared_ptr<pw::Texture2D> t;
  if (Paint(descriptor, w, h, rgba)) {
    t = pw::Texture2D::FromPixels(w, h, rgba.data());
    t->name = std::string(descriptor);
  }
  cache.emplace(std::string(descriptor), t);
  return t;
}

pw::ui::SpritePtr Sprite(std::string_view descriptor) {
  static std::map<std::string, pw::ui::SpritePtr, std::less<>> cache;
  static bool hooked = false;
  if (!hooked) {
    hooked = true;
    pw::Engine::AddResetHook([] { cache.clear(); });
  }
  if (auto it = cache.find(descriptor); it != cache.end()) return it->second;
  int w = 0, h = 0;
  std::vector<uint8_t> rgba;
  pw::ui::SpritePtr s;
  if (Paint(descriptor, w, h, rgba)) s = pw::ui::Sprites::FromPixels(std::string(descriptor), w, h, rgba);
  cache.emplace(std::string(descriptor), s);
  return s;
}

}  // namespace DescriptorArt
