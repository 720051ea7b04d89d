#pragma once
// Sprites: a region of a texture with nine-slice borders. PNG files under assets/Sprites
// and procedural shapes (white with coverage in alpha, tinted by the graphic's colour).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/UiRect.h"
#include "engine/render/Texture.h"

namespace pw::ui {

struct Sprite {
  std::string name;
  std::shared_ptr<Texture2D> texture;
  int px = 0, py = 0, pw = 0, ph = 0;  // region in texture pixels, rows from the top
  Vector4 border{0, 0, 0, 0};          // left, bottom, right, top, in pixels
  float pixelsPerUnit = 100.0f;

  Vector2 size() const { return {float(pw), float(ph)}; }
  // Texture coordinate (0,0 at the texture's bottom left) of a point of the sprite given in
  // 0..1 from its bottom-left corner.
  Vector2 UvAt(Vector2 st) const;
};
using SpritePtr = std::shared_ptr<const Sprite>;

namespace Sprites {
// A sprite by name: "White", "RoundedRect", "RoundedRectSmall", "Circle", "Ring",
// "GradientVertical", "GradientHorizontal", "Star", or a PNG under assets/Sprites
// ("Sprites/arrow_back" or "arrow_back"). Null, with a warning, when nothing matches.
SpritePtr Get(std::string_view name);
SpritePtr White();
// A flag of equal stripes, top to bottom (or left to right when vertical).
SpritePtr Flag(const std::vector<Color>& stripes, bool verticalStripes = false);
// A flag with a centred cross (a Nordic or St George flag).
SpritePtr CrossFlag(Color field, Color cross);
// A sprite from RGBA pixels (rows from the top), packed into the shared atlas.
SpritePtr FromPixels(std::string name, int w, int h, const std::vector<uint8_t>& rgba, Vector4 border = {});
// Decodes a PNG file; null with a warning when the file is missing or not an image.
SpritePtr LoadPng(const std::string& path, std::string name);
void ClearCache();
}  // namespace Sprites

}  // namespace pw::ui
