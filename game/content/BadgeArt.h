#pragma once
// Team badges drawn from the table's descriptors, so no image files are needed:
// "flag/<layout>/<colours...>[/round]" (layouts h2, h3, v2, v3, cross, disc, stripes, diamond,
// wedge, crescent) and "crest/<shield|round>/<c1>/<c2>".
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/ui/Sprite.h"

namespace BadgeArt {
// RGBA pixels, rows from the top; false (and nothing drawn) for a descriptor it cannot read.
bool Paint(std::string_view descriptor, int& width, int& height, std::vector<uint8_t>& rgba);
// The badge as a sprite, drawn once per descriptor and engine; null for an unreadable one.
pw::ui::SpritePtr Sprite(std::string_view descriptor);
}  // namespace BadgeArt
