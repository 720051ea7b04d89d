#pragma once
// Coins scattered at random over the station's 10 x 15 m area, at least 5 m apart when they fit.
#include "game/practice/CoinStation.h"

class ObstacleCoins : public CoinStation {
 public:
  static constexpr float MinSpacing = 5.0f;
  // Draws per coin before the farthest candidate so far is kept: content with more coins than
  // fit 5 m apart must not hang the station.
  static constexpr int MaxDraws = 100;

  void InitCoins() override;
  void UpdateObstacle() override;
  int CollectedCoins() const { return collectedCoins; }
};
