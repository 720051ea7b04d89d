#pragma once
// The older goalkeeper: a ball holder of his own (not a footballer) that pairs with the
// first-generation keeper controller on the same object. Nothing in the game makes one; content
// and developer scenes that carry him get him working through the ball holder's operations.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/match/BallOwner.h"

class BrankarController;
class TeamPlayerDefinition;

class Brankar : public BallOwner {
 public:
  void Awake() override;
  void OnEnable() override;

  using BallOwner::SetPosition;
  // At the position's x and z and the controller's default height, whatever useDefaultY says.
  void SetPosition(const pw::Vector3& position, bool useDefaultY) override;
  int ID() const override;
  bool IsLocked() const override;
  // Only while a penalty is being defended (the match's state or the practice's mode).
  bool CanMove() const override;
  using BallOwner::GiveBall;
  void GiveBall(::Ball* b, bool toHands, bool changeParent, bool callback = true) override;
  int PlayerNumber() const override { return playerNumber; }
  void SetPlayerNumber(int n) override {
    if (n != playerNumber) playerNumber = n;
  }

  void SetPlayerData(TeamBase* t, int number, const TeamPlayerDefinition* def);
  // Kicks to `position` from the hands, or from the ground (a goal kick) when he does not hold it.
  void ShootBall(const pw::Vector3& position, bool fromGround);
  // The kick animation's moment of contact.
  void ShootFinished(bool fromGround);
  void Stop(bool force = false);

  BrankarController* Keeper() const { return _keeper.Get(); }
  const TeamPlayerDefinition* PlayerDef() const { return _playerDef; }
  const pw::Vector3& ShootPosition() const { return _shootPosition; }

 private:
  pw::Ref<BrankarController> _keeper;
  pw::Ref<::Ball> _ball;
  bool _cached = false;
  pw::Vector3 _shootPosition{0.0f};
  const TeamPlayerDefinition* _playerDef = nullptr;
};
