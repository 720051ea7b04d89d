#pragma once
// A scroll view whose top and bottom edges fade in as there is more list beyond them.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace pw::ui {
class Image;
class ScrollRect;
}  // namespace pw::ui

class ScrollWithGradients : public pw::Component {
 public:
  pw::Ref<pw::ui::ScrollRect> scrollRect;
  pw::Ref<pw::ui::Image> hornyGradient;  // top edge
  pw::Ref<pw::ui::Image> dolnyGradient;  // bottom edge
  float hornaAlphaBase = 1.0f, dolnaAlphaBase = 1.0f;

  pw::ui::ScrollRect* Rect() const { return scrollRect.Get(); }
  void Awake() override;
  void Start() override { OnScrolled({0, 1}); }
  // The scroll view's value-changed handler; y 1 is the top of the list.
  void OnScrolled(pw::Vector2 pos);
  void GradientsActive(bool active);
  // Moves the content so that a point of it (world space) comes to the scroll view's own
  // position, along the axes the view scrolls, within the content's range.
  void ScrollTo(pw::Vector3 worldPosition);
};
