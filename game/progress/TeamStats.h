#pragma once
// One team's footballer statistics in a season or tournament, kept in the competitions' team
// statistics files. Field names, types and order are part of the save format.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/nrbf/Binding.h"
#include "game/content/GameType.h"
#include "game/progress/PlayerStats.h"

inline const char* SaveTypeName(GameType) { return "GameType"; }

// Player id -> statistics. Its own type because the table is made with room for a full side,
// which the stored hash size shows.
struct PlayerStatsTable : std::map<int32_t, std::shared_ptr<PlayerStats>> {};

class TeamStats {
 public:
  static constexpr int PlayerCapacity = 11;

  TeamStats() = default;
  TeamStats(int teamId, GameType type) : teamId(teamId), gameType(type) {}

  int TeamId() const { return teamId; }
  GameType Type() const { return gameType; }
  const PlayerStatsTable& Players() const { return playerStats; }
  // A new empty record for the footballer; one already there is kept with its counts.
  void AddPlayer(int playerId);
  // Null when the footballer has no record.
  PlayerStats* GetPlayer(int playerId) const;
  // One more match for each footballer of the list who has a record; unknown ids are skipped.
  void AddMatchPlayedFor(const std::vector<int>* playerIds);

  // Refuses a record the game could not use: an unknown game type or a missing footballer record.
  static bool Validate(const TeamStats& stats, std::string& why);

  static void DescribeSave(pw::nrbf::ClassDesc<TeamStats>& d) {
    d.Name("TeamStats")
        .Field("teamId", &TeamStats::teamId)
        .Field("gameType", &TeamStats::gameType)
        .Field("playerStats", &TeamStats::playerStats);
  }

  int teamId = 0;
  GameType gameType = GameType::Unknown;
  PlayerStatsTable playerStats;
};

namespace pw::nrbf {

// The standard dictionary form with the hash size of a table made with room for 11 entries.
template <>
struct Codec<PlayerStatsTable> : Codec<std::map<int32_t, std::shared_ptr<PlayerStats>>> {
  using Base = Codec<std::map<int32_t, std::shared_ptr<PlayerStats>>>;
  static void WriteObj(Encoder& e, int32_t id, const void* obj) {
    const Base::M& m = *static_cast<const PlayerStatsTable*>(obj);
    const auto& shapes = Base::GetShapes(e.libraryName());
    e.WriteClassHeader(id, shapes.filled);
    e.out().I32(static_cast<int32_t>(m.size()));  // version: one change per insert
    e.WriteReference(nullptr, &Base::WriteComparer, nullptr);
    e.out().I32(DictionaryHashSize(m.size(), TeamStats::PlayerCapacity));
    e.WriteReference(nullptr, &Base::WritePairs, &m);
  }
  static void Write(Encoder& e, const PlayerStatsTable& m) { e.WriteReference(nullptr, &WriteObj, &m); }
};

}  // namespace pw::nrbf
