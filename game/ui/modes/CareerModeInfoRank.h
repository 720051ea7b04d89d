#pragma once
// One rank row of a level info panel: the reward, the label and the rank icon.
#include "engine/core/Ref.h"

namespace pw::ui {
class Image;
class Text;
}  // namespace pw::ui

class CareerModeInfoRank {
 public:
  pw::ui::Text* Reward() const { return reward.Get(); }
  pw::ui::Text* Label() const { return label.Get(); }
  pw::ui::Image* Icon() const { return icon.Get(); }

  pw::Ref<pw::ui::Text> reward, label;
  pw::Ref<pw::ui::Image> icon;
};
