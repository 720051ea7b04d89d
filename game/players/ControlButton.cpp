/*
 * Keeps two pointer flags and forwards each event to an optional callback; Update repeats the hold
 * callback every frame while both flags are set.
 */
#include "game/players/ControlButton.h"

void ControlButton::SetHasBall(bool b) {
  pw::GameObject* with = hasBallText.Get();
  pw::GameObject* without = hasNoBallText.Get();
  if (!with || !without) return;
  with->SetActive(b);
  without->SetActive(!b);
}

void ControlButton::OnPointerDown(pw::ui::PointerEventData&) {
  _pointerDown = true;
  if (downDelegate) downDelegate();
}

void ControlButton::OnPointerUp(pw::ui::PointerEventData&) {
  _pointerDown = false;
  if (upDelegate) upDelegate();
}

void ControlButton::OnPointerExit(pw::ui::PointerEventData&) {
  // _pointerDown stays set, so sliding off and back while still pressed resumes the hold.
  if (_pointerIn && exitDelegate) exitDelegate();
  _pointerIn = false;
}

void ControlButton::Update() {
  if (_pointerIn && _pointerDown && holdDelegate) holdDelegate();
}
