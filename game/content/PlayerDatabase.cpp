/*
 * Answers squad queries by scanning two tables: the footballers, and the rows that tie a player id
 * to a team id. Lookups of a single membership row check that its player exists and then pass it
 * through Link, which attaches the player and remembers it for LastLookup. The orphan queries also
 * need the team table from Database, as the team's type decides whether a membership counts.
 * Returned pointers belong to the tables and go stale when Read replaces them.
 */
#include "game/content/PlayerDatabase.h"

#include "engine/core/Random.h"
#include "game/content/Database.h"
#include "game/content/TeamDatabase.h"

PlayerDefinition* PlayerDatabase::GetPlayerById(int id) const {
  return FirstRow(players, [id](const PlayerDefinition& p) { return p.ID() == id; });
}

TeamPlayerDefinition& PlayerDatabase::Link(TeamPlayerDefinition& tp) const {
  pd = GetPlayerById(tp.PlayerId());
  tp.SetRefPlayer(pd);
  return tp;
}

TeamPlayerDefinition* PlayerDatabase::GetTeamPlayerById(int id, int teamId, int alternativeTeamId) const {
  for (const auto& tp : playersToTeams) {
    if (!tp || tp->PlayerId() != id) continue;
    // The alternative counts from 1 up, so its default of 0 does not let in rows without a team.
    const bool teamMatch = tp->TeamId() == teamId || (alternativeTeamId >= 1 && tp->TeamId() == alternativeTeamId);
    if (!teamMatch || !GetPlayerById(id)) continue;
    return &Link(*tp);
  }
  return nullptr;
}

TeamPlayerDefinition* PlayerDatabase::GetRandomPlayerByTeamId(int teamId, int playerPos) const {
  const int p = pw::Random::IntInclusive(0, 10);  // drawn on every call
  // Places count from 1, and 0 asks for a random one: playerPos 3 gives target 2, the team's third
  // row. A team with too few rows yields null.
  const int target = playerPos >= 1 ? playerPos - 1 : p;
  int count = 0;
  for (const auto& tp : playersToTeams) {
    if (!tp || tp->TeamId() != teamId) continue;
    if (count == target) {
      if (GetPlayerById(tp->PlayerId())) return &Link(*tp);
      continue;  // a missing player: the next row of the team stands at the same place
    }
    ++count;
  }
  return nullptr;
}

int PlayerDatabase::GetTeamPlayersCount(int teamId) const {
  int n = 0;
  for (const auto& tp : playersToTeams)
    if (tp && tp->TeamId() == teamId) ++n;
  return n;
}

int PlayerDatabase::MaxPlayedID() const {
  int m = 0;
  for (const auto& p : players)
    if (p && p->ID() > m) m = p->ID();
  return m;
}

// Without a team table the list still has one entry per membership, but the entries are null, so
// callers must check them.
std::vector<TeamDefinition*> PlayerDatabase::GetPlayerTeams(int id) const {
  std::vector<TeamDefinition*> out;
  const TeamDatabase* teams = Database::Teams();
  for (const auto& tp : playersToTeams)
    if (tp && tp->PlayerId() == id && tp->TeamId() > 0) out.push_back(teams ? teams->GetTeamById(tp->TeamId()) : nullptr);
  return out;
}

std::vector<TeamPlayerDefinition*> PlayerDatabase::GetPlayerTeamIDs(int id, bool includeEmpty) const {
  std::vector<TeamPlayerDefinition*> out;
  for (const auto& tp : playersToTeams)
    if (tp && tp->PlayerId() == id && (includeEmpty || tp->TeamId() > 0)) out.push_back(tp.get());
  return out;
}

// Nationality 0 tests for a player without a club, a positive one for a player of that nationality
// without a national team. A negative one asks just for a nationality match and ignores
// memberships. Without a team table no membership counts.
bool PlayerDatabase::IsOrphaned(const PlayerDefinition& p, int nationality) const {
  if (nationality != 0 && p.Nationality() != nationality) return false;
  if (nationality < 0) return true;
  const TeamDatabase* teams = Database::Teams();
  const TeamType kind = nationality == 0 ? TeamType::Club : TeamType::Nation;
  for (const auto& tp : playersToTeams) {
    if (!tp || tp->PlayerId() != p.ID() || tp->TeamId() <= 0) continue;
    const TeamDefinition* t = teams ? teams->GetTeamById(tp->TeamId()) : nullptr;
    if (t && t->Type() == kind) return false;
  }
  return true;
}

int PlayerDatabase::GetOrphanedPlayer(int nationality) const {
  // Ids of 0 or less are skipped because 0 is the answer for no player.
  for (const auto& p : players)
    if (p && p->ID() > 0 && IsOrphaned(*p, nationality)) return p->ID();
  return 0;
}

int PlayerDatabase::GetRandomOrphanedPlayer(int nationality) const {
  _orphanedPlayers.clear();
  for (const auto& p : players)
    if (p && IsOrphaned(*p, nationality)) _orphanedPlayers.push_back(p->ID());
  if (_orphanedPlayers.empty()) return 0;
  const int id = _orphanedPlayers[pw::Random::Index(static_cast<int>(_orphanedPlayers.size()))];
  _orphanedPlayers.clear();
  return id;
}

// Tries 1 to 11 in slotJerseys order, then 12 to 98, and falls back to 99. With 1, 2, 3, 4 and 6
// taken the result is 11, which comes before 5 in that order. The set is cleared at the end so the
// next team starts empty.
int PlayerDatabase::GetFreeJersey(int teamId) const {
  for (const auto& tp : playersToTeams)
    if (tp && tp->TeamId() == teamId && tp->JerseyNumber() > 0) _slotCheck.insert(tp->JerseyNumber());
  int result = 99;
  bool found = false;
  for (int n : slotJerseys)
    if (!_slotCheck.contains(n)) {
      result = n;
      found = true;
      break;
    }
  for (int n = 12; !found && n <= 98; ++n)
    if (!_slotCheck.contains(n)) {
      result = n;
      found = true;
    }
  _slotCheck.clear();
  return result;
}

// Copies into the existing row instead of replacing it, so pointers from GetPlayerById stay valid.
// An unknown id changes nothing.
bool PlayerDatabase::UpdateExistingPlayer(const PlayerDefinition& playerDef) {
  for (auto& p : players)
    if (p && p->ID() == playerDef.ID()) {
      *p = playerDef;
      return true;
    }
  return false;
}

void PlayerDatabase::Read(ContentReader& r, const nlohmann::json& root) {
  players = r.Rows<PlayerDefinition>(root, "players");
  playersToTeams = r.Rows<TeamPlayerDefinition>(root, "playersToTeams");
}
