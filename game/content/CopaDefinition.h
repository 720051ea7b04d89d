#pragma once
// A level of the Zeri map; a practice level takes its texts from the level it is based on, or,
// based on none, its own ("copa_{0}_title", "copa_{0}_long").
#include "game/content/BaseChallengeDefinition.h"

class CopaDefinition : public BaseChallengeDefinition {
 public:
  static constexpr const char* CopaTitleVudFormat = "copa_{0}_title";
  static constexpr const char* CopaLongDescVudFormat = "copa_{0}_long";

  CopaNodeType CopaLevelType() const { return copaLevelType; }
  int MatchId() const { return matchId; }
  int PreviousNode() const { return previousNode; }
  LevelSourceType SourceType() const { return sourceType; }
  int SourceId() const { return sourceId; }

  std::string LocalizedTitle() const override;
  std::string LocalizedLongDescription() const override;
  // The row this level is based on (career or daily challenge); null when none.
  const BaseCareerDefinition* SourceLevel() const;

  void Read(ContentReader& r, const nlohmann::json& o) override;

  CopaNodeType copaLevelType = CopaNodeType::Unknown;
  int matchId = 0;
  int previousNode = 0;
  LevelSourceType sourceType = LevelSourceType::None;
  int sourceId = 0;
};
