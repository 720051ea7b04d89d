#pragma once
// Level shields drawn in code: "level/shield/<n>" is a shield in the level's tier colour
// (bronze, silver, gold, then blue) with the level number stamped in white.
#include <string_view>

#include "engine/ui/Sprite.h"

namespace LevelShieldArt {
// Drawn once per name and engine; null for a name that is not a level shield.
pw::ui::SpritePtr Sprite(std::string_view name);
}  // namespace LevelShieldArt
