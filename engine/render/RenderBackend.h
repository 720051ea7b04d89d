#pragma once
// What the render system hands a graphics backend each frame. The null backend (headless runs)
// draws nothing and asks for no draw lists, so headless frames cost nothing extra.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteBatch.h"

namespace pw {

struct LightData {
  static constexpr int kMaxPointLights = 4;
  Vector3 directionToLight{0, 1, 0};  // world space, towards the directional light
  Color directionalColor{0, 0, 0, 1};  // colour times intensity
  Color ambient{0.3f, 0.3f, 0.3f, 1};
  int pointCount = 0;
  Vector3 pointPosition[kMaxPointLights];
  Color pointColor[kMaxPointLights];
  float pointRange[kMaxPointLights] = {};
};

struct CameraView {
  Matrix4 view{1}, projection{1}, viewProjection{1};
  Vector3 position{0, 0, 0};
  int x = 0, y = 0, width = 0, height = 0;  // viewport pixels on the target
  CameraClearFlags clear = CameraClearFlags::SolidColor;
  Color background;
  RenderTexture* target = nullptr;  // nullptr: the window
  const Material* skybox = nullptr;
};

class RenderBackend {
 public:
  virtual ~RenderBackend() = default;
  // False for the null backend: the render system then skips collecting draw lists entirely.
  virtual bool drawsFrames() const { return false; }
  virtual void BeginFrame(int /*screenWidth*/, int /*screenHeight*/) {}
  // opaque sorted front to back, transparent back to front.
  virtual void DrawView(const CameraView&, const LightData&, const std::vector<DrawItem>& /*opaque*/,
                        const std::vector<DrawItem>& /*transparent*/) {}
  // Quads in pixels of the target (the window when target is nullptr, of width x height pixels).
  virtual void DrawSprites(const std::vector<SpriteQuad>&, RenderTexture* /*target*/, int /*width*/, int /*height*/) {}
  virtual void EndFrame() {}
  // RGBA8 pixels bottom row first, of the window (target nullptr) or of a render texture.
  virtual bool ReadPixels(RenderTexture* /*target*/, int& /*w*/, int& /*h*/, std::vector<uint8_t>& /*rgba*/) {
    return false;
  }
  int drawCalls = 0;
};

class NullRenderBackend : public RenderBackend {};

}  // namespace pw
