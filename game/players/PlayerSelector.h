#pragma once
// The on-screen marker over the footballer the user controls: it follows his anchor, stays inside
// the screen with a 10-unit margin (below the top panel) and turns into an edge arrow toward a
// footballer who is off screen.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

class PlayerSelector : public pw::Component {
 public:
  static constexpr int SortingOrder = 3;
  struct Bounds {
    float Min = 0.0f, Max = 0.0f;
  };
  void Awake() override;
  void Start() override;
  void LateUpdate() override;

  // Follows the anchor and shows; none hides the marker's image.
  void SetAnchor(pw::Transform* a);
  void Show(bool s);
  bool HasAnchor() const { return _hasAnchor; }
  Bounds BoundsX() const { return _boundsX; }
  Bounds BoundsY() const { return _boundsY; }
  // Places the marker for an anchor at a canvas point (what LateUpdate does with the camera's).
  void Place(pw::Vector2 p);

  pw::Ref<pw::ui::RectTransform> canvasRect;
  pw::Ref<pw::ui::RectTransform> hornyPanelRect;  // the top panel, may be absent

 private:
  pw::Ref<pw::GameObject> _anchor;
  bool _hasAnchor = false;
  pw::Ref<pw::ui::RectTransform> _t;
  pw::Ref<pw::ui::Image> _i;
  pw::Ref<pw::ui::Canvas> _canvas;
  void ComputeBounds();
  pw::Vector2 _uiOffset{0.0f};
  pw::Vector2 _boundsFor{0.0f};
  Bounds _boundsX, _boundsY;
};

// A selector marker on its own canvas: a down-pointing triangle.
PlayerSelector* CreatePlayerSelector();
