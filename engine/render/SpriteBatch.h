#pragma once
// The 2D layer drawn over the 3D frame: textured, coloured quads in screen pixels (origin bottom
// left, y up, as Input reports touches). Anything may submit during the frame (Update, LateUpdate,
// LateFrame, or a system's Render with a Priority below SpriteBatch::kDrawPriority); the GL
// renderer draws the frame's quads after the 3D cameras, sorted by layer then submission order.
// Without a renderer (headless, tests) the batch only records, so what was submitted can be read
// back from quads() until the next frame begins. Quads may also target a render texture (a canvas
// seen by a render camera, such as shirt names).
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Math.h"
#include "engine/render/ScreenRect.h"
#include "engine/render/Texture.h"

namespace pw {

struct SpriteQuad {
  // Corners counter-clockwise from the bottom left: (x0,y0) (x1,y0) (x1,y1) (x0,y1) for a plain
  // rectangle; any convex quad is allowed (rotated images).
  Vector2 corners[4];
  // Texture coordinates of those corners (0,0 is the texture's bottom left).
  Vector2 uvs[4];
  Color color = Color::White();
  std::shared_ptr<Texture> texture;  // null: plain colour
  std::optional<ScreenRect> clip;    // pixels outside are not drawn
  int layer = 0;                     // lower layers draw first (under higher ones)
  // Null: the screen. Otherwise pixels of this texture, drawn right after the camera that renders
  // into it (its clear comes first), or on their own when no camera targets it.
  std::shared_ptr<RenderTexture> target;
  int order = 0;                     // submission order within the frame, set by the batch

  ScreenRect bounds() const;
};

class SpriteBatch : public EngineSystem {
 public:
  static constexpr int kDrawPriority = 1000;
  // The current engine's batch, or nullptr when the run has none.
  static SpriteBatch* Current();

  int Priority() const override { return kDrawPriority - 1; }
  void BeginFrame() override { Clear(); }

  // A rectangle with the texture's sub-rectangle uv (whole texture by default).
  void DrawRect(const ScreenRect& rect, const Color& color, std::shared_ptr<Texture> texture = nullptr,
                const ScreenRect& uv = {0, 0, 1, 1}, int layer = 0,
                std::optional<ScreenRect> clip = std::nullopt);
  void Draw(SpriteQuad quad);
  // Quads an owner keeps between frames (a canvas that did not change), drawn as if each
  // were submitted here in order. Every quad must pass Accepts(); the owner may rewrite the
  // block for a later frame, so nothing is copied until quads() is read.
  void DrawRetained(std::shared_ptr<const std::vector<SpriteQuad>> block);
  // Whether a quad can show at all (visible and not clipped away).
  static bool Accepts(const SpriteQuad& quad);

  // The frame's quads in draw order (stable by layer, then submission).
  const std::vector<SpriteQuad>& quads();
  size_t size() const;
  void Clear();

 private:
  struct Retained {
    std::shared_ptr<const std::vector<SpriteQuad>> block;
    size_t at = 0;  // how many single quads were submitted before it
  };
  std::vector<SpriteQuad> quads_;
  std::vector<Retained> retained_;
  std::vector<SpriteQuad> merged_;  // singles and blocks in order, built when read
  bool mergedValid_ = false;
  bool sorted_ = true;
  int next_ = 0;
};

}  // namespace pw
