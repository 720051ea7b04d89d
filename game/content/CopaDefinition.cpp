/*
 * Resolves the texts of a Zeri level, which may be borrowed from a career or daily-challenge row.
 * Read fills sourceType and sourceId, and SourceLevel turns that pair into a row on each call, so
 * nothing is cached here.
 */
#include "game/content/CopaDefinition.h"

#include "game/content/CareerDatabase.h"
#include "game/content/DailyChallengeDatabase.h"
#include "game/content/Database.h"

const BaseCareerDefinition* CopaDefinition::SourceLevel() const {
  if (sourceType == LevelSourceType::Basics) {
    // Either table can be absent, so a null table gives a null row.
    const CareerDatabase* career = Database::Career();
    return career ? career->GetLevelDataById(sourceId) : nullptr;
  }
  if (sourceType == LevelSourceType::DailyChallenge) {
    const DailyChallengeDatabase* dc = Database::DailyChallenges();
    return dc ? dc->GetLevelDataById(sourceId) : nullptr;
  }
  return nullptr;
}

std::string CopaDefinition::LocalizedTitle() const {
  if (!isLocalized) return title;
  const BaseCareerDefinition* src = SourceLevel();
  if (src) return src->LocalizedTitle();
  // Reached when no row was found. A level with a source that did not resolve shows its stored
  // title, not a key.
  return sourceType == LevelSourceType::None ? LongText(CopaTitleVudFormat, id) : title;
}

std::string CopaDefinition::LocalizedLongDescription() const {
  if (!isLocalized) return {};
  const BaseCareerDefinition* src = SourceLevel();
  if (src) return src->LocalizedLongDescription();
  // An unresolved source gives an empty description.
  return sourceType == LevelSourceType::None ? LongText(CopaLongDescVudFormat, id) : std::string();
}

void CopaDefinition::Read(ContentReader& r, const nlohmann::json& o) {
  BaseChallengeDefinition::Read(r, o);
  copaLevelType = r.Enum(o, "copaLevelType", CopaNodeType::Unknown, kCopaNodeTypeNames);
  matchId = r.Int(o, "matchId");
  previousNode = r.Int(o, "previousNode");
  sourceType = r.Enum(o, "sourceType", LevelSourceType::None, kLevelSourceTypeNames);
  sourceId = r.Int(o, "sourceId");
}
