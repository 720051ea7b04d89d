/*
 * Paints small images from slash-separated text descriptors, so flags, crests, kits, skins and
 * faces need no image files. Paint splits the descriptor, parses its colours and builds a Pattern,
 * a function from a point to a colour; Draw then samples that function once per pixel inside an
 * outline. Flag patterns can be stacked, each emblem wrapping the pattern below it. Texture and
 * Sprite call Paint on a miss and keep the result in caches held by the current Engine.
 */
#include "game/content/DescriptorArt.h"

#include <cmath>
#include <functional>
#include <map>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"

namespace {
// The parts are views into the input, so they are valid only while its characters live. Empty
// parts are kept: "a//b" gives three, a trailing slash adds an empty last one, and an empty input
// gives one.
std::vector<std::string_view> Split(std::string_view s) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (start <= s.size()) {
    size_t slash = s.find('/', start);
    if (slash == std::string_view::npos) slash = s.size();
    parts.push_back(s.substr(start, slash - start));
    // At the last part slash equals the size, so start moves one past it and ends the loop.
    start = slash + 1;
  }
  return parts;
}

// Takes exactly six hex digits in either case, without a prefix, and leaves out untouched on
// failure. "C8102E" gives 200, 16, 46, the first from 12 * 16 + 8.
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

// Wraps the index, so a layout may have more bands than colours: band 2 of "h3" with two colours
// takes colour 0 again. An empty list gives white instead of a division by zero.
pw::Color Pick(const std::vector<pw::Color>& c, size_t i) { return c.empty() ? pw::Color::White() : c[i % c.size()]; }

// Bands of weighted heights (or widths): "h121" is Spain's, the middle twice the others.
bool WeightedBands(std::string_view layout, const std::vector<pw::Color>& c, Pattern& out) {
  // At least two digits must follow the letter. With zeros refused below, the total is at least 2
  // and the division by it is sound.
  if (layout.size() < 3 || (layout[0] != 'h' && layout[0] != 'v')) return false;
  std::vector<float> edges;
  float total = 0;
  for (char d : layout.substr(1)) {
    if (d < '1' || d > '9') return false;
    total += static_cast<float>(d - '0');
    edges.push_back(total);
  }
  // Turns running totals into lower ends of bands in 0 to 1: "h121" gives 1, 3, 4 and then 0.25,
  // 0.75, 1.
  for (float& e : edges) e /= total;
  const bool vertical = layout[0] == 'v';
  out = [c, edges, vertical](float u, float v) {
    const float t = vertical ? u : v;
    size_t i = 0;
    while (i + 1 < edges.size() && t >= edges[i]) ++i;
    return Pick(c, i);
  };
  return true;
}

// Tests a five-pointed star centred at (cu, cv) with outer radius r, measured in flag heights. The
// default aspect of 1.5 is the 66 by 44 flag's ratio, which keeps the star from being stretched
// there.
bool InStar(float u, float v, float cu, float cv, float r, float aspect = 1.5f) {
  const float dx = (u - cu) * aspect, dy = cv - v;
  const float d = std::sqrt(dx * dx + dy * dy);
  if (d > r) return false;
  const float a = std::atan2(dx, dy);  // 0 straight up
  // The absolute cosine of 2.5 times the angle peaks every 72 degrees, starting straight up, and
  // is zero halfway between, at 36 degrees. The sixth power narrows the peaks into points.
  const float k = std::cos(2.5f * (a - 0.0f));
  // Five points: the radius swings between 0.45 r and r around the circle.
  return d < r * (0.45f + 0.55f * std::pow(std::fabs(k), 6.0f));
}

