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
  // Full-power launch angle of a shot from 30 m or nearer, degrees.
  float shotLowAngle = 20.0f;
};

// The match ball. The flight scales gravity by the mass for every kick, passes and shots too: a
// ball heavy enough to bring 45 to 75 m/s corners down in the box would send every pass off at
// about three times its speed. So the mass stays 1 and the angle kicks are slowed instead: 14 to
// 22 m/s carries a corner into the box (about 15 to 35 m from the flag) and keeps most computer
// penalties under the bar, where faster ones clear it and slower ones let the keeper reach them.
// A shot is aimed at three times its distance, so it still climbs as it crosses the goal line:
// at 20 degrees the computer's quick shot (power 0.65) from 25 m clears the bar, while at 12 it
// stays under it from 30 m, and a full-power one from 12 m.
// The practice drills keep the flight their levels were authored for.
BallTemplate MatchBallTemplate();

Ball* CreateBall(const pw::Vector3& position, const BallTemplate& t = {});
