#include "game/ui/screens/BannerPlacement.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace BannerPlacement {

namespace {
pw::ui::Rect ScreenRect(const pw::ui::RectTransform& rt) {
  const auto c = rt.GetWorldCorners();
  const pw::Vector2 a = pw::ui::RectUtil::WorldToScreenPoint(rt, c[0]), b = pw::ui::RectUtil::WorldToScreenPoint(rt, c[2]);
  return pw::ui::Rect::MinMax(glm::min(a, b), glm::max(a, b));
}

bool Under(const pw::GameObject& go, const pw::GameObject* root) {
  if (!root) return false;
  for (const pw::Transform* t = &go.transform(); t; t = t->parent())
    if (t->gameObject() == root) return true;
  return false;
}

// Drawn at all, and the part of it its masks leave on screen.
bool Drawn(const pw::GameObject& go, pw::ui::Rect& rect) {
  for (const pw::Transform* t = &go.transform(); t; t = t->parent()) {
    const pw::GameObject* g = t->gameObject();
    if (auto* c = g->GetComponent<pw::ui::Canvas>(); c && !c->enabled()) return false;
    if (auto* cg = g->GetComponent<pw::ui::CanvasGroup>(); cg && cg->enabled() && cg->alpha <= 0.001f) return false;
    if (g != &go && g->GetComponent<pw::ui::RectMask>())
      if (auto* m = g->GetComponent<pw::ui::RectTransform>()) {
        if (!rect.Overlaps(ScreenRect(*m))) return false;
        rect = rect.Intersect(ScreenRect(*m));
      }
  }
  return rect.width > 0.5f && rect.height > 0.5f;
}

float Overlap(const pw::ui::Rect& a, const pw::ui::Rect& b) {
  if (!a.Overlaps(b)) return 0;
  const pw::ui::Rect i = a.Intersect(b);
  return i.width * i.height;
}
}  // namespace

std::vector<pw::ui::Rect> VisibleControls(const pw::GameObject* ignore, const std::vector<pw::ui::RectTransform*>& extra) {
  std::vector<pw::ui::Rect> out;
  pw::ui::UiSystem* ui = pw::ui::UiSystem::Find();
  auto add = [&](pw::GameObject& go, pw::ui::RectTransform& rt) {
    pw::ui::Rect r = ScreenRect(rt);
    if (!Drawn(go, r)) return;
    // A window of a higher layer over its middle (an overlay over the top bar) hides it.
    if (ui) {
      const pw::ui::RaycastResult hit = ui->Raycast(r.center());
      const pw::ui::Canvas* own = rt.canvas() ? rt.canvas()->rootCanvas() : nullptr;
      if (hit.valid() && own && hit.sortingOrder > own->sortingOrder && !Under(*hit.gameObject, ignore)) return;
    }
    out.push_back(r);
  };
  for (pw::GameObject* go : pw::GameObject::AllObjects()) {
    if (!go || go->IsDestroying() || !go->activeInHierarchy()) continue;
    auto* rt = go->GetComponent<pw::ui::RectTransform>();
    if (!rt || !rt->canvas()) continue;
    bool wanted = go->GetComponent<pw::ui::Selectable>() != nullptr;
    if (!wanted)
      if (auto* t = go->GetComponent<pw::ui::Text>(); t && t->enabled() && !t->text().empty() && t->color().a > 0.05f) wanted = true;
    if (wanted && !Under(*go, ignore)) add(*go, *rt);
  }
  for (pw::ui::RectTransform* rt : extra)
    if (rt && rt->gameObject()->activeInHierarchy() && rt->canvas()) add(*rt->gameObject(), *rt);
  return out;
}

int ClearSlot(const std::vector<pw::ui::Rect>& slots, const std::vector<pw::ui::Rect>& controls, int current, size_t fallbacks) {
  auto covered = [&](const pw::ui::Rect& s) {
    float a = 0;
    for (const pw::ui::Rect& c : controls) a += Overlap(s, c);
    return a;
  };
  if (current >= 0 && current < static_cast<int>(slots.size()) && covered(slots[static_cast<size_t>(current)]) == 0) return current;
  int best = 0;
  float least = -1;
  for (size_t i = 0; i < slots.size(); ++i) {
    const float a = covered(slots[i]);
    if (a == 0) return static_cast<int>(i);
    if (i < fallbacks && (least < 0 || a < least)) least = a, best = static_cast<int>(i);
  }
  return best;
}

}  // namespace BannerPlacement
