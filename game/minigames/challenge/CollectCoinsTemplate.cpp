// The collect-coins template, registered with the mini-game catalog: the play area of 50 by 50 m
// (tag -2) round the world origin, where both footballers start; the coins and one red bad coin
// (tag -1) float within 20 m of its centre.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/match/Team.h"
#include "game/minigames/MiniGameCatalog.h"
#include "game/minigames/career/CourseProps.h"
#include "game/minigames/challenge/CollectCoinsCareer.h"
#include "game/practice/Coin.h"
#include "game/practice/PracticePrefabs.h"
#include "game/practice/PratciseCheckpoint.h"

namespace {
// Half the side of the play area. Coins are drawn up to 20 from the centre on each axis, so 5 stay
// between them and the edge.
constexpr float HalfArea = 25.0f;

// The function behind coinTr. The origin is a placeholder: InitCoins and RespawnCoin choose x and
// z later and keep the coin's height.
pw::GameObject* MakeCoin(pw::GameObject* parent) {
  return PracticePrefabs::CoinZone("Coin", parent, {0, 0, 0})->gameObject();
}

PratciseData* BuildCollectCoinsCareer(pw::GameObject* go) {
  auto* g = go->AddComponent<CollectCoinsCareer>();
  g->teamA = CourseProps::TeamObject("TeamA", go, true);
  g->teamB = CourseProps::TeamObject("TeamB", go, false);
  // Has to stay at the world origin: RespawnCoin takes spots worked out from the players' world
  // positions and writes them as local ones.
  pw::GameObject* coins = CourseProps::Anchor("Coins", go, {0, 0, 0});
  g->coinsParent = coins;
  // The frozen camera stands for a point short of the centre, so the near coins show too.
  g->cameraTarget = CourseProps::Anchor("CameraTarget", go, {0, 0, -10});
  // One zone with two uses: leaving it ends the attempt, and its centre is where the players are
  // placed and what InitCoins keeps clear.
  g->zoneCheckpoint = CourseProps::Zone("PlayArea", go, {0, 0, 0}, -2, {}, {2 * HalfArea, 2 * HalfArea});
  g->zoneCheckpoint->SetParent(g);
  g->zoneCheckpoint->SetAlpha(0.4f, 0.05f, 1.0f);
  g->coinTr = MakeCoin;
  PratciseCheckpoint* bad = PracticePrefabs::CoinZone("BadCoin", coins, {14, 0, -14});
  // CoinZone makes the normal coins too, so the tag that turns this one into a bad coin is set
  // here.
  bad->SetIntData(-1);
  bad->SetParent(g);
  bad->RedColors();
  std::vector<pw::MeshRenderer*> meshes;
  bad->gameObject()->GetComponentsInChildren<pw::MeshRenderer>(meshes, true);
  for (pw::MeshRenderer* m : meshes) m->SetMaterial(pw::Material::Create(pw::ShaderKind::Lit, pw::Color(0.8f, 0.1f, 0.1f)));
  // InitCoins walks the live coins in coinsTr alone, so this one is prepared by hand.
  if (Coin* c = CollectCoinsCareer::CoinOf(bad->gameObject())) c->InitCoin();
  g->badCoins.emplace_back(bad->gameObject());
  g->sparks = CourseProps::Sparks(go, {0, 0, 0});
  return g;
}

std::vector<std::string> CheckCollectCoinsCareer(PratciseData* d) {
  auto* g = dynamic_cast<CollectCoinsCareer*>(d);
  if (!g) return {"template is not a CollectCoinsCareer"};
  std::vector<std::string> out;
  if (!g->teamA) out.push_back("teamA: missing");
  if (!g->teamB) out.push_back("teamB: missing");
  if (!g->zoneCheckpoint || g->zoneCheckpoint->IntData() != -2) out.push_back("zoneCheckpoint: missing or not tag -2");
  if (!g->coinTr) out.push_back("coinTr: no coin template");
  if (g->activeCoins < 1) out.push_back("activeCoins: at least one coin wanted");
  // A template without bad coins passes; an entry that is empty, tagged otherwise or without a
  // Coin is reported.
  for (auto& c : g->badCoins) {
    auto* z = c ? c->GetComponent<PratciseCheckpoint>() : nullptr;
    if (!z || z->IntData() != -1 || !CollectCoinsCareer::CoinOf(c.Get()))
      out.push_back("badCoins: each a coin zone tagged -1");
  }
  return out;
}
}  // namespace

void RegisterCollectCoinsCareer() {
  using T = LevelChallengeType;
  MiniGameCatalog::Add(
      {CollectCoinsCareer::Name, BuildCollectCoinsCareer, {T::Time, T::Score, T::Attempts}, {}, CheckCollectCoinsCareer});
}
