/*
 * Slides a row of targets back and forth along their local z axis until each is hit. Setup and
 * ResetAll both lay the row out through SetupDummies, which draws new positions and directions,
 * and UpdateAll then moves it by the frame's time. Direction and speed sit in two arrays that
 * share their index with targets.
 */
#include "game/practice/ObstacleDummies.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/practice/PratciseCheckpoint.h"
#include "game/practice/Target.h"

void ObstacleDummies::Setup(PratciseData* game, LevelChallengeType challengeType, pw::GameObject* racer) {
  Obstacle::Setup(game, challengeType, racer);
  SetupDummies();
}

void ObstacleDummies::ResetAll() {
  Obstacle::ResetAll();
  SetupDummies();
}

void ObstacleDummies::SetupDummies() {
  if (targets.empty()) return;
  if (dummiesDir.size() != targets.size()) {
    dummiesDir.assign(targets.size(), false);
    dummiesSpeed.assign(targets.size(), 0.0f);
  }
  bool dir = pw::Random::IntInclusive(0, 1) == 1;
  for (size_t i = 0; i < targets.size(); ++i, dir = !dir) {
    dummiesDir[i] = dir;
    // Later dummies are faster: index 0 gets 12 units per second, index 2 gets 18.
    dummiesSpeed[i] = 12.0f + 3.0f * static_cast<float>(i);
    Target* t = targets[i].Get();
    if (!t) continue;
    pw::Transform& tr = t->transform();
    tr.SetLocalPosition({tr.localPosition().x, Height, pw::Random::Float(-8.0f, 8.0f)});
    tr.SetLocalEulerAngles({0, 90, 0});
    // Read back after the move, so the default pose is this layout's random spot.
    t->SetDefaultPos(tr.position(), tr.localEulerAngles());
    // UpdateAll moves a dummy only while its zone holds -1, so this sets it walking again.
    if (auto* zone = t->GetComponentInChildren<PratciseCheckpoint>(true)) zone->SetIntData(-1);
  }
}

void ObstacleDummies::UpdateAll() {
  const float dt = pw::Time::deltaTime();
  for (size_t i = 0; i < targets.size() && i < dummiesDir.size(); ++i) {
    Target* t = targets[i].Get();
    if (!t) continue;
    auto* zone = t->GetComponentInChildren<PratciseCheckpoint>(true);
    if (!zone || zone->IntData() != -1) continue;  // a hit dummy stands still
    pw::Transform& tr = t->transform();
    pw::Vector3 p = tr.localPosition();
    p.z += dt * dummiesSpeed[i] * (dummiesDir[i] ? 1.0f : -1.0f);
    if (dummiesDir[i] && p.z > Turn) {
      p.z = Turn;
      dummiesDir[i] = false;
    } else if (!dummiesDir[i] && p.z < -Turn) {
      p.z = -Turn;
      dummiesDir[i] = true;
    }
    tr.SetLocalPosition(p);
  }
}
