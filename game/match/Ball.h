#pragma once
// The one ball of a match or practice scene: ownership, kicks, goal credit, and the goal, behind-goal
// and touch-line contacts turned into events after each frame's work.
#include <cstdint>
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"
#include "game/match/BallOwner.h"
#include "game/match/FieldObject.h"
#include "game/match/OutOfPlayWatch.h"
#include "game/players/BaseMovement.h"

class BallBody;
class BehindGoal;
class Branka;
class PhysicsBallMovement;
class Stadium;
class TrajectorySampleData;

class Ball : public FieldObject, public IMovementParent, public pw::SceneInstance<Ball> {
 public:
  static constexpr float CannotCatchTimeout = 0.15f;
  // A kick leaves from the grass: the contact it starts with is not the ball coming down. A pitch
  // contact counts once the kick is this old (a ball still rolling on the grass then counts too).
  static constexpr float LaunchContactTime = 0.05f;
  static constexpr float BaseRotationSpeed = 75.0f;
  static Ball* Instance() { return pw::SceneInstance<Ball>::Instance(); }

  Ball() { type = FieldObjectType::Ball; }

  // Raised by GiveTo on every change of owner; the argument may be nullptr.
  pw::Event<BallOwner*> OwnerChanged;

  void Awake() override;
  void LateUpdate() override;
  void FixedUpdate() override;
  void OnTriggerEnter(pw::Collider& other) override;
  void OnCollisionEnter(const pw::Collision& collision) override;
  void OnCollisionStay(const pw::Collision& collision) override;
  float SpeedMod() const override { return 1.0f; }

  // Queries.
  BallOwner* Owner() const { return owner.Get(); }
  BallOwner* PreviousOwner() const { return previousOwner.Get(); }
  void SetPreviousOwner(BallOwner* p) { previousOwner = creditedToucher = p; }
  // Who a goal is put down to: the owner, else the last to touch the ball, leaving out a
  // keeper's body it came off (a shot turned in off the keeper is the shooter's goal).
  BallOwner* GoalToucher() const;
  bool HasOwner() const { return !BallOwner::Same(owner.Get(), nullptr); }
  // The recorded penalty flights; a ball made from the template reads the shipped ones at its
  // first penalty (most matches have none, and parsing them is most of a match's start).
  std::shared_ptr<TrajectorySampleData> TrajectoryData() const;
  void UseDefaultTrajectories() { _defaultTrajectories = true; }
  PhysicsBallMovement* Movement() const { return _movement.Get(); }
  bool IsMoving() const;
  bool IsMovingAI() const;
  bool IsInAir() const;
  bool IsPassed() const { return _isPassed; }
  bool CanBeFocused() const { return _hriskoHit; }
  pw::Vector3 Target() const;
  int AssisterId() const { return _assisterId; }
  int ScorerId() const { return _scorerId; }
  bool IsInactive() const { return _inactiveTimer > 2.0f; }
  float Radius() const;
  pw::Transform* Parent() const { return transform().parent(); }
  // The region-grid cell under the ball; -1 without a match grid or off the pitch.
  int PositionToIndex() const;

  // Commands.
  void SetParent(pw::Transform* anchor);
  void GiveTo(BallOwner* newOwner);
  void UpdateOwnership(BallOwner* newOwner, bool force = false);
  void Lock(BallOwner* p);
  void Unlock(BallOwner* p);
  bool CanCatch(BallOwner* o) const;
  void BlockAut(bool b) { _canBeAut = !b; }
  void SetIsPassed(bool p) { _isPassed = p; }
  void IsFocused(bool b);
  void HideTargetMarker();
  void Stop();
  using FieldObject::SetPosition;
  void SetPosition(const pw::Vector3& newPosition, bool useDefaultY) override;
  void Init();
  void SetPhysicMaterial();
  void UpdateMovementRotation(float amount, const pw::Vector3& direction);
  void ResetFlags(bool all = true);
  void ResetGoalFlags() {
    _brankaHit = false;
    _isInGoal = false;
  }

  // Kicks. The kicker gives the ball up first, so PreviousOwner is the kicker.
  void PassTo(const pw::Vector3& target, float passPower, bool isThrow = false, bool updateMarker = true,
              bool updateStats = true);
  void ShootTo(const pw::Vector3& target, float shotPower);
  void PenaltyShoot(const pw::Vector3& angle, float shotPower, bool left);
  void CornerShoot(const pw::Vector3& angle, float shotPower, bool left, bool top);
  void FreeKickShoot(const pw::Vector3& angle, float shotPower);

  // Contacts, called by the physics callbacks.
  void HandleTriggerEnter(pw::GameObject* other);
  void HandleCollision(pw::GameObject* other);

  // Editor data.
  uint32_t zaBrankouMask = 0;
  uint32_t vBrankeMask = 0;
  uint32_t autMask = 0;
  uint32_t brankarMask = 0;
  uint32_t fieldPlayerMask = 0;
  uint32_t inAirRaycastMask = 0;
  float rotationSpeed = 1.0f;
  pw::Ref<pw::GameObject> koliesko;
  pw::Ref<pw::GameObject> ballTargetMarker;
  mutable std::shared_ptr<TrajectorySampleData> trajectoryData;
  pw::InterfaceRef<BallBody> body;  // set by the ball template before Awake

  // Where the ball last went out of play and how it was seen: "line" (a line zone), "over"
  // (above the zones), "stadium" (far out of the stadium) or "floor" (through the floor).
  pw::Vector3 OutPoint() const { return _outPoint; }
  const char* OutHow() const { return _outHow; }
  OutOfPlayWatch& LineWatch() { return _watch; }

  // Read by tests and developer tools.
  bool IsInGoalLatched() const { return _isInGoal; }
  float CannotCatchTimer() const { return cannotCatchTimer; }

 private:
  bool PlayIsLive() const;
  bool MatchMustFinish() const;
  void BeforeKick();
  void AfterKick() { cannotCatchTimer = 0.0f; }
  void ShowTargetMarker();
  void ReportGoal();
  void WatchLines();

  pw::Ref<BallOwner> owner;
  pw::Ref<BallOwner> previousOwner;
  pw::Ref<BallOwner> creditedToucher;  // the previous owner, unless a keeper's body touched it since
  float cannotCatchTimer = 0.0f;
  bool _locked = false;
  bool _hriskoHit = false;
  pw::Ref<PhysicsBallMovement> _movement;
  pw::Ref<Stadium> _stadium;
  bool _isBehindGoal = false;
  bool _isInGoal = false;
  bool _isInAut = false;
  bool _checkCollisions = false;
  bool _brankarHit = false;
  bool _brankaHit = false;
  pw::Ref<::BehindGoal> _behindGoalSpot;
  pw::Ref<Branka> _trafenaBrana;
  bool _physicMaterialSet = false;
  bool _isPassed = false;
  mutable bool _defaultTrajectories = false;  // read the shipped flights at the first ask
  int _assisterId = 0;
  int _scorerId = 0;
  bool _canBeAut = true;
  float _moveRot = 0.0f;
  bool _canChangeState = false;
  float _inactiveTimer = 0.0f;
  OutOfPlayWatch _watch;
  pw::Vector3 _outPoint{0.0f};
  const char* _outHow = "line";
};
