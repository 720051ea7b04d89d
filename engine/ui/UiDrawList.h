#pragma once
// What the UI draws each frame: canvas layers in drawing order, each a run of batches (same
// texture, material and clip) over quads in screen pixels (camera canvases already projected),
// kept as the sprite batch takes them. A layer's quads live in the UI system between frames
// and change only where a graphic did.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/SpriteBatch.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiMaterial.h"
#include "engine/ui/UiRect.h"

namespace pw::ui {

struct UiDrawBatch {
  std::shared_ptr<Texture> texture;
  const UiMaterial* material = nullptr;  // null: the default UI shader
  uint32_t firstQuad = 0;  // in its layer's quads
  uint32_t quadCount = 0;
  bool clipped = false;
  Rect clip;  // screen pixels, when clipped (for a scissor)
};

struct UiDrawLayer {
  const Canvas* canvas = nullptr;
  RenderMode mode = RenderMode::ScreenSpaceOverlay;
  int sortingOrder = 0;
  uint32_t firstBatch = 0;
  uint32_t batchCount = 0;
  std::shared_ptr<const std::vector<SpriteQuad>> quads;
};

struct UiDrawList {
  std::vector<UiDrawBatch> batches;
  std::vector<UiDrawLayer> layers;
  void Clear() {
    batches.clear();
    layers.clear();
  }
  size_t quadCount() const {
    size_t n = 0;
    for (const auto& l : layers) n += l.quads ? l.quads->size() : 0;
    return n;
  }
  // The i-th quad over all layers in drawing order (i < quadCount()).
  const SpriteQuad& quad(size_t i) const {
    for (const auto& l : layers) {
      if (i < l.quads->size()) return (*l.quads)[i];
      i -= l.quads->size();
    }
    return layers.back().quads->at(i);  // out of range: throws
  }
};

}  // namespace pw::ui
