#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace pw::ui {

// Scales a root canvas: a constant factor, or to fit a reference resolution where the match
// weight blends (in log space) between fitting the width (0) and the height (1).
class CanvasScaler : public Component {
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
  ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
  Vector2 referenceResolution{1280.0f, 720.0f};
  float matchWidthOrHeight = 0.0f;
  float scaleFactor = 1.0f;  // constant mode

  float ComputeScale(Vector2 screenSize) const;
};

// Lets pointer events hit the graphics of its canvas; disable it to make the canvas see-through.
class GraphicRaycaster : public Component {};

}  // namespace pw::ui
