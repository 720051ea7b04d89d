#pragma once
// Profiles at the start of a practice path: the career as a first visit leaves it, and the Zeri
// with a nation picked and its first practice level open.
#include <vector>

#include "game/devtools/DevProfiles.h"

std::vector<DevProfiles::Profile> PracticeProfiles();
