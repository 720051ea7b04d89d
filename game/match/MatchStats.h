#pragma once
// Goals and assists per footballer during one match, added to the competition's team
// statistics at full time.
#include <unordered_map>

class TeamStats;

struct PlayerMatchStats {
  int goals = 0;
  int assists = 0;
};

class MatchStats {
 public:
  MatchStats() { playerStats.reserve(11); }

  void AddGoal(int playerId) { ++playerStats[playerId].goals; }
  void AddAssist(int playerId) { ++playerStats[playerId].assists; }
  // An unknown footballer gets an empty entry and 0.
  int GetGoals(int playerId) { return playerStats[playerId].goals; }
  // Adds this match's goals and assists to the footballers the record knows (one record takes
  // only its own team's footballers); false when nothing was applied.
  bool ApplyTo(TeamStats& ts) const;
  void Clear() { playerStats.clear(); }
  bool IsEmpty() const { return playerStats.empty(); }

  std::unordered_map<int, PlayerMatchStats> playerStats;
};
