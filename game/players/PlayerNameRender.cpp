/*
 * Draws a shirt's name and number into a transparent texture and attaches it to a material. Print
 * clears the texture and lays both lines into fixed bands on the back; GetMaterial creates the
 * texture and remembers it for its side, home or away. UpdatePlayerName later reprints into that
 * remembered texture, so a material already using it needs no replacement.
 */
#include "game/players/PlayerNameRender.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Font.h"
#include "engine/ui/Utf8.h"

namespace {
// Where the torso's back lies in its texture coordinates (u 0.5 faces backwards).
constexpr float kNameV0 = 0.60f, kNameV1 = 0.71f;
constexpr float kNumberV0 = 0.33f, kNumberV1 = 0.58f;
// The band has to stay symmetric about 0.5, because Line mirrors columns across the whole texture;
// an off-centre band would land on the opposite side.
constexpr float kBackU0 = 0.38f, kBackU1 = 0.62f;

// Lays one line of text into the band, centred and scaled to fit; mirrored in u, since u grows to
// the viewer's left on the back.
void Line(pw::Texture2D& t, const std::u32string& text, float u0, float u1, float v0, float v1) {
  if (text.empty()) return;
  pw::ui::FontFace& face = pw::ui::Font::Default().Face(true);
  if (!face.loaded()) return;
  const int W = t.width(), H = t.height();
  // The name band on a texture 512 high is 56 pixels, giving a glyph size of 53. The minimums keep
  // tiny textures from asking for a size of zero.
  const int bandH = std::max(4, static_cast<int>((v1 - v0) * H));
  const int px = std::max(6, static_cast<int>(bandH * 0.95f));
  float width = 0.0f;
  for (char32_t c : text) width += face.GetGlyph(c, px).advance;
  const float bandW = (u1 - u0) * W;
  // Text is only ever shrunk: 240 pixels in a band of 120 gives 0.5, while a short name keeps its
  // size and is centred.
  const float scale = width > bandW ? bandW / width : 1.0f;
  float pen = (u0 * W) + (bandW - width * scale) * 0.5f;
  const float baseline = v0 * H + (bandH - face.Ascent(px) * scale) * 0.5f - face.Descent(px) * scale * 0.5f;
  for (char32_t c : text) {
    const pw::ui::Glyph& g = face.GetGlyph(c, px);
    // A glyph without a texture still moves the pen.
    if (g.texture) {
      const auto& atlas = *g.texture;
      const int gw = g.x1 - g.x0, gh = g.y1 - g.y0;
      for (int y = 0; y < static_cast<int>(gh * scale); ++y)
        for (int x = 0; x < static_cast<int>(gw * scale); ++x) {
          float su = g.uvMin.x + (g.uvMax.x - g.uvMin.x) * ((x + 0.5f) / (gw * scale));
          float sv = g.uvMax.y - (g.uvMax.y - g.uvMin.y) * ((y + 0.5f) / (gh * scale));
          float a = atlas.GetPixel(static_cast<int>(su * atlas.width()), static_cast<int>(sv * atlas.height())).a;
          if (a <= 0.0f) continue;
          int tx = static_cast<int>(pen + g.x0 * scale) + x;
          int ty = static_cast<int>(baseline - g.y0 * scale) - y;  // glyph y grows downward
          tx = W - 1 - tx;
          pw::Color old = t.GetPixel(tx, ty);
          // Keeping the larger alpha stops the soft edge of one glyph from thinning its neighbour.
          // The pixels are white; the colour is passed separately as _TextColor.
          t.SetPixel(tx, ty, pw::Color(1, 1, 1, std::max(old.a, a)));
        }
    }
    pen += g.advance * scale;
  }
}
}  // namespace

void PlayerNameRender::Print(pw::Texture2D& t, const std::string& name, const std::string& number) {
  // Resizing to the same size with a clear colour wipes the previous name before the new one is
  // drawn.
  t.Resize(t.width(), t.height(), pw::Color::Clear());
  std::u32string upper;
  for (char32_t c : pw::ui::Utf8::Decode(name)) upper.push_back(pw::ui::Utf8::ToUpper(c));
  Line(t, upper, kBackU0, kBackU1, kNameV0, kNameV1);
  Line(t, pw::ui::Utf8::Decode(number), kBackU0 + 0.03f, kBackU1 - 0.03f, kNumberV0, kNumberV1);
  t.Apply();
}

std::shared_ptr<pw::Material> PlayerNameRender::GetMaterial(bool home, const std::string& name, int number,
                                                            pw::Color textColor, std::shared_ptr<pw::Texture2D>& rt) {
  // Works on a clone so that this shirt's texture and colour are not written into the shared mat.
  auto m = mat ? mat->Clone() : pw::Material::Create(pw::ShaderKind::Lit, pw::Color::White());
  rt = pw::Texture2D::Create(textureWidth, textureHeight, pw::Color::Clear());
  rt->name = (home ? "shirt_home_" : "shirt_away_") + std::to_string(number);
  Print(*rt, name, std::to_string(number));
  (home ? _homeTarget : _awayTarget) = rt;
  m->SetTexture("_Detail", rt);
  m->SetColor("_TextColor", textColor);
  return m;
}

void PlayerNameRender::SetTargetTexture(std::shared_ptr<pw::Texture2D> rt, bool home) {
  (home ? _homeTarget : _awayTarget) = std::move(rt);
}

// Reaches the texture last stored for that side, by GetMaterial or SetTargetTexture, and does
// nothing if there is none.
void PlayerNameRender::UpdatePlayerName(const std::string& pName, const std::string& pNumber, bool home) {
  if (auto& t = home ? _homeTarget : _awayTarget) Print(*t, pName, pNumber);
}
