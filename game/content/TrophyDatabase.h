/*
 * Loads the trophy rows and finds them by id, game type or career id. Competitions share one
 * career id field, so each adds its own base to its level or division number before the search.
 * The searches return the first match in table order, or null, and the rows stay owned by the
 * database. They do not look at the hidden mark; only Size leaves hidden rows out.
 */
#pragma once
// Trophies of the trophy room and the career ids under which the career progress records them.
#include <memory>
#include <string>
#include <vector>

#include "game/content/ContentReader.h"
#include "game/content/GameType.h"
#include "game/content/RowSequence.h"

class TrophyDefinition {
 public:
  int ID() const { return id; }
  int CareerId() const { return careerId; }
  int AchievementId() const { return achievementId; }
  const std::string& Template() const { return templateName; }
  const std::string& MatchTemplate() const { return matchTemplate; }
  const std::string& Mesh() const { return mesh; }
  const std::string& Material() const { return material; }
  GameType Type() const { return type; }
  float RewardScreenYOffset() const { return rewardScreenYOffset; }
  float RewardScreenScaleMod() const { return rewardScreenScaleMod; }
  bool Hidden() const { return hidden; }
  // The display title of the trophy's template (a localisation key of the trophy room).
  const std::string& Title() const { return title; }

  void Read(ContentReader& r, const nlohmann::json& o) {
    id = r.Int(o, "id");
    careerId = r.Int(o, "careerId");
    achievementId = r.Int(o, "achievementId");
    templateName = r.Text(o, "template");
    title = r.Text(o, "title");
    matchTemplate = r.Text(o, "matchTemplate");
    mesh = r.Text(o, "mesh");
    material = r.Text(o, "material");
    // An absent type is given Pratcise as its fallback, the same type GetTrophyByCareerId searches
    // by default.
    type = r.Enum(o, "type", GameType::Pratcise, kGameTypeNames);
    rewardScreenYOffset = r.Float(o, "rewardScreenYOffset");
    // The fallback of 1 keeps the scale neutral; 0 would shrink the trophy to nothing when used as
    // a factor.
    rewardScreenScaleMod = r.Float(o, "rewardScreenScaleMod", 1.0f);
    hidden = r.Bool(o, "hidden");
  }

  int id = 0;
  int careerId = 0;
  int achievementId = 0;
  std::string templateName;
  std::string title;
  std::string matchTemplate;
  std::string mesh;
  std::string material;
  GameType type = GameType::Pratcise;
  float rewardScreenYOffset = 0.0f;
  float rewardScreenScaleMod = 1.0f;
  bool hidden = false;
};

class TrophyDatabase {
 public:
  static constexpr int CopaTrophyCareerStartId = 1200;
  static constexpr int VuDTrophyCareerStartId = 1300;
  // The bases lie 100 apart, so numbers below 100 keep the ranges from overlapping.
  static constexpr int DivisionStartId = 1100;
  // The competitions' trophies, each under a career id of its own above the cup ranges.
  static constexpr int TournamentTrophyCareerId = 1400;
  static constexpr int SeasonTrophyCareerId = 1401;

  // Can be smaller than the number of rows AllTrophies yields, since that sequence includes hidden
  // ones. Do not use it as a bound for iterating the table.
  int Size() const {
    int n = 0;
    for (const auto& t : trophies)
      if (t && !t->Hidden()) ++n;
    return n;
  }
  auto AllTrophies() const { return NonEmpty(trophies); }
  TrophyDefinition* GetTrophyById(int id) const {
    return FirstRow(trophies, [id](const TrophyDefinition& t) { return t.ID() == id; });
  }
  TrophyDefinition* GetTrophyByType(GameType t) const {
    return FirstRow(trophies, [t](const TrophyDefinition& d) { return d.Type() == t; });
  }
  // Turns a level number into the recorded career id: career 3 becomes 1203 for Zeri and 1303 for
  // VuD, and stays 3 for other types. The type must match as well as the id.
  TrophyDefinition* GetTrophyByCareerId(int career, GameType t = GameType::Pratcise) const {
    const int key = t == GameType::Zeri ? career + CopaTrophyCareerStartId
                    : t == GameType::VuD ? career + VuDTrophyCareerStartId
                                         : career;
    return FirstRow(trophies, [&](const TrophyDefinition& d) { return d.Type() == t && d.CareerId() == key; });
  }
  // Division 2 searches for career id 1102. The type is not compared, so the number range alone
  // identifies the row.
  TrophyDefinition* GetTrophyByChallengeDivision(int division) const {
    return FirstRow(trophies, [division](const TrophyDefinition& d) { return d.CareerId() == division + DivisionStartId; });
  }

  void Read(ContentReader& r, const nlohmann::json& root) { trophies = r.Rows<TrophyDefinition>(root, "trophies"); }

  std::vector<std::unique_ptr<TrophyDefinition>> trophies;
};
