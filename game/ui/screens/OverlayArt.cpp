/*
 * Draws overlay sprites and builds trophy meshes and materials in code, chosen by names such as
 * "division/2" or "trophy/8/mesh". Sprite, TrophyMesh and TrophyMaterial look the name up in
 * caches held by the current Engine, which must exist; on a miss they parse it and call a builder.
 * Sprite builders paint on a Pixels canvas and turn it into a sprite with Make, except level
 * shields, which LevelShieldArt supplies. Unknown names give null.
 */
#include "game/ui/screens/OverlayArt.h"

#include <charconv>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "game/content/DescriptorArt.h"
#include "game/ui/base/LevelShieldArt.h"

namespace {

struct Rgba {
  uint8_t r, g, b, a = 255;
};

// A small RGBA canvas with antialiased discs, rings, stars and boxes. Where nothing draws (a
// headless run) it stays clear: the sprite keeps its size, and no one sees its pixels.
class Pixels {
 public:
  Pixels(int w, int h)
      : w(w), h(h), data(static_cast<size_t>(w * h * 4), 0),
        paint(!pw::Engine::HasCurrent() || !pw::Engine::Current().headless()) {}
  // Draws c over the stored pixel, with cover as the share of the pixel the shape fills. Colour is
  // stored already multiplied by alpha: white at cover 0.5 on a clear pixel leaves 127 in all four
  // bytes.
  void Blend(int x, int y, Rgba c, float cover) {
    if (!paint || x < 0 || y < 0 || x >= w || y >= h || cover <= 0) return;
    uint8_t* p = &data[static_cast<size_t>((y * w + x) * 4)];
    const float a = std::min(1.0f, cover) * c.a / 255.0f, keep = 1 - a;
    p[0] = static_cast<uint8_t>(c.r * a + p[0] * keep);
    p[1] = static_cast<uint8_t>(c.g * a + p[1] * keep);
    p[2] = static_cast<uint8_t>(c.b * a + p[2] * keep);
    p[3] = static_cast<uint8_t>(std::min(255.0f, a * 255 + p[3] * keep));
  }
  // Samples the distance at each pixel's centre. A distance of -0.5 or less gives full cover, 0
  // gives half and 0.5 or more none, so edges fade over about one pixel.
  template <class F>  // F(x, y) -> signed distance, negative inside
  void Fill(Rgba c, F dist) {
    if (!paint) return;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) Blend(x, y, c, 0.5f - dist(x + 0.5f, y + 0.5f));
  }
  void Disc(float cx, float cy, float r, Rgba c) {
    Fill(c, [=](float x, float y) { return std::hypot(x - cx, y - cy) - r; });
  }
  // r is the middle of the band: radius 47 with width 4 covers 45 to 49.
  void Ring(float cx, float cy, float r, float width, Rgba c) {
    Fill(c, [=](float x, float y) { return std::abs(std::hypot(x - cx, y - cy) - r) - width / 2; });
  }
  // The largest of the four side distances decides, so a point is inside only when all four are
  // negative.
  void Box(float x0, float y0, float x1, float y1, Rgba c) {
    Fill(c, [=](float x, float y) { return std::max({x0 - x, x - x1, y0 - y, y - y1}); });
  }
  // The outline radius runs linearly from r at a tip to 0.45 r between tips, for r = 30 from 30 to
  // 13.5. The result has the right sign but is not an exact distance, so edge softness varies
  // along the sides.
  void Star(float cx, float cy, float r, Rgba c, int points = 5) {
    const float inner = r * 0.45f;
    Fill(c, [=](float x, float y) {
      const float dx = x - cx, dy = y - cy, d = std::hypot(dx, dy);
      float a = std::atan2(dx, -dy);
      const float seg = 2 * pw::Mathf::PI / points;
      // fmod keeps the sign of a negative angle; adding seg and reducing again brings it into
      // 0..seg before it is centred on 0.
      a = std::fmod(std::fmod(a, seg) + seg, seg) - seg / 2;
      const float t = std::abs(a) / (seg / 2);  // 0 at a tip, 1 between tips
      return d - (r + (inner - r) * t);
    });
  }
  pw::ui::SpritePtr Make(std::string name) { return pw::ui::Sprites::FromPixels(std::move(name), w, h, data); }
  int w, h;
  std::vector<uint8_t> data;
  bool paint;
};

