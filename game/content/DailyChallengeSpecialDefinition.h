/*
 * Extends the common career row with a match, a division, an icon and a rule type, and builds its
 * texts from its own key formats. DailyChallengeDatabase owns these rows and searches them by id,
 * type or division.
 */
#pragma once
// A special-rule match of the daily challenges, offered in one ladder division.
#include <string>

#include "game/content/BaseCareerDefinition.h"
#include "game/content/SpecialMode.h"

class DailyChallengeSpecialDefinition : public BaseCareerDefinition {
 public:
  static constexpr const char* SpecialChallengeTitleVudFormat = "specialchallenge_{0}_title";
  static constexpr const char* SpecialChallengeLongDescVudFormat = "specialchallenge_{0}_long";

  // Separate from the inherited id, which is what GetSpecialModeById and the text keys use.
  int UniqueID() const { return uniqueID; }
  int MatchId() const { return matchId; }
  int Division() const { return division; }
  const std::string& Icon() const { return icon; }
  SpecialMode ModeType() const { return modeType; }

  std::string LocalizedTitle() const override { return StoredText(title, SpecialChallengeTitleVudFormat, id); }
  std::string LocalizedLongDescription() const override { return LongText(SpecialChallengeLongDescVudFormat, id); }

  void Read(ContentReader& r, const nlohmann::json& o) override {
    // The base fields come first, including the title and id the texts need.
    BaseCareerDefinition::Read(r, o);
    uniqueID = r.Int(o, "uniqueID");
    matchId = r.Int(o, "matchId");
    division = r.Int(o, "division");
    icon = r.Text(o, "icon");
    modeType = r.Enum(o, "modeType", SpecialMode::None, kSpecialModeNames);
  }

  int uniqueID = 0;
  int matchId = 0;
  int division = 0;
  std::string icon;
  SpecialMode modeType = SpecialMode::None;
};
