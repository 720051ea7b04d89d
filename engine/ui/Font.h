#pragma once
// TrueType faces rasterised on demand into the shared UI atlas, one glyph per code point and
// pixel size. The default family is DejaVu Sans (regular and bold), which covers Latin and
// Cyrillic; italics are slanted by the layout.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

struct stbtt_fontinfo;

namespace pw::ui {

struct Glyph {
  float advance = 0;             // pixels
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // bitmap box relative to the pen on the baseline, y down
  Vector2 uvMin{0, 0}, uvMax{0, 0};    // bottom-left and top-right texture coordinates
  std::shared_ptr<Texture2D> texture;  // null for blank glyphs (space)
  bool missing = false;                // the face has no glyph for the code point
};

class FontFace {
 public:
  // Loads a TrueType file; false with a message on stderr when unreadable.
  bool Load(const std::string& path);
  bool loaded() const { return info_ != nullptr; }
  const Glyph& GetGlyph(char32_t c, int pixelSize);
  bool HasGlyph(char32_t c) const;
  float Kerning(char32_t a, char32_t b, int pixelSize) const;
  // Line metrics in pixels at a pixel size (descent is negative).
  float Ascent(int pixelSize) const;
  float Descent(int pixelSize) const;
  float LineGap(int pixelSize) const;
  ~FontFace();

 private:
  friend class Font;
  float Scale(int pixelSize) const;
  std::vector<unsigned char> data_;
  std::unique_ptr<stbtt_fontinfo> info_;
  int ascent_ = 0, descent_ = 0, lineGap_ = 0;
  std::unordered_map<uint64_t, Glyph> glyphs_;
};

class Font {
 public:
  // DejaVu Sans from the assets' Fonts folder (copied there by the build).
  static Font& Default();
  FontFace& Face(bool bold) { return bold && bold_.loaded() ? bold_ : regular_; }
  bool loaded() const { return regular_.loaded(); }
  // Drops every rasterised glyph (the atlas they live in is being replaced).
  static void ClearCaches();

 private:
  FontFace regular_, bold_;
};

}  // namespace pw::ui
