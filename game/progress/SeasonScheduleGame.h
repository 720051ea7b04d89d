#pragma once
// One fixture of a round robin. Only the user's fixtures are stored; the computer's are made by
// the scheduler on demand, simulated at once and dropped.
#include <cstdint>

#include "engine/nrbf/Binding.h"
#include "game/progress/IScheduledGame.h"

class SeasonScheduleGame : public IScheduledGame {
 public:
  SeasonScheduleGame() = default;
  SeasonScheduleGame(int round, int homeTeam, int awayTeam) : round(round), homeTeamId(homeTeam), awayTeamId(awayTeam) {}

  int Round() const override { return round; }
  int HomeTeamId() const override { return homeTeamId; }
  int AwayTeamId() const override { return awayTeamId; }
  int HomeScore() const { return homeScore; }
  int AwayScore() const { return awayScore; }
  bool WasPlayed() const { return wasPlayed; }
  int Group() const { return group; }
  // A fixture against the filler club of an odd-sized group (a bye).
  bool IsDummy() const { return homeTeamId == 0 || awayTeamId == 0; }
  bool Holds(int teamId) const { return homeTeamId == teamId || awayTeamId == teamId; }

  void SetScore(int home, int away) {
    homeScore = home;
    awayScore = away;
    wasPlayed = true;
  }
  void SetGroup(int g) { group = g; }

  static void DescribeSave(pw::nrbf::ClassDesc<SeasonScheduleGame>& d) {
    d.Name("SeasonScheduleGame")
        .Field("round", &SeasonScheduleGame::round)
        .Field("homeTeamId", &SeasonScheduleGame::homeTeamId)
        .Field("awayTeamId", &SeasonScheduleGame::awayTeamId)
        .Field("homeScore", &SeasonScheduleGame::homeScore)
        .Field("awayScore", &SeasonScheduleGame::awayScore)
        .Field("wasPlayed", &SeasonScheduleGame::wasPlayed);
  }

 private:
  int32_t round = 0;
  int32_t homeTeamId = 0;
  int32_t awayTeamId = 0;
  int32_t homeScore = 0;
  int32_t awayScore = 0;
  bool wasPlayed = false;
  int32_t group = 0;  // multi-group fixtures only; never stored
};
