#pragma once
// Art drawn from the tables' descriptors, so no image files are needed:
// "flag/<layout>/<colours...>[/round]" (layouts h2, h3, v2, v3, cross, disc, stripes, diamond,
// wedge, crescent), "crest/<shield|round>/<c1>/<c2>" (badges), "kit/<pattern>/<primary>/<secondary>"
// (patterns plain, stripes, hoops, halves, sash, goalie, goalie2), "face/<skin>/<hair>/<variant>"
// and "skin/<home|away>/<skin>" (colours as six hex digits).
// A kit texture is laid out for the footballer's parts: the upper half (v 0.5 to 1) is the shirt
// with its collar at the top, v 0.25 to 0.5 the shorts, v 0 to 0.25 the socks.
// A face texture: the upper third hair, then forehead, eyes and chin.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/ui/Sprite.h"

namespace DescriptorArt {
// RGBA pixels, rows from the top; false (and nothing drawn) for a descriptor it cannot read.
bool Paint(std::string_view descriptor, int& width, int& height, std::vector<uint8_t>& rgba);
// The badge as a sprite, drawn once per descriptor and engine; null for an unreadable one.
pw::ui::SpritePtr Sprite(std::string_view descriptor);
// The same as a texture for 3D materials, drawn once per descriptor and engine; null when unreadable.
std::shared_ptr<pw::Texture2D> Texture(std::string_view descriptor);
}  // namespace DescriptorArt
