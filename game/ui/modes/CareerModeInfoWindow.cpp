/*
 * Turns the glow about its z axis by game time, a full turn in 90 seconds, unless the window is
 * hidden or the glow unset or inactive.
 */
#include "game/ui/modes/CareerModeInfoWindow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

void CareerModeInfoWindow::Update() {
  pw::ui::RectTransform* g = glowik.Get();
  if (IsHidden() || !g || !g->gameObject()->activeInHierarchy()) return;
  g->transform().SetLocalRotation(g->transform().localRotation() *
                                  pw::Quat::AngleAxis(GlowDegreesPerSecond * pw::Time::deltaTime(), {0, 0, 1}));
}
