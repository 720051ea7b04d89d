/*
 * Flips or sets one flag, then enables the label that matches it and disables the other.
 */
#include "game/ui/shell/TwoValueTextToggle.h"

#include "engine/ui/Text.h"

void TwoValueTextToggle::ToggleClicked() {
  firstValue = !firstValue;
  Apply();
}

void TwoValueTextToggle::SetToggle(bool nation) {
  firstValue = nation;
  Apply();
}

void TwoValueTextToggle::Apply() {
  if (value0) value0->SetEnabled(firstValue);
  if (value1) value1->SetEnabled(!firstValue);
  // Runs last, so the callback reads the new Value(), even when SetToggle repeats the current one.
  if (toggleCallback) toggleCallback();
}
