#pragma once
// The footballer on the pitch, field player or goalkeeper, in matches and practice levels. It
// keeps his action state, formation slot and grid cells, the chase of a focus target, the tackle
// cooldown and the receiver flag, turns orders into calls of his controller, and each frame
// carries out the cell his brain chose: move, dribble, pass, shoot or tackle. Ball actions are
// start and finish pairs: the start locks him and the ball and asks for the animation; the
// animation event calls the finishing step, which launches the ball.
#include <array>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/content/FormationPosition.h"
#include "game/match/BallOwner.h"

class AIController;
class IMatchController;
class IPracticeController;
class Region;
class RegionFactory;
class Regions;
class Stadium;
class TeamPlayerDefinition;

enum class PlayerState { Idle = 0, Moving = 1, Passing = 2, Shooting = 3, Tackling = 4 };

class SoccerPlayer : public BallOwner {
 public:
  static constexpr float FocusTimeout = 0.2f;
  // Reach within which a second-generation chase of a footballer becomes a standing tackle.
  static constexpr float TackleDistStart = 4.8f;
  static constexpr float SlideDist = 4.0f;
  // How long a footballer who has just taken the ball cannot be tackled.
  static constexpr float TackleTimeout = 0.3f;

  // Raised when the brain of any footballer has finished a weighting turn.
  static pw::Event<SoccerPlayer*>& RegionsChanged();
  // Raised on every change of State, and by StartPlaying.
  pw::Event<> LocalPlayerChanged;
  pw::Event<> PlayerStartedPlaying;

  void Awake() override;
  void Update() override;

  // Queries.
  PlayerState State() const { return _state; }
  ::Regions* Regions() const { return _regions; }
  AIController* AI() const { return _ai; }
  const ::FormationPosition* FormationPosition() const { return _hasFormationPosition ? &_formationPosition : nullptr; }
  Region* DefenseRegion() const { return _defenseRegion; }
  Region* AttackRegion() const { return _attackRegion; }
  Region* MoveAreaStart() const { return _moveAreaStart; }
  Region* MoveAreaEnd() const { return _moveAreaEnd; }
  Region* NextRegion() const { return _aiNextRegion; }
  bool ShouldBeTackling() const { return _shouldBeTackling; }
  bool IsSelected() const { return _isSelected; }
  void SetIsSelected(bool s) { _isSelected = s; }
  bool IsPasee() const { return _isPasee; }
  void SetIsPasee() { _isPasee = true; }
  // What he covers in a second running without the ball, for the pass reckoning: a
  // first-generation footballer's steering pace, else the run it takes for everyone.
  float RunSpeed() const;
  FieldObject* FocusTarget() const { return _focusTarget.Get(); }
  SoccerPlayer* TackleTarget() const { return _tackleTarget.Get(); }
  SoccerPlayer* SwitchTarget() const { return _switchTarget.Get(); }
  float ShotPower() const { return _shotPower; }
  bool IsThrowIn() const { return _isThrowIn; }
  bool CanDoOneTimeShot() const { return _canDoOneTimeShot; }
  const TeamPlayerDefinition* PlayerDef() const { return _playerDef; }
  // The cell under him in his own grid; the invalid cell off the grid or without one.
  Region& RegionByPos() const;
  Region& RegionByPosition(const pw::Vector3& pos) const;

  // Capability queries.
  int ID() const override;
  bool IsFocusing() const override { return _focusTarget.Get() != nullptr; }
  bool CanTackle() const override { return !_isLocked && !_isThrowIn; }
  bool CanMove() const override;
  bool CanSpecialMove() const { return !_isLocked; }
  bool CanPass() const override { return !_isLocked; }
  bool CanShoot() const override { return !_isLocked; }
  bool CanBeFocused() const override { return !_isThrowIn; }
  bool CanBeTackled() const override { return !_isLocked && !_isThrowIn && _cannotTackleTime >= TackleTimeout; }
  int PlayerNumber() const override { return playerNumber; }
  void SetPlayerNumber(int n) override {
    if (n != playerNumber) playerNumber = n;
  }

  // Set-up.
  void SetupData(TeamBase* team, int number, const TeamPlayerDefinition* playerDef);
  void SetupDataPratcise(TeamBase* team, int number);
  void Setup(RegionFactory* factory, const ::FormationPosition& position, bool resetPosition = true);
  void ResetRegions(bool resetPosition = true);
  void ResetPosition();
  void StartPlaying();
  void WeightsRecalculated() { RegionsChanged().Invoke(this); }

