/*
 * Switches the prompt on and off and pulses its effect part. Active switches the whole object,
 * while CanvasActive switches the canvas and restarts the pulse from scale 1. Update then runs the
 * timer up and down between 0 and 1.
 */
#include "game/practice/PratciseTapToContinue.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"

void PratciseTapToContinue::Active(bool active) { gameObject()->SetActive(active); }

void PratciseTapToContinue::CanvasActive(bool active) {
  pw::ui::Canvas* c = canvas.Get();
  // Without a canvas the pulse state stays unchanged as well.
  if (!c) return;
  c->SetEnabled(active);
  effectActive = active;
  if (!active) return;
  scaleUp = true;
  scale = 1.0f;
  timer = 0.0f;
  if (pw::GameObject* e = effectTr.Get()) e->transform().SetLocalScale({1, 1, 1});
}

void PratciseTapToContinue::Update() {
  if (!effectActive) return;
  const float dt = pw::Time::deltaTime();
  if (scaleUp) {
    timer += 2.0f * dt;
    if (timer >= 1.0f) {
      timer = 1.0f;
      scaleUp = false;
    }
  } else {
    timer -= 2.0f * dt;
    if (timer <= 0.0f) {
      timer = 0.0f;
      scaleUp = true;
    }
  }
  // Timer 0.5 gives scale 1.05.
  scale = 1.0f + 0.1f * timer;
  if (pw::GameObject* e = effectTr.Get()) e->transform().SetLocalScale({scale, scale, 1});
}
