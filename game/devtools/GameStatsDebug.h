#pragma once
// Developer readout of the match statistics: possession percentages, shots, shots on target and
// completed passes of both teams, as plain integers, every frame.
#include <string>
#include <utility>

#include "engine/core/Component.h"

class GameStats;

class GameStatsDebug : public pw::Component {
 public:
  std::string homePosession, awayPosession, homeShots, awayShots, homeShotsTarget, awayShotsTarget, homePasses,
      awayPasses;

  // Rounded halves to even; 0 and 0 while nothing was recorded.
  static std::pair<int, int> PossessionPercent(float home, float away);
  void Refresh(const GameStats& stats);
  void Update() override;
  void Draw() const;
};
