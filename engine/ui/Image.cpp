/*
 * Builds the quads of a sprite in one of four ways: stretched, nine-sliced, tiled or partly
 * filled. Setters only mark the mesh dirty; OnPopulateMesh later picks the builder for the current
 * type, and each builder reads the sprite through ActiveSprite. Hit testing repeats the fill
 * geometry in FilledAt, so a change to the sweep in Filled must be matched there.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace pw::ui {

void Image::SetSprite(SpritePtr s) {
  if (s == sprite_) return;
  sprite_ = std::move(s);
  SetVerticesDirty();
}
void Image::SetType(Type t) { type_ = t; SetVerticesDirty(); }
void Image::SetFillMethod(FillMethod m) { fillMethod_ = m; SetVerticesDirty(); }
void Image::SetFillAmount(float f) {
  // Clamped before the comparison, so setting 1.2 on a full image rebuilds nothing.
  f = Mathf::Clamp01(f);
  if (f == fillAmount_) return;
  fillAmount_ = f;
  SetVerticesDirty();
}
void Image::SetFillOrigin(int o) { fillOrigin_ = o; SetVerticesDirty(); }
void Image::SetFillClockwise(bool c) { fillClockwise_ = c; SetVerticesDirty(); }
void Image::SetFillCenter(bool c) { fillCenter_ = c; SetVerticesDirty(); }
void Image::SetPreserveAspect(bool p) { preserveAspect_ = p; SetVerticesDirty(); }

// A missing sprite, or one without a texture, is drawn as the white sprite, which leaves a plain
// rectangle in the image's colour.
const Sprite& Image::ActiveSprite() const {
  static const Sprite empty;
  if (sprite_ && sprite_->texture) return *sprite_;
  auto w = Sprites::White();
  return w ? *w : empty;
}

std::shared_ptr<Texture> Image::mainTexture() const { return ActiveSprite().texture; }

bool Image::SetAnimatedProperty(std::string_view name, const AnimatedValue& v) {
  if (name != "fillAmount") return Graphic::SetAnimatedProperty(name, v);
  SetFillAmount(v.x);
  return true;
}

bool Image::GetAnimatedProperty(std::string_view name, AnimatedValue& out) const {
  if (name != "fillAmount") return Graphic::GetAnimatedProperty(name, out);
  out = AnimatedValue::Float(fillAmount_);
  return true;
}

// A sprite with 100 pixels per unit takes one canvas unit per pixel; 200 pixels at 50 per unit
// give 400. Without a sprite the size is 0, not that of the white fallback.
float Image::preferredWidth() { return sprite_ ? sprite_->pw * 100.0f / sprite_->pixelsPerUnit : 0.0f; }
float Image::preferredHeight() { return sprite_ ? sprite_->ph * 100.0f / sprite_->pixelsPerUnit : 0.0f; }

void Image::SetNativeSize() {
  if (auto* rt = rectTransform()) rt->SetSize({preferredWidth(), preferredHeight()});
}

void Image::OnPopulateMesh(UiMeshBuilder& mb, const Rect& r, float) {
  bool hasBorder = sprite_ && (sprite_->border != Vector4(0));
  switch (type_) {
    case Type::Simple: Simple(mb, r); break;
    // Without borders there is nothing to slice, so the plain quad is used, and with it the aspect
    // setting that the other builders ignore.
    case Type::Sliced: hasBorder ? Sliced(mb, r) : Simple(mb, r); break;
    case Type::Tiled: Tiled(mb, r); break;
    case Type::Filled: Filled(mb, r); break;
  }
}

// The rectangle is taken by value because it is narrowed to the sprite's aspect and centred. A
// square sprite in a 200 by 100 rectangle becomes 100 wide and moves right by 50.
void Image::Simple(UiMeshBuilder& mb, Rect r) const {
  const Sprite& s = ActiveSprite();
  if (preserveAspect_ && s.pw > 0 && s.ph > 0 && r.width > 0 && r.height > 0) {
    float aspect = float(s.pw) / float(s.ph);
    if (r.width / r.height > aspect) {
      float w = r.height * aspect;
      r.x += (r.width - w) * 0.5f;
      r.width = w;
    } else {
      float h = r.width / aspect;
      r.y += (r.height - h) * 0.5f;
      r.height = h;
    }
  }
  mb.AddQuad(r.min(), r.max(), s.UvAt({0, 0}), s.UvAt({1, 1}), color());
}

void Image::Sliced(UiMeshBuilder& mb, const Rect& r) const {
  const Sprite& s = ActiveSprite();
  float unit = 100.0f / s.pixelsPerUnit;
  Vector4 b = s.border * unit;  // l, b, r, t in units
  // Borders shrink together when the rectangle is smaller than they are.
  float sx = (b.x + b.z) > r.width && (b.x + b.z) > 0 ? r.width / (b.x + b.z) : 1.0f;
  float sy = (b.y + b.w) > r.height && (b.y + b.w) > 0 ? r.height / (b.y + b.w) : 1.0f;
  float xs[4] = {r.xMin(), r.xMin() + b.x * sx, r.xMax() - b.z * sx, r.xMax()};
  float ys[4] = {r.yMin(), r.yMin() + b.y * sy, r.yMax() - b.w * sy, r.yMax()};
  // Texture cuts use the unscaled border in sprite pixels, so shrunken borders still show their
  // whole artwork.
  float us[4] = {0, s.border.x / s.pw, 1 - s.border.z / s.pw, 1};
  float vs[4] = {0, s.border.y / s.ph, 1 - s.border.w / s.ph, 1};
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      if (i == 1 && j == 1 && !fillCenter_) continue;
      // Columns and rows of no size, from a zero border or shrunken ones, add no quad.
      if (xs[i + 1] - xs[i] <= 0 || ys[j + 1] - ys[j] <= 0) continue;
      mb.AddQuad({xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, s.UvAt({us[i], vs[j]}), s.UvAt({us[i + 1], vs[j + 1]}), color());
    }
}

void Image::Tiled(UiMeshBuilder& mb, const Rect& r) const {
  const Sprite& s = ActiveSprite();
  float unit = 100.0f / s.pixelsPerUnit;
  // At least one unit per tile keeps the divisions below away from zero.
  float tw = std::max(1.0f, s.pw * unit), th = std::max(1.0f, s.ph * unit);
  // Enough tiles for any screen; a tiny sprite over a huge rectangle is capped.
  int nx = std::min(256, int(std::ceil(r.width / tw))), ny = std::min(256, int(std::ceil(r.height / th)));
  for (int j = 0; j < ny; ++j)
    for (int i = 0; i < nx; ++i) {
      float x0 = r.xMin() + i * tw, y0 = r.yMin() + j * th;
      float x1 = std::min(x0 + tw, r.xMax()), y1 = std::min(y0 + th, r.yMax());
      // The last tile is cut, not squeezed: 64 unit tiles over 150 need 3, and the third is 22
      // wide and samples 22 / 64 of the sprite.
      mb.AddQuad({x0, y0}, {x1, y1}, s.UvAt({0, 0}), s.UvAt({(x1 - x0) / tw, (y1 - y0) / th}), color());
    }
}

namespace {
// Unit direction of the radial sweep at an angle in degrees from the origin side.
Vector2 SweepDir(int origin, bool clockwise, float deg) {
  static const float base[4] = {-90.0f, 0.0f, 90.0f, 180.0f};  // bottom, right, top, left
  float a = (base[std::clamp(origin, 0, 3)] + (clockwise ? -deg : deg)) * Mathf::Deg2Rad;
  return {std::cos(a), std::sin(a)};
}
// Where a ray from the centre of the [-1, 1] square leaves it.
Vector2 OnSquare(Vector2 d) { return d / std::max(std::fabs(d.x), std::fabs(d.y)); }
}  // namespace

void Image::Filled(UiMeshBuilder& mb, const Rect& r) const {
  if (fillAmount_ <= 0.0f) return;
  const Sprite& s = ActiveSprite();
  auto emit = [&](Vector2 (&st)[4]) {  // st in 0..1 sprite space
    Vector2 p[4], uv[4];
    for (int i = 0; i < 4; ++i) {
      p[i] = r.min() + st[i] * r.size();
      uv[i] = s.UvAt(st[i]);
    }
    mb.AddQuad(p, uv, color());
  };
  if (fillMethod_ == FillMethod::Horizontal || fillMethod_ == FillMethod::Vertical) {
    bool horiz = fillMethod_ == FillMethod::Horizontal;
    // Origin 0 fills from the left or bottom, any other value from the opposite side: an amount of
    // 0.3 then covers 0.7 to 1.
    float a = fillOrigin_ == 0 ? 0.0f : 1.0f - fillAmount_, b = fillOrigin_ == 0 ? fillAmount_ : 1.0f;
    Vector2 mn = horiz ? Vector2(a, 0) : Vector2(0, a), mx = horiz ? Vector2(b, 1) : Vector2(1, b);
    Vector2 st[4] = {mn, {mn.x, mx.y}, mx, {mx.x, mn.y}};
    emit(st);
    return;
  }
  // Radial: one quad per quarter turn, each a triangle fan piece centre - edge - (corner) - end.
  float total = fillAmount_ * 360.0f;
  for (int q = 0; q < 4; ++q) {
    // The degrees of this quarter that are filled. An amount of 0.4 is 144 degrees: the first
    // quarter gets 90, the second 54, and the third clamps to 0 and ends the loop.
    float a = std::clamp(total - q * 90.0f, 0.0f, 90.0f);
    if (a <= 0.0f) break;
    Vector2 c(0, 0);
    Vector2 start = OnSquare(SweepDir(fillOrigin_, fillClockwise_, q * 90.0f));
    Vector2 corner = OnSquare(SweepDir(fillOrigin_, fillClockwise_, q * 90.0f + 45.0f));
    Vector2 end = OnSquare(SweepDir(fillOrigin_, fillClockwise_, q * 90.0f + a));
    // Each quarter starts at the middle of a side, so the square's corner lies 45 degrees in. Up
    // to there the corner is replaced by the end point and the quad collapses to a triangle;
    // beyond it the corner is needed to follow the outline.
    Vector2 pts[4] = {c, start, a > 45.0f ? corner : end, end};
    Vector2 st[4];
    for (int i = 0; i < 4; ++i) st[i] = (pts[i] + Vector2(1)) * 0.5f;
    emit(st);
  }
}

bool Image::FilledAt(Vector2 st) const {
  if (type_ != Type::Filled) return true;
  if (fillAmount_ >= 1.0f) return true;
  if (fillAmount_ <= 0.0f) return false;
  if (fillMethod_ == FillMethod::Horizontal) return fillOrigin_ == 0 ? st.x <= fillAmount_ : st.x >= 1 - fillAmount_;
  if (fillMethod_ == FillMethod::Vertical) return fillOrigin_ == 0 ? st.y <= fillAmount_ : st.y >= 1 - fillAmount_;
  // Moves the point to the [-1, 1] square used by the sweep, with the centre at zero.
  Vector2 d = st * 2.0f - Vector2(1);
  Vector2 o = SweepDir(fillOrigin_, fillClockwise_, 0.0f);
  // Cross and dot product give the signed angle from the origin side. For origin 0 clockwise, the
  // middle of the left side gives -90, flipped to 90, so it takes hits from an amount of 0.25.
  // Negative results are wrapped to 0..360 to compare with the filled sweep.
  float ang = std::atan2(o.x * d.y - o.y * d.x, glm::dot(o, d)) * Mathf::Rad2Deg;  // ccw from origin
  if (fillClockwise_) ang = -ang;
  if (ang < 0) ang += 360.0f;
  return ang <= fillAmount_ * 360.0f;
}

bool Image::IsRaycastLocationValid(Vector2 lp, const Rect& r) const {
  // An empty rectangle takes no hits, and the check keeps the divisions below from dividing by
  // zero.
  if (r.width <= 0 || r.height <= 0) return false;
  return FilledAt({(lp.x - r.x) / r.width, (lp.y - r.y) / r.height});
}

}  // namespace pw::ui
