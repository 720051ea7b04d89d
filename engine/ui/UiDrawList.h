#pragma once
// What the UI draws each frame: canvas layers in drawing order, each a run of batches (same
// texture, material and clip) over quads in screen pixels (camera canvases already projected).
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiMaterial.h"
#include "engine/ui/UiMesh.h"
#include "engine/ui/UiRect.h"
#include "engine/render/Texture.h"

namespace pw::ui {

struct UiDrawBatch {
  std::shared_ptr<Texture> texture;
  const UiMaterial* material = nullptr;  // null: the default UI shader
  uint32_t firstVertex = 0;
  uint32_t vertexCount = 0;  // four per quad
  bool clipped = false;
  Rect clip;  // screen pixels, when clipped (for a scissor)
};

struct UiDrawLayer {
  const Canvas* canvas = nullptr;
  RenderMode mode = RenderMode::ScreenSpaceOverlay;
  int sortingOrder = 0;
  uint32_t firstBatch = 0;
  uint32_t batchCount = 0;
};

struct UiDrawList {
  std::vector<UiVertex> vertices;
  std::vector<UiDrawBatch> batches;
  std::vector<UiDrawLayer> layers;
  void Clear() {
    vertices.clear();
    batches.clear();
    layers.clear();
  }
  size_t quadCount() const { return vertices.size() / 4; }
};

}  // namespace pw::ui
