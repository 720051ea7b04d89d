#pragma once
// Art of the menu's overlays and mode cards, drawn in code once per name and engine:
// "level/reward/<n>" reward icons, "division/<n>" emblems (0 bronze to 4 diamond), "fans/<n>"
// crowd pictures (0 home crowd, 1 cup crowd), "card/<mode>" card backs, "label/new/<lang>" the
// new-mode ribbons, "achievement/<icon>" badges, "glow/soft" a soft round glow, and "trophy/<n>/mesh" with "trophy/<n>/material",
// procedural cups for the trophy table's rows.
#include <memory>
#include <string_view>

#include "engine/ui/Sprite.h"

namespace pw {
class Mesh;
class Material;
}  // namespace pw

namespace OverlayArt {
// Null for a name it does not draw.
pw::ui::SpritePtr Sprite(std::string_view name);
std::shared_ptr<pw::Mesh> TrophyMesh(std::string_view name);
std::shared_ptr<pw::Material> TrophyMaterial(std::string_view name);
}  // namespace OverlayArt
