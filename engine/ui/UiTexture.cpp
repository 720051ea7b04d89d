/*
 * Keeps RGBA pixels in memory and packs small images into shared pages. UiAtlas::Add pads an
 * image, finds shelf space and blits it there; each Blit raises the texture's version and grows a
 * single dirty rectangle, which TakeDirty hands out and empties.
 */
#include "engine/ui/UiTexture.h"

#include <algorithm>
#include <atomic>
#include <cstring>

namespace pw::ui {

static std::atomic<uint32_t> g_nextTextureId{1};

UiTexture::UiTexture(int w, int h, std::string name)
    : width_(std::max(1, w)), height_(std::max(1, h)), name_(std::move(name)), id_(g_nextTextureId++),
      pixels_(static_cast<size_t>(width_) * height_ * 4, 0) {
  // Starts wholly dirty, so the first TakeDirty covers the full zeroed area even without a Blit.
  dx0_ = 0;
  dy0_ = 0;
  dx1_ = width_;
  dy1_ = height_;
}

void UiTexture::Blit(int x, int y, int w, int h, const uint8_t* rgba) {
  for (int row = 0; row < h; ++row) {
    int ty = y + row;
    if (ty < 0 || ty >= height_) continue;
    int x0 = std::max(0, x), x1 = std::min(width_, x + w);
    if (x1 <= x0) continue;
    std::memcpy(PixelAt(x0, ty), rgba + (static_cast<size_t>(row) * w + (x0 - x)) * 4, static_cast<size_t>(x1 - x0) * 4);
  }
  ++version_;
  // An empty region is replaced, not merged: a union with the zeros TakeDirty leaves would stretch
  // back to the corner.
  if (dx1_ <= dx0_) {
    dx0_ = x;
    dy0_ = y;
    dx1_ = x + w;
    dy1_ = y + h;
  } else {
    dx0_ = std::min(dx0_, x);
    dy0_ = std::min(dy0_, y);
    dx1_ = std::max(dx1_, x + w);
    dy1_ = std::max(dy1_, y + h);
  }
  dx0_ = std::max(0, dx0_);
  dy0_ = std::max(0, dy0_);
  dx1_ = std::min(width_, dx1_);
  dy1_ = std::min(height_, dy1_);
}

bool UiTexture::TakeDirty(int& x, int& y, int& w, int& h) {
  if (dx1_ <= dx0_ || dy1_ <= dy0_) return false;
  x = dx0_;
  y = dy0_;
  w = dx1_ - dx0_;
  h = dy1_ - dy0_;
  dx0_ = dy0_ = dx1_ = dy1_ = 0;
  return true;
}

UiAtlas::UiAtlas(int pageSize, std::string name) : pageSize_(pageSize), name_(std::move(name)) {}

UiAtlas::Slot UiAtlas::Add(int w, int h, const uint8_t* rgba, int pad, bool extrude) {
  int pw = w + 2 * pad, ph = h + 2 * pad;
  // The padded block, edges extruded or left clear.
  std::vector<uint8_t> block(static_cast<size_t>(pw) * ph * 4, 0);
  for (int y = 0; y < ph; ++y)
    for (int x = 0; x < pw; ++x) {
      int sx = x - pad, sy = y - pad;
      bool inside = sx >= 0 && sy >= 0 && sx < w && sy < h;
      if (!inside && !extrude) continue;
      // Clamping maps a padding pixel to the nearest edge pixel of the image.
      sx = std::clamp(sx, 0, w - 1);
      sy = std::clamp(sy, 0, h - 1);
      std::memcpy(&block[(static_cast<size_t>(y) * pw + x) * 4], rgba + (static_cast<size_t>(sy) * w + sx) * 4, 4);
    }
  if (pw > pageSize_ || ph > pageSize_) {
    auto tex = std::make_shared<UiTexture>(pw, ph, name_ + "-large");
    tex->Blit(0, 0, pw, ph, block.data());
    return {tex, pad, pad, w, h};
  }
  // Pages are tried from the first, with state_[i] tracking pages_[i]. Oversized blocks returned
  // above, so a fresh page fits and the loop ends.
  for (size_t i = 0;; ++i) {
    if (i == pages_.size()) {
      pages_.push_back(std::make_shared<UiTexture>(pageSize_, pageSize_, name_ + "-" + std::to_string(i)));
      state_.push_back({});
    }
    Page& p = state_[i];
    // With 2048-wide pages, a 64-pixel block at cursor 2000 would reach 2064, so it opens a shelf
    // below the tallest block of this one.
    if (p.cursorX + pw > pageSize_) {  // next shelf
      p.shelfY += p.shelfH;
      p.shelfH = 0;
      p.cursorX = 0;
    }
    if (p.shelfY + ph > pageSize_) continue;  // page full
    int x = p.cursorX, y = p.shelfY;
    p.cursorX += pw;
    p.shelfH = std::max(p.shelfH, ph);
    pages_[i]->Blit(x, y, pw, ph, block.data());
    return {pages_[i], x + pad, y + pad, w, h};
  }
}

UiAtlas& SharedAtlas() {
  static UiAtlas atlas;
  return atlas;
}

}  // namespace pw::ui
