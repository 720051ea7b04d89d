#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace pw::ui {

void Graphic::Awake() {
  if (!GetComponent<RectTransform>()) gameObject()->AddComponent<RectTransform>();
}

void Graphic::SetColor(const Color& c) {
  if (c == color_) return;
  color_ = c;
  dirty_ = true;
}

RectTransform* Graphic::rectTransform() const { return GetComponent<RectTransform>(); }
Canvas* Graphic::canvas() const { return GetComponentInParent<Canvas>(); }

std::shared_ptr<Texture2D> Graphic::mainTexture() const {
  auto w = Sprites::White();
  return w ? w->texture : nullptr;
}

const std::vector<UiVertex>& Graphic::Mesh(const Rect& r, float pixelScale) {
  if (dirty_ || !(r == meshRect_) || pixelScale != meshScale_) {
    mesh_.Clear();
    OnPopulateMesh(mesh_, r, pixelScale);
    meshRect_ = r;
    meshScale_ = pixelScale;
    dirty_ = false;
  }
  return mesh_.vertices();
}

}  // namespace pw::ui
