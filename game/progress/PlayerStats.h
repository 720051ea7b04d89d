#pragma once
// One footballer's running counts in a season or tournament. Saved inside the competition team
// statistics: the field names, types and order are part of the save format.
#include "engine/nrbf/Binding.h"

class PlayerStats {
 public:
  PlayerStats() = default;
  explicit PlayerStats(int playerId) : playerId(playerId) {}

  int PlayerId() const { return playerId; }
  int MatchesPlayed() const { return matchesPlayed; }
  int Goals() const { return goals; }
  int Assists() const { return assists; }

  void AddMatchPlayed() { matchesPlayed += 1; }
  void AddMatchStats(int goalsScored, int assistsMade, bool addMatchesPlayed = false) {
    if (addMatchesPlayed) matchesPlayed += 1;
    goals += goalsScored;
    assists += assistsMade;
  }

  static void DescribeSave(pw::nrbf::ClassDesc<PlayerStats>& d) {
    d.Name("PlayerStats")
        .Field("playerId", &PlayerStats::playerId)
        .Field("matchesPlayed", &PlayerStats::matchesPlayed)
        .Field("goals", &PlayerStats::goals)
        .Field("assists", &PlayerStats::assists);
  }

  int playerId = 0;
  int matchesPlayed = 0;
  int goals = 0;
  int assists = 0;
};
