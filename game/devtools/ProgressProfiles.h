#pragma once
// Profiles of the career, experience, achievements and daily challenges.
#include <vector>

#include "game/devtools/DevProfiles.h"

std::vector<DevProfiles::Profile> ProgressProfiles();
