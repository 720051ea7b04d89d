#pragma once
// Profiles of the achievements window: a category one claim away from completing.
#include <vector>

#include "game/devtools/DevProfiles.h"

std::vector<DevProfiles::Profile> AchievementProfiles();
