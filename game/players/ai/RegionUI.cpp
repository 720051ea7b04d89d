/*
 * Shows a cell's weight and level on its tile, touching the text and image only when a value
 * changes. Awake first reads the alpha and number the tile already displays, and later SetLevel
 * and SetWeight calls compare against the stored state. Without a text or image the values are
 * still kept, just not drawn.
 */
#include "game/players/ai/RegionUI.h"

#include <array>
#include <charconv>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {
// The texts of -999..999, built by the first tile.
using NumTexts = std::array<std::string, RegionUI::CacheMax - RegionUI::CacheMin + 1>;
const NumTexts* NumCache() {
  static const NumTexts cache = [] {
    NumTexts t;
    for (int i = 0; i < static_cast<int>(t.size()); ++i) t[static_cast<size_t>(i)] = std::to_string(i + RegionUI::CacheMin);
    return t;
  }();
  return &cache;
}

pw::Color LevelColour(RegionLevel l) {
  switch (l) {
    case RegionLevel::Medium: return pw::Color(1.0f, 0.0f, 0.0f);
    case RegionLevel::High: return pw::Color(0.0f, 0.0f, 1.0f);
    case RegionLevel::VeryHigh: return pw::Color(0.0f, 1.0f, 0.0f);
    case RegionLevel::Low: break;
  }
  return pw::Color(0.5f, 0.5f, 0.5f);
}
}  // namespace

// A text beyond the cache lives in scratch, so the returned reference holds only until scratch
// changes. Weight 5 reads cache slot 1004.
const std::string& RegionUI::WeightText(int w, std::string& scratch) {
  if (w >= CacheMin && w <= CacheMax) return (*NumCache())[static_cast<size_t>(w - CacheMin)];
  scratch = std::to_string(w);
  return scratch;
}

void RegionUI::Awake() {
  // Alpha is read before SetLevel writes it back with the new colour. _level starts at VeryHigh,
  // so setting Low here is not skipped as unchanged.
  if (pw::ui::Image* b = bg.Get()) _levelAlpha = b->color().a;
  SetLevel(RegionLevel::Low);
  NumCache();
  _weightValue = 0;
  if (pw::ui::Text* t = weight.Get()) {
    const std::string& s = t->text();
    int v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec == std::errc() && end == s.data() + s.size()) _weightValue = v;
  }
}

void RegionUI::SetLevel(RegionLevel level) {
  if (level == _level) return;
  _level = level;
  if (pw::ui::Image* b = bg.Get()) {
    pw::Color c = LevelColour(level);
    c.a = _levelAlpha;
    b->SetColor(c);
  }
}

void RegionUI::SetWeight(int w) {
  if (w == _weightValue) return;
  _weightValue = w;
  if (pw::ui::Text* t = weight.Get()) t->SetText(WeightText(w, _scratch));
}

pw::ui::RectTransform* RegionUI::Transform() {
  if (!_transform) _transform = GetComponent<pw::ui::RectTransform>();
  return _transform;
}
