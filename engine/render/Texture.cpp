/*
 * Holds RGBA pixels on the CPU, loads them from image files and records what changed since the
 * last upload. Rows are stored bottom up, while decoded images arrive top down, so SetPixels flips
 * them. Each write raises the version and widens one changed rectangle, which a backend reads
 * through changedSinceUpload and resets with MarkUploaded. GPU objects are not deleted here:
 * destructors queue their handles with the owner.
 */
#include "engine/render/Texture.h"

#include "engine/core/ResourceCache.h"

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

#include <stb_image.h>

namespace pw {

Texture::~Texture() {
  if (gpuHandle == 0) return;
  // The owner is held weakly; if it is already gone, the handle is simply dropped.
  if (auto q = gpuOwner.lock()) q->textures.push_back(gpuHandle);
}

// Queues the framebuffer and depth buffer only. The colour texture's handle is queued by the base
// destructor, which runs after this one.
RenderTexture::~RenderTexture() {
  auto q = gpuOwner.lock();
  if (!q) return;
  if (gpuFramebuffer) q->framebuffers.push_back(gpuFramebuffer);
  if (gpuDepth) q->renderbuffers.push_back(gpuDepth);
}

namespace {
// Adding 0.5 rounds to the nearest step instead of down: 0.5 becomes 128, and 1.0 stays at 255.
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
}  // namespace

std::shared_ptr<Texture2D> Texture2D::Create(int width, int height, Color fill) {
  auto t = std::shared_ptr<Texture2D>(new Texture2D());
  t->Resize(width, height, fill);
  return t;
}

std::shared_ptr<Texture2D> Texture2D::FromPixels(int width, int height, const uint8_t* rgbaTopDown) {
  auto t = Create(width, height);
  if (rgbaTopDown) t->SetPixels(0, 0, width, height, rgbaTopDown);
  return t;
}

std::shared_ptr<Texture2D> Texture2D::LoadFile(const std::filesystem::path& path) {
  int w = 0, h = 0, n = 0;
  // The last argument asks for four channels whatever the file has, which is the layout FromPixels
  // expects. FromPixels copies the data, so it can be freed straight afterwards.
  stbi_uc* data = stbi_load(path.string().c_str(), &w, &h, &n, 4);
  if (!data) {
    Log::Error("texture " + path.string() + " unreadable: " + (stbi_failure_reason() ? stbi_failure_reason() : "?"));
    return nullptr;
  }
  auto t = FromPixels(w, h, data);
  stbi_image_free(data);
  t->name = path.stem().string();
  return t;
}

std::shared_ptr<Texture2D> Texture2D::Load(std::string_view resourcePath) {
  // The bare path comes first, so names that already carry an extension work. The first file found
  // decides the result: if it cannot be decoded, the later extensions are not tried.
  for (const char* ext : {"", ".png", ".jpg", ".tga"}) {
    auto p = Resources::Find(std::string(resourcePath) + ext);
    if (p && std::filesystem::is_regular_file(*p)) return LoadFile(*p);
  }
  Log::Error("texture " + std::string(resourcePath) + " not found");
  return nullptr;
}

std::shared_ptr<Texture2D> Texture2D::White() {
  return ResourceCache::Shared<Texture2D>("White", [](const std::string&) { return Create(1, 1); });
}

Color Texture2D::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::Clear();
  // Widened to size_t before multiplying, so the offset of a large texture does not overflow int.
  const uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
  return Color::FromBytes(p[0], p[1], p[2], p[3]);
}

void Texture2D::SetPixel(int x, int y, Color c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
  p[0] = ToByte(c.r);
  p[1] = ToByte(c.g);
  p[2] = ToByte(c.b);
  p[3] = ToByte(c.a);
  ++version_;
  Touch(x, y, x + 1, y + 1);
}

// Takes a half-open rectangle, clips it to the texture and joins it to the one already recorded.
// Changing pixel (2, 3) and then (10, 5) leaves x 2 to 11 and y 3 to 6, a 9 x 3 block that
// includes untouched pixels. Once everything counts as changed, there is nothing to add.
void Texture2D::Touch(int x0, int y0, int x1, int y1) {
  x0 = std::max(x0, 0);
  y0 = std::max(y0, 0);
  x1 = std::min(x1, width_);
  y1 = std::min(y1, height_);
  if (changedAll_ || x0 >= x1 || y0 >= y1) return;
  if (changedX0_ >= changedX1_ || changedY0_ >= changedY1_) {
    changedX0_ = x0, changedY0_ = y0, changedX1_ = x1, changedY1_ = y1;
    return;
  }
  changedX0_ = std::min(changedX0_, x0);
  changedY0_ = std::min(changedY0_, y0);
  changedX1_ = std::max(changedX1_, x1);
  changedY1_ = std::max(changedY1_, y1);
}

Texture2D::ChangedBlock Texture2D::changedSinceUpload() const {
  if (changedAll_) return {0, 0, width_, height_, true};
  if (changedX0_ >= changedX1_ || changedY0_ >= changedY1_) return {0, 0, 0, 0, false};
  return {changedX0_, changedY0_, changedX1_ - changedX0_, changedY1_ - changedY0_, false};
}

// Call this after the pixels have been handed over and before any further write, or that write's
// rectangle is lost.
void Texture2D::MarkUploaded() {
  changedAll_ = false;
  changedX0_ = changedY0_ = changedX1_ = changedY1_ = 0;
}

void Texture2D::SetPixels(int x, int y, int w, int h, const uint8_t* src) {
  if (!src || w <= 0 || h <= 0) return;
  for (int row = 0; row < h; ++row) {
    // With y = 0 and h = 4, source row 0 lands in row 3. Pixels outside the texture are skipped
    // one at a time, while the source stride stays w, so a block hanging over an edge keeps its
    // alignment.
    int ty = y + (h - 1 - row);  // source rows run top to bottom
    if (ty < 0 || ty >= height_) continue;
    for (int col = 0; col < w; ++col) {
      int tx = x + col;
      if (tx < 0 || tx >= width_) continue;
      std::memcpy(&pixels_[(static_cast<size_t>(ty) * width_ + tx) * 4], src + (static_cast<size_t>(row) * w + col) * 4, 4);
    }
  }
  ++version_;
  Touch(x, y, x + w, y + h);
}

// Old contents are not kept: every pixel is set to the fill, even when the size stays the same.
// Negative sizes become 0, which leaves no pixels.
void Texture2D::Resize(int width, int height, Color fill) {
  width_ = std::max(0, width);
  height_ = std::max(0, height);
  pixels_.resize(static_cast<size_t>(width_) * height_ * 4);
  uint8_t b[4] = {ToByte(fill.r), ToByte(fill.g), ToByte(fill.b), ToByte(fill.a)};
  for (size_t i = 0; i < pixels_.size(); i += 4) std::memcpy(&pixels_[i], b, 4);
  ++version_;
  // A rectangle recorded for the old size may no longer fit, so the whole texture is marked
  // instead.
  changedAll_ = true;
}

std::shared_ptr<RenderTexture> RenderTexture::Create(int width, int height, bool depth) {
  auto t = std::shared_ptr<RenderTexture>(new RenderTexture());
  // At least 1 x 1, unlike Texture2D, which may be empty.
  t->width_ = std::max(1, width);
  t->height_ = std::max(1, height);
  t->depth_ = depth;
  return t;
}

}  // namespace pw
