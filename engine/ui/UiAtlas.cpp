/*
 * Copies small images into shared texture pages, filling each page in rows from the top. Add
 * builds the padded block first, then tries the pages in order and opens a new one when none has
 * room. pages_ and shelves_ run in parallel, one shelf cursor a page, so both must grow together.
 */
#include "engine/ui/UiAtlas.h"

#include <algorithm>
#include <cstring>

#include "engine/core/Engine.h"
#include "engine/core/ResourceCache.h"
#include "engine/ui/Font.h"
#include "engine/ui/Sprite.h"

namespace pw::ui {

UiAtlas::UiAtlas(int pageSize, std::string name) : pageSize_(pageSize), name_(std::move(name)) {}

void UiAtlas::Blit(Texture2D& t, int x, int yTop, int w, int h, const uint8_t* rgba) {
  // Texture rows run bottom to top.
  t.SetPixels(x, t.height() - yTop - h, w, h, rgba);
}

UiAtlas::Slot UiAtlas::Add(int w, int h, const uint8_t* rgba, int pad, bool extrude) {
  int pw = w + 2 * pad, ph = h + 2 * pad;
  std::vector<uint8_t> block(static_cast<size_t>(pw) * ph * 4, 0);
  for (int y = 0; y < ph; ++y)
    for (int x = 0; x < pw; ++x) {
      int sx = x - pad, sy = y - pad;
      bool inside = sx >= 0 && sy >= 0 && sx < w && sy < h;
      if (!inside && !extrude) continue;
      // Clamping maps padding to the nearest edge pixel: with w 4 and pad 1, x 0 reads column 0
      // and x 5 reads column 3.
      sx = std::clamp(sx, 0, w - 1);
      sy = std::clamp(sy, 0, h - 1);
      std::memcpy(&block[(static_cast<size_t>(y) * pw + x) * 4], rgba + (static_cast<size_t>(sy) * w + sx) * 4, 4);
    }
  // An oversized block would fit no page, and the loop below would open new pages without end.
  if (pw > pageSize_ || ph > pageSize_) {
    auto tex = Texture2D::FromPixels(pw, ph, block.data());
    tex->name = name_ + "-large";
    return {tex, pad, pad, w, h};
  }
  for (size_t i = 0;; ++i) {
    if (i == pages_.size()) {
      auto page = Texture2D::Create(pageSize_, pageSize_, Color::Clear());
      page->name = name_ + "-" + std::to_string(i);
      pages_.push_back(page);
      shelves_.push_back({});
    }
    Shelf& s = shelves_[i];
    // With pages of 2048 and the cursor at 2000, a block 60 wide starts a new row below the
    // tallest block of this one.
    if (s.cursorX + pw > pageSize_) {  // next shelf
      s.y += s.h;
      s.h = 0;
      s.cursorX = 0;
    }
    if (s.y + ph > pageSize_) continue;  // page full
    int x = s.cursorX, y = s.y;
    s.cursorX += pw;
    s.h = std::max(s.h, ph);
    Blit(*pages_[i], x, y, pw, ph, block.data());
    return {pages_[i], x + pad, y + pad, w, h};
  }
}

// One atlas a run: its pages, the sprites cut from them and the font's glyphs go with the Engine.
UiAtlas& SharedAtlas() {
  return ResourceCache::Current().One<UiAtlas>([] { return new UiAtlas(); });
}

}  // namespace pw::ui
