#include "game/ui/screens/BannerPlacement.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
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

// Where a canvas draws among the others: camera canvases under the overlays, then by the order of
// its layer (a nested canvas without its own order draws with its parent's).
std::pair<int, int> LayerKey(const pw::ui::Canvas& c) {
  return {c.rootCanvas()->renderMode == pw::ui::RenderMode::ScreenSpaceCamera ? 0 : 1, c.renderOrder()};
}

// The canvas it draws with: its root or the nearest nested one with an order of its own.
const pw::ui::Canvas* LayerCanvas(const pw::ui::Canvas& c) {
  for (const pw::Transform* t = &c.transform(); t; t = t->parent())
    if (auto* k = t->gameObject()->GetComponent<pw::ui::Canvas>(); k && (k->isRootCanvas() || k->overrideSorting)) return k;
  return &c;
}

// Its place in its screen's hierarchy: earlier siblings, and parents before children, draw first.
std::vector<int> PathOf(const pw::GameObject& go) {
  std::vector<int> path;
  for (const pw::Transform* t = &go.transform(); t; t = t->parent()) path.push_back(t->GetSiblingIndex());
  std::reverse(path.begin(), path.end());
  return path;
}

// A window of another screen drawn over its middle and taking taps there (an overlay over the top
// bar), or its own screen's cover drawn over it, hides it. What draws nothing (a tap catcher), the
// banner itself, what lies under it and a nested canvas of its own screen with a higher order do not.
bool Hidden(pw::ui::UiSystem& ui, const pw::GameObject& go, const pw::ui::RectTransform& rt, pw::Vector2 at, const pw::GameObject* ignore) {
  const pw::ui::Canvas* mine = rt.canvas();
  if (!mine) return false;
  const pw::ui::Canvas* myRoot = mine->rootCanvas();
  for (const pw::ui::RaycastResult& hit : ui.RaycastAll(at)) {
    const pw::GameObject* h = hit.gameObject.Get();
    if (!h || Under(*h, ignore)) continue;
    if (Under(*h, &go) || Under(go, h)) return false;
    const auto* g = hit.graphic.Get();
    if (g && g->color().a <= 0.01f) continue;
    const auto* hrt = h->GetComponent<pw::ui::RectTransform>();
    const pw::ui::Canvas* theirs = hrt ? hrt->canvas() : nullptr;
    if (!theirs) continue;
    if (theirs->rootCanvas() == myRoot) {
      if (LayerCanvas(*theirs) != LayerCanvas(*mine)) continue;
      // Its own screen's cover drawn over it (home's onboarding dims the tiles) hides it.
      return PathOf(go) < PathOf(*h);
    }
    return LayerKey(*mine) < LayerKey(*theirs);  // topmost first: the rest lie under this one
  }
  return false;
}

float Overlap(const pw::ui::Rect& a, const pw::ui::Rect& b) {
  if (!a.Overlaps(b)) return 0;
  const pw::ui::Rect i = a.Intersect(b);
  return i.width * i.height;
}
}  // namespace

std::vector<pw::ui::Rect> VisibleControls(const pw::GameObject* ignore) {
  std::vector<pw::ui::Rect> out;
  pw::ui::UiSystem* ui = pw::ui::UiSystem::Find();
  const float screenW = static_cast<float>(pw::Screen::width()), screenH = static_cast<float>(pw::Screen::height());
  auto add = [&](pw::GameObject& go, pw::ui::RectTransform& rt) {
    pw::ui::Rect r = ScreenRect(rt);
    if (!Drawn(go, r)) return;
    if (ui && Hidden(*ui, go, rt, r.center(), ignore)) return;
    out.push_back(r);
  };
  for (pw::GameObject* go : pw::GameObject::AllObjects()) {
    if (!go || go->IsDestroying() || !go->activeInHierarchy()) continue;
    auto* rt = go->GetComponent<pw::ui::RectTransform>();
    if (!rt || !rt->canvas()) continue;
    bool wanted = go->GetComponent<pw::ui::Selectable>() != nullptr;
    // A cover that takes a tap anywhere (home's onboarding) is no control to keep clear.
    if (wanted && screenW > 0) {
      const pw::ui::Rect r = ScreenRect(*rt);
      if (r.width >= 0.9f * screenW && r.height >= 0.9f * screenH) wanted = false;
    }
    if (!wanted)
      if (auto* t = go->GetComponent<pw::ui::Text>(); t && t->enabled() && !t->text().empty() && t->color().a > 0.05f) wanted = true;
    if (wanted && !Under(*go, ignore)) add(*go, *rt);
  }
  return out;
}

pw::ui::Rect RestingBand(const pw::ui::RectTransform& bar) {
  const pw::ui::RectTransform* parent = bar.parentRect();
  if (!parent || parent->rect().height <= 0) return ScreenRect(bar);
  const pw::ui::Rect screen = ScreenRect(*parent);
  const float h = bar.rect().height * screen.height / parent->rect().height;
  return {screen.x, screen.yMax() - h, screen.width, h};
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