// An emblem drawn over a base pattern (the part after '+' in a layout).
bool Overlay(std::string_view name, Pattern& p) {
  using pw::Color;
  // A copy, because p is about to be replaced by a function that calls the old pattern. Capturing
  // p itself by reference would make it call itself.
  const Pattern base = p;
  const Color white = Color::White(), red = Color::FromBytes(200, 16, 46), blue = Color::FromBytes(0, 40, 104),
              gold = Color::FromBytes(246, 180, 14);
  if (name == "chequy")  // a red and white chequered shield in the middle, blue crown line above
    p = [base, red, white, blue](float u, float v) {
      const float x = (u - 0.5f) / 0.16f, y = (v - 0.5f) / 0.28f;  // -1..1 inside the shield
      // Below y = 0.35 the sides close in: at y = 1 the half width is down to 1 - 0.65 * 1.3 =
      // 0.155.
      if (std::fabs(x) <= 1.0f && y >= -0.75f && y <= 1.0f && (y < 0.35f || std::fabs(x) < 1.0f - (y - 0.35f) * 1.3f)) {
        if (y < -0.5f) return blue;
        // Columns and rows are counted from the left side and from the lower end of the crown, and
        // the parity of their sum alternates the two colours.
        const int col = static_cast<int>((x + 1.0f) * 2.5f), row = static_cast<int>((y + 0.5f) * 3.3f);
        return (col + row) % 2 == 0 ? red : white;
      }
      return base(u, v);
    };
  else if (name == "arms" || name == "eagle" || name == "sphere")
    p = [base, gold, red, eagle = name == "eagle", sphere = name == "sphere"](float u, float v) {
      // The sphere sits left of the middle; the other two are centred. All three are a disc with a
      // gold ring, tested from the inside out.
      const float cu = sphere ? 0.4f : 0.5f;
      const float dx = (u - cu) * 1.5f, dy = v - 0.5f;
      const float r2 = dx * dx + dy * dy;
      if (r2 < 0.012f) return eagle ? pw::Color::FromBytes(120, 80, 30) : red;
      if (r2 < 0.024f) return gold;
      return base(u, v);
    };
  else if (name == "sun")
    p = [base, gold](float u, float v) { return InStar(u, v, 0.5f, 0.5f, 0.17f) ? gold : base(u, v); };
  else if (name == "leaf")
    p = [base, red](float u, float v) {
      // The star is the blade and the thin upright strip under it is the stalk.
      if (InStar(u, v, 0.5f, 0.47f, 0.2f) || (std::fabs(u - 0.5f) < 0.012f && v > 0.5f && v < 0.72f)) return red;
      return base(u, v);
    };
  else if (name == "star")  // beside a crescent
    p = [base, white](float u, float v) { return InStar(u, v, 0.6f, 0.5f, 0.11f) ? white : base(u, v); };
  else if (name == "cantonstar")
    p = [base, white](float u, float v) {
      if (u < 1.0f / 3.0f && v < 0.5f) return InStar(u, v, 1.0f / 6.0f, 0.25f, 0.13f) ? white : pw::Color::FromBytes(0, 57, 166);
      return base(u, v);
    };
  else if (name == "cantonstars")
    p = [base, white, blue](float u, float v) {
      if (u < 0.4f && v < 7.0f / 13.0f) {
        // Stretches the canton to a grid of 6 by 5 cells. The fractional part, shifted by 0.5, is
        // the offset from the cell's centre, so one test draws a dot in each cell.
        const float gx = u / 0.4f * 6.0f, gy = v / (7.0f / 13.0f) * 5.0f;
        const float fx = gx - std::floor(gx) - 0.5f, fy = gy - std::floor(gy) - 0.5f;
        return fx * fx + fy * fy < 0.05f ? white : blue;
      }
      return base(u, v);
    };
  else if (name == "cantonsun")
    p = [base, white, gold](float u, float v) {
      if (u < 0.36f && v < 5.0f / 9.0f) return InStar(u, v, 0.18f, 5.0f / 18.0f, 0.12f) ? gold : white;
      return base(u, v);
    };
  else if (name == "cantoncross")
    p = [base, white](float u, float v) {
      if (u < 0.37f && v < 5.0f / 9.0f) {
        const bool bar = std::fabs(v - 5.0f / 18.0f) < 0.06f || std::fabs(u - 0.185f) < 0.04f;
        return bar ? white : pw::Color::FromBytes(13, 94, 175);
      }
      return base(u, v);
    };
  else if (name == "cantonunion")
    p = [base, white, red](float u, float v) {
      if (u < 0.5f && v < 0.5f) {
        const float x = u / 0.5f, y = v / 0.5f;
        // The order sets what lies on top: the red cross, then its white border, then the white
        // diagonals, then the blue field. Testing the border first would cover the red, since its
        // range includes the red one.
        if (std::fabs(y - 0.5f) < 0.1f || std::fabs(x - 0.5f) < 0.07f) return red;
        if (std::fabs(y - 0.5f) < 0.17f || std::fabs(x - 0.5f) < 0.12f) return white;
        if (std::fabs(x - y) < 0.06f || std::fabs(x + y - 1.0f) < 0.06f) return white;
        return pw::Color::FromBytes(1, 33, 105);
      }
      return base(u, v);
    };
  else if (name == "stars")  // the Commonwealth star and the Southern Cross
    p = [base, white](float u, float v) {
      // Each entry is a centre u, a centre v and a radius.
      const float pts[][3] = {{0.25f, 0.75f, 0.1f}, {0.75f, 0.22f, 0.06f}, {0.62f, 0.48f, 0.06f},
                              {0.88f, 0.42f, 0.06f}, {0.75f, 0.82f, 0.06f}};
      for (const auto& s : pts)
        if (InStar(u, v, s[0], s[1], s[2])) return white;
      return base(u, v);
    };
  else
    return false;
  return true;
}

