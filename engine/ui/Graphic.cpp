/*
 * Keeps a graphic's colour and its cached quads: setters mark the quads dirty, and Mesh calls the
 * subclass's OnPopulateMesh only when they are out of date.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace pw::ui {

void Graphic::Awake() {
  if (!GetComponent<RectTransform>()) gameObject()->AddComponent<RectTransform>();
}

void Graphic::SetColor(const Color& c) {
  // Animation may set the same colour every frame; leaving early avoids a rebuild.
  if (c == color_) return;
  color_ = c;
  dirty_ = true;
}

bool Graphic::SetAnimatedProperty(std::string_view name, const AnimatedValue& v) {
  // A value with fewer than four components keeps the current alpha.
  if (name == "color") SetColor(v.size >= 4 ? v.AsColor() : Color(v.x, v.y, v.z, color_.a));
  else if (name == "alpha") SetAlpha(v.x);
  else return false;
  return true;
}

bool Graphic::GetAnimatedProperty(std::string_view name, AnimatedValue& out) const {
  if (name == "color") out = AnimatedValue::Colour(color_);
  else if (name == "alpha") out = AnimatedValue::Float(color_.a);
  else return false;
  return true;
}

RectTransform* Graphic::rectTransform() const { return GetComponent<RectTransform>(); }
Canvas* Graphic::canvas() const { return GetComponentInParent<Canvas>(); }

std::shared_ptr<Texture> Graphic::mainTexture() const {
  auto w = Sprites::White();
  return w ? w->texture : nullptr;
}

const std::vector<UiVertex>& Graphic::Mesh(const Rect& r, float pixelScale) {
  if (dirty_ || !(r == meshRect_) || pixelScale != meshScale_) {
    mesh_.Clear();
    OnPopulateMesh(mesh_, r, pixelScale);
    meshRect_ = r;
    meshScale_ = pixelScale;
    // Cleared after OnPopulateMesh, so a SetVerticesDirty made during the build has no effect. The
    // version bump tells the UI system that its placed quads are stale.
    dirty_ = false;
    ++meshVersion_;
  }
  return mesh_.vertices();
}

}  // namespace pw::ui
