/*
 * Handles what a coin station does regardless of how its coins are placed. Setup and ResetAll call
 * the subclass's InitCoins, which raises gateActive, sets counterTotal and clears firstInit once
 * the materials exist. Its UpdateObstacle then drives SetTexts, UpdateBlockades and, after the
 * last coin, ObstacleState. The preview variant adds a ghost coin whose alpha UpdateAll refreshes.
 */
#include "game/practice/CoinStation.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/practice/Coin.h"
#include "game/practice/PratciseCheckpoint.h"

void CoinStation::Setup(PratciseData* game, LevelChallengeType challengeType, pw::GameObject* racer) {
  Obstacle::Setup(game, challengeType, racer);
  // Obstacle::Setup has already run InitCoins once through the virtual ResetAll. Raising the flag
  // after that makes the second run the one that creates the materials.
  firstInit = true;
  InitCoins();
}

void CoinStation::ResetAll() {
  Obstacle::ResetAll();
  InitCoins();
}

void CoinStation::SetTexts(int collected, int total, pw::Color color) {
  const std::string s = std::to_string(collected) + "/" + std::to_string(total);
  for (auto* t : {text.Get(), text2.Get()})
    if (t) {
      t->SetText(s);
      t->SetColor(color);
    }
}

void CoinStation::InitBlockades() {
  const int n = static_cast<int>(blockades.size());
  if (firstInit) {
    blockadeMats.clear();
    for (int i = 0; i < n; ++i) {
      pw::GameObject* b = blockades[i].Get();
      if (!b || !mat) continue;
      auto m = mat->Clone();
      // Dividing by n keeps t below 1: four blockades get the reds 0.6, 0.675, 0.75 and 0.825.
      const float t = static_cast<float>(i) / n;
      m->SetColorValue(pw::Color(pw::Mathf::Lerp(BlockadeFrom.r, BlockadeTo.r, t), 0, 0, 1));
      for (auto* r : b->GetComponentsInChildren<pw::MeshRenderer>(true)) r->SetMaterial(m);
      blockadeMats.push_back(std::move(m));
    }
  }
  for (auto& b : blockades)
    if (pw::GameObject* g = b.Get()) g->SetActive(true);
}

void CoinStation::UpdateBlockades(int collected) {
  const int n = static_cast<int>(blockades.size());
  // With 5 blockades and 2 coins taken, indices 3 and 4 are hidden.
  for (int i = 0; i < n; ++i)
    if (pw::GameObject* g = blockades[i].Get(); g && i >= n - collected) g->SetActive(false);
}

void CoinStation::HideCones() {
  // Obstacle::ResetAll shows the hidden cones again for the next attempt.
  PratciseCheckpoint* gateZone = FirstBad();
  for (auto& z : badCheckpoints)
    if (PratciseCheckpoint* c = z.Get(); c && c != gateZone && c->GetCheckpointType() == CheckpointType::Cone)
      c->gameObject()->SetActive(false);
}

void CoinStation::ObstacleState(bool fail) {
  // Once the station has ended, later calls stop here, so the first outcome keeps its count and
  // colour.
  if (!FinishStation(gateActive, fail)) return;
  SetTexts(collectedCoins, counterTotal, fail ? pw::Color(1, 0, 0, 1) : pw::Color(0, 1, 0, 1));
}

void CoinStation::OnDestroy() {
  for (auto& b : blockades)
    if (pw::GameObject* g = b.Get())
      for (auto* r : g->GetComponentsInChildren<pw::MeshRenderer>(true)) r->SetMaterial(nullptr);
  blockadeMats.clear();
}

float PreviewCoinStation::PreviewAlpha(float d) {
  if (d >= 7.0f) return 0.0f;
  return pw::Mathf::Lerp(1.0f, 0.0f, pw::Mathf::Clamp01((d - 2.0f) / 5.0f));
}

void PreviewCoinStation::UpdateAll() {
  Obstacle::UpdateAll();
  UpdatePreview();
}

void PreviewCoinStation::MakeGhostMaterial() {
  if (!firstInit || !ghostMat) return;
  ghostCoinMat = ghostMat->Clone();
  if (pw::MeshRenderer* r = ghostCoinMesh.Get()) r->SetMaterial(ghostCoinMat);
}

void PreviewCoinStation::UpdatePreview() {
  PratciseCheckpoint* zone = FirstGood();
  pw::Transform* racer = PlayerTransform();
  if (!gateActive || !ghostCoin || !ghostCoinShadow || !ghostCoinMat || !racer || !zone) return;
  const pw::Vector3 a = racer->position(), b = zone->transform().position();
  // The distance runs from the racer to the current coin's zone, not to the ghost, and ignores
  // height. The next spot thus appears as the racer nears the present coin; 4.5 m gives alpha 0.5.
  const float alpha = PreviewAlpha(std::hypot(a.x - b.x, a.z - b.z));
  ghostCoinMat->SetColorValue(pw::Color(ghostCoinColor.r, ghostCoinColor.g, ghostCoinColor.b, alpha));
  ghostCoinShadow->color = pw::Color(1, 1, 1, alpha);
  tmp = alpha;
}

void PreviewCoinStation::MoveToSpot(pw::GameObject* obj, pw::GameObject* spot) {
  if (!obj || !spot) return;
  pw::Vector3 s = spot->transform().position();
  pw::Vector3 p = obj->transform().position();
  obj->transform().SetPosition({s.x, p.y, s.z});
}

void PreviewCoinStation::PlaceGhost(pw::GameObject* spot) {
  Coin* ghost = ghostCoin.Get();
  if (!ghost) return;
  if (!spot) {
    ghost->gameObject()->SetActive(false);
    return;
  }
  MoveToSpot(ghost->gameObject(), spot);
  ghost->InitCoin();
  ghost->SetBlockCoin(false);
  ghost->gameObject()->SetActive(true);
  // Sets the alpha now instead of at the next UpdateAll. The coin zone must already stand at its
  // new spot, because the distance is measured to it.
  UpdatePreview();
}
