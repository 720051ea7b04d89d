#pragma once
// The map screens' art drawn in code: the line template and its two looks, and the particle
// templates (wave markers, the burst on an opened node, the sparks riding a growing line), each
// of which ends on its own (the clean-up waits for the last particle).
#include "engine/core/Math.h"
#include "engine/ui/Sprite.h"
#include "game/ui/maps/MapScreen.h"

namespace MapArt {
// Line sprites: [0] a passed line (solid), [1] a line not yet passed (dashed).
pw::ui::SpritePtr LineSprite(bool passed);
// A line: pivot on its left end, 10 units high, its first child (inactive) riding its right end.
pw::ui::RectTransform* Line(pw::GameObject* parent);
MapScreen::LineBuilder LineTemplate();
// A looping wave marker of expanding rings in `color`.
MapScreen::Builder WaveTemplate(pw::Color color, float size = 260.0f);
// A one-off burst of stars and sparks.
MapScreen::Builder BurstTemplate(pw::Color color);
// Sparks thrown off the head of a growing line while it plays.
MapScreen::Builder LineParticlesTemplate(pw::Color color);
// A star burst for one star of a node.
MapScreen::Builder StarBurstTemplate();
// The map colours.
constexpr pw::Color Accent = pw::Color::FromBytes(131, 255, 244);
constexpr pw::Color Gold = pw::Color::FromBytes(255, 205, 70);
}  // namespace MapArt