// Builds the pattern for a layout name and returns false for an unknown base or emblem. After a
// failure out may already hold part of the stack, so the caller must discard it.
bool FlagPattern(std::string_view layout, const std::vector<pw::Color>& c, Pattern& out) {
  // "base+emblem+emblem": the base layout, then each emblem drawn over it.
  if (const size_t plus = layout.find('+'); plus != std::string_view::npos) {
    // The split is at the first plus, so the base has none left and this recursion goes one level
    // deep.
    if (!FlagPattern(layout.substr(0, plus), c, out)) return false;
    std::string_view rest = layout.substr(plus + 1);
    while (!rest.empty()) {
      const size_t next = rest.find('+');
      // Emblems are applied from left to right, so a later one covers an earlier one where they
      // overlap.
      if (!Overlay(rest.substr(0, next), out)) return false;
      rest = next == std::string_view::npos ? std::string_view() : rest.substr(next + 1);
    }
    return true;
  }
  if (layout == "plain") out = [c](float, float) { return Pick(c, 0); };
  else if (layout == "h2" || layout == "h3")
    out = [c, n = layout == "h2" ? 2 : 3](float, float v) { return Pick(c, static_cast<size_t>(v * n)); };
  else if (layout == "v2" || layout == "v3")
    out = [c, n = layout == "v2" ? 2 : 3](float u, float) { return Pick(c, static_cast<size_t>(u * n)); };
  else if (WeightedBands(layout, c, out))
    ;
  else if (layout == "stripes" || layout == "stripes9" || layout == "stripes13")
    out = [c, n = layout == "stripes" ? 7 : layout == "stripes9" ? 9 : 13](float, float v) {
      return Pick(c, static_cast<size_t>(v * n));
    };
  else if (layout == "centrecross")  // St George's: centred, not a Nordic cross
    out = [c](float u, float v) {
      const bool bar = std::fabs(v - 0.5f) < 0.1f || std::fabs(u - 0.5f) < 0.067f;
      return bar ? Pick(c, 1) : Pick(c, 0);
    };
  else if (layout == "taegeuk")  // white field, the red and blue circle, four black trigram bars
    out = [c](float u, float v) {
      const float dx = (u - 0.5f) * 1.5f, dy = v - 0.5f;
      const float r2 = dx * dx + dy * dy;
      if (r2 < 0.04f) {
        // The two comma halves: red above, blue below, curling round each other.
        const float ux = dx / 0.2f, uy = dy / 0.2f;
        // Two circles of half the radius, centred half a radius to the left and right. Each forces
        // one colour over its whole area, which bends the straight split at uy = 0 into an S
        // curve.
        const float upper = (ux + 0.5f) * (ux + 0.5f) + uy * uy, lower = (ux - 0.5f) * (ux - 0.5f) + uy * uy;
        bool red = uy < 0;
        if (upper < 0.25f) red = false;
        if (lower < 0.25f) red = true;
        return red ? Pick(c, 1) : Pick(c, 2);
      }
      const float ax = std::fabs(dx), ay = std::fabs(dy);
      // The absolute offsets fold the four corners into one, so a single test places all four
      // marks.
      if (ax > 0.3f && ax < 0.42f && ay > 0.22f && ay < 0.4f && std::fabs(ax - 0.36f) + std::fabs(ay - 0.31f) < 0.09f)
        return pw::Color::FromBytes(0, 0, 0);
      return Pick(c, 0);
    };
  else if (layout == "cross")
    out = [c](float u, float v) {
      // The upright is left of the middle, unlike the one in "centrecross".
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
      // The scaled distances add up to 1 on the outline, so the diamond reaches 0.45 to each side
      // and 0.4 up and down.
      const float d = std::fabs(u - 0.5f) / 0.45f + std::fabs(v - 0.5f) / 0.4f;
      if (d >= 1.0f) return Pick(c, 0);
      const float dx = (u - 0.5f) * 1.5f, dy = v - 0.5f;
      // The central disc appears only when a third colour was given.
      return dx * dx + dy * dy < 0.04f && c.size() > 2 ? Pick(c, 2) : Pick(c, 1);
    };
  else if (layout == "wedge")  // top band, bottom band, the wedge at the hoist in the third colour
    out = [c](float u, float v) {
      // The wedge is widest at the middle height, reaching u = 0.5, and narrows to nothing at the
      // top and bottom; at v = 0.25 it ends at u = 0.25.
      if (u < 0.5f * (1.0f - std::fabs(v - 0.5f) * 2.0f)) return Pick(c, c.size() > 2 ? 2 : 0);
      return v < 0.5f ? Pick(c, 0) : Pick(c, 1);
    };
  else if (layout == "crescent")
    out = [c](float u, float v) {
      const float ax = (u - 0.45f) * 1.5f, ay = v - 0.5f, bx = (u - 0.52f) * 1.5f, by = v - 0.5f;
      // A disc minus a smaller one shifted to the right leaves a crescent open on that side.
      const bool moon = ax * ax + ay * ay < 0.06f && !(bx * bx + by * by < 0.045f);
      return moon ? Pick(c, 1) : Pick(c, 0);
    };
  else
    return false;
  return true;
}

