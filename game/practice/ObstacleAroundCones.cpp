/*
 * Moves a single coin zone along the pattern, with collectedCoins doubling as the index of the
 * spot in use. Each coin taken either moves zone and ghost one spot on or ends the station.
 */
#include "game/practice/ObstacleAroundCones.h"

#include "engine/core/GameObject.h"
#include "game/practice/Coin.h"
#include "game/practice/PratciseCheckpoint.h"

void ObstacleAroundCones::InitCoins() {
  if (pattern.empty()) return;
  collectedCoins = 0;
  gateActive = true;
  counterTotal = static_cast<int>(pattern.size());
  SetTexts(0, counterTotal);
  if (!pattern[0] || !FirstGood()) return;
  // Made before CoinPosition, because placing the ghost sets its alpha on this material.
  MakeGhostMaterial();
  CoinPosition(0);
  InitBlockades();
  firstInit = false;
}

void ObstacleAroundCones::CoinPosition(int index) {
  PratciseCheckpoint* zone = FirstGood();
  if (!zone || index < 0 || index >= static_cast<int>(pattern.size())) return;
  MoveToSpot(zone->gameObject(), pattern[index].Get());
  if (Coin* c = zone->GetComponentInChildren<Coin>(true)) {
    c->InitCoin();
    c->SetBlockCoin(false);
    zone->SetIntData(1);
  }
  zone->gameObject()->SetActive(true);
  const int next = index + 1;
  // With 4 spots, index 2 puts the ghost on spot 3, and index 3 passes null, which hides it.
  PlaceGhost(next < static_cast<int>(pattern.size()) ? pattern[next].Get() : nullptr);
}

void ObstacleAroundCones::UpdateObstacle() {
  if (pattern.empty() || !FirstGood()) return;
  ++collectedCoins;
  SetTexts(collectedCoins, counterTotal);
  UpdateBlockades(collectedCoins);
  if (collectedCoins < counterTotal) {
    CoinPosition(collectedCoins);
    return;
  }
  HideCones();
  ObstacleState(false);
}
