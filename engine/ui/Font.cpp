/*
 * Loads TrueType files through stb_truetype and turns code points into glyphs whose bitmaps sit in
 * the shared UI atlas. Font::Default creates the regular and bold faces through the resource
 * cache; GetGlyph then rasterises a glyph on first request and answers later ones from the face's
 * map. Cached glyphs hold atlas coordinates, so ClearCaches has to run when the atlas is replaced.
 */
#include "engine/ui/Font.h"

#include <cmath>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/ResourceCache.h"
#include "engine/ui/UiAtlas.h"

#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#include <stb_truetype.h>
#pragma GCC diagnostic pop

namespace pw::ui {

// Defined here because the unique_ptr needs the complete stbtt_fontinfo, which the header only
// declares.
FontFace::~FontFace() = default;

bool FontFace::Load(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  if (!f) {
    Log::Error("font " + path + " not found");
    return false;
  }
  // stb_truetype keeps a pointer into this buffer instead of copying it, so data_ must stay
  // unchanged for as long as info_ is used.
  data_.assign(std::istreambuf_iterator<char>(f), {});
  auto info = std::make_unique<stbtt_fontinfo>();
  if (data_.empty() || !stbtt_InitFont(info.get(), data_.data(), stbtt_GetFontOffsetForIndex(data_.data(), 0))) {
    Log::Error("font " + path + " is not a TrueType font");
    data_.clear();
    return false;
  }
  info_ = std::move(info);
  stbtt_GetFontVMetrics(info_.get(), &ascent_, &descent_, &lineGap_);
  return true;
}

// Zero without a loaded file, which makes the line metrics below zero too.
float FontFace::Scale(int px) const { return info_ ? stbtt_ScaleForMappingEmToPixels(info_.get(), float(px)) : 0.0f; }
float FontFace::Ascent(int px) const { return ascent_ * Scale(px); }
float FontFace::Descent(int px) const { return descent_ * Scale(px); }
float FontFace::LineGap(int px) const { return lineGap_ * Scale(px); }

bool FontFace::HasGlyph(char32_t c) const { return info_ && stbtt_FindGlyphIndex(info_.get(), int(c)) != 0; }

float FontFace::Kerning(char32_t a, char32_t b, int px) const {
  // A face without a kern table gets no kerning.
  if (!info_ || !info_->kern) return 0.0f;
  return stbtt_GetCodepointKernAdvance(info_.get(), int(a), int(b)) * Scale(px);
}

const Glyph& FontFace::GetGlyph(char32_t c, int px) {
  // Code point above, pixel size in the low 16 bits: 'A' (65) at 24 pixels gives 65 * 65536 + 24 =
  // 4259864.
  uint64_t key = (uint64_t(c) << 16) | uint64_t(px & 0xFFFF);
  if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
  Glyph g;
  if (!info_) return glyphs_[key] = g;
  int index = stbtt_FindGlyphIndex(info_.get(), int(c));
  // Index 0 is the font's placeholder glyph, which is still measured and drawn below. Space and
  // newline are not reported as missing.
  g.missing = index == 0 && c != U' ' && c != U'\n';
  float scale = Scale(px);
  int adv = 0, lsb = 0;
  stbtt_GetGlyphHMetrics(info_.get(), index, &adv, &lsb);
  g.advance = adv * scale;
  stbtt_GetGlyphBitmapBox(info_.get(), index, scale, scale, &g.x0, &g.y0, &g.x1, &g.y1);
  int w = g.x1 - g.x0, h = g.y1 - g.y0;
  if (w > 0 && h > 0) {
    std::vector<unsigned char> alpha(static_cast<size_t>(w) * h);
    stbtt_MakeGlyphBitmap(info_.get(), alpha.data(), w, h, w, scale, scale, index);
    std::vector<uint8_t> rgba(alpha.size() * 4, 255);
    // White pixels with the glyph's coverage as alpha.
    for (size_t i = 0; i < alpha.size(); ++i) rgba[i * 4 + 3] = alpha[i];
    auto slot = SharedAtlas().Add(w, h, rgba.data(), 1, false);
    float tw = float(slot.texture->width()), th = float(slot.texture->height());
    g.texture = slot.texture;
    // Slot rows count from the top and v from the bottom, hence the flip: y 10 and height 20 in a
    // 1000 pixel atlas give v from 0.97 to 0.99.
    g.uvMin = {slot.x / tw, 1.0f - (slot.y + h) / th};
    g.uvMax = {(slot.x + w) / tw, 1.0f - slot.y / th};
  }
  // References into an unordered_map survive later insertions, so the result stays valid until the
  // cache is cleared.
  return glyphs_[key] = g;
}

void Font::ClearCaches() {
  if (!Engine::HasCurrent()) return;
  // Looks the font up without creating it.
  Font* f = ResourceCache::Current().FindOne<Font>();
  if (!f) return;
  f->regular_.glyphs_.clear();
  f->bold_.glyphs_.clear();
}

Font& Font::Default() {
  return ResourceCache::Current().One<Font>([] {
    auto* f = new Font();
    for (auto [face, file] : {std::pair{&f->regular_, "Fonts/DejaVuSans.ttf"}, std::pair{&f->bold_, "Fonts/DejaVuSans-Bold.ttf"}}) {
      auto path = Resources::Find(file);
      // A failed face is only logged: Face() falls back to regular when bold did not load, and
      // loaded() reports the regular face.
      if (path) face->Load(path->string());
      else Log::Error(std::string("font ") + file + " missing from the assets");
    }
    return f;
  });
}

}  // namespace pw::ui
