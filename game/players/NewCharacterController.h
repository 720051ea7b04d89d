#pragma once
// Developer aid: drives the second-generation footballer's animator straight from the keyboard and
// a pad, without footballer, ball or match, to try locomotion, pivots, stops, throw-in, corner,
// pass, kick, trick, stagger and forced stop (the AnimatorTest scene).
#include <cstdint>

#include "engine/anim/AnimHash.h"
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class NewCharacterController : public pw::Component {
 public:
  // Pad buttons by number: A 0, B 1, X 2, Y 3, shoulders 4 (left) and 5, back 6, start 7, sticks 8
  // (left) and 9.
  static const char* PadButton(int number);
  // The stick's turn against the facing, as this aid reads it (straight back is -178).
  static float StickAngle(const pw::Vector3& facing, const pw::Vector3& stick);

  void OnEnable() override;
  void Update() override;
  bool ReceiveMessage(std::string_view name, const pw::MessageArg& arg) override;

  bool IsInLocomotion() const { return _state == m_LocomotionId; }
  bool IsInIdlePivot() const { return _state == m_IdleTurnLeftId || _state == m_IdleTurnRightId; }
  bool IsInLocomotionPivot() const { return _state == m_TurnLeftId || _state == m_TurnRightId; }
  bool IsInIdleTransition() const;
  bool IsInLocomotionTransition() const;
  bool IsInTransition() const { return IsInIdleTransition() || IsInLocomotionTransition(); }
  bool IsInPivot() const { return IsInIdlePivot() || IsInLocomotionPivot() || IsInTransition(); }
  bool IsGoingToStop() const { return _transition == m_LocomotionStoppingId; }
  bool IsInThrowin() const { return _state == m_OutVhodId; }
  bool IsInRoh() const { return _state == m_RohLeftId || _state == m_RohRightId; }
  void ThrowinDone();
  void RohDone();

  float Angle() const { return _angle; }
  float SmoothedSpeed() const { return _speed; }

  pw::Ref<pw::Animator> animator;
  pw::Ref<pw::GameObject> tr;  // the character root the stick is measured against
  float rotationPerSecond = 120.0f;
  float directionSpeed = 1.5f;
  float directionDampTime = 0.25f;
  float speedDampTime = 0.05f;

 private:
  float _dirX = 0, _dirY = 0, _speed = 0, _direction = 0, _angle = 0, _tempVelocity = 0;
  int32_t _state = 0, _transition = 0;
  int32_t m_LocomotionId = 0, m_TurnLeftId = 0, m_TurnRightId = 0, m_TurnLeftLocomotionId = 0,
          m_TurnRightLocomotionId = 0, m_LocomotionTurnLeftId = 0, m_LocomotionTurnRightId = 0, m_IdleTurnLeftId = 0,
          m_IdleTurnRightId = 0, m_IdleTurnLeftLocomotionId = 0, m_IdleTurnRightLocomotionId = 0,
          m_IdleTurnLeftIdleId = 0, m_IdleTurnRightIdleId = 0, m_IdleIdleTurnLeftId = 0, m_IdleIdleTurnRightId = 0,
          m_LocomotionStoppingId = 0, m_OutVhodId = 0, m_RohLeftId = 0, m_RohRightId = 0;
};
