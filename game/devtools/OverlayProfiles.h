#pragma once
// Profiles that leave the menu an overlay to show: a won tournament's reward and finish codes, a
// finished career, and both behind an unclaimed level.
#include <vector>

#include "game/devtools/DevProfiles.h"

std::vector<DevProfiles::Profile> OverlayProfiles();
