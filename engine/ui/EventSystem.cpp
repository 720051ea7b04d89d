/*
 * Each frame Process walks the current touches and sends each to Press, Move or Release, which
 * raycast at the finger's position and fire handlers on the object found there or on one picked at
 * the press. The PointerEventData kept in pointers_ under the finger id carries the press target,
 * drag target and click eligibility from one step to the next. An entry lives from the Began phase
 * until the touch ends, is cancelled or disappears, and all of those go through Release so that a
 * held object gets its up and exit events. The wheel is handled last with a temporary event that
 * is not stored.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <set>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/UiSystem.h"

namespace pw::ui {

bool EventSystem::PointerBeganThisFrame() { return Input::touchBegan(); }
bool EventSystem::BackPressed() { return Input::backPressed() || Input::GetKeyDown("Escape"); }

// Forgets pointers and selection without sending anything: no up, end-drag, exit or OnDeselect
// follows.
void EventSystem::Reset() {
  pointers_.clear();
  selected_ = nullptr;
  primaryId_ = -1;
}

// Answers from the raycast stored at the last press or move, and only for pointers being tracked,
// so it casts no new ray.
bool EventSystem::IsPointerOverGameObject() const {
  return std::any_of(pointers_.begin(), pointers_.end(),
                     [](const auto& kv) { return kv.second.pointerCurrentRaycast.valid(); });
}

const PointerEventData* EventSystem::GetPointer(int id) const {
  auto it = pointers_.find(id);
  return it == pointers_.end() ? nullptr : &it->second;
}

void EventSystem::SetSelectedGameObject(GameObject* go) {
  if (go == selected_.Get()) return;
  GameObject* old = selected_.Get();
  // The new selection is stored before OnDeselect runs, so a handler that reads it sees the new
  // object.
  selected_ = go;
  if (old) Execute<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
  // OnDeselect may itself have changed the selection. If A's handler selects C while B is being
  // selected, the nested call has already finished with C, and B must not get a late OnSelect.
  if (go && selected_.Get() == go) Execute<ISelectHandler>(go, [](ISelectHandler& h) { h.OnSelect(); });
}

void EventSystem::Process(UiSystem& ui) {
  const auto& touches = Input::State().touches();
  std::set<int> seen;
  for (const Touch& t : touches) {
    // Only a Began touch can become the primary one. With fingers 0 and 1 down, lifting 0 does not
    // promote 1; it stays ignored until it is lifted and pressed again. A skipped touch is not
    // added to seen, so one already tracked when multi-touch is switched off is released below
    // without a click.
    if (!multiTouchEnabled) {
      if (primaryId_ >= 0 && t.fingerId != primaryId_) continue;
      if (primaryId_ < 0) {
        if (t.phase != TouchPhase::Began) continue;
        primaryId_ = t.fingerId;
      }
    }
    seen.insert(t.fingerId);
    auto it = pointers_.find(t.fingerId);
    if (t.phase == TouchPhase::Began) {
      // A second Began for a tracked id means its end was not seen, so the old press is closed
      // without a click before Press overwrites the entry.
      if (it != pointers_.end()) Release(ui, it->second, t.position, false);
      Press(ui, t.fingerId, t.position);
      it = pointers_.find(t.fingerId);
      continue;
    }
    if (it == pointers_.end()) continue;  // began before this system saw it
    if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
      Release(ui, it->second, t.position, t.phase == TouchPhase::Ended);
      // Erased only after Release, whose handlers still receive a reference to this entry.
      pointers_.erase(t.fingerId);
      if (t.fingerId == primaryId_) primaryId_ = -1;
    } else {
      Move(ui, it->second, t.position);
    }
  }
  // Pointers whose touch vanished (focus lost, input reset) end without a click.
  for (auto it = pointers_.begin(); it != pointers_.end();) {
    if (seen.count(it->first)) {
      ++it;
      continue;
    }
    Release(ui, it->second, it->second.position, false);
    if (it->first == primaryId_) primaryId_ = -1;
    it = pointers_.erase(it);
  }
  // The mouse wheel scrolls whatever is under the mouse.
  float wheel = Input::State().scrollDelta();
  if (wheel != 0.0f) {
    PointerEventData e;
    e.pointerId = -1;
    e.position = Input::mousePosition();
    e.delta = {0, wheel};
    e.pointerCurrentRaycast = ui.Raycast(e.position);
    ExecuteHierarchy<IScrollHandler>(e.pointerCurrentRaycast.gameObject.Get(), [&](IScrollHandler& h) { h.OnScroll(e); });
  }
}

void EventSystem::Press(UiSystem& ui, int id, Vector2 pos) {
  PointerEventData& p = pointers_[id];
  p = PointerEventData{};
  p.pointerId = id;
  p.position = pos;
  p.pressPosition = pos;
  p.pointerCurrentRaycast = ui.Raycast(pos);
  p.pointerPressRaycast = p.pointerCurrentRaycast;
  GameObject* go = p.pointerCurrentRaycast.gameObject.Get();
  UpdateEnter(p, go);
  // Pressing anything else takes the focus away from the selected field.
  SetSelectedGameObject(FindHandler<ISelectHandler>(go));
  GameObject* press = ExecuteHierarchy<IPointerDownHandler>(go, [&](IPointerDownHandler& h) { h.OnPointerDown(p); });
  // An object that handles clicks but not presses still has to be remembered, because Release
  // clicks only what is stored as pointerPress.
  if (!press) press = FindHandler<IPointerClickHandler>(go);
  p.pointerPress = press;
  p.rawPointerPress = go;
  p.eligibleForClick = true;
  p.clickTime = Time::unscaledTime();
  // The drag target is fixed here for the whole gesture, so dragging goes on after the finger
  // leaves the object.
  p.pointerDrag = FindHandler<IDragHandler>(go);
  if (GameObject* d = p.pointerDrag.Get())
    Execute<IInitializePotentialDragHandler>(d, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(p); });
}

void EventSystem::Move(UiSystem& ui, PointerEventData& p, Vector2 pos) {
  p.delta = pos - p.position;
  p.position = pos;
  p.pointerCurrentRaycast = ui.Raycast(pos);
  UpdateEnter(p, p.pointerCurrentRaycast.gameObject.Get());
  GameObject* drag = p.pointerDrag.Get();
  if (!drag) return;
  // Distance is measured from the press position, not the last one, so slow movement adds up: with
  // a threshold of 10, steps of 4 pixels in one direction start the drag on the third move, at 12.
  if (!p.dragging && glm::length(pos - p.pressPosition) >= dragThreshold) {
    Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(p); });
    p.dragging = true;
    p.dragHappened = true;
    p.eligibleForClick = false;
    // When another object takes the drag, such as a list around a pressed button, the pressed one
    // gets its up event now and is forgotten. If both are the same object, its up event waits for
    // Release.
    if (GameObject* press = p.pointerPress.Get(); press && press != drag) {
      Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(p); });
      p.pointerPress = nullptr;
      p.rawPointerPress = nullptr;
    }
  }
  // The target is read again because the begin-drag handler has run since. The move that starts a
  // drag also sends its first OnDrag, while a finger held still sends none.
  if (p.dragging && (drag = p.pointerDrag.Get()) && p.delta != Vector2(0))
    Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(p); });
}

// Events go out in a fixed order: up, click, end-drag, exit. With canClick false everything but
// the click is still sent.
void EventSystem::Release(UiSystem& ui, PointerEventData& p, Vector2 pos, bool canClick) {
  p.delta = pos - p.position;
  p.position = pos;
  p.pointerCurrentRaycast = ui.Raycast(pos);
  GameObject* over = p.pointerCurrentRaycast.gameObject.Get();
  if (GameObject* press = p.pointerPress.Get()) {
    Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(p); });
    GameObject* clickTarget = FindHandler<IPointerClickHandler>(over);
    // The finger must lift over the same click handler that was pressed. Sliding off and back
    // still clicks as long as no drag began.
    if (canClick && p.eligibleForClick && press == clickTarget) {
      ++p.clickCount;
      Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(p); });
    }
  }
  if (p.dragging)
    if (GameObject* drag = p.pointerDrag.Get()) Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(p); });
  p.dragging = false;
  p.pointerPress = nullptr;
  p.pointerDrag = nullptr;
  // A lifted finger is over nothing.
  UpdateEnter(p, nullptr);
}

// Moving from A to its sibling B under parent P gives chains A, P, ... and B, P, ...; A is left, B
// is entered and P hears nothing. A null target has an empty chain, so going to null leaves every
// object of the old chain.
void EventSystem::UpdateEnter(PointerEventData& p, GameObject* now) {
  GameObject* before = p.pointerEnter.Get();
  if (before == now) return;
  // Objects from the old target up to the first common ancestor are left, then the new
  // chain down to it is entered.
  auto chain = [](GameObject* go) {
    std::vector<GameObject*> v;
    for (Transform* t = go ? &go->transform() : nullptr; t; t = t->parent()) v.push_back(t->gameObject());
    return v;
  };
  auto oldChain = chain(before), newChain = chain(now);
  auto inNew = [&](GameObject* g) { return std::find(newChain.begin(), newChain.end(), g) != newChain.end(); };
  auto inOld = [&](GameObject* g) { return std::find(oldChain.begin(), oldChain.end(), g) != oldChain.end(); };
  for (GameObject* g : oldChain) {
    if (inNew(g)) break;
    Execute<IPointerExitHandler>(g, [&](IPointerExitHandler& h) { h.OnPointerExit(p); });
  }
  // Set between the two loops, so exit handlers still see the old target and enter handlers the
  // new one.
  p.pointerEnter = now;
  for (GameObject* g : newChain) {
    if (inOld(g)) break;
    Execute<IPointerEnterHandler>(g, [&](IPointerEnterHandler& h) { h.OnPointerEnter(p); });
  }
}

}  // namespace pw::ui
