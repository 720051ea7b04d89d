/*
 * Reads a team row and resolves its texts, which clubs carry literally and nations fetch through
 * Vud.
 */
#include "game/content/TeamDefinition.h"

#include "game/services/Vud.h"

// Nation 7 looks up the key "nation_7"; its stored name is not used here, only through RawName.
std::string TeamDefinition::Name() const {
  if (type == TeamType::Club) return name;
  return Vud::Get("nation_" + std::to_string(id), "");
}

// The stored short name is literal text for a club but a localisation key for a nation. When it is
// empty both fall back to Name.
std::string TeamDefinition::ShortName() const {
  if (shortName.empty()) return Name();
  if (type == TeamType::Club) return shortName;
  return Vud::Get(shortName, Vud::NotTranslated);
}

// The first matching bit wins: flags of 10 (Europe 2 and Other 8) give the Europe label. A row
// with only Zeri or VuD bits reaches the last line.
std::string TeamDefinition::GetTypeName() const {
  if (HasType(TeamTypeFlag::Europe)) return Vud::Get("label_europe", Vud::NotTranslated);
  if (HasType(TeamTypeFlag::America)) return Vud::Get("label_america", Vud::NotTranslated);
  if (HasType(TeamTypeFlag::Other)) return Vud::Get("label_others", Vud::NotTranslated);
  return "No group type!";
}

void TeamDefinition::Read(ContentReader& r, const nlohmann::json& o) {
  name = r.Text(o, "name");
  shortName = r.Text(o, "shortName");
  id = r.Int(o, "id");
  faceId = r.Int(o, "faceId");
  selectionFaceId = r.Int(o, "selectionFaceId");
  nationality = r.Int(o, "nationality");
  association = r.Enum(o, "association", FootballAssociation::Unknown, kFootballAssociationNames);
  type = r.Enum(o, "type", TeamType::Nation, kTeamTypeNames);
  typeFlag = static_cast<TeamTypeFlag>(r.Flags(o, "typeFlag", kTeamTypeFlagNames));
  flag = r.Text(o, "flag");
  alternateFlag = r.Text(o, "alternateFlag");
  // The current colour is passed as the fallback, which keeps the initial value from the class.
  color = r.Colour(o, "color", color);
  alternateColor = r.Colour(o, "alternateColor", alternateColor);
  // Kits and ratings are read only when their object is present; otherwise they keep their
  // defaults.
  if (auto* j = r.Object(o, "homeJersey")) homeJersey.Read(r, *j);
  if (auto* j = r.Object(o, "awayJersey")) awayJersey.Read(r, *j);
  if (auto* j = r.Object(o, "stats")) stats.Read(r, *j);
}
