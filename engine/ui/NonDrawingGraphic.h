#pragma once
// A graphic that draws nothing and only takes pointer hits: a drag surface over a map, a click
// area with no picture. Turning raycastTarget off lets the hits through to what lies below.
#include "engine/ui/Graphic.h"

namespace pw::ui {

class NonDrawingGraphic : public Graphic {
 protected:
  void OnPopulateMesh(UiMeshBuilder&, const Rect&, float) override {}
};

}  // namespace pw::ui
