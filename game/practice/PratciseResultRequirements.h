#pragma once
// What each rank of a challenge asks, shown in its pause menu: the requirement with the rank's
// threshold, and the reward (daily challenges) or the rank's stars (Zeri, VuD).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"
#include "game/content/GameType.h"

namespace pw::ui {
class Image;
class Text;
}  // namespace pw::ui
class BaseChallengeDefinition;

class PratciseResultRequirements : public pw::Component {
 public:
  // One rank row: reward text, requirement label and reward icon.
  struct Rank {
    pw::Ref<pw::ui::Text> reward;
    pw::Ref<pw::ui::Text> label;
    pw::Ref<pw::ui::Image> icon;
  };

  void SetRanks(::GameType type, const BaseChallengeDefinition* row, bool doubleRewards);

  std::vector<Rank> ranks;
  std::vector<pw::Ref<pw::GameObject>> starsObj;  // one star group per rank
  pw::ui::SpritePtr copaStar, vudStar;
};
