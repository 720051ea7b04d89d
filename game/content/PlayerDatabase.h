/*
 * Owns the footballers and the membership rows and serves them as pointers, references and lazy
 * views. Const queries can still write: linking updates the last lookup, and the orphan and jersey
 * searches reuse shared scratch containers. One database must therefore not be queried from two
 * threads at once.
 */
#pragma once
// The player table: every footballer and the squad-membership rows, with the squad queries.
#include <memory>
#include <set>
#include <vector>

#include "game/content/ContentReader.h"
#include "game/content/PlayerDefinition.h"
#include "game/content/RowSequence.h"
#include "game/content/TeamPlayerDefinition.h"

class TeamDefinition;

class PlayerDatabase {
 public:
  // Holds 1 to 11 once each; the order decides which free number GetFreeJersey offers first.
  static constexpr int slotJerseys[11] = {1, 2, 3, 4, 6, 11, 5, 8, 7, 9, 10};

  PlayerDefinition* GetPlayerById(int id) const;
  // The team's membership rows whose player exists, in table order, each linked to its player.
  auto GetPlayersByTeamId(int teamId) const {
    // The view is lazy: rows are filtered and linked while the caller iterates, so LastLookup
    // moves along with the loop. It captures this database and must not outlive it.
    return NonEmpty(playersToTeams) |
           std::views::filter([this, teamId](const TeamPlayerDefinition& tp) {
             return tp.TeamId() == teamId && GetPlayerById(tp.PlayerId()) != nullptr;
           }) |
           std::views::transform([this](TeamPlayerDefinition& tp) -> TeamPlayerDefinition& {
             return Link(tp);
           });
  }
  TeamPlayerDefinition* GetTeamPlayerById(int id, int teamId, int alternativeTeamId = 0) const;
  TeamPlayerDefinition* GetRandomPlayerByTeamId(int teamId, int playerPos = 0) const;
  int GetTeamPlayersCount(int teamId) const;

  // Maintenance.
  auto Players() const { return NonEmpty(players); }
  auto TeamPlayers() const { return NonEmpty(playersToTeams); }
  int MaxPlayedID() const;
  std::vector<TeamDefinition*> GetPlayerTeams(int id) const;
  std::vector<TeamPlayerDefinition*> GetPlayerTeamIDs(int id, bool includeEmpty = false) const;
  int GetOrphanedPlayer(int nationality = 0) const;
  int GetRandomOrphanedPlayer(int nationality = 0) const;
  int GetFreeJersey(int teamId) const;
  bool UpdateExistingPlayer(const PlayerDefinition& playerDef);

  // The player row of the most recent squad lookup.
  const PlayerDefinition* LastLookup() const { return pd; }

  void Read(ContentReader& r, const nlohmann::json& root);

  std::vector<std::unique_ptr<PlayerDefinition>> players;
  std::vector<std::unique_ptr<TeamPlayerDefinition>> playersToTeams;

 private:
  TeamPlayerDefinition& Link(TeamPlayerDefinition& tp) const;
  bool IsOrphaned(const PlayerDefinition& p, int nationality) const;

  mutable std::set<int> _slotCheck;
  mutable std::vector<int> _orphanedPlayers;
  // Set by Link, so a plain GetPlayerById leaves it unchanged. It is null before the first link
  // and does not own the player.
  mutable const PlayerDefinition* pd = nullptr;
};
