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
  // Launch speeds of the angle kicks (penalties, corners, free kicks) at power 0 and 1, m/s.
  float angleKickMinSpeed = 45.0f;
  float angleKickMaxSpeed = 75.0f;
};

// The match ball. The flight scales gravity by the mass for every kick, so a heavier ball would
// make every pass and shot faster to land on its target; with this mass the angle kicks are
// slowed instead: 18 to 28 m/s carries a corner into the box (about 20 to 45 m from the flag)
// and a penalty under the bar, as real ones. The practice drills keep the flight they were
// authored for.
BallTemplate MatchBallTemplate();

Ball* CreateBall(const pw::Vector3& position, const BallTemplate& t = {});
