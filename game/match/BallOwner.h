#pragma once
// Base of the footballer: the ball he holds, his team, controller, shirt number and identity.
#include <cstdint>

#include "engine/core/Ref.h"
#include "game/match/FieldObject.h"
#include "game/match/TeamBase.h"

class Ball;
class AbstractController;

class BallOwner : public FieldObject {
 public:
  bool IsDummy() const { return isDummy; }
  TeamBase* ParentTeam() const { return parentTeam.Get(); }
  ::Ball* Ball() const { return ball.Get(); }
  AbstractController* Controller() const { return _controller; }
  bool BallInHands() const { return _ballInHands; }
  bool HasBall() const { return ball.Get() != nullptr; }
  PlayerGeneration Generation() const { return generation; }
  bool IsPlayerControlled() const { return _isPlayerControlled; }

  pw::Vector3 CameraAnchorPosition() const override;
  using FieldObject::SetPosition;
  void SetPosition(const pw::Vector3& newPosition, bool useDefaultY) override;
  void SetAngle(float angle);

  bool Equals(const BallOwner* p) const;
  virtual int ID() const { return 0; }
  virtual bool IsLocked() const { return _isLocked; }
  virtual bool CanTackle() const { return false; }
  virtual bool CanMove() const { return false; }
  virtual bool IsFocusing() const { return false; }
  virtual bool CanPass() const { return false; }
  virtual bool CanShoot() const { return false; }
  virtual bool CanBeFocused() const { return false; }
  virtual void Lock(bool locked) { _isLocked = locked; }
  void GiveBall(::Ball* b) { GiveBall(b, false, true, true); }
  void GiveBall(::Ball* b, bool toHands) { GiveBall(b, toHands, true, true); }
  virtual bool CanBeTackled() const { return true; }
  virtual bool CanBeSlided() const { return true; }
  // Takes (or, with nullptr, releases) the ball; the ball records its new owner.
  virtual void GiveBall(::Ball* b, bool toHands, bool changeParent, bool callback = true);
  virtual int PlayerNumber() const { return playerNumber; }
  virtual void SetPlayerNumber(int n) { playerNumber = n; }
  virtual void SetIsPlayerControlled(bool i);
  virtual void ClearFocus() {}
  void SetController(AbstractController* c) { _controller = c; }

  // Wrapping 32-bit hash over ID, shirt number and team.
  int32_t HashCode() const;
  // Same footballer: same object, or same ID, shirt number and team. Null equals only null.
  static bool Same(const BallOwner* a, const BallOwner* b);

  bool isDummy = false;
  pw::Ref<TeamBase> parentTeam;
  pw::Ref<::Ball> ball;
  PlayerGeneration generation = PlayerGeneration::First;
  int playerNumber = 0;

 protected:
  AbstractController* _controller = nullptr;
  bool _ballInHands = false;
  bool _isLocked = false;
  bool _isPlayerControlled = false;
};
