#pragma once
// Profiles of the daily challenges: the ladder name entered, and a cycle won at the top rank.
#include <vector>

#include "game/devtools/DevProfiles.h"

std::vector<DevProfiles::Profile> DailyProfiles();
