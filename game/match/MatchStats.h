#pragma once
// Goals and assists per footballer during one match, added to the competition's team
// statistics at full time.
#include <unordered_map>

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
  void Clear() { playerStats.clear(); }
  bool IsEmpty() const { return playerStats.empty(); }

  std::unordered_map<int, PlayerMatchStats> playerStats;
};
