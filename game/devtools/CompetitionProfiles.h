#pragma once
// Profiles of the season, the tournament, the Zeri and the VuD, each on a finished career.
#include <vector>

#include "game/devtools/DevProfiles.h"

std::vector<DevProfiles::Profile> CompetitionProfiles();