// Takes 0xRRGGBB; each cast keeps the low eight bits, so 0x9c5a24 gives 9c, 5a and 24.
Rgba Hex(uint32_t v, uint8_t a = 255) { return {uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v), a}; }

// The whole text must be a number: an empty text, "12x" or a value too large for int fails. A
// minus sign is accepted, so callers check the range themselves.
bool Number(std::string_view s, int& out) {
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && end == s.data() + s.size();
}

// In each row the first colour fills the emblem and the second draws its ring and star. Trophies
// 10-14 take the second colour too, so a change here reaches them.
constexpr uint32_t DivisionColours[5][2] = {
    {0x9c5a24, 0xe0a060}, {0x7d8a99, 0xe2e8ee}, {0xc8961e, 0xffe070}, {0x4fa7a0, 0xc8fff4}, {0x3a6df0, 0xb8e6ff}};

pw::ui::SpritePtr Division(int d, const std::string& name) {
  if (d < 0 || d > 4) return nullptr;
  Pixels p(128, 128);
  p.Disc(64, 64, 60, Hex(0x10204a));
  p.Disc(64, 64, 54, Hex(DivisionColours[d][0]));
  p.Ring(64, 64, 47, 4, Hex(DivisionColours[d][1]));
  // One star per division above bronze, the emblem's own star in the middle.
  p.Star(64, 62, 30, Hex(DivisionColours[d][1]));
  // Keeps the row of dots centred on 64: one sits at 64, three at 46, 64 and 82, and division 0
  // has none.
  for (int i = 0; i < d; ++i) p.Disc(64 - (d - 1) * 9 + i * 18, 106, 5, Hex(0xffffff));
  return p.Make(name);
}

pw::ui::SpritePtr LevelReward(int level, const std::string& name) {
  if (level < 1) return nullptr;
  static constexpr uint32_t hues[] = {0x2f9e44, 0x1971c2, 0xe8590c, 0x9c36b5, 0xc92a2a, 0x0b7285, 0xf08c00, 0x364fc7};
  Pixels p(128, 128);
  // Hues repeat every eight levels, so level 9 looks like level 1 in colour.
  const uint32_t c = hues[(level - 1) % 8];
  p.Disc(64, 64, 58, Hex(c));
  p.Ring(64, 64, 50, 5, Hex(0xffffff, 200));
  // A ball for the even levels' mode rewards, a star for the rest.
  if (level % 2 == 0) {
    p.Disc(64, 64, 28, Hex(0xffffff));
    p.Star(64, 64, 12, Hex(0x202020));
  } else {
    p.Star(64, 66, 32, Hex(0xffffff));
  }
  return p.Make(name);
}

pw::ui::SpritePtr Fans(int kind, const std::string& name) {
  if (kind < 0 || kind > 1) return nullptr;
  Pixels p(256, 96);
  const uint32_t sky = kind == 0 ? 0x1b3a7a : 0x4a1a6a;
  p.Box(0, 0, 256, 96, Hex(sky));
  static constexpr uint32_t shirts[2][3] = {{0xe03131, 0xffffff, 0x1c7ed6}, {0xfab005, 0x7048e8, 0xffffff}};
  for (int row = 0; row < 4; ++row)
    for (int i = 0; i < 18; ++i) {
      // Odd rows shift by 7, about half the spacing, so heads fall between those of the row
      // before. Later rows lie at larger y and are painted over earlier ones.
      const float x = 8 + i * 14.5f + (row % 2) * 7, y = 34 + row * 16;
      const uint32_t shirt = shirts[kind][(i * 7 + row * 3) % 3];
      p.Box(x - 6, y + 3, x + 6, y + 16, Hex(shirt));
      p.Disc(x, y, 5, Hex(0xf1c27d));
      if ((i + row) % 5 == 0) p.Box(x + 4, y - 14, x + 7, y + 2, Hex(0xf1c27d));  // a raised arm
    }
  if (kind == 1)
    for (int i = 0; i < 6; ++i) p.Star(20 + i * 43, 14, 7, Hex(0xffe066));
  return p.Make(name);
}

