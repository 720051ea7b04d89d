/*
 * Switching one ring on switches the other off; that nested call passes false, so the setters go
 * no deeper.
 */
#include "game/players/TackleIndicators.h"

void TackleIndicators::SetIsTackler(bool t) {
  if (tackler) tackler->SetEnabled(t);
  if (t) SetIsTacklee(false);
}

void TackleIndicators::SetIsTacklee(bool t) {
  if (tacklee) tacklee->SetEnabled(t);
  if (t) SetIsTackler(false);
}
