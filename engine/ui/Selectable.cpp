/*
 * Reduces the interactable, pressed and hovered flags to one state and shows it as a tint or an
 * animator trigger. Pointer events, enabling and the per-frame update all lead to Refresh, which
 * passes on changes only.
 */
#include "engine/ui/Selectable.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace pw::ui {

void Selectable::Awake() {
  if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::SetInteractable(bool i) {
  interactable_ = i;
  Refresh();
}

bool Selectable::IsInteractable() const { return interactable_ && GroupsAllowInteraction(*this); }

void Selectable::OnEnable() {
  // OnDisable whitened the tint but left state_ as it was, so without this an unchanged state
  // would not be shown again.
  applied_ = false;
  Refresh();
}

void Selectable::OnDisable() {
  // Keeps a control from coming back pressed or highlighted after being disabled mid-press.
  inside_ = down_ = false;
  if (transition == Transition::ColorTint)
    if (Graphic* g = targetGraphic.Get()) g->SetTint(Color::White());
}

// Groups can change without telling their controls, so the state is re-read each frame.
void Selectable::Update() { Refresh(); }

void Selectable::Refresh() {
  // Disabled outranks pressed, and pressed outranks highlighted, so a held control stays pressed
  // when the pointer leaves it.
  State s = !IsInteractable() ? State::Disabled : down_ ? State::Pressed : inside_ ? State::Highlighted : State::Normal;
  if (s == state_ && applied_) return;
  state_ = s;
  applied_ = true;
  DoStateTransition(s);
}

void Selectable::DoStateTransition(State s) {
  if (transition == Transition::ColorTint) {
    Graphic* g = targetGraphic.Get();
    if (!g) return;
    // Indexed by the State value, so this order and the enum's must agree; the trigger table below
    // relies on the same order.
    const Color c[] = {colors.normal, colors.highlighted, colors.pressed, colors.disabled};
    g->SetTint(c[static_cast<int>(s)]);
  } else if (transition == Transition::Animation) {
    const std::string* t[] = {&animationTriggers.normal, &animationTriggers.highlighted, &animationTriggers.pressed,
                              &animationTriggers.disabled};
    // The object's animator gets the trigger (the others reset), and listeners hear of it.
    if (Animator* a = GetComponent<Animator>()) {
      // Clears triggers still pending from earlier states, which could otherwise fire after the
      // new one. Names the animator lacks are skipped.
      for (const std::string* name : t)
        if (a->HasParameter(Animator::StringToHash(*name))) a->ResetTrigger(*name);
      if (a->HasParameter(Animator::StringToHash(*t[static_cast<int>(s)]))) a->SetTrigger(*t[static_cast<int>(s)]);
    }
    onAnimationTrigger.Invoke(*t[static_cast<int>(s)]);
  }
}

void Selectable::OnPointerEnter(PointerEventData&) {
  inside_ = true;
  Refresh();
}
void Selectable::OnPointerExit(PointerEventData&) {
  inside_ = false;
  Refresh();
}
void Selectable::OnPointerDown(PointerEventData&) {
  down_ = true;
  Refresh();
}
void Selectable::OnPointerUp(PointerEventData&) {
  down_ = false;
  Refresh();
}

}  // namespace pw::ui