pw::ui::SpritePtr Card(std::string_view mode, const std::string& name) {
  // std::less<> lets find take the string_view without building a string.
  static const std::map<std::string, std::pair<uint32_t, uint32_t>, std::less<>> colours = {
      {"basics", {0x1864ab, 0x4dabf7}},   {"daily", {0x5f3dc4, 0x9775fa}},  {"vud", {0x0b7285, 0x3bc9db}},
      {"zeri", {0xc2255c, 0xf783ac}},     {"tournament", {0xe67700, 0xffd43b}}, {"season", {0x2b8a3e, 0x8ce99a}}};
  auto it = colours.find(mode);
  if (it == colours.end()) return nullptr;
  Pixels p(160, 240);
  const Rgba a = Hex(it->second.first), b = Hex(it->second.second);
  // Testing paint here spares a headless run the whole loop; Blend would draw nothing anyway.
  for (int y = 0; p.paint && y < 240; ++y)
    for (int x = 0; x < 160; ++x) {
      // Dividing by 239 makes the last row exactly the second colour. The differences below are
      // computed as int, so a channel may also fall.
      const float t = y / 239.0f;
      p.Blend(x, y, {uint8_t(a.r + (b.r - a.r) * t), uint8_t(a.g + (b.g - a.g) * t), uint8_t(a.b + (b.b - a.b) * t)}, 1);
    }
  // A pitch motif: centre circle and halfway line in faint white.
  p.Ring(80, 120, 38, 3, Hex(0xffffff, 60));
  p.Box(0, 119, 160, 121, Hex(0xffffff, 60));
  p.Disc(80, 120, 16, Hex(0xffffff, 200));
  p.Star(80, 120, 9, Hex(0x202020, 220));
  return p.Make(name);
}

pw::ui::SpritePtr NewLabel(const std::string& name) {
  Pixels p(96, 36);
  p.Fill(Hex(0xe03131), [](float x, float y) {
    // A ribbon with notched ends.
    const float notch = 8 - std::abs(y - 18) * 0.45f;
    // Both ends are cut in by 8 pixels at y = 18 but only by 0.8 at y = 2. The last two terms
    // leave two clear pixels above and below.
    return std::max({notch - x, x - (96 - notch), 2 - y, y - 34});
  });
  return p.Make(name);
}

// A soft round glow: white, its alpha falling from the centre to the edge.
pw::ui::SpritePtr SoftGlow(const std::string& name) {
  Pixels p(128, 128);
  for (int y = 0; p.paint && y < 128; ++y)
    for (int x = 0; x < 128; ++x) {
      const float d = std::hypot(x + 0.5f - 64, y + 0.5f - 64) / 64;
      // Halfway out the alpha is 0.25. The test for d >= 1 is needed because the square would grow
      // again towards the corners.
      const float a = d >= 1 ? 0 : (1 - d) * (1 - d);
      p.Blend(x, y, {255, 255, 255, static_cast<uint8_t>(a * 255)}, 1);
    }
  return p.Make(name);
}

pw::ui::SpritePtr AchievementIcon(const std::string& name) {
  // One badge per icon name, its hue from the name.
  uint32_t hash = 2166136261u;
  // An FNV-1a hash, relying on unsigned wrap-around. The same name gets the same hue on every run,
  // and the cast makes the result independent of whether char is signed.
  for (char c : name) hash = (hash ^ static_cast<uint8_t>(c)) * 16777619u;
  static constexpr uint32_t hues[] = {0x1971c2, 0x2f9e44, 0xe8590c, 0x9c36b5, 0xc92a2a, 0x0b7285};
  Pixels p(96, 96);
  p.Disc(48, 48, 44, Hex(0xffd43b));
  p.Disc(48, 48, 38, Hex(hues[hash % 6]));
  p.Star(48, 50, 24, Hex(0xffffff));
  return p.Make(name);
}

// The run's art, kept with its Engine.
struct OverlayCaches {
  std::map<std::string, pw::ui::SpritePtr, std::less<>> sprites;
  std::map<std::string, std::shared_ptr<pw::Mesh>, std::less<>> meshes;
  std::map<std::string, std::shared_ptr<pw::Material>, std::less<>> materials;
};
OverlayCaches& Caches() { return pw::Engine::Current().State<OverlayCaches>(); }

