#pragma once
// A small goal to score into before going on.
#include "game/practice/Obstacle.h"

class ObstacleMinigoal : public Obstacle {
 public:
  void ResetAll() override;
  void ObstacleState(bool fail) override;
  void UpdateObstacle() override;
  pw::GameObject* BallPosition() const { return ballPosition.Get(); }
  bool GateActive() const { return gateActive; }

  pw::Ref<pw::GameObject> ballPosition;  // where the mini-game puts the ball

 private:
  bool gateActive = true;
};
