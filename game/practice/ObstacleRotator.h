#pragma once
// Bars turning about their own up axis across the lane.
#include "game/practice/Obstacle.h"

class ObstacleRotator : public Obstacle {
 public:
  void Setup(PratciseData* game, LevelChallengeType challengeType, pw::GameObject* racer) override;
  void ResetAll() override;
  void UpdateAll() override;

  pw::Ref<pw::GameObject> collidersParent;  // carries the bars
  float rotateSpeed = 40.0f;                // degrees per second
  float baseRotation = 0.0f;                // starting yaw; 0 draws one in -90..90

 private:
  void StartYaw();
};
