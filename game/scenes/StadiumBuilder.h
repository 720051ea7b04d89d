#pragma once
// The stadium scenes' content: pitch, lines, goals, nets, zones, markers and formations.
#include "engine/core/Math.h"

class Stadium;

struct StadiumLook {
  const char* name = "Stadium";
  int crowdSceneId = 0;
  float grass[3] = {0.18f, 0.55f, 0.2f};
};

// Builds one stadium in the scene being built and returns its description.
Stadium* BuildStadium(const StadiumLook& look);

// Where a corner's camera stands: `end` -1 or 1 for the pitch's left or right end, `side` -1 or 1
// for its bottom or top touch line. Off the flag, above the stands' lowest steps, so the stands
// keep their spectators clear of it.
pw::Vector3 CornerCameraSpot(float end, float side);
