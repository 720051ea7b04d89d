#pragma once
// Coins collected in a fixed order around cones, with a ghost of the next coin.
#include "game/practice/CoinStation.h"

class ObstacleAroundCones : public PreviewCoinStation {
 public:
  void InitCoins() override;
  void UpdateObstacle() override;
  int CollectedCoins() const { return collectedCoins; }

  std::vector<pw::Ref<pw::GameObject>> pattern;  // the coin spots in order

 private:
  void CoinPosition(int index);
};
