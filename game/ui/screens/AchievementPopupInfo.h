#pragma once
// One queued achievement banner: the stage's target, the icon, the description key and the reward.
#include <string>

#include "engine/ui/Sprite.h"

class AchievementPopupInfo {
 public:
  int StageValue() const { return stageValue; }
  void StageValue(int v) { stageValue = v; }
  const pw::ui::SpritePtr& Icon() const { return icon; }
  void Icon(pw::ui::SpritePtr s) { icon = std::move(s); }
  const std::string& Description() const { return description; }
  void Description(std::string d) { description = std::move(d); }
  int Reward() const { return reward; }
  void Reward(int r) { reward = r; }

 private:
  int stageValue = 0;
  pw::ui::SpritePtr icon;
  std::string description;
  int reward = 0;
};
