#pragma once
// Base of the steering components and of the ball's flight component.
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
  virtual void MoveByDirection(const pw::Vector3& /*dir*/, bool /*allowSprint*/) {}
  virtual void AfterMoveTo() {}
  virtual void MoveTo(const pw::Vector3& target, bool allowSprint, pw::Transform* moveFocus = nullptr,
                      std::function<void()> callback = nullptr) = 0;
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
  pw::Vector3 _startPos{0.0f};
  pw::Vector3 _moveTarget{0.0f};
  bool _isMoving = false;
  float _timeInv = 0.0f;
  float _movementDelta = 0.0f;
  IMovementParent* _parent = nullptr;
};
