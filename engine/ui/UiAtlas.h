#pragma once
// Shelf packing of small images (sprites, glyphs) into shared texture pages, so most widgets
// and their labels draw from one texture.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Texture.h"

namespace pw::ui {

class UiAtlas {
 public:
  struct Slot {
    std::shared_ptr<Texture2D> texture;
    int x = 0, y = 0, w = 0, h = 0;  // the image inside its padding; y counts rows from the top
  };
  explicit UiAtlas(int pageSize = 2048, std::string name = "UiAtlas");
  // Packs an image (RGBA, rows from the top) with `pad` pixels around it; `extrude` repeats
  // the edge pixels into the padding so stretched sprites do not bleed. Images larger than a
  // page get a texture of their own.
  Slot Add(int w, int h, const uint8_t* rgba, int pad, bool extrude);
  const std::vector<std::shared_ptr<Texture2D>>& pages() const { return pages_; }

 private:
  struct Shelf {
    int y = 0, h = 0, cursorX = 0;
  };
  void Blit(Texture2D& t, int x, int yTop, int w, int h, const uint8_t* rgba);
  int pageSize_;
  std::string name_;
  std::vector<std::shared_ptr<Texture2D>> pages_;
  std::vector<Shelf> shelves_;
};

// The atlas shared by sprites and glyphs. Emptied, with the sprite and glyph caches, when an
// engine is torn down: its textures may have been uploaded to that engine's GL context.
UiAtlas& SharedAtlas();

}  // namespace pw::ui
