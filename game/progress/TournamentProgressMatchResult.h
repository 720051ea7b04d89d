#pragma once
// One leg of a knock-out tie, always from the tie's first team's view: homeGoals are the first
// team's goals whichever side played at home. A shoot-out adds one goal to its winner and names
// it in `winner` (1 first team, 2 second team).
#include <cstdint>

#include "engine/nrbf/Binding.h"

class TournamentProgressMatchResult {
 public:
  TournamentProgressMatchResult() = default;
  TournamentProgressMatchResult(int home, int away, int winner) : homeGoals(home), awayGoals(away), winner(winner) {}

  void Set(int home, int away, int w) {
    homeGoals = home;
    awayGoals = away;
    winner = w;
  }
  int HomeGoals() const { return homeGoals; }
  int AwayGoals() const { return awayGoals; }
  int Winner() const { return winner; }

  static void DescribeSave(pw::nrbf::ClassDesc<TournamentProgressMatchResult>& d) {
    d.Name("TournamentProgressMatchResult")
        .Field("homeGoals", &TournamentProgressMatchResult::homeGoals)
        .Field("awayGoals", &TournamentProgressMatchResult::awayGoals)
        .Field("winner", &TournamentProgressMatchResult::winner);
  }

 private:
  int32_t homeGoals = 0;
  int32_t awayGoals = 0;
  int32_t winner = 0;
};
