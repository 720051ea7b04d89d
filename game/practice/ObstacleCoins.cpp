/*
 * Places the coins one after another, drawing random candidates and comparing each with the spots
 * already taken. UpdateObstacle counts the coins and ends the station at the last one.
 */
#include "game/practice/ObstacleCoins.h"

#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/practice/Coin.h"
#include "game/practice/PratciseCheckpoint.h"

void ObstacleCoins::InitCoins() {
  collectedCoins = 0;
  gateActive = true;
  counterTotal = static_cast<int>(goodCheckpoints.size());
  SetTexts(0, counterTotal);
  std::vector<pw::Vector2> placed;
  for (auto& z : goodCheckpoints) {
    PratciseCheckpoint* zone = z.Get();
    if (!zone) continue;
    pw::Vector2 best{0, 0};
    float bestGap = -1.0f;
    for (int draw = 0; draw < MaxDraws; ++draw) {
      pw::Vector2 c{pw::Random::Float(-10.0f, 0.0f), pw::Random::Float(-7.5f, 7.5f)};
      // With nothing placed yet the gap stays infinite, so the first coin takes its first draw.
      float gap = std::numeric_limits<float>::infinity();
      for (const auto& p : placed) gap = std::min(gap, glm::length(c - p));
      // Draws with gaps 2, 4 and 3 leave the second as best; a later one of 5 or more replaces it
      // and ends the search.
      if (gap > bestGap) {
        best = c;
        bestGap = gap;
      }
      if (gap >= MinSpacing) break;
    }
    placed.push_back(best);
    pw::Transform& t = zone->transform();
    // The second drawn coordinate is the local z; the zone keeps its height.
    t.SetLocalPosition({best.x, t.localPosition().y, best.y});
    t.SetLocalEulerAngles({0, pw::Random::Float(-180.0f, 180.0f), 0});
    if (Coin* c = zone->GetComponentInChildren<Coin>(true)) {
      c->InitCoin();
      c->SetBlockCoin(false);
    }
  }
  InitBlockades();
  firstInit = false;
}

void ObstacleCoins::UpdateObstacle() {
  ++collectedCoins;
  SetTexts(collectedCoins, counterTotal);
  UpdateBlockades(collectedCoins);
  if (collectedCoins >= counterTotal) ObstacleState(false);
}
