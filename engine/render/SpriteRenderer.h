#pragma once
#include <memory>

#include "engine/render/Renderer.h"

namespace pw {

// A textured, coloured quad in the object's local XY plane (shadows, overlays, billboards).
class SpriteRenderer : public Renderer {
 public:
  std::shared_ptr<Texture> sprite;
  Color color = Color::White();
  Vector2 size{1, 1};  // world units
  bool flipX = false, flipY = false;
  void Collect(const RenderView& view, std::vector<DrawItem>& out) override;

 private:
  PropertySet props_;
};

// A soft dark disc on the ground under its object (footballers, ball). It fades as the object
// rises: alpha = opacity * lerp(1, minAlpha, height / maxHeight).
class BlobShadow : public Renderer {
 public:
  float radius = 0.45f;
  float opacity = 0.55f;
  float groundHeight = 0.01f;
  float maxHeight = 15.0f;
  float minAlpha = 0.25f;
  float currentAlpha() const;
  void Collect(const RenderView& view, std::vector<DrawItem>& out) override;
  // A radial falloff texture shared by every blob shadow.
  static std::shared_ptr<Texture2D> SoftDiscTexture();

 private:
  PropertySet props_;
};

}  // namespace pw
