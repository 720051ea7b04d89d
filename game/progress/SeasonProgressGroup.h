#pragma once
// One group of a multi-group league: a small double round robin with its own table and
// scheduler. An odd group size is completed by a filler row of club id 0 (its fixtures are byes).
#include <memory>
#include <string>
#include <vector>

#include "game/progress/LeagueTable.h"
#include "game/progress/SeasonScheduleGame.h"
#include "game/progress/SeasonScheduler.h"

class SeasonProgressGroup {
 public:
  SeasonProgressGroup(int groupNum, int numTeams);

  void AddTeam(int id);
  bool IsFull() const { return numTeams >= static_cast<int>(teams.size()); }
  // Completes the table with the filler and, for the user's group, lists the user's fixtures.
  void UpdateGroup(int myTeam);

  int GroupNum() const { return groupNum; }
  std::string GroupName() const { return GroupNumToName(groupNum); }
  std::string FullGroupName() const { return GroupNumToFullName(groupNum); }
  // 1 gives "A".
  static std::string GroupNumToName(int num);
  // The localised group word and the letter: "Group A".
  static std::string GroupNumToFullName(int num);

  // The user's fixtures against real clubs, in round order.
  std::vector<std::shared_ptr<SeasonScheduleGame>> AllGames() const;
  int NumGames() const;
  std::shared_ptr<SeasonScheduleGame> GetGameByRound(int round) const;
  const SeasonScheduler& Scheduler() const { return scheduler; }
  int NumTeams() const { return numTeams; }
  bool IsOddNumberOfTeams() const { return isOddNumberOfTeams; }

  bool AllMatchesFinished() const;
  SeasonProgressTeam* GetTeamByPosition(int pos) const;
  SeasonProgressTeam* GetTeamById(int id) const { return league::FindRow(teams, id); }
  const league::Rows& Teams() const { return teams; }
  bool IsMyGroup(int myTeamId) const { return GetTeamById(myTeamId) != nullptr; }

  void AutoPlayGame(SeasonScheduleGame& game) { league::AutoPlayGame(teams, game); }
  bool ApplyGameResult(const SeasonScheduleGame& game, bool sort) { return league::ApplyGameResult(teams, game, sort); }
  void Sort() { league::Sort(teams); }

  // The club id of every row, one a line.
  std::string ToString() const;

 private:
  int groupNum = 0;
  league::Rows teams;
  bool isOddNumberOfTeams = false;
  std::vector<std::shared_ptr<SeasonScheduleGame>> games;
  SeasonScheduler scheduler;
  int numTeams = 0;
};
