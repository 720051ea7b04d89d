#pragma once
// One rank (star) of a scored level: its points (0 = the rank's default) and threshold.
#include "game/content/ContentReader.h"

class LevelChallengeRank {
 public:
  int Reward() const { return reward; }
  int Threshold() const { return threshold; }
  void Read(ContentReader& r, const nlohmann::json& o) {
    reward = r.Int(o, "reward");
    threshold = r.Int(o, "threshold");
  }

  int reward = 0;
  int threshold = 0;
};
