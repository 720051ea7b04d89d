#pragma once
// Training dummies patrolling across the lane until one is hit.
#include "game/practice/Obstacle.h"

class ObstacleDummies : public Obstacle {
 public:
  static constexpr float Turn = 13.0f;
  static constexpr float Height = 2.85f;

  void Setup(PratciseData* game, LevelChallengeType challengeType, pw::GameObject* racer) override;
  void ResetAll() override;
  void UpdateAll() override;
  const std::vector<bool>& Directions() const { return dummiesDir; }
  const std::vector<float>& Speeds() const { return dummiesSpeed; }

 private:
  void SetupDummies();
  std::vector<bool> dummiesDir;     // moving towards +z
  std::vector<float> dummiesSpeed;  // units per second
};
