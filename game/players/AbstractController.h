#pragma once
// The footballer-controller contract: the component on a footballer's object that animates and
// moves the body. Every operation has a harmless default (false, zero, nothing), so a caller may
// call anything on any controller; a controller overrides what it supports. Only the owner query
// and the movement order are abstract.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/match/MatchEnums.h"

class BallOwner;
class TackleIndicators;
class Sipka;

class AbstractController : public pw::Component {
 public:
  using Callback = std::function<void()>;

  TackleIndicators* Indicators() const { return indicators.Get(); }
  // The point the match camera follows for this footballer, or nullptr.
  pw::Transform* CameraTransform() const;
  // The point the marker of the user's footballer follows, or nullptr.
  pw::Transform* SelectorTransform() const;

  virtual FieldObjectType Type() const { return FieldObjectType::Unknown; }
  virtual BallOwner* GetPlayerComponent() const = 0;
  virtual bool CanPass() const { return false; }
  virtual bool CanShoot() const { return false; }
  virtual bool IsSprinting() const { return false; }
  virtual bool IsWalking() const { return false; }
  virtual bool CanSpecialMove() const { return false; }
  virtual bool CanTackle() const { return false; }
  virtual bool IsSpecialMove() const { return false; }
  virtual bool IsMoving() const { return false; }
  virtual bool CanBeTackled() const { return false; }
  virtual bool CanSprint() const { return false; }
  virtual bool InGkMode() const { return false; }
  virtual bool HasFocus() const { return false; }
  virtual bool LockedMovement() const { return false; }
  virtual void LockMovement(bool /*m*/) {}
  virtual void SetLockedTurnSpeed(float /*f*/) {}
  virtual bool IsLocked() const { return false; }
  virtual bool IsAnimating() const { return false; }
  // The body has stood idle for a while.
  virtual bool IsInactive() const { return false; }
  virtual bool IsReady() const { return true; }
  virtual pw::Vector3 BasePosition() const { return pw::Vector3(0.0f); }
  virtual pw::Quaternion BaseRotation() const { return pw::Quaternion(1.0f, 0.0f, 0.0f, 0.0f); }
  // Resting height of the body; every ground target of the footballer is placed at it.
  virtual float DefaultY() const { return 0.0f; }
  virtual float Speed() const { return 0.0f; }
  virtual void SetAnimSpeed(float /*s*/) {}
  virtual void SetMaxSpeed(float /*m*/) {}
  virtual void SetIsPlayerControlled(bool /*c*/) { SuspendTurnTimer(false); }
  virtual void MovementEnded() {}
  virtual void SuspendTurnTimer(bool /*s*/) {}
  virtual void Stagger(bool /*slide*/) {}
  virtual void SetIsTackled() {}
  // The facing used to aim passes and shots.
  virtual pw::Vector3 LookDirection() const;
  virtual void ForceStopAnimations() {}
  virtual void GiveTrophy(pw::Transform* /*t*/) {}
  virtual void Cry(bool /*c*/, bool /*rootMotion*/ = true) {}
  virtual void Celebrate(bool /*c*/, bool /*run*/ = false, float /*offset*/ = 0.0f) {}
  virtual void CelebrateRun(const pw::Vector3& /*target*/) {}
  // The user's stick order; the same as MovePlayerTo unless a controller refuses input meanwhile.
  virtual bool InputMovePlayerTo(const pw::Vector3& dest, bool allowSprint, bool isDirection,
                                 Callback callback = nullptr);
  // Move to dest, or with isDirection run along the horizontal direction opposite to dest (callers
  // pass the reversed heading). True when the order is accepted; callback when it ends.
  virtual bool MovePlayerTo(const pw::Vector3& dest, bool allowSprint, bool isDirection,
                            Callback callback = nullptr) = 0;
  virtual bool MovePlayerOnPath(const std::vector<pw::Vector3>& /*path*/, bool /*force*/ = false,
                                Callback /*callback*/ = nullptr) {
    return false;
  }
  // Shows or hides the direction arrows of the user's footballer.
  virtual void EnableArrow(bool e);
  // Faces a point on the ground, upright: the point is taken at DefaultY.
  virtual void LookAt(const pw::Vector3& target);
  virtual void ShootAnim(const pw::Vector3& /*target*/) {}
  virtual void ShootBall(bool /*fromGround*/) {}
  virtual void PassAnim(const pw::Vector3& /*target*/, float /*angle*/) {}
  virtual void ThrowAnim(const pw::Vector3& /*target*/, bool /*start*/ = false) {}
  virtual bool Walk() { return true; }
  virtual void Sprint(bool /*s*/) {}
  virtual void Stretch(bool /*s*/) {}
  virtual void HoldTrophy(bool /*s*/) {}
  virtual void GiveBall(bool /*hasBall*/, bool /*inHands*/) {}
  virtual void ChangeBallAnchor(bool /*inHands*/) {}
  // This frame's sprint request; a controller may start the sprint after a delay.
  virtual void UpdateSprint(bool /*on*/) {}
  virtual void StopCharacterAfter(bool /*force*/ = false) {}
  virtual void StopCharacterAfter(float /*time*/, bool /*force*/) {}
  virtual bool StopCharacter(bool /*stopNav*/, bool /*force*/ = false) { return false; }
  virtual void SetMovementSpeed(float /*min*/, float /*max*/, bool /*isMoving*/) {}
  virtual void ForceStop() {}
  // While on, the body steers towards the ball and refuses user direction requests.
  virtual void LockOnBall(bool /*b*/) {}
  virtual bool SpecialMoveAnim() { return true; }
  virtual void TackleAnim(bool /*slide*/) {}
  // The run-up kick of penalties, corners and free kicks.
  virtual void PenaltyAnim() {}
  virtual void UpdateBasePosition() {}
  virtual void UpdateBaseRotation() {}
  virtual void ResetPosition(bool /*alsoRotation*/ = true) {}
  virtual void ResetRotation() {}
  // Sets the world rotation to the yaw angleY (degrees), pitch and roll 0.
  virtual void SetRotation(float angleY);

  // Template settings.
  pw::Ref<TackleIndicators> indicators;
  pw::Ref<Sipka> smeroveSipky;  // optional
  pw::Ref<pw::GameObject> selectorTransform;
  pw::Ref<pw::GameObject> cameraTransform;

 protected:
  virtual void SetLookDirection(const pw::Vector3& /*d*/) {}
  // The component's own transform, fetched once.
  pw::Transform& Transform() const;

 private:
  mutable pw::Transform* _transform = nullptr;
};
