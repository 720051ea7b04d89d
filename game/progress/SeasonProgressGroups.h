#pragma once
// A group stage of several small leagues: teams dealt one per group in turn, each group a double
// round robin, the computer's fixtures simulated in step with the user's.
#include <memory>
#include <string>
#include <vector>

#include "game/progress/SeasonProgressGroup.h"

class SeasonProgressGroups {
 public:
  SeasonProgressGroups(int numGroups, int numTeamsPerGroup, int myTeam);

  // Gives the club to the next group in turn; false, changing nothing, when that group is full.
  bool AddTeam(int id);
  // Run after the last AddTeam.
  void Update();

  int Size() const { return static_cast<int>(groups.size()); }
  int NumQualifiers() const;
  SeasonProgressGroup* GetGroupByNum(int num) const;
  const std::vector<std::shared_ptr<SeasonProgressGroup>>& Groups() const { return groups; }
  SeasonProgressGroup* MyGroup(int team) const;
  // The scheduler of the first group holding any club; null when none.
  const SeasonScheduler* Scheduler() const;
  bool IsFinished() const;
  void Sort();

  // Simulates a fixture in the group its group number names; false when none does.
  bool AutoPlayGame(SeasonScheduleGame& game);
  // The computer's group fixtures between the user's fixtures of fromRound and toRound (0: none).
  std::vector<std::shared_ptr<SeasonScheduleGame>> GetAllGamesUntil(int fromRound, int toRound, int myTeam) const;

  std::string ToString() const;

 private:
  std::vector<std::shared_ptr<SeasonProgressGroup>> groups;
  int myTeam = 0;
  int _counter = 0;
};
