#include "engine/ui/UiFactory.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace pw::ui {

Canvas* CreateCanvas(const std::string& name, int sortingOrder, float match) {
  GameObject* go = GameObject::Create(name);
  go->AddComponent<RectTransform>();
  auto* scaler = go->AddComponent<CanvasScaler>();
  scaler->matchWidthOrHeight = match;
  go->AddComponent<GraphicRaycaster>();
  auto* c = go->AddComponent<Canvas>();
  c->sortingOrder = sortingOrder;
  return c;
}

RectTransform* CreateUiObject(const std::string& name, GameObject* parent) {
  GameObject* go = GameObject::Create(name, parent ? &parent->transform() : nullptr);
  return go->AddComponent<RectTransform>();
}

RectTransform* Place(RectTransform* rt, Vector2 anchor, Vector2 pivot, Vector2 position, Vector2 size) {
  rt->SetAnchors(anchor, anchor);
  rt->SetPivot(pivot);
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(position);
  return rt;
}

}  // namespace pw::ui
