#pragma once
// A toggle that shows one of two labels.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace pw::ui {
class Text;
}

class TwoValueTextToggle : public pw::Component {
 public:
  pw::Ref<pw::ui::Text> value0, value1;
  bool firstValue = true;

  void ToggleClicked();
  void SetToggle(bool nation);
  // True when the second label is selected.
  bool Value() const { return !firstValue; }
  void SetToggleCallback(std::function<void()> c) { toggleCallback = std::move(c); }

 private:
  void Apply();
  std::function<void()> toggleCallback;
};
