#pragma once
#include <vector>

#include "engine/ui/Selectable.h"

namespace pw::ui {

class ToggleGroup;

// An on/off control; a tap flips it. Its graphic (the check mark) shows while it is on.
class Toggle : public Selectable, public IPointerClickHandler {
 public:
  Ref<Graphic> graphic;
  Event<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  ToggleGroup* group() const { return group_.Get(); }
  void SetGroup(ToggleGroup* g);

  void OnEnable() override;
  void OnDisable() override;
  void OnPointerClick(PointerEventData& e) override;

 private:
  friend class ToggleGroup;
  void Set(bool on, bool notify);
  void ShowGraphic();
  bool isOn_ = false;
  Ref<ToggleGroup> group_;
};

// At most one toggle of the group is on; with allowSwitchOff false one always stays on.
class ToggleGroup : public Component {
 public:
  bool allowSwitchOff = false;
  bool AnyTogglesOn() const;
  std::vector<Toggle*> ActiveToggles() const;
  void SetAllTogglesOff();

 private:
  friend class Toggle;
  void Register(Toggle* t);
  void Unregister(Toggle* t);
  void NotifyOn(Toggle* t);
  std::vector<Ref<Toggle>> toggles_;
};

}  // namespace pw::ui
