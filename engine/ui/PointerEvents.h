#pragma once
// Pointer events: a component receives one by deriving from the matching handler interface.
// Events go to the first object, from the hit graphic up through its parents, that handles them.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace pw::ui {

class Graphic;

struct RaycastResult {
  Ref<GameObject> gameObject;
  Ref<Graphic> graphic;
  Vector2 screenPosition{0, 0};
  int sortingOrder = 0;
  int depth = 0;  // drawing position within its canvas layer; higher is on top
  bool valid() const { return static_cast<bool>(gameObject); }
};

struct PointerEventData {
  int pointerId = 0;
  int button = 0;  // touches and the left mouse button are 0
  Vector2 position{0, 0};
  Vector2 delta{0, 0};
  Vector2 pressPosition{0, 0};
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  Ref<GameObject> pointerEnter;
  Ref<GameObject> pointerPress;     // the object that got the pointer down (and may get the click)
  Ref<GameObject> rawPointerPress;  // the object under the pointer at the press
  Ref<GameObject> pointerDrag;      // the object that takes drag events
  bool eligibleForClick = false;
  bool dragging = false;
  // True once a drag began with this pointer: its release is not a click.
  bool dragHappened = false;
  int clickCount = 0;
  float clickTime = 0.0f;
  bool used = false;
  void Use() { used = true; }
};

struct IPointerEnterHandler {
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEventData& e) = 0;
};
struct IPointerExitHandler {
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(PointerEventData& e) = 0;
};
struct IPointerDownHandler {
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& e) = 0;
};
struct IPointerUpHandler {
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& e) = 0;
};
struct IPointerClickHandler {
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& e) = 0;
};
struct IInitializePotentialDragHandler {
  virtual ~IInitializePotentialDragHandler() = default;
  virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
struct IBeginDragHandler {
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& e) = 0;
};
struct IDragHandler {
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& e) = 0;
};
struct IEndDragHandler {
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& e) = 0;
};
struct IScrollHandler {
  virtual ~IScrollHandler() = default;
  virtual void OnScroll(PointerEventData& e) = 0;
};
struct ISelectHandler {
  virtual ~ISelectHandler() = default;
  virtual void OnSelect() = 0;
};
struct IDeselectHandler {
  virtual ~IDeselectHandler() = default;
  virtual void OnDeselect() = 0;
};

// Runs `fn` on every enabled handler of type H on `go`. True when there was one.
template <class H, class F>
bool Execute(GameObject* go, F&& fn) {
  if (!go || !go->activeInHierarchy()) return false;
  bool any = false;
  for (auto& c : go->components()) {
    if (!c->isActiveAndEnabled() || c->IsDestroying()) continue;
    if (auto* h = dynamic_cast<H*>(c.get())) {
      fn(*h);
      any = true;
    }
  }
  return any;
}
// The first object from `go` up that handles H, or null.
template <class H>
GameObject* FindHandler(GameObject* go) {
  for (Transform* t = go ? &go->transform() : nullptr; t; t = t->parent()) {
    for (auto& c : t->gameObject()->components())
      if (c->isActiveAndEnabled() && !c->IsDestroying() && dynamic_cast<H*>(c.get())) return t->gameObject();
  }
  return nullptr;
}
// Sends to the first handler up from `go`; returns the object that handled it.
template <class H, class F>
GameObject* ExecuteHierarchy(GameObject* go, F&& fn) {
  GameObject* h = FindHandler<H>(go);
  if (h) Execute<H>(h, fn);
  return h;
}

}  // namespace pw::ui
