/*
 * Keeps a team's records by player id; GetPlayer and AddMatchPlayedFor never create one, so a
 * match counts only for footballers already added through AddPlayer.
 */
#include "game/progress/TeamStats.h"

void TeamStats::AddPlayer(int playerId) {
  // Indexing inserts a null pointer for a new id, which the next line must fill, because Validate
  // refuses a table holding a null record.
  auto& slot = playerStats[playerId];
  if (!slot) slot = std::make_shared<PlayerStats>(playerId);
}

PlayerStats* TeamStats::GetPlayer(int playerId) const {
  auto it = playerStats.find(playerId);
  return it == playerStats.end() ? nullptr : it->second.get();
}

void TeamStats::AddMatchPlayedFor(const std::vector<int>* playerIds) {
  if (!playerIds) return;
  for (int id : *playerIds)
    if (PlayerStats* p = GetPlayer(id)) p->AddMatchPlayed();
}

bool TeamStats::Validate(const TeamStats& stats, std::string& why) {
  const int type = static_cast<int>(stats.gameType);
  if (type < static_cast<int>(GameType::Unknown) || type > static_cast<int>(GameType::VuD)) {
    why = "team " + std::to_string(stats.teamId) + " has the unknown game type " + std::to_string(type);
    return false;
  }
  for (const auto& [id, player] : stats.playerStats)
    if (!player) {
      why = "team " + std::to_string(stats.teamId) + " has no record for footballer " + std::to_string(id);
      return false;
    }
  return true;
}
