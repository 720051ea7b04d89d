#pragma once
// A root of UI drawing. Overlay canvases map their units straight onto screen pixels (after
// the scaler); camera canvases use the same pixel plane seen through a camera, so elements
// turned in 3D show perspective. Nested canvases draw with their parent unless they override
// the sort order; disabling a canvas hides everything under it, nested canvases included.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace pw::ui {

struct Ray {
  Vector3 origin;
  Vector3 direction;
};

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

class RectTransform;

class Canvas : public Component {
 public:
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  int sortingOrder = 0;
  bool overrideSorting = false;  // nested canvases only: draw and hit-test by own sortingOrder
  // Camera mode.
  bool orthographic = false;
  float fieldOfView = 60.0f;     // vertical, degrees
  float planeDistance = 100.0f;  // where the renderer places the plane among 3D objects
  Ref<Component> worldCamera;    // the renderer's camera that shows this canvas, when set

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  RectTransform* rectTransform() const;
  bool isRootCanvas() const;
  Canvas* rootCanvas() const;
  // Screen pixels per canvas unit (from the scaler of the root canvas).
  float scaleFactor() const;
  // Sort key used across canvases: nested canvases without override use their root's.
  int renderOrder() const;

  Ray ScreenRay(Vector2 screenPoint) const;
  Vector2 WorldToScreen(const Vector3& world) const;

  // Places the root canvas over the screen; called by the UI system each layout.
  void UpdateRootRect(int screenWidth, int screenHeight);

 private:
  float scale_ = 1.0f;
  int screenW_ = 1280, screenH_ = 720;
};

}  // namespace pw::ui
