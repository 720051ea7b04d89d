/*
 * Keeps a moving list of hazard tiles in front of the user. Restart clears the list and lays the
 * first rows, then MoveCheckpoints scrolls the tiles, adds a row when the last one has come near
 * enough and drops those that are past the end. SpawnCheckpoint always works one row ahead: it
 * places the lanes drawn earlier and draws the next ones for the markers. The list must stay in
 * spawn order, since its last tile is taken as the newest row.
 */
#include "game/minigames/challenge/PianoTilesCareer.h"

#include <cmath>
#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/Core.h"
#include "game/match/Ball.h"
#include "game/minigames/career/MiniGameTrace.h"
#include "game/practice/PratciseCheckpoint.h"
#include "game/practice/PratciseGame.h"

namespace {
bool Apart(int a, int b) { return std::abs(a - b) >= 2; }

void MarkerAlpha(pw::GameObject* marker, float a) {
  if (!marker) return;
  std::vector<pw::SpriteRenderer*> sprites;
  marker->GetComponentsInChildren<pw::SpriteRenderer>(sprites, true);
  for (pw::SpriteRenderer* s : sprites) s->color.a = a;
}
}  // namespace

int PianoTilesCareer::DrawLane() { return pw::Random::IntInclusive(0, Lanes - 1); }

void PianoTilesCareer::Init(const PratciseDefinition*) {
  tiles.clear();
  SetUpChallengeRunner(Core::CameraModeHigherNoTiltWithOffset);
  MarkerAlpha(tileSpawnA.Get(), 0.5f);
  MarkerAlpha(tileSpawnB.Get(), 0.5f);
}

// Setting both lanes to -1 makes the next SpawnCheckpoint draw its first row freely, with no
// earlier row to avoid.
void PianoTilesCareer::ClearTiles() {
  for (auto& t : tiles)
    if (t) pw::Destroy(t->gameObject());
  tiles.clear();
  nextIndexA = nextIndexB = -1;
}

void PianoTilesCareer::Restart(bool first) {
  RestartPlayerPosition();
  if (first) ChallengeSteps::WaitForFirstTap(*this, true, Arrows());
  else Play();
  ChallengeSteps::ResetCounters(*this, StartScore);
  if (PratciseCheckpoint* e = endCheckpoint.Get()) e->WhiteColors();
  ClearTiles();
  // The rows go from near to far, so the last tile in the list is also the farthest, as
  // MoveCheckpoints needs.
  for (float x : FirstRows) SpawnCheckpoint(true, x);
}

void PianoTilesCareer::Play() {
  ChallengeSteps::Play(*this, true, Arrows());
  blockAll = false;
}

void PianoTilesCareer::SpawnCheckpoint(bool spawnAtPos, float posX) {
  if (nextIndexA == -1) nextIndexA = DrawLane();
  // Drawn again until it is at least two lanes from A: with A in lane 2, only 0, 4 and 5 will do.
  if (nextIndexB == -1) do nextIndexB = DrawLane(); while (!Apart(nextIndexB, nextIndexA));
  const float x = spawnAtPos ? posX : NewRowX;
  for (int lane : {nextIndexA, nextIndexB}) {
    CreateTile({x, 0.0f, LaneZ(lane)});
    MiniGameTrace::Event(Name, "spawn", {{"x", x}, {"z", LaneZ(lane)}});
  }
  // The next row keeps off both lanes just used; its own two lanes stay apart.
  const int usedA = nextIndexA, usedB = nextIndexB;
  do indexA = DrawLane(); while (indexA == usedA || indexA == usedB);
  // Some lane fits whatever was used, so the loop can end: after a row in lanes 0 and 5 with A
  // drawn as 2, B can still be 4. A change to the lane count or the gap must keep this true.
  do indexB = DrawLane(); while (!Apart(indexB, indexA) || indexB == usedA || indexB == usedB);
  nextIndexA = indexA;
  nextIndexB = indexB;
  if (pw::GameObject* m = tileSpawnA.Get()) m->transform().SetLocalPosition({MarkerX, 0.0f, LaneZ(nextIndexA)});
  if (pw::GameObject* m = tileSpawnB.Get()) m->transform().SetLocalPosition({MarkerX, 0.0f, LaneZ(nextIndexB)});
}

PratciseCheckpoint* PianoTilesCareer::CreateTile(const pw::Vector3& localPos) {
  pw::GameObject* parent = tileParent.Get();
  PratciseCheckpoint* t = checkpointPrefab ? checkpointPrefab(parent ? parent : gameObject()) : nullptr;
  if (!t) return nullptr;
  t->transform().SetLocalPosition(localPos);
  t->SetParent(this);
  t->RedColors();
  // Tag -1 marks the tile as a hazard.
  t->SetIntData(-1);
  t->SetAlpha(1.0f, 0.5f, 1.0f);
  t->gameObject()->SetActive(true);
  tiles.emplace_back(t);
  return t;
}

void PianoTilesCareer::MoveCheckpoints(float dt) {
  // By index: a row made for the last tile joins the list and moves in the same pass.
  for (size_t i = 0; i < tiles.size(); ++i) {
    PratciseCheckpoint* t = tiles[i].Get();
    if (!t) continue;
    pw::Transform& tr = t->transform();
    // Moves against the tile's own x axis, so a turned tile scrolls along its turned direction. At
    // speed 5 a step of 0.02 s covers 0.1.
    tr.SetLocalPosition(tr.localPosition() - tr.localRotation() * pw::Vector3(tileSpeed * dt, 0.0f, 0.0f));
    // Only the last tile is tested, so one row is made, not one per tile. The new row starts
    // beyond NextRowWhen and does not set off another at once.
    if (i + 1 == tiles.size() && tr.localPosition().x < NextRowWhen) SpawnCheckpoint(true, NewRowX);
  }
  for (size_t i = 0; i < tiles.size();) {
    PratciseCheckpoint* t = tiles[i].Get();
    if (!t || t->transform().localPosition().x < RemoveX) {
      if (t) pw::Destroy(t->gameObject());
      tiles.erase(tiles.begin() + static_cast<std::ptrdiff_t>(i));  // the next tile moves into i
    } else {
      ++i;
    }
  }
}
