#pragma once
// Base of the components that move an object towards a target on the ground plane (the
// first-generation steering and the ball's flight). The base moves in a straight line at a fixed
// speed and ends exactly on the target at defaultY.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

// Anything answering a speed-modifier query (footballers, the ball).
class IMovementParent {
 public:
  virtual ~IMovementParent() = default;
  virtual float SpeedMod() const = 0;
};

class BaseMovement : public pw::Component {
 public:
  virtual void Stop() { _isMoving = false; }
  // A direction order: a move to the point 5 m away along dir.
  virtual void MoveByDirection(const pw::Vector3& dir, bool allowSprint);
  virtual void MoveTo(const pw::Vector3& target, bool allowSprint, pw::Transform* moveFocus = nullptr,
                      std::function<void()> callback = nullptr);
  // The frame step: advances the move under way.
  void Update() override;
  virtual void Init(IMovementParent* parent) { _parent = parent; }

  bool IsMoving() const { return _isMoving; }
  pw::Vector3 Target() const { return _moveTarget; }
  float DefaultY() const { return defaultY; }
  float Radius() const { return radius; }
  float Acceleration() const { return acceleration; }

  float radius = 0.5f;
  float movementSpeed = 11.0f;
  float acceleration = 3.0f;
  float defaultY = 0.01f;

 protected:
  virtual void AfterMoveTo() {}
  pw::Transform& Transform() const {
    if (!_transform) _transform = &transform();
    return *_transform;
  }

  pw::Vector3 _startPos{0.0f};
  pw::Vector3 _moveTarget{0.0f};
  bool _isMoving = false;
  float _timeInv = 0.0f;
  float _movementDelta = 0.0f;
  IMovementParent* _parent = nullptr;

 private:
  mutable pw::Transform* _transform = nullptr;
};