// A null result is stored as well, so an unknown name is parsed only once and stays null for as
// long as the cache lives.
template <class T, class F>
std::shared_ptr<T> Cached(std::map<std::string, std::shared_ptr<T>, std::less<>>& cache, std::string_view name, F make) {
  if (auto it = cache.find(name); it != cache.end()) return it->second;
  auto v = make(std::string(name));
  cache.emplace(std::string(name), v);
  return v;
}

// "trophy/<n>/..." -> n, 0 when not a trophy name.
int TrophyNumber(std::string_view name, std::string_view suffix) {
  constexpr std::string_view prefix = "trophy/";
  // Requires at least one character between prefix and suffix, which also keeps the length
  // subtraction below from wrapping. "trophy/12/mesh" leaves 14 - 7 - 5 = 2 characters, "12".
  if (name.substr(0, prefix.size()) != prefix || name.size() <= prefix.size() + suffix.size()) return 0;
  if (name.substr(name.size() - suffix.size()) != suffix) return 0;
  int n = 0;
  return Number(name.substr(prefix.size(), name.size() - prefix.size() - suffix.size()), n) && n > 0 ? n : 0;
}

// Trophy shapes: 1-7 career cups, 8 the tournament cup, 9 the league shield, 10-14 division
// medals on stands, 15 the Zeri cup, 16 the champions cup with big handles.
std::shared_ptr<pw::Mesh> BuildTrophyShape(int n) {
  auto mesh = std::make_shared<pw::Mesh>();
  auto add = [&](const std::shared_ptr<pw::Mesh>& part, pw::Vector3 at, pw::Vector3 scale = {1, 1, 1}) {
    // Scales first and then moves, so the scale does not affect the position.
    pw::Matrix4 m = glm::translate(pw::Matrix4(1.0f), at) * glm::scale(pw::Matrix4(1.0f), scale);
    mesh->Append(*part, m);
  };
  // Varies the cups from 1.0 for number 7 to 1.24 for number 6. Medals and the shield return
  // before it is used.
  const float size = 1.0f + (n % 7) * 0.04f;
  add(pw::Mesh::Box({0.9f, 0.25f, 0.9f}), {0, 0.125f, 0});  // plinth
  if (n >= 10 && n <= 14) {
    add(pw::Mesh::Cylinder(0.06f, 0.8f), {0, 0.65f, 0});
    add(pw::Mesh::Cylinder(0.42f, 0.08f, 32), {0, 1.35f, 0}, {1, 1, 1});
    return mesh;
  }
  if (n == 9) {
    add(pw::Mesh::Cylinder(0.1f, 0.4f), {0, 0.45f, 0});
    add(pw::Mesh::Cylinder(0.6f, 0.1f, 40), {0, 1.2f, 0});
    add(pw::Mesh::Sphere(0.18f), {0, 1.2f, 0.04f});
    return mesh;
  }
  add(pw::Mesh::Cylinder(0.12f, 0.5f), {0, 0.5f, 0});                        // stem
  add(pw::Mesh::Sphere(0.18f), {0, 0.8f, 0});                                // knot
  // The bowl: a cone turned over, widest at the rim.
  mesh->Append(*pw::Mesh::Cone(0.45f * size, 0.9f * size, 32),
               glm::translate(pw::Matrix4(1.0f), pw::Vector3{0, 1.9f * size, 0}) *
                   glm::rotate(pw::Matrix4(1.0f), pw::Mathf::PI, pw::Vector3{1, 0, 0}));
  // Sits at the same height, 1.9 * size, as the cone's offset above; change both together.
  add(pw::Mesh::Cylinder(0.46f * size, 0.06f, 32), {0, 1.9f * size, 0});    // rim
  const float handle = n == 16 ? 0.55f : (n == 8 || n == 15 ? 0.4f : 0.28f);
  for (float side : {-1.0f, 1.0f}) {
    std::vector<pw::Vector3> arc;
    for (int i = 0; i <= 8; ++i) {
      const float a = pw::Mathf::PI * i / 8;
      // The sine is 0 at both ends, so the handle starts and ends at 0.3 * size from the axis and
      // bulges by handle halfway, while the height climbs from 1.25 to 1.85 times size. Number 16,
      // with size 1.08, reaches 0.874 sideways.
      arc.push_back({side * (0.3f * size + handle * std::sin(a)), 1.25f * size + 0.5f * size * (1 - std::cos(a)) * 0.6f, 0});
    }
    mesh->Append(*pw::Mesh::Tube(arc, 0.045f), pw::Matrix4(1.0f));
  }
  if (n == 15 || n == 8) add(pw::Mesh::Sphere(0.16f), {0, 2.05f * size, 0});  // lid knob
  return mesh;
}

