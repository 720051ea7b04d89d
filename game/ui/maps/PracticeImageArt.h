#pragma once
// The practices' pictures ("practice/image/<id>"), drawn in code from the practice row: a pitch
// seen from above with the drill's motif (cones, goal and targets, coins, dummies, a wall,
// lanes, tiles, passing arrows, defenders, a dribbling path, or a match). The one drawer every
// screen that shows a practice's picture uses.
#include <string_view>

#include "engine/ui/Sprite.h"

namespace PracticeImageArt {
constexpr int Width = 320, Height = 200;
// Drawn once per name and engine; null for a name that is not a practice picture or names no
// practice of the table.
pw::ui::SpritePtr Sprite(std::string_view name);
// The picture of a practice id (0 or unknown: null).
pw::ui::SpritePtr ForPractice(int practiceId);
}  // namespace PracticeImageArt
