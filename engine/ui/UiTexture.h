#pragma once
// CPU-side RGBA pixels the renderer uploads; `version` changes with every edit and `dirty`
// holds the region changed since the renderer last took it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/UiRect.h"

namespace pw::ui {

class UiTexture {
 public:
  UiTexture(int w, int h, std::string name);
  int width() const { return width_; }
  int height() const { return height_; }
  const std::string& name() const { return name_; }
  uint32_t id() const { return id_; }
  uint64_t version() const { return version_; }
  const std::vector<uint8_t>& pixels() const { return pixels_; }
  // Copies a w x h RGBA block to (x, y) (rows top to bottom).
  void Blit(int x, int y, int w, int h, const uint8_t* rgba);
  uint8_t* PixelAt(int x, int y) { return &pixels_[(static_cast<size_t>(y) * width_ + x) * 4]; }
  // The changed region in pixels (x, y, w, h), reset by the call; false when nothing changed.
  bool TakeDirty(int& x, int& y, int& w, int& h);

 private:
  int width_, height_;
  std::string name_;
  uint32_t id_;
  uint64_t version_ = 1;
  std::vector<uint8_t> pixels_;
  int dx0_, dy0_, dx1_, dy1_;
};

// Shelf packing of small images into shared pages, so most widgets and glyphs draw from one
// texture and batch together.
class UiAtlas {
 public:
  struct Slot {
    std::shared_ptr<UiTexture> texture;
    int x = 0, y = 0, w = 0, h = 0;  // the image inside the padding
  };
  explicit UiAtlas(int pageSize = 2048, std::string name = "UiAtlas");
  // Packs an image with `pad` pixels around it; `extrude` repeats the edge pixels into the
  // padding so stretched sprites do not bleed. Images larger than a page get their own texture.
  Slot Add(int w, int h, const uint8_t* rgba, int pad, bool extrude);
  const std::vector<std::shared_ptr<UiTexture>>& pages() const { return pages_; }

 private:
  struct Page {
    int shelfY = 0, shelfH = 0, cursorX = 0;
  };
  int pageSize_;
  std::string name_;
  std::vector<std::shared_ptr<UiTexture>> pages_;
  std::vector<Page> state_;
};

// The atlas shared by sprites and glyphs.
UiAtlas& SharedAtlas();

}  // namespace pw::ui
