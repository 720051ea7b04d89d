#pragma once
// A team row: nation or club, names, flags, colours, two kits and ratings.
#include <string>

#include "engine/core/Math.h"
#include "game/content/ContentReader.h"
#include "game/content/TeamAttributes.h"
#include "game/content/TeamEnums.h"
#include "game/content/TeamJersey.h"

class TeamDefinition {
 public:
  static constexpr const char* VudNameFormat = "nation_{0}";

  int ID() const { return id; }
  int FaceId() const { return faceId; }
  int SelectionFaceId() const { return selectionFaceId; }
  int Nationality() const { return nationality; }
  FootballAssociation Association() const { return association; }
  TeamType Type() const { return type; }
  TeamTypeFlag TypeFlag() const { return typeFlag; }
  const std::string& Flag() const { return flag; }
  const std::string& AlternateFlag() const { return alternateFlag; }
  const pw::Color& FlagColor() const { return color; }
  const pw::Color& AlternateColor() const { return alternateColor; }
  const TeamJersey& HomeJersey() const { return homeJersey; }
  const TeamJersey& AwayJersey() const { return awayJersey; }
  const TeamAttributes& Stats() const { return stats; }
  const std::string& RawName() const { return name; }

  // A club's own name; a nation's localised name (empty when untranslated).
  std::string Name() const;
  std::string ShortName() const;
  // Any bit shared with `t`.
  bool HasType(TeamTypeFlag t) const { return (static_cast<int>(typeFlag) & static_cast<int>(t)) != 0; }
  std::string GetTypeName() const;
  // The away kit when the opponent wears the type of our home kit, else the home kit.
  const TeamJersey& GetCorrectJersey(TeamJerseyType otherJersey) const {
    return otherJersey == homeJersey.Type() ? awayJersey : homeJersey;
  }

  void Read(ContentReader& r, const nlohmann::json& o);

  std::string name;
  std::string shortName;
  int id = 0;
  int faceId = 0;
  int selectionFaceId = 0;
  int nationality = 0;
  FootballAssociation association = FootballAssociation::Unknown;
  TeamType type = TeamType::Nation;
  TeamTypeFlag typeFlag = TeamTypeFlag::None;
  std::string flag;
  std::string alternateFlag;
  pw::Color color = pw::Color::FromBytes(0, 230, 235, 80);
  pw::Color alternateColor = pw::Color::FromBytes(255, 255, 255, 80);
  TeamJersey homeJersey;
  TeamJersey awayJersey;
  TeamAttributes stats;
};