// Fills rgba with w * h pixels of four bytes, row by row from the top. Pixels outside the outline
// keep the zeros of the initial fill and are fully transparent; painted ones are opaque.
void Draw(int w, int h, const Pattern& pattern, const std::function<bool(float, float)>& inside,
          std::vector<uint8_t>& rgba) {
  rgba.assign(static_cast<size_t>(w * h * 4), 0);
  const pw::Color rim(0.1f, 0.1f, 0.12f, 1.0f);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Samples at pixel centres, so u and v stay strictly between 0 and 1, as the band indexes
      // need.
      const float u = (x + 0.5f) / static_cast<float>(w), v = (y + 0.5f) / static_cast<float>(h);
      if (!inside(u, v)) continue;
      // A one-pixel dark rim so light flags stand out on light panels.
      const float du = 1.0f / static_cast<float>(w), dv = 1.0f / static_cast<float>(h);
      // A pixel is on the rim when one of its four direct neighbours falls outside. The outline
      // function is therefore also called with coordinates below 0 or above 1 and must answer for
      // them.
      const bool edge = !inside(u - du, v) || !inside(u + du, v) || !inside(u, v - dv) || !inside(u, v + dv);
      const pw::Color col = edge ? rim : pattern(u, v);
      uint8_t* p = &rgba[static_cast<size_t>((y * w + x) * 4)];
      // Adding 0.5 before the cast rounds to the nearest byte instead of down.
      p[0] = static_cast<uint8_t>(pw::Mathf::Clamp01(col.r) * 255.0f + 0.5f);
      p[1] = static_cast<uint8_t>(pw::Mathf::Clamp01(col.g) * 255.0f + 0.5f);
      p[2] = static_cast<uint8_t>(pw::Mathf::Clamp01(col.b) * 255.0f + 0.5f);
      p[3] = 255;
    }
}

bool InCircle(float u, float v) {
  const float dx = u - 0.5f, dy = v - 0.5f;
  // 0.2401 is 0.49 squared, just short of the image's edge.
  return u > 0 && u < 1 && v > 0 && v < 1 && dx * dx + dy * dy < 0.2401f;
}
bool InRect(float u, float v) { return u > 0 && u < 1 && v > 0 && v < 1; }
// Wrapped on a body: no rim, every pixel inside.
bool InRectNoRim(float, float) { return true; }
bool InShield(float u, float v) {
  if (!InRect(u, v)) return false;
  if (v < 0.55f) return u > 0.04f && u < 0.96f;
  // The half width starts at 0.46, meeting the straight sides at 0.04 and 0.96, and shrinks to 0
  // at the bottom. At v = 0.775 it is 0.46 * sqrt(0.5), about 0.33. The max keeps the root's
  // argument from going negative through rounding.
  const float half = 0.46f * std::sqrt(std::max(0.0f, 1.0f - (v - 0.55f) / 0.45f));
  return std::fabs(u - 0.5f) < half;
}
}  // namespace

