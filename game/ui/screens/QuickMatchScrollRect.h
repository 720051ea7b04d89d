#pragma once
// The scroll view of a team grid: it can glide its content to a position in an eighth of a second;
// the glide stops at an end of the list or when the user starts dragging.
#include "engine/core/Math.h"
#include "engine/ui/ScrollRect.h"

class QuickMatchScrollRect : public pw::ui::ScrollRect {
 public:
  static constexpr float GlideRate = 8.0f;  // glide progress per second

  void LerpScroll(pw::Vector3 pos);
  void OnBeginDrag(pw::ui::PointerEventData& e) override;
  void Update() override;
  bool Scrolling() const { return scrolling; }

  bool scrolling = false;
  float scrollTimer = 0.0f;
  pw::Vector3 oldPos{0, 0, 0};
  pw::Vector3 newPos{0, 0, 0};
};
