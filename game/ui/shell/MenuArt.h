#pragma once
// The menu's pictures: white icons drawn by assets/Sprites/make_sprites.py (screens tint them)
// and the language flags of the settings' picker.
#include <string_view>

#include "engine/ui/Sprite.h"

namespace MenuArt {
// A white icon from assets/Sprites ("gear", "home", ...); a plain dot when it is missing.
pw::ui::SpritePtr Icon(std::string_view name);
// The flag of a language entry's icon ("flag/lang/de"); null for an unknown one.
pw::ui::SpritePtr LanguageFlag(std::string_view icon);
}  // namespace MenuArt