  // Movement orders.
  void MoveAndChangeState(const pw::Vector3& destination, bool allowSprint);
  void FinishMoving() { ChangeState(PlayerState::Idle); }
  bool Walk();
  void Vybeh(const pw::Vector3& entry);
  // The team ends the run-out: a walk still under way no longer ends in a stretch (its callback
  // may also come late, when he reaches a spot the AI sent him to in play).
  void EndVybeh();
  void DoSatne();
  void Stop(bool force = false);
  void StopMovement(bool force = false);
  void StopAll(bool force = false);
  void SetIsTackled();

  // Focus chase.
  void SetFocusTarget(FieldObject* target, bool indicators);
  void ClearFocus() override;

  // The cell the brain chose this turn.
  void GiveNextRegion(Region* nextRegion);

  // Ball.
  using BallOwner::GiveBall;
  void GiveBall(::Ball* b, bool toHands, bool changeParent, bool callback = true) override;
  void SafeUnlock();
  void SetShotPower(float p) { _shotPower = p; }
  void SetTackleTarget(SoccerPlayer* t) {
    if (!_tackleTarget) _tackleTarget = t;
  }

  // Action starts.
  void PassBall(const pw::Vector3& position);
  void PassBall(SoccerPlayer* receiver, bool overridePassPosition, const pw::Vector3& pass);
  void ThrowBall(const pw::Vector3& position);
  void ThrowBall(SoccerPlayer* receiver);
  void ShootBall(const pw::Vector3& position);
  // The computer taker's quick shot at the goal he attacks.
  void ShootBall();
  // A goalkeeper's kick-out.
  void ShootBall(const pw::Vector3& position, bool fromGround);
  void TacklePlayer(bool slide);
  void SpecialMove();

  // Finishing steps, called by the controllers' animation events.
  void FinishPassing();
  void FinishThrowing();
  void FinishTackling(bool slide);
  void FinishShooting();
  void ShootFinished(bool fromGround, bool pass = false);
  bool HandleSwitchTarget();

 private:
  void ChangeState(PlayerState s, bool force = false);
  bool AllowSprint() const;
  bool GameIsPlaying() const;
  bool MovePlayerTo(const pw::Vector3& destination, bool allowSprint);
  void ToggleFocusTarget(bool on);
  void DropFocus();
  void VybehFinished();
  void FinishNormalTackle();
  void FinishSlideTackle();
  void UpdateFocusChase(bool& frameEnds);
  void UpdateAI();
  // A computer receiver runs to meet the pass meant for him.
  void MeetPass();
  // No opponent cuts out a pass to that point for the team-mate at `mate`.
  bool PassIsOn(const pw::Vector3& mate, const pw::Vector3& target) const;
  bool InGoalRange(const Region& r) const;
  pw::Vector3 Facing() const;
  pw::Vector3 AtDefaultY(const pw::Vector3& p) const;
  float GroundDistanceToBall() const;
  bool ShotAngleAllowed(const pw::Vector3& target, float minDot) const;

  pw::Vector3 _passPosition{0.0f};
  pw::Vector3 _shootPosition{0.0f};
  PlayerState _state = PlayerState::Idle;
  pw::Ref<SoccerPlayer> _tackleTarget;
  pw::Ref<FieldObject> _focusTarget;
  float _focusTimer = 0.0f;
  ::Regions* _regions = nullptr;
  AIController* _ai = nullptr;
  ::FormationPosition _formationPosition;
  bool _hasFormationPosition = false;
  Region* _defenseRegion = nullptr;
  Region* _attackRegion = nullptr;
  Region* _moveAreaStart = nullptr;
  Region* _moveAreaEnd = nullptr;
  bool _gotNextRegion = false;
  Region* _aiNextRegion = nullptr;
  float _shotPower = 0.0f;
  bool _isPasee = false;
  // Who passed or threw to him: once anybody else has the ball, the pass is over.
  pw::Ref<SoccerPlayer> _paseeFrom;
  bool _isRunningOut = false;
  float _cannotTackleTime = 0.0f;
  bool _shouldBeTackling = false;
  bool _isSelected = false;
  bool _canDoOneTimeShot = false;
  const TeamPlayerDefinition* _playerDef = nullptr;
  bool _isThrowIn = false;
  pw::Ref<SoccerPlayer> _switchTarget;
  pw::Vector3 _lastPosWithBall{0.0f};
  // Scratch line of cells shared by every footballer's decision.
};
