/*
 * Turns the bars' parent object about its up axis by a frame-time step, after Setup or ResetAll
 * has given it a starting yaw.
 */
#include "game/practice/ObstacleRotator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

void ObstacleRotator::Setup(PratciseData* game, LevelChallengeType challengeType, pw::GameObject* racer) {
  Obstacle::Setup(game, challengeType, racer);
  StartYaw();
}

void ObstacleRotator::ResetAll() {
  Obstacle::ResetAll();
  StartYaw();
}

void ObstacleRotator::StartYaw() {
  pw::GameObject* bars = collidersParent.Get();
  if (!bars) return;
  // Exactly 0 means no fixed yaw, so each reset draws another one.
  const float yaw = baseRotation != 0.0f ? baseRotation : pw::Random::Float(-90.0f, 90.0f);
  pw::Vector3 e = bars->transform().eulerAngles();
  // Pitch and roll are kept.
  bars->transform().SetEulerAngles({e.x, yaw, e.z});
}

void ObstacleRotator::UpdateAll() {
  Obstacle::UpdateAll();
  if (pw::GameObject* bars = collidersParent.Get()) bars->transform().Rotate({0, pw::Time::deltaTime() * rotateSpeed, 0});
}
