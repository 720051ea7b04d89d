#pragma once
// One tile of the region overlay: the cell's weight as a number over a background coloured by
// the cell's level, with the background's own alpha kept for every colour.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/players/ai/RegionLevel.h"

namespace pw::ui {
class Image;
class RectTransform;
class Text;
}  // namespace pw::ui
class RegionsUI;

class RegionUI : public pw::Component {
 public:
  static constexpr int CacheMin = -999;
  static constexpr int CacheMax = 999;

  void Awake() override;
  RegionLevel Level() const { return _level; }
  void SetLevel(RegionLevel level);
  int Weight() const { return _weightValue; }
  void SetWeight(int weight);
  pw::ui::RectTransform* Transform();
  void OnPointerEnter() {}
  void OnPointerExit() {}
  // The text a weight shows: cached for -999..999, formatted on the fly beyond.
  static const std::string& WeightText(int weight, std::string& scratch);

  int Index = -1;
  pw::Ref<RegionsUI> Parent;
  pw::Ref<pw::ui::Text> weight;
  pw::Ref<pw::ui::Image> bg;

 private:
  pw::ui::RectTransform* _transform = nullptr;
  RegionLevel _level = RegionLevel::VeryHigh;
  int _weightValue = 0;
  float _levelAlpha = 1.0f;
  std::string _scratch;
};
