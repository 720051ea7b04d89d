#pragma once
// A scroll view: content moved inside a viewport by dragging, with elastic or clamped edges,
// inertia after release and the mouse wheel. Subclasses may override the drag handlers and
// the after-frame update (LateUpdate). dragHappened() tells whether the current or last press
// turned into a drag; the event system never turns the release of a drag into a click.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"

namespace pw::ui {

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };
  Ref<RectTransform> content;
  Ref<RectTransform> viewport;  // null: this object's rectangle
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;         // seconds to settle back
  bool inertia = true;
  float decelerationRate = 0.135f;  // velocity kept per second
  float scrollSensitivity = 30.0f;  // units per wheel step
  Event<Vector2> onValueChanged;     // the normalised position

  Vector2 velocity() const { return velocity_; }
  void SetVelocity(Vector2 v) { velocity_ = v; }
  void StopMovement() { velocity_ = {0, 0}; }
  bool isDragging() const { return dragging_; }
  bool dragHappened() const { return dragHappened_; }

  // 0..1 per axis: 0 shows the left / bottom end of the content, 1 the right / top end.
  Vector2 normalizedPosition() const;
  void SetNormalizedPosition(Vector2 p);
  float horizontalNormalizedPosition() const { return normalizedPosition().x; }
  float verticalNormalizedPosition() const { return normalizedPosition().y; }
  void SetHorizontalNormalizedPosition(float v) { SetNormalizedPositionAxis(v, 0); }
  void SetVerticalNormalizedPosition(float v) { SetNormalizedPositionAxis(v, 1); }
  void SetNormalizedPositionAxis(float v, int axis);

  RectTransform* viewRect() const;
  // Content and view rectangles in the view's local space (content grown to at least the view).
  Rect ContentBounds() const;
  Rect ViewBounds() const;

  void OnInitializePotentialDrag(PointerEventData& e) override;
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;
  void OnScroll(PointerEventData& e) override;
  void LateUpdate() override;
  void OnDisable() override;

 protected:
  // How far the content must move to bring its edges back inside the view, after `delta`.
  Vector2 CalculateOffset(Vector2 delta) const;
  void SetContentAnchoredPosition(Vector2 p);

 private:
  Vector2 velocity_{0, 0};
  bool dragging_ = false;
  bool dragHappened_ = false;
  bool scrolling_ = false;
  Vector2 pointerStart_{0, 0};
  Vector2 contentStart_{0, 0};
  Vector2 prevPosition_{0, 0};
  Rect prevContent_, prevView_;
  bool hasPrev_ = false;
};

}  // namespace pw::ui
