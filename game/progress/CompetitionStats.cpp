/*
 * Builds a team's statistics record and adds a player entry for each row the player table lists
 * under that team.
 */
#include "game/progress/CompetitionStats.h"

#include "game/content/Database.h"
#include "game/content/PlayerDatabase.h"

std::shared_ptr<TeamStats> NewCompetitionStats(int teamId, GameType type) {
  auto stats = std::make_shared<TeamStats>(teamId, type);
  if (const PlayerDatabase* players = Database::Players())
    for (const TeamPlayerDefinition& tp : players->GetPlayersByTeamId(teamId)) stats->AddPlayer(tp.PlayerId());
  return stats;
}
