#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace pw::ui {

void Canvas::Awake() {
  if (!GetComponent<RectTransform>()) gameObject()->AddComponent<RectTransform>();
}
void Canvas::OnEnable() { UiSystem::Get().RegisterCanvas(this); }
void Canvas::OnDisable() {
  if (UiSystem* s = UiSystem::Find()) s->UnregisterCanvas(this);
}

RectTransform* Canvas::rectTransform() const { return GetComponent<RectTransform>(); }

bool Canvas::isRootCanvas() const {
  for (Transform* t = transform().parent(); t; t = t->parent())
    if (t->gameObject()->GetComponent<Canvas>()) return false;
  return true;
}

Canvas* Canvas::rootCanvas() const {
  const Canvas* root = this;
  for (Transform* t = transform().parent(); t; t = t->parent())
    if (Canvas* c = t->gameObject()->GetComponent<Canvas>()) root = c;
  return const_cast<Canvas*>(root);
}

float Canvas::scaleFactor() const {
  const Canvas* r = rootCanvas();
  return r->scale_;
}

int Canvas::renderOrder() const {
  if (isRootCanvas() || overrideSorting) return sortingOrder;
  for (Transform* t = transform().parent(); t; t = t->parent())
    if (Canvas* c = t->gameObject()->GetComponent<Canvas>())
      if (c->isRootCanvas() || c->overrideSorting) return c->sortingOrder;
  return sortingOrder;
}

// The eye of a perspective camera canvas sits where the z = 0 plane maps one unit to one pixel.
static float EyeDistance(float fov, int screenH) {
  float half = std::tan(std::max(fov, 1.0f) * 0.5f * Mathf::Deg2Rad);
  return (screenH * 0.5f) / half;
}

Ray Canvas::ScreenRay(Vector2 sp) const {
  const Canvas* r = rootCanvas();
  if (r->renderMode == RenderMode::ScreenSpaceCamera && !r->orthographic) {
    float d = EyeDistance(r->fieldOfView, r->screenH_);
    Vector3 eye(r->screenW_ * 0.5f, r->screenH_ * 0.5f, -d);
    return {eye, Vector3(sp.x, sp.y, 0.0f) - eye};
  }
  return {{sp.x, sp.y, -1.0f}, {0, 0, 1}};
}

Vector2 Canvas::WorldToScreen(const Vector3& w) const {
  const Canvas* r = rootCanvas();
  if (r->renderMode == RenderMode::ScreenSpaceCamera && !r->orthographic) {
    float d = EyeDistance(r->fieldOfView, r->screenH_);
    Vector2 c(r->screenW_ * 0.5f, r->screenH_ * 0.5f);
    float k = d / std::max(w.z + d, 1e-3f);
    return c + (Vector2(w.x, w.y) - c) * k;
  }
  return {w.x, w.y};
}

void Canvas::UpdateRootRect(int w, int h) {
  screenW_ = w;
  screenH_ = h;
  auto* scaler = GetComponent<CanvasScaler>();
  scale_ = scaler && scaler->enabled() ? scaler->ComputeScale({float(w), float(h)}) : 1.0f;
  if (scale_ <= 0.0f) scale_ = 1.0f;
  RectTransform* rt = rectTransform();
  if (!rt) return;
  // Set only what differs: an unchanged screen leaves the whole tree's cached poses alone.
  if (rt->anchorMin() != Vector2(0, 0) || rt->anchorMax() != Vector2(0, 0)) rt->SetAnchors({0, 0}, {0, 0});
  if (rt->pivot() != Vector2(0.5f, 0.5f)) rt->SetPivot({0.5f, 0.5f});
  rt->SetSizeDelta({w / scale_, h / scale_});
  Transform& t = transform();
  Vector3 at(w * 0.5f, h * 0.5f, 0.0f);
  if (t.position() != at) t.SetPosition(at);
  if (t.rotation() != Quat::Identity()) t.SetRotation(Quat::Identity());
  Vector3 scale(scale_, scale_, scale_);
  if (t.localScale() != scale) t.SetLocalScale(scale);
}

float CanvasScaler::ComputeScale(Vector2 screen) const {
  if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1.0f;
  float lw = std::log2(screen.x / referenceResolution.x);
  float lh = std::log2(screen.y / referenceResolution.y);
  return std::exp2(Mathf::LerpUnclamped(lw, lh, Mathf::Clamp01(matchWidthOrHeight)));
}

bool GroupsAllowInteraction(const Component& c) {
  for (const Transform* t = &c.transform(); t; t = t->parent()) {
    for (auto* g : t->gameObject()->GetComponents<CanvasGroup>()) {
      if (!g->enabled()) continue;
      if (!g->interactable) return false;
      if (g->ignoreParentGroups) return true;
    }
  }
  return true;
}

}  // namespace pw::ui