// Centred on its middle height, so a camera aimed at the model frames the whole cup.
std::shared_ptr<pw::Mesh> BuildTrophy(int n) {
  auto centred = std::make_shared<pw::Mesh>();
  // The shift is the same for every number, so all trophies keep a common base height.
  centred->Append(*BuildTrophyShape(n), glm::translate(pw::Matrix4(1.0f), pw::Vector3{0, -1.05f, 0}));
  return centred;
}

std::shared_ptr<pw::Material> BuildTrophyMaterial(int n) {
  pw::Color c = pw::Color::FromBytes(230, 180, 40);                 // gold
  if (n >= 10 && n <= 14) {
    // The range test keeps the row within 0 to 4.
    const uint32_t v = DivisionColours[n - 10][1];
    c = pw::Color::FromBytes(uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v));
  } else if (n == 9 || n == 16) {
    c = pw::Color::FromBytes(210, 215, 225);                        // silver
  } else if (n <= 6) {
    // Numbers 1-2 and 3-4 get their own tints; 5 and 6 keep the gold set above, as do 7, 8, 15 and
    // anything over 16.
    c = n <= 2 ? pw::Color::FromBytes(205, 127, 50) : (n <= 4 ? pw::Color::FromBytes(200, 205, 215) : c);
  }
  auto m = pw::Material::Create(pw::ShaderKind::Lit, c);
  m->SetFloat("_Shininess", 64.0f);
  return m;
}

}  // namespace

namespace OverlayArt {

pw::ui::SpritePtr Sprite(std::string_view name) {
  return Cached(Caches().sprites, name, [](const std::string& n) -> pw::ui::SpritePtr {
    std::string_view v = n;
    int num = 0;
    // Each substr offset is the length of its prefix and must change with it. A name whose number
    // does not parse falls through the other tests and ends as null.
    if (v.rfind("level/reward/", 0) == 0 && Number(v.substr(13), num)) return LevelReward(num, n);
    if (v.rfind("level/shield/", 0) == 0) return LevelShieldArt::Sprite(v);
    if (v.rfind("division/", 0) == 0 && Number(v.substr(9), num)) return Division(num, n);
    if (v.rfind("fans/", 0) == 0 && Number(v.substr(5), num)) return Fans(num, n);
    if (v.rfind("card/", 0) == 0) return Card(v.substr(5), n);
    if (v.rfind("label/new/", 0) == 0) return NewLabel(n);
    if (v.rfind("achievement/", 0) == 0) return AchievementIcon(n);
    if (v == "glow/soft") return SoftGlow(n);
    return nullptr;
  });
}

// Callers asking for the same name share one mesh, so editing it changes it for all of them.
std::shared_ptr<pw::Mesh> TrophyMesh(std::string_view name) {
  return Cached(Caches().meshes, name, [](const std::string& n) -> std::shared_ptr<pw::Mesh> {
    const int t = TrophyNumber(n, "/mesh");
    return t > 0 ? BuildTrophy(t) : nullptr;
  });
}

// Shared in the same way: a colour set on the result shows on everything using that name.
std::shared_ptr<pw::Material> TrophyMaterial(std::string_view name) {
  return Cached(Caches().materials, name, [](const std::string& n) -> std::shared_ptr<pw::Material> {
    const int t = TrophyNumber(n, "/material");
    return t > 0 ? BuildTrophyMaterial(t) : nullptr;
  });
}

}  // namespace OverlayArt
