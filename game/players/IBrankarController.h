#pragma once
// The goalkeeper interface that both goalkeeper controllers implement.
#include "engine/core/Math.h"

class IBrankarController {
 public:
  virtual ~IBrankarController() = default;
  virtual bool CompleteBlock() const = 0;
  virtual void SetCompleteBlock(bool on) = 0;
  // The ball entered (left) the keeper's penalty area.
  virtual void AddTarget() = 0;
  virtual void RemoveTarget() = 0;
  // A goal's prediction of a kick: where to go, seconds until the ball is there, whether it goes
  // in, whether it reaches the goal line.
  virtual void SetFocusPoint(const pw::Vector3& f, float timeToGoal, bool isGoal, bool cezBranu) = 0;
  virtual void GrabBall(float y) = 0;
  virtual void KickinFromGround() = 0;
  virtual void JumpLeft() = 0;
  virtual void JumpRight() = 0;
};