namespace DescriptorArt {

// The first part selects the kind, and each kind checks its own part count and colours. Size and
// pixels are written only once everything has parsed, so a false return leaves all three outputs
// as they were.
bool Paint(std::string_view descriptor, int& width, int& height, std::vector<uint8_t>& rgba) {
  const auto parts = Split(descriptor);
  if (parts.size() < 3) return false;
  std::vector<pw::Color> colours;
  if (parts[0] == "flag") {
    bool round = parts.back() == "round";
    // The colours start at part 2, and a closing "round" is left out of them. "flag/h3/round"
    // therefore has no colours and is refused.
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
      // The band runs from v = 0.34 to 0.50 and is tested first, so it crosses both halves.
      if (std::fabs(v - 0.42f) < 0.08f) return b;
      // The right half mixes a fifth of the second colour into the first, so the halves differ
      // slightly.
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
    // The goalkeeper names share the plain shirt; their chest band is added by the kit pattern
    // below.
    if (pattern == "plain" || pattern == "goalie" || pattern == "goalie2") shirt = [a](float, float) { return a; };
    else if (pattern == "stripes") shirt = [a, b](float u, float) { return static_cast<int>(u * 8) % 2 ? b : a; };
    else if (pattern == "hoops") shirt = [a, b](float, float v) { return static_cast<int>(v * 10) % 2 ? b : a; };
    else if (pattern == "halves") shirt = [a, b](float u, float) { return u < 0.5f ? a : b; };
    else if (pattern == "sash") shirt = [a, b](float u, float v) { return std::fabs(u - v) < 0.14f ? b : a; };
    else return false;
    const bool keeper = pattern == "goalie" || pattern == "goalie2";
    // Copies the captured values, including the shirt function. The checks go from the socks
    // upwards, each relying on the lower ranges having returned already.
    Pattern kit = [=](float u, float top) {
      const float v = 1.0f - top;  // painted from the top row; laid out in texture v
      if (v < 0.25f) return std::fabs(v - 0.2f) < 0.02f ? b : a;         // socks with a band
      if (v < 0.5f) return b;                                           // shorts
      // Stretches the upper half of the texture to 0 to 1, so shirt patterns cover the shirt
      // alone: v = 0.75 is its middle, 0.5.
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
    // The colour is the third part; the second is not examined.
    if (!Hex(parts[2], c)) return false;
    width = height = 8;
    Draw(width, height, [c](float, float) { return c; }, InRectNoRim, rgba);
    return true;
  }
  if (parts[0] == "face" && parts.size() == 4) {
    pw::Color skin, hair;
    if (!Hex(parts[1], skin) || !Hex(parts[2], hair)) return false;
    // Only the first character counts, and an empty part means variant 1.
    const int variant = parts[3].empty() ? 1 : parts[3][0] - '0';
    const pw::Color eye(0.08f, 0.07f, 0.07f);
    Pattern face = [=](float u, float v) {
      // The remainder gives three hair heights: variant 4 has remainder 1 and a line at 0.34.
      const float hairLine = 0.3f + 0.04f * static_cast<float>(variant % 3);
      if (v < hairLine) return hair;
      if (variant == 4 && v > 0.78f && std::fabs(u - 0.5f) < 0.3f) return hair;  // a beard
      // One test covers both eyes, which lie at the same height on either side of the middle.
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

namespace {
// The run's painted art, kept with its Engine.
struct PaintedArt {
  // The transparent comparator lets find take a string_view without building a string for each
  // lookup.
  std::map<std::string, std::shared_ptr<pw::Texture2D>, std::less<>> textures;
  std::map<std::string, pw::ui::SpritePtr, std::less<>> sprites;
};
}  // namespace

// Returns the cached texture, painting it on first use. The pointer is null when the descriptor
// cannot be painted.
std::shared_ptr<pw::Texture2D> Texture(std::string_view descriptor) {
  auto& cache = pw::Engine::Current().State<PaintedArt>().textures;
  if (auto it = cache.find(descriptor); it != cache.end()) return it->second;
  int w = 0, h = 0;
  std::vector<uint8_t> rgba;
  std::shared_ptr<pw::Texture2D> t;
  if (Paint(descriptor, w, h, rgba)) {
    t = pw::Texture2D::FromPixels(w, h, rgba.data());
    t->name = std::string(descriptor);
  }
  // Failures are stored too, so a bad descriptor is parsed once and then answered from the cache.
  cache.emplace(std::string(descriptor), t);
  return t;
}

// Works like Texture but with a cache of its own, so a descriptor requested through both functions
// is painted twice.
pw::ui::SpritePtr Sprite(std::string_view descriptor) {
  auto& cache = pw::Engine::Current().State<PaintedArt>().sprites;
  if (auto it = cache.find(descriptor); it != cache.end()) return it->second;
  int w = 0, h = 0;
  std::vector<uint8_t> rgba;
  pw::ui::SpritePtr s;
  if (Paint(descriptor, w, h, rgba)) s = pw::ui::Sprites::FromPixels(std::string(descriptor), w, h, rgba);
  cache.emplace(std::string(descriptor), s);
  return s;
}

}  // namespace DescriptorArt
