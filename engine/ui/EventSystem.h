#pragma once
// Turns the input touches into pointer events: enter, exit, down, up, click, and the
// begin-drag / drag / end-drag sequence once a pointer moved past the drag threshold. A drag
// swallows the click of its release. One pointer per touch id; with multi-touch off only the
// first touch counts.
#include <map>

#include "engine/ui/PointerEvents.h"

namespace pw::ui {

class UiSystem;

class EventSystem {
 public:
  float dragThreshold = 10.0f;  // screen pixels
  bool multiTouchEnabled = true;

  void Process(UiSystem& ui);
  void Reset();

  bool IsPointerOverGameObject() const;
  const PointerEventData* GetPointer(int pointerId) const;
  const std::map<int, PointerEventData>& pointers() const { return pointers_; }

  GameObject* currentSelectedGameObject() const { return selected_.Get(); }
  // Moves the selection (an input field's focus): the old object gets OnDeselect, the new OnSelect.
  void SetSelectedGameObject(GameObject* go);

  // A touch or press began this frame.
  static bool PointerBeganThisFrame();
  // The back key (Android back, Escape on desktop) was pressed this frame.
  static bool BackPressed();

 private:
  void Press(UiSystem& ui, int id, Vector2 pos);
  void Move(UiSystem& ui, PointerEventData& p, Vector2 pos);
  void Release(UiSystem& ui, PointerEventData& p, Vector2 pos, bool canClick);
  void UpdateEnter(PointerEventData& p, GameObject* now);

  std::map<int, PointerEventData> pointers_;
  Ref<GameObject> selected_;
  int primaryId_ = -1;
};

}  // namespace pw::ui
