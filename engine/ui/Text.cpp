/*
 * Holds a string with its settings and lays it out only when a result is needed. Setters just mark
 * things stale; Spans reparses the markup and EnsureLayout redoes the lines and glyphs when
 * drawing, layout or CaretAt next asks.
 */
#include "engine/ui/Text.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"

namespace pw::ui {

// Does not touch spansDirty_: a setter that alters the string or how it is parsed must set that
// flag itself.
void Text::Changed() {
  layoutDirty_ = true;
  SetVerticesDirty();
}

void Text::SetText(std::string t) {
  if (t == text_) return;
  text_ = std::move(t);
  spansDirty_ = true;
  Changed();
}
void Text::AssignText(std::string_view t) {
  if (t == text_) return;
  text_.assign(t);
  spansDirty_ = true;
  Changed();
}
void Text::SetFontSize(int s) { settings_.fontSize = std::max(1, s); Changed(); }
void Text::SetFontStyle(FontStyle s) { settings_.fontStyle = s; Changed(); }
void Text::SetLineSpacing(float l) { settings_.lineSpacing = l; Changed(); }
void Text::SetAlignment(TextAnchor a) { settings_.alignment = a; Changed(); }
void Text::SetWrap(bool w) { settings_.wrap = w; Changed(); }
void Text::SetTruncate(bool t) { settings_.truncate = t; Changed(); }
void Text::SetBestFit(bool on, int mn, int mx) {
  settings_.bestFit = on;
  settings_.minSize = mn;
  settings_.maxSize = mx;
  Changed();
}
void Text::SetSupportRichText(bool r) {
  richText_ = r;
  spansDirty_ = true;
  Changed();
}

const std::vector<RichSpan>& Text::Spans() {
  if (spansDirty_) {
    spans_ = richText_ ? ParseRichText(text_) : PlainText(text_);
    spansDirty_ = false;
  }
  return spans_;
}

float Text::PixelScale() const {
  Canvas* c = canvas();
  return c ? c->scaleFactor() : 1.0f;
}

const TextLayoutResult& Text::EnsureLayout(const Rect& r, float ps) {
  // Size and scale are compared here because they can change without a setter being called, and
  // both affect line breaks and glyph pixels.
  if (layoutDirty_ || !(r == layoutRect_) || ps != layoutScale_) {
    layout_ = LayoutText(Spans(), settings_, r.min(), r.size(), ps);
    layoutRect_ = r;
    layoutScale_ = ps;
    layoutDirty_ = false;
  }
  return layout_;
}

const TextLayoutResult& Text::layout() {
  RectTransform* rt = rectTransform();
  return EnsureLayout(rt ? rt->rect() : Rect{}, PixelScale());
}

float Text::preferredWidth() {
  // Measures a copy with effectively unlimited room, leaving the cached layout alone. Best fit is
  // off, so the answer is for the set font size.
  TextSettings s = settings_;
  s.wrap = false;
  s.truncate = false;
  s.bestFit = false;
  return LayoutText(Spans(), s, {0, 0}, {1e6f, 1e6f}, PixelScale(), true).width;
}

float Text::preferredHeight() {
  RectTransform* rt = rectTransform();
  float w = rt ? rt->rect().width : 1e6f;
  TextSettings s = settings_;
  s.truncate = false;
  s.bestFit = false;
  return LayoutText(Spans(), s, {0, 0}, {w, 1e6f}, PixelScale(), true).height;
}

TextLayoutResult::Caret Text::CaretAt(int index) {
  const TextLayoutResult& l = layout();
  if (l.carets.empty()) return {};
  // There is one more caret than characters, so an index past the end gives the caret after the
  // last one.
  index = std::clamp(index, 0, int(l.carets.size()) - 1);
  return l.carets[static_cast<size_t>(index)];
}

// Being const, this cannot lay out; it reports the first glyph's texture from the last layout.
std::shared_ptr<Texture> Text::mainTexture() const {
  if (!layout_.glyphs.empty()) return layout_.glyphs.front().texture;
  return Graphic::mainTexture();
}

void Text::OnPopulateMesh(UiMeshBuilder& mb, const Rect& r, float pixelScale) {
  const Color& own = color();
  for (const LaidGlyph& g : EnsureLayout(r, pixelScale).glyphs) {
    Vector2 uv[4] = {g.uvMin, {g.uvMin.x, g.uvMax.y}, g.uvMax, {g.uvMax.x, g.uvMin.y}};
    // A colour tag replaces the text's colour but not its fade: tag alpha 1 with own alpha 0.5
    // draws at 0.5.
    mb.AddQuad(g.corners, uv, g.tagged ? Color(g.color.r, g.color.g, g.color.b, g.color.a * own.a) : own);
    mb.SetLastQuadTexture(g.texture);
  }
}

}  // namespace pw::ui
