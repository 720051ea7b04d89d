#pragma once
// Geometry of UI graphics: quads of four vertices (bottom-left, top-left, top-right,
// bottom-right); a triangle repeats its last vertex.
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace pw::ui {

struct UiVertex {
  Vector3 position;
  Vector2 uv;
  Color color;
};

class UiMeshBuilder {
 public:
  std::vector<UiVertex>& vertices() { return verts_; }
  // Per-quad textures, for graphics whose quads sample several textures (glyph pages).
  const std::vector<std::shared_ptr<Texture>>& quadTextures() const { return textures_; }
  void SetLastQuadTexture(std::shared_ptr<Texture> t) {
    textures_.resize(quadCount());
    textures_.back() = std::move(t);
  }
  void Clear() {
    verts_.clear();
    textures_.clear();
  }
  size_t quadCount() const { return verts_.size() / 4; }
  void AddQuad(Vector2 mn, Vector2 mx, Vector2 uvMin, Vector2 uvMax, const Color& c) {
    // uvMin is the bottom-left texture coordinate, uvMax the top-right one.
    verts_.push_back({{mn.x, mn.y, 0}, {uvMin.x, uvMin.y}, c});
    verts_.push_back({{mn.x, mx.y, 0}, {uvMin.x, uvMax.y}, c});
    verts_.push_back({{mx.x, mx.y, 0}, {uvMax.x, uvMax.y}, c});
    verts_.push_back({{mx.x, mn.y, 0}, {uvMax.x, uvMin.y}, c});
  }
  void AddQuad(const Vector2 (&p)[4], const Vector2 (&uv)[4], const Color& c) {
    for (int i = 0; i < 4; ++i) verts_.push_back({{p[i].x, p[i].y, 0}, uv[i], c});
  }

 private:
  std::vector<UiVertex> verts_;
  std::vector<std::shared_ptr<Texture>> textures_;
};

}  // namespace pw::ui
