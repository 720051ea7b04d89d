#pragma once
// Developer sandbox: a stadium, a ball and keys to shoot, pass and chip at the goals.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class Ball;

class BallSandbox : public pw::Component {
 public:
  // Keys: Space shoots, P passes, C chips, K takes a penalty, Left/Right move the aim across the
  // goal, Tab turns to the other goal, R puts the ball back on its spot.
  void Start() override;
  void Update() override;

  pw::Ref<Ball> ball;
  pw::Vector3 spot{28.0f, 0.25f, 0.0f};
  float aimZ = 0.0f;
  bool towardsRight = true;
  float shotPower = 0.5f;

 private:
  void Kick(int kind);
  void ResetBall();
  float _sinceKick = 0.0f;
  bool _kicked = false;
};

void BuildBallSandboxScene();
