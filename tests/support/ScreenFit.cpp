#include "support/ScreenFit.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace pwtest {

namespace {

struct Box {
  float x0, y0, x1, y1;  // screen pixels
  bool Overlaps(const Box& o, float margin) const {
    return std::min(x1, o.x1) - std::max(x0, o.x0) > margin && std::min(y1, o.y1) - std::max(y0, o.y0) > margin;
  }
};

struct Shown {
  pw::ui::Text* text;
  Box ink;  // where its glyphs are drawn
  const pw::ui::Canvas* layer;
};

std::string Where(const Box& b) {
  char s[96];
  std::snprintf(s, sizeof s, " at %.0f..%.0f x %.0f..%.0f", b.x0, b.x1, b.y0, b.y1);
  return s;
}

std::string PathOf(const pw::GameObject& go) {
  std::string path = go.name();
  for (const pw::Transform* t = go.transform().parent(); t; t = t->parent()) path = t->gameObject()->name() + "/" + path;
  return path;
}

// Drawn at all: every canvas above it on, no group fading it out, no mask clipping its centre.
bool Drawn(const pw::ui::Graphic& text, const pw::Vector3& centre) {
  if (!text.isActiveAndEnabled() || text.color().a <= 0.01f) return false;
  bool groups = true;
  for (const pw::Transform* t = &text.transform(); t; t = t->parent()) {
    const pw::GameObject* g = t->gameObject();
    if (auto* c = g->GetComponent<pw::ui::Canvas>(); c && !c->enabled()) return false;
    if (g != text.gameObject() && g->GetComponent<pw::ui::RectMask>())
      if (auto* m = g->GetComponent<pw::ui::RectTransform>()) {
        const auto corners = m->GetWorldCorners();
        const pw::Vector3 lo = glm::min(corners[0], corners[2]), hi = glm::max(corners[0], corners[2]);
        if (centre.x < lo.x || centre.x > hi.x || centre.y < lo.y || centre.y > hi.y) return false;
      }
    if (auto* cg = g->GetComponent<pw::ui::CanvasGroup>(); groups && cg && cg->enabled()) {
      if (cg->alpha <= 0.01f) return false;
      if (cg->ignoreParentGroups) groups = false;
    }
  }
  return true;
}

// Under a mask (a scrolling list or map): the mask, not the screen, decides what shows of it.
bool Masked(const pw::ui::Text& text) {
  for (const pw::Transform* t = text.transform().parent(); t; t = t->parent())
    if (t->gameObject()->GetComponent<pw::ui::RectMask>()) return true;
  return false;
}

bool IsAncestor(const pw::GameObject* a, const pw::GameObject* of) {
  for (const pw::Transform* t = &of->transform(); t; t = t->parent())
    if (t->gameObject() == a) return true;
  return false;
}

// Where a graphic is drawn: its canvas's sorting order, then its place in the hierarchy (a
// parent before its children, earlier siblings first).
struct DrawKey {
  int order = 0;
  std::vector<int> path;
  bool operator<(const DrawKey& o) const { return order != o.order ? order < o.order : path < o.path; }
};
// The canvas a graphic is drawn with: its root, or the nearest nested one with an order of its own.
const pw::ui::Canvas* LayerOf(const pw::GameObject& go) {
  for (const pw::Transform* t = &go.transform(); t; t = t->parent())
    if (auto* c = t->gameObject()->GetComponent<pw::ui::Canvas>(); c && (c->isRootCanvas() || c->overrideSorting)) return c;
  return nullptr;
}

DrawKey KeyOf(const pw::GameObject& go) {
  DrawKey k;
  // Camera canvases draw among the 3D, under every overlay.
  if (const pw::ui::Canvas* c = LayerOf(go))
    k.order = c->sortingOrder + (c->rootCanvas()->renderMode == pw::ui::RenderMode::ScreenSpaceCamera ? -1000000 : 0);
  for (const pw::Transform* t = &go.transform(); t; t = t->parent()) k.path.push_back(t->GetSiblingIndex());
  std::reverse(k.path.begin(), k.path.end());
  return k;
}

// Something of another branch, drawn over the text, takes a tap at its centre: a window over it.
// A catcher that draws nothing (a bubble's tap-anywhere cover) hides nothing, and neither does
// what is drawn under the text (the box behind it).
bool Covered(pw::ui::UiSystem* ui, const pw::ui::Text& text, pw::Vector2 screen) {
  if (!ui) return false;
  const DrawKey mine = KeyOf(*text.gameObject());
  for (const pw::ui::RaycastResult& hit : ui->RaycastAll(screen)) {
    const pw::GameObject* h = hit.gameObject.Get();
    if (!h) continue;
    if (IsAncestor(h, text.gameObject()) || IsAncestor(text.gameObject(), h)) return false;
    const auto* g = h->GetComponent<pw::ui::Graphic>();
    if (g && g->color().a <= 0.01f) continue;
    if (KeyOf(*h) < mine) return false;  // topmost first: the rest lie under it too
    return true;
  }
  return false;
}

}  // namespace

