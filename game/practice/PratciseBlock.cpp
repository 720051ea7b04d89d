/*
 * Shows a banner canvas at full alpha and counts it down each frame; CanvasActive both starts the
 * countdown and ends it.
 */
#include "game/practice/PratciseBlock.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

void PratciseBlock::Active(bool active) { gameObject()->SetActive(active); }

void PratciseBlock::CanvasActive(bool active) {
  pw::ui::Canvas* c = canvas.Get();
  pw::ui::CanvasGroup* g = canvasGroup.Get();
  if (!c || !g) return;
  c->SetEnabled(active);
  timer = active ? ShowTime : 0.0f;
  fade = active;
  g->alpha = active ? 1.0f : 0.0f;
}

void PratciseBlock::Update() {
  if (!fade) return;
  timer -= pw::Time::deltaTime();
  // The clamp keeps the alpha at 1 until one second is left; 0.4 s left gives 0.4.
  if (auto* g = canvasGroup.Get()) g->alpha = pw::Mathf::Clamp01(timer);
  if (timer <= 0.0f) CanvasActive(false);
}
