#pragma once
// The ball object template: rigid body, solid sphere, pickup trigger, flight and the ball itself.
#include "engine/core/Math.h"

class Ball;

struct BallTemplate {
  float radius = 0.25f;        // the centre rests at Core::BallZeroY
  float obtainRadius = 0.7f;   // pickup zone of the footballers
  float mass = 1.0f;           // the flight scales gravity by the mass
  float drag = 0.2f;
  // Grass slows a rolling ball: the spin it picks up on the ground is damped hard, while a ball
  // in flight keeps the drag-only path the launch and keeper predictions step through.
  float angularDrag = 8.0f;
  float bounciness = 0.6f;     // the match sets its own on Init
  float friction = 0.5f;
};

Ball* CreateBall(const pw::Vector3& position, const BallTemplate& t = {});
