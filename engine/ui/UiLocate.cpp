#include "engine/ui/UiLocate.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace pw::ui {

namespace {
// Drawn at all: the canvases above it are on, no group above it has faded it out and no mask
// above it clips its centre away (a cell scrolled out of its list).
bool Drawn(const GameObject& go, const Vector3& centre) {
  bool groups = true;
  for (const Transform* t = &go.transform(); t; t = t->parent()) {
    const GameObject* g = t->gameObject();
    if (auto* c = g->GetComponent<Canvas>(); c && !c->enabled()) return false;
    if (g != &go && g->GetComponent<RectMask>())
      if (auto* m = g->GetComponent<RectTransform>()) {
        const auto corners = m->GetWorldCorners();
        const Vector3 lo = glm::min(corners[0], corners[2]), hi = glm::max(corners[0], corners[2]);
        if (centre.x < lo.x || centre.x > hi.x || centre.y < lo.y || centre.y > hi.y) return false;
      }
    if (auto* cg = g->GetComponent<CanvasGroup>(); groups && cg && cg->enabled()) {
      if (cg->alpha <= 0.001f) return false;
      if (cg->ignoreParentGroups) groups = false;
    }
  }
  return true;
}
}  // namespace

bool LocateUiObject(const std::string& name, Vector2& windowPixels) {
  if (!Engine::HasCurrent()) return false;
  for (const auto& owned : Engine::Current().objects()) {
    GameObject* go = owned.get();
    if (!go || go->IsDestroying() || !go->activeInHierarchy() || go->name() != name) continue;
    auto* rt = go->GetComponent<RectTransform>();
    if (!rt || !rt->canvas()) continue;
    const auto corners = rt->GetWorldCorners();
    const Vector3 centre = (corners[0] + corners[2]) * 0.5f;
    if (!Drawn(*go, centre)) continue;
    const Vector2 screen = RectUtil::WorldToScreenPoint(*rt, centre);
    // Something drawn over it (a banner passing by) would take the tap: this one is not tappable
    // yet, another of the name may be.
    if (UiSystem* ui = UiSystem::Find()) {
      const RaycastResult hit = ui->Raycast(screen);
      bool mine = !hit.valid();
      for (const Transform* t = hit.valid() ? &hit.gameObject->transform() : nullptr; t && !mine; t = t->parent())
        mine = t->gameObject() == go;
      if (!mine) continue;
    }
    windowPixels = {screen.x, static_cast<float>(Screen::height()) - screen.y};
    return true;
  }
  return false;
}

}  // namespace pw::ui
