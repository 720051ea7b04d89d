#pragma once
// One kit: dark or light, its shirt texture and the colour of printed names and numbers.
#include <string>

#include "engine/core/Math.h"
#include "game/content/ContentReader.h"
#include "game/content/TeamEnums.h"

class TeamJersey {
 public:
  TeamJerseyType Type() const { return type; }
  const std::string& Texture() const { return texture; }
  const pw::Color& NameColor() const { return nameColor; }
  void Read(ContentReader& r, const nlohmann::json& o) {
    type = r.Enum(o, "type", TeamJerseyType::Dark, kTeamJerseyTypeNames);
    texture = r.Text(o, "texture");
    nameColor = r.Colour(o, "nameColor", pw::Color::White());
  }

  TeamJerseyType type = TeamJerseyType::Dark;
  std::string texture;
  pw::Color nameColor = pw::Color::White();
};
