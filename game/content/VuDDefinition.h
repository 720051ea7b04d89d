/*
 * Extends the base challenge row with its VuD fields and supplies its own text keys. Read fills
 * the inherited part and then this class's fields; the text overrides later combine the inherited
 * id with the two formats.
 */
#pragma once
// A level of the VuD map. Its text keys are numbered from 0: the key number is id - 1.
#include "game/content/BaseChallengeDefinition.h"

class VuDDefinition : public BaseChallengeDefinition {
 public:
  static constexpr const char* ChampionsTitleVudFormat = "champions_{0}_title";
  static constexpr const char* ChampionsLongDescVudFormat = "champions_{0}_long";

  VuDNodeType VuDLevelType() const { return vudLevelType; }
  int MatchId() const { return matchId; }
  int PreviousNode() const { return previousNode; }
  LevelSourceType SourceType() const { return sourceType; }

  // Level 1 uses "champions_0_title" and level 5 "champions_4_title"; changing an id therefore
  // also changes which texts the level shows.
  std::string LocalizedTitle() const override { return StoredText(title, ChampionsTitleVudFormat, id - 1); }
  std::string LocalizedLongDescription() const override { return LongText(ChampionsLongDescVudFormat, id - 1); }

  void Read(ContentReader& r, const nlohmann::json& o) override {
    // The base part must be read too, or the inherited fields would keep their initial values.
    BaseChallengeDefinition::Read(r, o);
    vudLevelType = r.Enum(o, "vudLevelType", VuDNodeType::Unknown, kVuDNodeTypeNames);
    matchId = r.Int(o, "matchId");
    previousNode = r.Int(o, "previousNode");
    sourceType = r.Enum(o, "sourceType", LevelSourceType::None, kLevelSourceTypeNames);
  }

  VuDNodeType vudLevelType = VuDNodeType::Unknown;
  int matchId = 0;
  int previousNode = 0;
  LevelSourceType sourceType = LevelSourceType::None;
};
