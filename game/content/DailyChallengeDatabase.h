/*
 * Holds the daily-challenge rows of the base class together with a second list of special matches,
 * both filled by one Read. The lookups scan that list in stored order, and the division views
 * filter it lazily, so they must not outlive the database or a further Read.
 */
#pragma once
// The daily-challenge levels and the special-rule matches.
#include "game/content/CareerDatabase.h"
#include "game/content/DailyChallengeDefinition.h"
#include "game/content/DailyChallengeSpecialDefinition.h"

class DailyChallengeDatabase : public BaseLevelDatabase<DailyChallengeDefinition> {
 public:
  DailyChallengeDefinition* GetChallengeByPratcise(int pratcise) const { return LevelByPratcise(*this, pratcise); }

  int SpecialSize() const { return static_cast<int>(specialModes.size()); }
  DailyChallengeSpecialDefinition* GetSpecialModeById(int id) const {
    return FirstRow(specialModes, [id](const DailyChallengeSpecialDefinition& s) { return s.Id() == id; });
  }
  DailyChallengeSpecialDefinition* GetSpecialModeByType(SpecialMode t) const {
    return FirstRow(specialModes, [t](const DailyChallengeSpecialDefinition& s) { return s.ModeType() == t; });
  }
  auto AllSpecialModes() const { return NonEmpty(specialModes); }
  // Every special match when `division` is -1.
  auto SpecialModesByDivision(int division) const {
    return AllSpecialModes() | std::views::filter([division](const DailyChallengeSpecialDefinition& s) {
             return division == -1 || s.Division() == division;
           });
  }
  DailyChallengeSpecialDefinition* SpecialModeByDivision(int division) const {
    // The first match in stored order wins, and -1 therefore gives the first special match there
    // is. The pointer refers to a row owned by specialModes.
    for (auto& s : SpecialModesByDivision(division)) return &s;
    return nullptr;
  }

  void Read(ContentReader& r, const nlohmann::json& root) override {
    // The base reads the ordinary levels from the same root object.
    BaseLevelDatabase::Read(r, root);
    specialModes = r.Rows<DailyChallengeSpecialDefinition>(root, "specialModes");
  }

  std::vector<std::unique_ptr<DailyChallengeSpecialDefinition>> specialModes;
};
