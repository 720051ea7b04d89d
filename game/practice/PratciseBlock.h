#pragma once
// The success or fail banner of an attempt: shown for 4 s, fading out in the last second.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace pw::ui {
class Canvas;
class CanvasGroup;
}  // namespace pw::ui

class PratciseBlock : public pw::Component {
 public:
  static constexpr float ShowTime = 4.0f;
  void Active(bool active);
  void CanvasActive(bool active);
  void Update() override;
  bool Fading() const { return fade; }

  pw::Ref<pw::ui::Canvas> canvas;
  pw::Ref<pw::ui::CanvasGroup> canvasGroup;

 private:
  float timer = 0.0f;
  bool fade = false;
};
