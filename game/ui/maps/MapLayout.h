#pragma once
// Layout pieces every map screen builds on: a canvas on the 1920x1080 reference of the maps'
// numbers, and the horizontal map view (a MapScrollRect over a masked viewport whose invisible
// graphic is the drag surface; the content's left end is its pivot and it is anchored at the
// view's centre, so a node at content x sits at the view's centre when the content is at -x).
#include <string>

#include "engine/core/Math.h"

namespace pw {
class GameObject;
}
namespace pw::ui {
class Canvas;
class RectTransform;
class NonDrawingGraphic;
}  // namespace pw::ui
class MapScrollRect;
class MapScreen;

namespace MapLayout {
constexpr pw::Vector2 Reference{1920.0f, 1080.0f};
pw::ui::Canvas* CreateCanvas(const std::string& name, int sortingOrder);
struct View {
  MapScrollRect* scroll = nullptr;
  pw::ui::RectTransform* content = nullptr;
  pw::ui::NonDrawingGraphic* dragSurface = nullptr;
};
// A view filling `parent`, its content `contentWidth` wide and as high as the view.
View CreateView(const std::string& name, pw::GameObject* parent, float contentWidth);
// A parallax layer under `parent` (filling it), `width` wide, not draggable itself.
View CreateParallaxLayer(const std::string& name, pw::GameObject* parent, float width);
// Hooks a view and its layers to the screen (scrollMain, dragImage, scrollParallaxes).
void Attach(MapScreen* screen, const View& main);
}  // namespace MapLayout
