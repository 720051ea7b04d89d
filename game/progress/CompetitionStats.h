#pragma once
// The statistics record of the user's team in a season or tournament: one empty entry per
// footballer of the team, in the player table's order.
#include <memory>

#include "game/progress/TeamStats.h"

std::shared_ptr<TeamStats> NewCompetitionStats(int teamId, GameType type);