std::vector<FitProblem> CheckScreenFit() {
  std::vector<FitProblem> problems;
  if (!pw::Engine::HasCurrent()) return problems;
  pw::ui::UiSystem* ui = pw::ui::UiSystem::Find();
  std::vector<Shown> shown;
  for (pw::ui::Text* t : pw::GameObject::FindObjectsOfType<pw::ui::Text>()) {
    if (t->text().empty()) continue;
    pw::ui::RectTransform* rt = t->rectTransform();
    if (!rt || !rt->canvas()) continue;
    const auto corners = rt->GetWorldCorners();
    const pw::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
    if (!Drawn(*t, centre)) continue;
    const pw::Vector2 screenCentre = pw::ui::RectUtil::WorldToScreenPoint(*rt, centre);
    if (Covered(ui, *t, screenCentre)) continue;
    const pw::ui::TextLayoutResult& lay = t->layout();
    if (lay.glyphs.empty()) continue;
    const pw::ui::Rect r = rt->rect();
    const std::string who = PathOf(*t->gameObject()) + " \"" + t->text() + "\"";
    // Half a unit of slack: the layout rounds glyph advances to pixels.
    if (lay.visibleLines < lay.lineCount) problems.push_back({"cut", who});
    else if (lay.width > r.width + 0.5f) problems.push_back({"wide", who});
    else if (!t->truncate() && lay.height > r.height + 0.5f) problems.push_back({"spills", who});
    Box ink{1e9f, 1e9f, -1e9f, -1e9f};
    for (const pw::ui::LaidGlyph& g : lay.glyphs)
      for (const pw::Vector2& c : g.corners) {
        const pw::Vector2 s = pw::ui::RectUtil::WorldToScreenPoint(*rt, rt->transform().TransformPoint({c.x, c.y, 0}));
        ink = {std::min(ink.x0, s.x), std::min(ink.y0, s.y), std::max(ink.x1, s.x), std::max(ink.y1, s.y)};
      }
    // On the screen, but some of it past an edge: its glyphs or the box it is laid out in.
    Box box{1e9f, 1e9f, -1e9f, -1e9f};
    for (const pw::Vector3& c : corners) {
      const pw::Vector2 s = pw::ui::RectUtil::WorldToScreenPoint(*rt, c);
      box = {std::min(box.x0, s.x), std::min(box.y0, s.y), std::max(box.x1, s.x), std::max(box.y1, s.y)};
    }
    const float w = static_cast<float>(pw::Screen::width()), h = static_cast<float>(pw::Screen::height());
    auto past = [&](const Box& b) { return b.x0 < -1.0f || b.y0 < -1.0f || b.x1 > w + 1.0f || b.y1 > h + 1.0f; };
    const bool onScreen = screenCentre.x >= 0 && screenCentre.y >= 0 && screenCentre.x <= w && screenCentre.y <= h;
    if (onScreen && !Masked(*t)) {
      if (past(ink)) problems.push_back({"off screen", who + Where(ink)});
      else if (past(box)) problems.push_back({"box off screen", who + Where(box)});
    }
    shown.push_back({t, ink, LayerOf(*t->gameObject())});
  }
  // What another layer draws over a text (a banner passing over a list, a bubble over a label)
  // hides part of it: a text or a panel that shows, not a window's own background under its texts.
  struct Over {
    const pw::ui::Graphic* graphic;
    Box box;
    DrawKey key;
  };
  std::vector<Over> over;
  for (pw::ui::Graphic* g : pw::GameObject::FindObjectsOfType<pw::ui::Graphic>()) {
    pw::ui::RectTransform* rt = g->rectTransform();
    if (!rt || !rt->canvas() || g->color().a <= 0.01f) continue;
    const auto corners = rt->GetWorldCorners();
    if (!Drawn(*g, (corners[0] + corners[2]) * 0.5f)) continue;
    Box box{1e9f, 1e9f, -1e9f, -1e9f};
    if (auto* t = dynamic_cast<pw::ui::Text*>(g)) {
      auto it = std::find_if(shown.begin(), shown.end(), [&](const Shown& s) { return s.text == t; });
      if (it == shown.end()) continue;
      box = it->ink;
    } else {
      for (const pw::Vector3& c : corners) {
        const pw::Vector2 p = pw::ui::RectUtil::WorldToScreenPoint(*rt, c);
        box = {std::min(box.x0, p.x), std::min(box.y0, p.y), std::max(box.x1, p.x), std::max(box.y1, p.y)};
      }
    }
    over.push_back({g, box, KeyOf(*g->gameObject())});
  }
  for (const Shown& a : shown) {
    const DrawKey mine = KeyOf(*a.text->gameObject());
    for (const Over& o : over) {
      const pw::GameObject* g = o.graphic->gameObject();
      if (LayerOf(*g) == a.layer || !(mine < o.key)) continue;
      if (IsAncestor(g, a.text->gameObject()) || IsAncestor(a.text->gameObject(), g)) continue;
      if (!a.ink.Overlaps(o.box, 2.0f)) continue;
      problems.push_back({"covered", PathOf(*a.text->gameObject()) + " \"" + a.text->text() + "\" under " + PathOf(*g) + Where(o.box)});
      break;
    }
  }
  // Two texts drawn over each other; a drop shadow (the same text under itself) is meant so.
  for (size_t i = 0; i < shown.size(); ++i)
    for (size_t j = i + 1; j < shown.size(); ++j) {
      const Shown &a = shown[i], &b = shown[j];
      if (a.text->text() == b.text->text()) continue;
      // Across layers the one drawn over hides the other (reported above as covered).
      if (a.layer != b.layer) continue;
      if (!a.ink.Overlaps(b.ink, 2.0f)) continue;
      problems.push_back({"overlaps", PathOf(*a.text->gameObject()) + " \"" + a.text->text() + "\" and " +
                                          PathOf(*b.text->gameObject()) + " \"" + b.text->text() + "\""});
    }
  return problems;
}

std::string Describe(const std::vector<FitProblem>& problems) {
  std::string out;
  for (const FitProblem& p : problems) out += "  " + p.what + ": " + p.text + "\n";
  return out;
}

}  // namespace pwtest
