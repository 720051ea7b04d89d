#pragma once
// Textures shared by the 3D renderer and the sprite batch. Pixels live on the CPU side; the GL
// renderer uploads them lazily whenever version() changes, so headless runs need no GPU.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/GpuReleaseQueue.h"

namespace pw {

enum class FilterMode { Point, Bilinear };
enum class WrapMode { Clamp, Repeat };

class Texture {
 public:
  virtual ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  FilterMode filterMode = FilterMode::Bilinear;
  WrapMode wrapMode = WrapMode::Clamp;
  bool mipmaps = false;
  std::string name;
  // Bumped whenever the contents change on the CPU side.
  uint64_t version() const { return version_; }
  virtual bool isRenderTexture() const { return false; }

  // GPU side, owned by the GL renderer (0 until uploaded).
  uint32_t gpuHandle = 0;
  uint64_t gpuVersion = 0;
  std::weak_ptr<GpuReleaseQueue> gpuOwner;  // the renderer the handles belong to

 protected:
  Texture() = default;
  int width_ = 0, height_ = 0;
  uint64_t version_ = 1;
};

// An RGBA8 image, rows bottom to top (OpenGL order: pixel (0,0) is the bottom left).
class Texture2D : public Texture {
 public:
  // A white-filled texture of the given size.
  static std::shared_ptr<Texture2D> Create(int width, int height, Color fill = Color::White());
  // From RGBA8 pixels given top row first (the order of image files and glyph rasterisers).
  static std::shared_ptr<Texture2D> FromPixels(int width, int height, const uint8_t* rgbaTopDown);
  // A PNG (or other stb_image format) file; nullptr and a message on stderr when unreadable.
  static std::shared_ptr<Texture2D> LoadFile(const std::filesystem::path& path);
  // A file in the assets folder by resource path ("Textures/ball" finds Textures/ball.png).
  static std::shared_ptr<Texture2D> Load(std::string_view resourcePath);
  // A 1x1 white texture shared by untextured draws.
  static std::shared_ptr<Texture2D> White();

  const std::vector<uint8_t>& pixels() const { return pixels_; }
  Color GetPixel(int x, int y) const;
  void SetPixel(int x, int y, Color c);
  // Replaces a block of pixels (RGBA8, top row first) at x, y (bottom-left origin of the block).
  void SetPixels(int x, int y, int w, int h, const uint8_t* rgbaTopDown);
  void Resize(int width, int height, Color fill = Color::Clear());
  // Marks the CPU pixels as changed so the next draw uploads them (all of them).
  void Apply() {
    ++version_;
    changedAll_ = true;
  }

  // What changed since the renderer last took the pixels (MarkUploaded): a block (bottom-left
  // origin; empty when nothing did), or everything (a new size, or Apply). A glyph or sprite
  // added to a large atlas page then goes up alone instead of the whole page.
  struct ChangedBlock {
    int x = 0, y = 0, w = 0, h = 0;
    bool all = true;
  };
  ChangedBlock changedSinceUpload() const;
  void MarkUploaded();

 private:
  void Touch(int x0, int y0, int x1, int y1);  // pixels [x0, x1) x [y0, y1) changed
  std::vector<uint8_t> pixels_;
  bool changedAll_ = true;
  int changedX0_ = 0, changedY0_ = 0, changedX1_ = 0, changedY1_ = 0;
};

// A colour target (plus depth) a camera renders into; readable back for tests and screenshots.
class RenderTexture : public Texture {
 public:
  static std::shared_ptr<RenderTexture> Create(int width, int height, bool depth = true);
  bool isRenderTexture() const override { return true; }
  bool hasDepth() const { return depth_; }
  ~RenderTexture() override;
  uint32_t gpuFramebuffer = 0;
  uint32_t gpuDepth = 0;

 private:
  bool depth_ = true;
};

}  // namespace pw
