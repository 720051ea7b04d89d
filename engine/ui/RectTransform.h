#pragma once
// The rectangle of a UI object inside its parent's rectangle. It drives the x and y of the
// object's Transform; the anchored position is the offset of the pivot from the anchor point,
// so a script that moves the Transform directly moves the anchored position with it.
#include <array>
#include <vector>

#include "engine/anim/AnimatedProperties.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/UiRect.h"

namespace pw::ui {

class Canvas;
class CanvasGroup;
class ContentSizeFitter;
class Graphic;
class GraphicRaycaster;
class RectMask;

// The UI components of one object, looked up once and again only when its component list
// changes (the layout pass visits every object each frame).
struct UiParts {
  Canvas* canvas = nullptr;
  CanvasGroup* group = nullptr;
  RectMask* mask = nullptr;
  GraphicRaycaster* raycaster = nullptr;
  ContentSizeFitter* fitter = nullptr;
  std::vector<Graphic*> graphics;
  int groups = 0;  // canvas groups on the object (group is the first)
};

class RectTransform : public Component, public IAnimatedProperties {
 public:
  // Clip properties: "anchoredPosition" (and ".x", ".y"), "sizeDelta", "scale" (one value or
  // three), "rotation" (degrees about z).
  bool SetAnimatedProperty(std::string_view name, const AnimatedValue& v) override;
  bool GetAnimatedProperty(std::string_view name, AnimatedValue& out) const override;

  enum class Axis { Horizontal = 0, Vertical = 1 };

  // A new rectangle starts at its anchor point (anchored position zero).
  void Awake() override;

  Vector2 anchorMin() const { return anchorMin_; }
  Vector2 anchorMax() const { return anchorMax_; }
  Vector2 pivot() const { return pivot_; }
  Vector2 sizeDelta() const { return sizeDelta_; }
  Vector2 anchoredPosition() const;
  void SetAnchorMin(Vector2 v);
  void SetAnchorMax(Vector2 v);
  void SetAnchors(Vector2 mn, Vector2 mx);
  void SetPivot(Vector2 v);
  void SetSizeDelta(Vector2 v) { sizeDelta_ = v; }
  void SetAnchoredPosition(Vector2 v);
  // Edge offsets from the anchor corners (left-bottom and right-top).
  Vector2 offsetMin() const { return anchoredPosition() - sizeDelta_ * pivot_; }
  Vector2 offsetMax() const { return anchoredPosition() + sizeDelta_ * (Vector2(1) - pivot_); }
  void SetOffsetMin(Vector2 v);
  void SetOffsetMax(Vector2 v);
  // Stretches over the whole parent with the given inset on every side.
  void Stretch(float inset = 0.0f);
  // Size along one axis, whatever the anchors: changes sizeDelta only.
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  void SetSize(Vector2 size);

  // The rectangle in local coordinates (the pivot is the origin), from the current layout.
  Rect rect() const;
  Vector2 size() const { return rect().size(); }
  // Corners in world space: bottom-left, top-left, top-right, bottom-right.
  std::array<Vector3, 4> GetWorldCorners() const;
  std::array<Vector3, 4> GetLocalCorners() const;

  // Re-parents keeping the local values (anchors, anchored position, size), as UI code expects.
  void SetParent(Transform* parent);
  RectTransform* parentRect() const;
  // Sibling order is drawing order: later siblings draw on top.
  void SetAsFirstSibling();
  void SetAsLastSibling();
  void SetSiblingIndex(int i);
  int GetSiblingIndex() const;

  // The canvas this rectangle is drawn in (nearest one up the hierarchy), or null.
  Canvas* canvas() const;

  // Layout step used by the UI system: takes the parent's rectangle and keeps the anchored
  // position as the anchors' reference point moves. Returns this rectangle.
  // Computes nothing when its inputs are those of the last layout; `changed` tells which.
  Rect ApplyLayout(const Rect& parentRect, bool* changed = nullptr);
  const Rect& laidOutRect() const { return laidOut_; }
  const UiParts& parts();

 private:
  Rect ParentRectNow() const;
  Vector2 AnchorReference(const Rect& parentRect) const;
  Rect RectIn(const Rect& parentRect) const;
  void MoveToReference(Vector2 ref) const;
  void Resync() const;

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 sizeDelta_{100.0f, 100.0f};
  mutable Vector2 anchorRef_{0.0f, 0.0f};  // reference point the Transform position is relative to
  mutable const Transform* syncedParent_ = nullptr;
  mutable bool synced_ = false;
  Rect laidOut_;
  // What the last layout was computed from.
  struct LayoutInputs {
    Rect parentRect;
    Vector2 anchorMin, anchorMax, pivot, sizeDelta, localPosition;
    const Transform* parent = nullptr;
    bool operator==(const LayoutInputs&) const = default;
  };
  LayoutInputs InputsFor(const Rect& parentRect) const;
  LayoutInputs laidOutFrom_;
  bool laidOutValid_ = false;
  UiParts parts_;
  uint64_t partsVersion_ = ~uint64_t(0);
};

// Space conversions through the canvas a rectangle is drawn in.
namespace RectUtil {
// The point of `rt`'s plane under a screen point, in `rt`'s local space. False when the
// plane is edge-on to the view.
bool ScreenPointToLocalPoint(const RectTransform& rt, Vector2 screenPoint, Vector2& localPoint);
bool RectangleContainsScreenPoint(const RectTransform& rt, Vector2 screenPoint);
Vector2 WorldToScreenPoint(const RectTransform& anyInCanvas, const Vector3& world);
// The bounds of `child`'s rectangle expressed in `space`'s local coordinates.
Rect TransformBoundsTo(const RectTransform& space, const RectTransform& child);
}  // namespace RectUtil

}  // namespace pw::ui
