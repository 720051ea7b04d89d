#pragma once
// One row of a league or group table. Club id 0 marks an empty filler row.
#include <cstdint>

#include "engine/nrbf/Binding.h"

class SeasonScheduleGame;

class SeasonProgressTeam {
 public:
  SeasonProgressTeam() = default;
  explicit SeasonProgressTeam(int clubId) : clubId(clubId) {}

  int ClubId() const { return clubId; }
  int NumWins() const { return numWins; }
  int NumLoses() const { return numLoses; }
  int NumDraws() const { return numDraws; }
  int GoalsForward() const { return goalsForward; }
  int GoalsAgainst() const { return goalsAgainst; }
  int GroupNum() const { return groupNum; }
  int NumMatches() const { return numWins + numLoses + numDraws; }
  int NumPoints() const { return 3 * numWins + numDraws; }
  int GoalDiff() const { return goalsForward - goalsAgainst; }

  void SetGroup(int g) { groupNum = g; }
  // Adds the fixture's result when the row's club played in it (the played flag is not read).
  void ApplyGame(const SeasonScheduleGame& game);

  static void DescribeSave(pw::nrbf::ClassDesc<SeasonProgressTeam>& d) {
    d.Name("SeasonProgressTeam")
        .Field("clubId", &SeasonProgressTeam::clubId)
        .Field("numWins", &SeasonProgressTeam::numWins)
        .Field("numLoses", &SeasonProgressTeam::numLoses)
        .Field("numDraws", &SeasonProgressTeam::numDraws)
        .Field("goalsForward", &SeasonProgressTeam::goalsForward)
        .Field("goalsAgainst", &SeasonProgressTeam::goalsAgainst);
  }

 private:
  void Add(int scored, int conceded);

  int32_t clubId = 0;
  int32_t numWins = 0;
  int32_t numLoses = 0;
  int32_t numDraws = 0;
  int32_t goalsForward = 0;
  int32_t goalsAgainst = 0;
  int32_t groupNum = 0;  // group tables only; never stored
};
