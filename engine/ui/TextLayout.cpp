/*
 * Lays text out in two passes: Flatten turns the styled spans into one record per character, then
 * Run measures them, breaks lines, adds up heights and places glyph quads and carets. LayoutText
 * drives both, and for best fit repeats them in measuring mode to search for a size before the
 * final run. Glyphs are measured at whole pixel sizes and divided by ps, so results are in canvas
 * units, with y growing upwards.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Font.h"
#include "engine/ui/Utf8.h"

namespace pw::ui {

namespace {

// Sideways shift per unit of height from the baseline: a top 10 units above moves 2.1 right, a
// bottom 5 units below moves 1.05 left.
constexpr float kItalicSlant = 0.21f;

struct Char {
  char32_t c;
  bool bold, italic;
  int size;  // units
  Color color;
  const Glyph* glyph = nullptr;
  float advance = 0;  // units, kerning included
  int px = 0;
  bool tagged = false;
};

struct Line {
  size_t begin = 0, end = 0;  // [begin, end) into chars, the break character excluded
  float width = 0;
  float ascent = 0, height = 0;
};

TextLayoutResult Run(std::vector<Char>& chars, const TextSettings& s, Vector2 rectMin, Vector2 rectSize, float ps,
                     bool measureOnly) {
  Font& font = Font::Default();
  TextLayoutResult res;
  // Keeps the divisions by ps below finite when the scale is zero.
  ps = std::max(ps, 1e-3f);
  // Measure every character at its pixel size.
  for (size_t i = 0; i < chars.size(); ++i) {
    Char& ch = chars[i];
    ch.px = std::clamp(int(std::lround(ch.size * ps)), 1, 512);
    // A line break keeps a null glyph and zero advance; the placing loop checks for the null.
    if (ch.c == U'\n') continue;
    FontFace& face = font.Face(ch.bold);
    ch.glyph = &face.GetGlyph(ch.c, ch.px);
    ch.advance = ch.glyph->advance / ps;
    // Kerning applies only between neighbours of the same weight and pixel size, and is stored in
    // the left character's advance.
    if (i + 1 < chars.size() && chars[i + 1].bold == ch.bold && chars[i + 1].px == ch.px)
      ch.advance += face.Kerning(ch.c, chars[i + 1].c, ch.px) / ps;
    if (ch.glyph->missing) ++res.missingGlyphs;
  }
  auto metrics = [&](const Char& ch, float& asc, float& h) {
    FontFace& face = font.Face(ch.bold);
    asc = face.Ascent(ch.px) / ps;
    h = (face.Ascent(ch.px) - face.Descent(ch.px) + face.LineGap(ch.px)) / ps;
  };
  // Break into lines.
  std::vector<Line> lines;
  Line cur;
  // SIZE_MAX means the current line has no space to break at.
  size_t lastSpace = SIZE_MAX;
  float widthAtSpace = 0;
  for (size_t i = 0; i < chars.size(); ++i) {
    Char& ch = chars[i];
    if (ch.c == U'\n') {
      cur.end = i;
      lines.push_back(cur);
      // Starts a line even when nothing follows, so "a" plus a line break counts as two lines.
      cur = Line{i + 1, i + 1};
      lastSpace = SIZE_MAX;
      continue;
    }
    // A space never forces a break; it may hang past the edge. Requiring i > cur.begin leaves at
    // least one character on each wrapped line, even in a rectangle narrower than a glyph.
    bool overflow = s.wrap && cur.width + ch.advance > rectSize.x + 1e-3f && i > cur.begin && ch.c != U' ';
    if (overflow) {
      if (lastSpace != SIZE_MAX) {  // break at the last space, which is dropped
        cur.end = lastSpace;
        cur.width = widthAtSpace;
        lines.push_back(cur);
        cur = Line{lastSpace + 1, lastSpace + 1};
        // The characters after the space were already counted on the old line, so their width
        // moves over. For "aa bb" with advances of 10 and a width of 45, the last b overflows at
        // 50: the first line ends with width 20 and the new one starts at 10 before that b is
        // added.
        for (size_t k = cur.begin; k < i; ++k) cur.width += chars[k].advance;
      } else {  // a word longer than the line breaks inside
        cur.end = i;
        lines.push_back(cur);
        cur = Line{i, i};
      }
      lastSpace = SIZE_MAX;
    }
    if (ch.c == U' ') {
      lastSpace = i;
      widthAtSpace = cur.width;
    }
    cur.width += ch.advance;
  }
  cur.end = chars.size();
  // Pushed unconditionally, so empty text still has one line, with the height of the base font.
  lines.push_back(cur);
  // Line heights from the largest character; empty lines use the text's own size.
  Char base{U' ', s.fontStyle == FontStyle::Bold || s.fontStyle == FontStyle::BoldItalic, false, s.fontSize, {}};
  base.px = std::clamp(int(std::lround(base.size * ps)), 1, 512);
  for (Line& l : lines) {
    float asc = 0, h = 0;
    if (l.begin == l.end) metrics(base, asc, h);
    for (size_t k = l.begin; k < l.end; ++k) {
      float a, hh;
      metrics(chars[k], a, hh);
      asc = std::max(asc, a);
      h = std::max(h, hh);
    }
    l.ascent = asc;
    l.height = h * s.lineSpacing;
    // Trailing spaces do not count for alignment.
    float w = l.width;
    // The space dropped at a wrap is already outside the width; this removes others, such as the
    // first of two spaces at a break or those before a line break.
    for (size_t k = l.end; k > l.begin && chars[k - 1].c == U' '; --k) w -= chars[k - 1].advance;
    l.width = w;
  }
  res.lineCount = int(lines.size());
  float total = 0;
  for (const Line& l : lines) {
    res.width = std::max(res.width, l.width);
    total += l.height;
  }
  res.height = total;
  // With truncation, only whole lines that fit are shown.
  size_t visible = lines.size();
  float shownHeight = total;
  if (s.truncate) {
    float acc = 0;
    visible = 0;
    for (const Line& l : lines) {
      // Stops at the first line that does not fit, so a rectangle lower than the first line shows
      // none.
      if (acc + l.height > rectSize.y + 1e-3f) break;
      acc += l.height;
      ++visible;
    }
    shownHeight = acc;
  }
  res.visibleLines = int(visible);
  // The width and height reported cover all lines, truncated ones included. Carets and glyphs stay
  // empty in this mode.
  if (measureOnly) return res;

  // Relies on the order of TextAnchor, three columns to a row: MiddleRight is 5, giving column 2
  // and row 1.
  int col = static_cast<int>(s.alignment) % 3, row = static_cast<int>(s.alignment) / 3;
  float top = rectMin.y + rectSize.y;
  // Centres the shown lines only: 40 units of text in a rectangle from 0 to 100 start at 70 and
  // end at 30.
  if (row == 1) top = rectMin.y + (rectSize.y + shownHeight) * 0.5f;
  if (row == 2) top = rectMin.y + shownHeight;
  res.carets.assign(chars.size() + 1, {});
  float y = top;
  for (size_t li = 0; li < lines.size(); ++li) {
    const Line& l = lines[li];
    float baseline = y - l.ascent;
    float x = rectMin.x;
    if (col == 1) x += (rectSize.x - l.width) * 0.5f;
    if (col == 2) x += rectSize.x - l.width;
    // Runs up to the next line's start, past l.end, so that a dropped space or line break also
    // gets a caret, at the end of its line. On the last line the extra step fills the caret after
    // the final character.
    size_t stop = li + 1 < lines.size() ? lines[li + 1].begin : chars.size() + 1;
    for (size_t k = l.begin; k < std::min(stop, chars.size() + 1); ++k) {
      res.carets[k] = {x, baseline, l.height};
      if (k >= l.end) continue;
      const Char& ch = chars[k];
      // Lines cut by truncation still get carets, but no quads.
      if (li < visible && ch.glyph && ch.glyph->texture) {
        const Glyph& g = *ch.glyph;
        // Glyph offsets count downwards from the baseline, hence the subtraction.
        float x0 = x + g.x0 / ps, x1 = x + g.x1 / ps, yTop = baseline - g.y0 / ps, yBot = baseline - g.y1 / ps;
        float slantTop = ch.italic ? (yTop - baseline) * kItalicSlant : 0.0f;
        float slantBot = ch.italic ? (yBot - baseline) * kItalicSlant : 0.0f;
        LaidGlyph lg;
        lg.corners[0] = {x0 + slantBot, yBot};
        lg.corners[1] = {x0 + slantTop, yTop};
        lg.corners[2] = {x1 + slantTop, yTop};
        lg.corners[3] = {x1 + slantBot, yBot};
        lg.uvMin = g.uvMin;
        lg.uvMax = g.uvMax;
        lg.texture = g.texture;
        lg.color = ch.color;
        lg.tagged = ch.tagged;
        res.glyphs.push_back(std::move(lg));
      }
      x += ch.advance;
    }
    y -= l.height;
  }
  return res;
}

// Caret indexes count the characters produced here, not those of the source: carriage returns
// vanish and a tab becomes one space. A span with its own size keeps it, so best fit scales only
// the spans without one.
std::vector<Char> Flatten(const std::vector<RichSpan>& spans, const TextSettings& s, int baseSize) {
  std::vector<Char> chars;
  bool bold = s.fontStyle == FontStyle::Bold || s.fontStyle == FontStyle::BoldItalic;
  bool italic = s.fontStyle == FontStyle::Italic || s.fontStyle == FontStyle::BoldItalic;
  for (const RichSpan& sp : spans) {
    for (char32_t cp : Utf8::Decode(sp.text)) {
      if (cp == U'\r') continue;
      if (cp == U'\t') cp = U' ';
      Char ch{cp, bold || sp.bold, italic || sp.italic, sp.size > 0 ? sp.size : baseSize, sp.color};
      ch.tagged = sp.hasColor;
      chars.push_back(ch);
    }
  }
  return chars;
}

}  // namespace

TextLayoutResult LayoutText(const std::vector<RichSpan>& spans, const TextSettings& s, const Vector2& rectMin,
                            const Vector2& rectSize, float ps, bool measureOnly) {
  int size = s.fontSize;
  if (s.bestFit) {
    // The largest size in [min, max] whose text fits the rectangle.
    int lo = std::max(1, std::min(s.minSize, s.maxSize)), hi = std::max(s.minSize, s.maxSize);
    // Stays in use when no size fits, so the text then overflows or is truncated at the minimum.
    size = lo;
    TextSettings probe = s;
    probe.truncate = false;
    while (lo <= hi) {
      // Halves the range on the assumption that a larger size never fits where a smaller one
      // failed. For 10 to 40 it tries 25 first, then 33 if that fits or 17 if not.
      int mid = (lo + hi) / 2;
      probe.fontSize = mid;
      auto chars = Flatten(spans, probe, mid);
      TextLayoutResult r = Run(chars, probe, rectMin, rectSize, ps, true);
      // Width is checked only without wrapping, since wrapped lines are already broken to the
      // rectangle's width.
      bool fits = r.height <= rectSize.y + 1e-3f && (s.wrap || r.width <= rectSize.x + 1e-3f);
      if (fits) {
        size = mid;
        lo = mid + 1;
      } else {
        hi = mid - 1;
      }
    }
  }
  TextSettings used = s;
  used.fontSize = size;
  auto chars = Flatten(spans, used, size);
  TextLayoutResult r = Run(chars, used, rectMin, rectSize, ps, measureOnly);
  r.fontSize = size;
  return r;
}

}  // namespace pw::ui
