#pragma once
// Pieces of the Zeri and VuD draws: group tables from the default groups, and single knock-out
// games simulated until somebody wins.
#include <optional>

#include "game/progress/LeagueTable.h"

class DefaultTeamGroups;
class SeasonScheduleGame;

namespace cupdraw {

// The table of default group `groupNum` (from 1): one empty row per team id above 0, each with
// the group's number. Nothing when there is no such group.
std::optional<league::Rows> CreateGroup(const DefaultTeamGroups* groups, int groupNum);
// Plays a group's table to its end with `numMutualMatches` meetings per pair: `userGame` gives
// the user's result of a fixture (false to leave it out), every other fixture is simulated.
void PlayGroup(league::Rows& table, int numMutualMatches, int myTeamId,
               bool (*userGame)(const SeasonScheduleGame& fixture, int myTeamId, int& home, int& away));
// A knock-out game that must have a winner. Simulated again while level; after this many level
// results a simulated shoot-out's goal decides (a team the table does not know only draws 0 : 0).
// Against team id 0 (no opponent left in the draw) the other side goes through 1 : 0 unplayed.
constexpr int MaxLevelReplays = 100;
void PlayUntilDecided(int home, int away, int& homeGoals, int& awayGoals);
// The home team when the away side scored fewer, else the away team.
int Winner(int home, int away, int homeGoals, int awayGoals);

}  // namespace cupdraw
