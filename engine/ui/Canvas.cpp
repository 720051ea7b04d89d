/*
 * Sizes and scales a root canvas to the screen, converts between screen and world points, and
 * answers questions that depend on the canvas's ancestors. UpdateRootRect stores the screen size
 * and scale that scaleFactor, ScreenRay and WorldToScreen later read from the root, so it has to
 * run before they give useful results. World units match screen pixels on the z = 0 plane.
 * GroupsAllowInteraction makes a similar walk up the tree for CanvasGroup.
 */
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
  // Find can return null, so a canvas may be disabled when there is no UiSystem left to unregister
  // from.
  if (UiSystem* s = UiSystem::Find()) s->UnregisterCanvas(this);
}

RectTransform* Canvas::rectTransform() const { return GetComponent<RectTransform>(); }

namespace {
// Layout and every control ask these of each ancestor each frame: the object's rectangle (found by
// its exact type) keeps its UI parts, so the casts run once per change of its components.
const UiParts* PartsOf(GameObject* go) {
  // Returns null when there is no plain RectTransform or it is being destroyed; callers then fall
  // back to an ordinary component lookup.
  for (auto& c : go->components())
    if (typeid(*c) == typeid(RectTransform)) return c->IsDestroying() ? nullptr : &static_cast<RectTransform*>(c.get())->parts();
  return nullptr;
}

Canvas* CanvasOn(GameObject* go) {
  const UiParts* parts = PartsOf(go);
  // A cached canvas that is being destroyed is not trusted; GetComponent decides instead.
  if (parts && (!parts->canvas || !parts->canvas->IsDestroying())) return parts->canvas;
  return go->GetComponent<Canvas>();
}
}  // namespace

bool Canvas::isRootCanvas() const {
  for (Transform* t = transform().parent(); t; t = t->parent())
    if (CanvasOn(t->gameObject())) return false;
  return true;
}

Canvas* Canvas::rootCanvas() const {
  const Canvas* root = this;
  // Walks to the top without stopping, so the outermost canvas wins.
  for (Transform* t = transform().parent(); t; t = t->parent())
    if (Canvas* c = CanvasOn(t->gameObject())) root = c;
  return const_cast<Canvas*>(root);
}

float Canvas::scaleFactor() const {
  const Canvas* r = rootCanvas();
  return r->scale_;
}

int Canvas::renderOrder() const {
  // A nested canvas without its own sorting takes the order of the nearest ancestor canvas that is
  // a root or overrides sorting.
  if (isRootCanvas() || overrideSorting) return sortingOrder;
  for (Transform* t = transform().parent(); t; t = t->parent())
    if (Canvas* c = t->gameObject()->GetComponent<Canvas>())
      if (c->isRootCanvas() || c->overrideSorting) return c->sortingOrder;
  return sortingOrder;
}

// The eye of a perspective camera canvas sits where the z = 0 plane maps one unit to one pixel.
static float EyeDistance(float fov, int screenH) {
  // For 60 degrees and a height of 1080 the distance is 540 / tan(30°), about 935. The 1 degree
  // floor keeps the tangent above zero.
  float half = std::tan(std::max(fov, 1.0f) * 0.5f * Mathf::Deg2Rad);
  return (screenH * 0.5f) / half;
}

Ray Canvas::ScreenRay(Vector2 sp) const {
  const Canvas* r = rootCanvas();
  if (r->renderMode == RenderMode::ScreenSpaceCamera && !r->orthographic) {
    float d = EyeDistance(r->fieldOfView, r->screenH_);
    Vector3 eye(r->screenW_ * 0.5f, r->screenH_ * 0.5f, -d);
    // The direction is not normalised: at parameter 1 the ray meets the z = 0 plane exactly at the
    // screen point.
    return {eye, Vector3(sp.x, sp.y, 0.0f) - eye};
  }
  return {{sp.x, sp.y, -1.0f}, {0, 0, 1}};
}

Vector2 Canvas::WorldToScreen(const Vector3& w) const {
  const Canvas* r = rootCanvas();
  if (r->renderMode == RenderMode::ScreenSpaceCamera && !r->orthographic) {
    float d = EyeDistance(r->fieldOfView, r->screenH_);
    Vector2 c(r->screenW_ * 0.5f, r->screenH_ * 0.5f);
    // At z = 0 the factor is 1 and the point stays put; at z = d it is 0.5, halfway to the centre.
    // The floor prevents division by zero or a mirrored result for points at or behind the eye.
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
  // The size below is divided by this scale, so it must be positive.
  if (scale_ <= 0.0f) scale_ = 1.0f;
  RectTransform* rt = rectTransform();
  if (!rt) return;
  // Set only what differs: an unchanged screen leaves the whole tree's cached poses alone.
  if (rt->anchorMin() != Vector2(0, 0) || rt->anchorMax() != Vector2(0, 0)) rt->SetAnchors({0, 0}, {0, 0});
  if (rt->pivot() != Vector2(0.5f, 0.5f)) rt->SetPivot({0.5f, 0.5f});
  // The size is in canvas units: 1920 pixels at scale 2 give 960 units, which the local scale
  // turns back into 1920.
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
  // Blending logarithms makes doubling and halving cancel out. For a 1920x1080 reference on a
  // 3840x1080 screen the logs are 1 and 0; a match of 0.5 gives 2^0.5, about 1.41, while 0 gives 2
  // and 1 gives 1.
  float lw = std::log2(screen.x / referenceResolution.x);
  float lh = std::log2(screen.y / referenceResolution.y);
  return std::exp2(Mathf::LerpUnclamped(lw, lh, Mathf::Clamp01(matchWidthOrHeight)));
}

bool GroupsAllowInteraction(const Component& c) {
  // Returns true when this group settles the answer: it blocks interaction, or it allows it and
  // ignores its parents. A disabled group has no say, and an allowing group passes the question
  // upwards.
  auto decides = [](const CanvasGroup* g, bool& allow) {
    if (!g->enabled()) return false;
    allow = g->interactable;
    return !g->interactable || g->ignoreParentGroups;
  };
  bool allow = true;
  for (const Transform* t = &c.transform(); t; t = t->parent()) {
    GameObject* go = t->gameObject();
    const UiParts* parts = PartsOf(go);
    // The cached parts point to a single group, so an object with several needs the full lookup
    // below.
    if (parts && parts->groups <= 1) {
      if (parts->group && !parts->group->IsDestroying() && decides(parts->group, allow)) return allow;
      continue;
    }
    for (auto* g : go->GetComponents<CanvasGroup>())
      if (decides(g, allow)) return allow;
  }
  return true;
}

}  // namespace pw::ui
