#pragma once
// A view of the scene. Positions are in the game's frame (left-handed, looking along the
// transform's +z); only the view matrix flips z into OpenGL's right-handed convention.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/ScreenRect.h"
#include "engine/render/Texture.h"

namespace pw {

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

struct ViewRay {
  Vector3 origin{0, 0, 0};
  Vector3 direction{0, 0, 1};
  Vector3 GetPoint(float d) const { return origin + direction * d; }
};

class Camera : public Component {
 public:
  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  bool orthographic = false;
  float orthographicSize = 5.0f;  // half the view height in world units
  ScreenRect rect{0, 0, 1, 1};    // normalised viewport on the target
  CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
  Color backgroundColor = Color(0.19f, 0.30f, 0.47f, 1.0f);
  float depth = 0.0f;             // cameras draw in increasing depth
  uint32_t cullingMask = 0xFFFFFFFFu;
  std::shared_ptr<RenderTexture> targetTexture;

  // The enabled camera tagged "MainCamera" (else the first enabled camera), or nullptr.
  static Camera* main();
  static const std::vector<Camera*>& allCameras();

  // Size of the target in pixels (the screen, or the render texture).
  int targetWidth() const;
  int targetHeight() const;
  ScreenRect pixelRect() const;
  int pixelWidth() const { return static_cast<int>(pixelRect().width); }
  int pixelHeight() const { return static_cast<int>(pixelRect().height); }
  float aspect() const;

  Matrix4 worldToCameraMatrix() const;  // right-handed view (z flipped)
  Matrix4 projectionMatrix() const;
  Matrix4 viewProjectionMatrix() const { return projectionMatrix() * worldToCameraMatrix(); }

  // x, y in [0, 1] across the viewport (origin bottom left); z = distance in front of the camera.
  Vector3 WorldToViewportPoint(const Vector3& p) const;
  // x, y in pixels of the target (origin bottom left); z = distance in front of the camera.
  Vector3 WorldToScreenPoint(const Vector3& p) const;
  Vector3 ViewportToWorldPoint(const Vector3& v) const;
  Vector3 ScreenToWorldPoint(const Vector3& s) const;
  ViewRay ViewportPointToRay(Vector2 v) const;
  ViewRay ScreenPointToRay(Vector2 s) const;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace pw
