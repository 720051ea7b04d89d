/*
 * Reads fixed groups of team ids and finds the group a team belongs to, keeping placeholder ids in
 * the stored lists.
 */
#pragma once
// The fixed groups of the Zeri and VuD group stages.
#include <memory>
#include <vector>

#include "game/content/ContentReader.h"
#include "game/content/RowSequence.h"

class DefaultTeamGroup {
 public:
  // Counts placeholders too: ids 4, 0, 7 give 3 here but two entries from Teams().
  int NumTeams() const { return static_cast<int>(teamIds.size()); }
  // Team ids above 0 (placeholders skipped).
  auto Teams() const { return std::views::all(teamIds) | std::views::filter([](int id) { return id > 0; }); }
  bool HasTeam(int teamId) const {
    for (int id : teamIds)
      if (id == teamId) return true;
    return false;
  }
  void Read(ContentReader& r, const nlohmann::json& o) { teamIds = r.IntArray(o, "teamIds"); }

  std::vector<int> teamIds;
};

class DefaultTeamGroups {
 public:
  auto Groups() const { return NonEmpty(groups); }
  const DefaultTeamGroup* GetGroupForTeam(int teamId) const {
    // HasTeam also compares placeholders, so without this check an id of 0 would match a group
    // with an open place.
    if (teamId < 1) return nullptr;
    return FirstRow(groups, [teamId](const DefaultTeamGroup& g) { return g.HasTeam(teamId); });
  }
  void Read(ContentReader& r, const nlohmann::json& root) { groups = r.Rows<DefaultTeamGroup>(root, "groups"); }

  std::vector<std::unique_ptr<DefaultTeamGroup>> groups;
};
