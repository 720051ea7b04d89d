/*
 * Colours a row of icons as attempts come in, using a running count that picks the icon for the
 * next one.
 */
#include "game/match/ui/PenaltyAttempts.h"

#include "engine/ui/Image.h"

void PenaltyAttempts::SetAttempt(int index, bool success) {
  if (index < 0 || index >= static_cast<int>(attemptIcons.size())) return;
  if (pw::ui::Image* icon = attemptIcons[index].Get()) icon->SetColor(success ? successColor : failColor);
}

void PenaltyAttempts::AddAttempt(bool success) {
  SetAttempt(currentAttempt, success);
  // With five icons, the fifth call colours index 4 and makes the count 5, so IsMaxAttempt turns
  // true.
  ++currentAttempt;
}

void PenaltyAttempts::ClearAttempts() {
  if (attemptIcons.empty()) return;
  for (auto& icon : attemptIcons)
    if (icon) icon->SetColor(clearedColor);
  currentAttempt = 0;
}

void PenaltyAttempts::ShowRow(bool show) {
  if (show) Show();
  else Hide();
}
