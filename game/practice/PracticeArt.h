#pragma once
// The practice kit's procedural pictures: zone outline and fill, bubble backgrounds with their
// tails, rank and challenge-type icons and rank-bar markers. Made on demand for the running
// engine (the atlas they pack into is emptied with it).
#include <memory>

#include "engine/render/Texture.h"
#include "engine/ui/Sprite.h"

namespace PracticeArt {
// Flat on the grass: a rounded frame and a soft rounded fill, white for tinting.
std::shared_ptr<pw::Texture2D> ZoneOutline();
std::shared_ptr<pw::Texture2D> ZoneFill();
// A round soft shadow for coins and props.
std::shared_ptr<pw::Texture2D> PropShadow();

// Bubble bodies, nine-sliced, white for tinting: tail at the lower left (default), none
// (centre), tail on the top edge at the left (vertical). The tail takes the padding's width.
pw::ui::SpritePtr BubbleDefault(float tail);
pw::ui::SpritePtr BubbleCenter();
pw::ui::SpritePtr BubbleVertical(float tail);

// Coloured icons.
pw::ui::SpritePtr Trophy();
pw::ui::SpritePtr ZeriStar();
pw::ui::SpritePtr VudStar();
pw::ui::SpritePtr TimeIcon();
pw::ui::SpritePtr ScoreIcon();
pw::ui::SpritePtr AttemptsIcon(bool vud);
pw::ui::SpritePtr RankMarker();
pw::ui::SpritePtr HandIcon();
}  // namespace PracticeArt
