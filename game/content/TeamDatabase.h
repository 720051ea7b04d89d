#pragma once
// The team table: nations and clubs mixed, the goalkeeper shirt sets and derived counts.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/content/ContentReader.h"
#include "game/content/RowSequence.h"
#include "game/content/TeamDefinition.h"
#include "game/match/MatchEnums.h"

class TeamDatabase {
 public:
  int NumClubs() const { return numClubs; }
  int NumNations() const { return numNations; }
  // Built by SetIDs; Nations stays absent while the table has no nations.
  const std::optional<std::vector<TeamDefinition*>>& Nations() const { return nations; }
  const std::vector<TeamDefinition*>& Clubs() const { return clubs; }

  int Size() const { return static_cast<int>(teams.size()); }
  auto AllTeams() const { return NonEmpty(teams); }
  // Rows of `type`; with a filter of 1 or more only those sharing a bit with it.
  auto GetTeamsByType(TeamType t, TeamTypeFlag filterFlag = TeamTypeFlag::None) const {
    return AllTeams() | std::views::filter([t, filterFlag](const TeamDefinition& d) {
             return d.Type() == t && (static_cast<int>(filterFlag) < 1 || d.HasType(filterFlag));
           });
  }
  TeamDefinition* GetTeamById(int id) const;
  TeamDefinition* GetTeamByName(std::string_view name) const;
  void SetIDs();
  // A goalkeeper shirt of the generation's set and its index; with `exceptFor` of 0 or more
  // another one than that when the set holds more than one. An empty set gives an empty
  // texture and index -1 (a content error, reported once).
  const std::string& GetRandomGoalieJersey(int& index, int exceptFor = -1,
                                           PlayerGeneration gen = PlayerGeneration::First) const;
  void UpdateCounts();

  void Read(ContentReader& r, const nlohmann::json& root);

  std::vector<std::string> goalieJerseys;
  std::vector<std::string> goalieJerseys2ndGen;
  std::vector<std::unique_ptr<TeamDefinition>> teams;
  int numClubs = 0;
  int numNations = 0;
  std::optional<std::vector<TeamDefinition*>> nations;
  std::vector<TeamDefinition*> clubs;
  bool _loaded = false;
  mutable bool reportedEmptyGoalieSet_ = false;  // the table's fault is told once
};
