/*
 * Looks up menu sprites by name and draws language flags from colour bands, with the colours held
 * in code.
 */
#include "game/ui/shell/MenuArt.h"

#include <string>

namespace MenuArt {

pw::ui::SpritePtr Icon(std::string_view name) {
  // An unknown name falls back to "Circle", so a missing picture still shows something.
  if (auto s = pw::ui::Sprites::Get(name)) return s;
  return pw::ui::Sprites::Get("Circle");
}

pw::ui::SpritePtr LanguageFlag(std::string_view icon) {
  using pw::Color;
  using pw::ui::Sprites::CrossFlag;
  using pw::ui::Sprites::Flag;
  // Only the part after the last slash counts: in "flag/lang/de" the slash is at 9, so substr(10)
  // gives "de". A string without a slash is taken whole, so "de" works too.
  const size_t slash = icon.rfind('/');
  const std::string_view code = slash == std::string_view::npos ? icon : icon.substr(slash + 1);
  const Color red = Color::FromBytes(206, 17, 38), white = Color::White(), blue = Color::FromBytes(0, 57, 166);
  const Color green = Color::FromBytes(0, 140, 69), yellow = Color::FromBytes(255, 196, 0);
  if (code == "en") return CrossFlag(white, red);
  if (code == "de") return Flag({Color::FromBytes(20, 20, 20), Color::FromBytes(221, 0, 0), yellow});
  // Repeating a colour widens its stripe: yellow fills two of the four bands here.
  if (code == "es") return Flag({Color::FromBytes(170, 21, 27), yellow, yellow, Color::FromBytes(170, 21, 27)});
  if (code == "fr") return Flag({Color::FromBytes(0, 35, 149), white, Color::FromBytes(237, 41, 57)}, true);
  if (code == "it") return Flag({green, white, red}, true);
  if (code == "pt") return Flag({Color::FromBytes(0, 102, 0), Color::FromBytes(0, 102, 0), red, red, red}, true);
  if (code == "ru") return Flag({white, blue, Color::FromBytes(213, 43, 30)});
  return nullptr;
}

}  // namespace MenuArt
