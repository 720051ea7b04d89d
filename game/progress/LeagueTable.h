#pragma once
// Operations shared by every table of SeasonProgressTeam rows: the season league and the groups
// of the multi-group league. Empty slots are skipped throughout.
#include <memory>
#include <vector>

#include "game/progress/SeasonProgressTeam.h"

class SeasonScheduleGame;

namespace league {

using Rows = std::vector<std::shared_ptr<SeasonProgressTeam>>;

// First non-empty row of the club; null when none.
SeasonProgressTeam* FindRow(const Rows& rows, int clubId);
// 1-based place in the current order (empty slots counted); 0 when absent.
int Position(const Rows& rows, int clubId);
// Applies a played fixture to both clubs' rows; false, changing nothing, when either is missing.
bool ApplyGameResult(Rows& rows, const SeasonScheduleGame& game, bool sort);
// Simulated score for the two clubs, stored in the fixture and applied without sorting.
void AutoPlayGame(Rows& rows, SeasonScheduleGame& game);
void Sort(Rows& rows);

}  // namespace league
