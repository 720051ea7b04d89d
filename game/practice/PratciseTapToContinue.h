#pragma once
// The prompt before the next attempt, pulsing between scale 1 and 1.1, one swing per 0.5 s.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace pw {
class GameObject;
}
namespace pw::ui {
class Canvas;
}

class PratciseTapToContinue : public pw::Component {
 public:
  void Active(bool active);
  void CanvasActive(bool active);
  void Update() override;
  bool Pulsing() const { return effectActive; }

  pw::Ref<pw::ui::Canvas> canvas;
  pw::Ref<pw::GameObject> effectTr;  // the pulsing part

 private:
  float scale = 1.0f;
  float timer = 0.0f;
  bool scaleUp = true;
  bool effectActive = false;
};
