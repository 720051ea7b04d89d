/*
 * Flips an on/off control and keeps the toggles of a group exclusive. Clicks and both setters go
 * through Set, which may refuse to switch off a group's last toggle, then updates the graphic,
 * tells the group and fires the event. A group knows just the toggles registered with it, which
 * happens through SetGroup on an active toggle or through OnEnable.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

namespace pw::ui {

void Toggle::SetIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool notify) {
  if (on == isOn_) return;
  ToggleGroup* g = group_.Get();
  // The last toggle on in a group that must keep one stays on.
  if (!on && g && g->enabled() && !g->allowSwitchOff && isActiveAndEnabled()) {
    auto active = g->ActiveToggles();
    if (active.size() == 1 && active[0] == this) return;
  }
  // The state changes before NotifyOn, so listeners of the toggles being switched off already see
  // this one on.
  isOn_ = on;
  ShowGraphic();
  if (on && g) g->NotifyOn(this);
  if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowGraphic() {
  if (Graphic* gr = graphic.Get()) gr->SetEnabled(isOn_);
}

void Toggle::SetGroup(ToggleGroup* g) {
  if (ToggleGroup* old = group_.Get()) old->Unregister(this);
  group_ = g;
  if (g && isActiveAndEnabled()) {
    g->Register(this);
    if (isOn_) g->NotifyOn(this);
  }
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  if (ToggleGroup* g = group_.Get()) g->Register(this);
  ShowGraphic();
}

void Toggle::OnDisable() {
  Selectable::OnDisable();
  if (ToggleGroup* g = group_.Get()) g->Unregister(this);
}

void Toggle::OnPointerClick(PointerEventData& e) {
  if (e.button != 0 || !isActiveAndEnabled() || !IsInteractable()) return;
  SetIsOn(!isOn_);
}

void ToggleGroup::Register(Toggle* t) {
  for (auto& r : toggles_)
    if (r.Get() == t) return;
  toggles_.emplace_back(t);
}

void ToggleGroup::Unregister(Toggle* t) {
  std::erase_if(toggles_, [t](const Ref<Toggle>& r) { return !r || r.Get() == t; });
}

void ToggleGroup::NotifyOn(Toggle* on) {
  // Walks a copy, because a listener may register or unregister toggles and so invalidate an
  // iteration over toggles_.
  for (auto& r : std::vector<Ref<Toggle>>(toggles_))
    if (Toggle* t = r.Get(); t && t != on && t->isOn_) {
      t->isOn_ = false;
      t->ShowGraphic();
      t->onValueChanged.Invoke(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> out;
  for (auto& r : toggles_)
    if (Toggle* t = r.Get(); t && t->isOn()) out.push_back(t);
  return out;
}

void ToggleGroup::SetAllTogglesOff() {
  bool keep = allowSwitchOff;
  // Lets Set switch off the last toggle too, which it could otherwise refuse; the group's own
  // setting returns afterwards.
  allowSwitchOff = true;
  for (auto& r : std::vector<Ref<Toggle>>(toggles_))
    if (Toggle* t = r.Get()) t->SetIsOn(false);
  allowSwitchOff = keep;
}

}  // namespace pw::ui
