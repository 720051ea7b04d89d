#pragma once
// The stadium scenes' content: pitch, lines, goals, nets, zones, markers and formations.

class Stadium;

struct StadiumLook {
  const char* name = "Stadium";
  int crowdSceneId = 0;
  float grass[3] = {0.18f, 0.55f, 0.2f};
};

// Builds one stadium in the scene being built and returns its description.
Stadium* BuildStadium(const StadiumLook& look);
