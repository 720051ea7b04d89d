/*
 * Moves a single coin zone over the spots in random order. SetCoin places the coin and draws the
 * following spot for the ghost, and UpdateObstacle then uses that same index, so the preview
 * matches the next coin.
 */
#include "game/practice/ObstacleCoins2.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/practice/Coin.h"
#include "game/practice/PratciseCheckpoint.h"

void ObstacleCoins2::InitCoins() {
  gateActive = true;
  const int n = static_cast<int>(positions.size());
  counterTotal = n;
  SetTexts(0, n);
  spawnedCoins.clear();
  if (n == 0) return;
  nextCoinIndex = pw::Random::IntInclusive(0, n - 1);
  // Added before SetCoin, whose draw for the ghost has to skip the spot in use.
  spawnedCoins.push_back(nextCoinIndex);
  SetCoin(nextCoinIndex);
  MakeGhostMaterial();
  InitBlockades();
  firstInit = false;
}

void ObstacleCoins2::SetCoin(int index) {
  const int n = static_cast<int>(positions.size());
  if (PratciseCheckpoint* zone = FirstGood(); zone && index >= 0 && index < n) {
    MoveToSpot(zone->gameObject(), positions[index].Get());
    zone->SetIntData(1);
    if (Coin* c = zone->GetComponentInChildren<Coin>(true)) {
      c->InitCoin();
      c->SetBlockCoin(false);
    }
    zone->gameObject()->SetActive(true);
  }
  if (static_cast<int>(spawnedCoins.size()) < n) {
    // Ends because spawnedCoins holds fewer than n distinct indices, so a free one remains.
    do {
      nextCoinIndex = pw::Random::IntInclusive(0, n - 1);
    } while (std::find(spawnedCoins.begin(), spawnedCoins.end(), nextCoinIndex) != spawnedCoins.end());
    PlaceGhost(positions[nextCoinIndex].Get());
  } else if (Coin* ghost = ghostCoin.Get()) {
    ghost->gameObject()->SetActive(false);
  }
}

void ObstacleCoins2::UpdateObstacle() {
  const int n = static_cast<int>(positions.size());
  // The coin just taken is the list's last entry, so its length is the number collected: with 3
  // spots, k runs 1, 2, 3 and the third finishes.
  const int k = static_cast<int>(spawnedCoins.size());
  collectedCoins = k;
  SetTexts(k, n);
  UpdateBlockades(k);
  if (k < n) {
    spawnedCoins.push_back(nextCoinIndex);
    SetCoin(nextCoinIndex);
    return;
  }
  HideCones();
  ObstacleState(false);
}
