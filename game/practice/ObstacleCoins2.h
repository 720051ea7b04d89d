#pragma once
// Coins over fixed spots in a random order, each spot once, with a ghost of the next one.
#include "game/practice/CoinStation.h"

class ObstacleCoins2 : public PreviewCoinStation {
 public:
  void InitCoins() override;
  void UpdateObstacle() override;
  const std::vector<int>& SpawnedCoins() const { return spawnedCoins; }
  int NextCoinIndex() const { return nextCoinIndex; }

  std::vector<pw::Ref<pw::GameObject>> positions;  // the possible coin spots, at least one

 private:
  void SetCoin(int index);
  std::vector<int> spawnedCoins;
  int nextCoinIndex = -1;
};
