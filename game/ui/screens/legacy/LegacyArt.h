#pragma once
// Pictures of the older screens, from the menu's icons and the practices' own pictures.
#include "engine/ui/Sprite.h"

namespace LegacyArt {
// A practice level's cell icon: the icon of its category's drill.
pw::ui::SpritePtr PracticeLogo(int practiceId);
// The practice's pitch picture for the description panel.
pw::ui::SpritePtr PracticePicture(int practiceId);
// A practice reward's cell icon by its state (0 locked, 1 ready, 2 claimed).
pw::ui::SpritePtr RewardLogo(int state);
pw::ui::SpritePtr RewardPicture(int rewardId);
// The icon of a practice category (0 to 3).
pw::ui::SpritePtr CategoryIcon(int category);
}  // namespace LegacyArt
