/*
 * Movement orders store a target or direction and a smoothed speed, which the frame step turns
 * into animator parameters and the root-motion step into a new pose. Update reads the animator's
 * layers before the frame step, because the state queries work on that snapshot. The frame step
 * steers, picks whom to face and brakes; flags it leaves behind are used up by the root-motion
 * step. LateUpdate then ages the input flag, so input counts for two frames. Virtual hooks let a
 * goalkeeper subclass change the decisions while sharing both steps.
 */
#pragma once
// Second-generation footballer controller: turns orders into parameters of the footballer's
// animation state machine and moves the body by the animation's root motion, corrected by its
// own rules. Layers by index: 0 base (locomotion, pivots, stopping, defending, strafing, corner
// and throw-in), 1 ball actions, 2 no-ball actions, 3 goalkeeper actions (NewBrankarController).
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/players/AbstractController.h"
#include "game/players/AnimatorDispatcher.h"

namespace pw {
class Animator;
class AnimationClip;
class Collider;
class Transform;
}  // namespace pw
class Ball;
class FieldObject;
class SoccerPlayer;
class Stadium;
class IMatchController;
class IPracticeController;
class ProceduralAnimation;

enum class DebugAnimatorParam {
  None,
  Direction,
  Speed,
  Angle,
  Passing,
  Shooting,
  Trick,
  IdlePivot,
  LocomotionPivot,
  TurnDot,
  XDot,
  ZDot,
  Vybeh,
  Tackling
};
enum class DebugAnimatorParamType { None, Bool, Float };

// Keeps all movement state itself, so orders, the frame step and the root-motion step depend on
// each other's fields; a change to one flag has to be followed through all three. The player
// component is looked up in Awake, and until then the player-dependent calls treat it as absent.
class NewPlayerController : public AbstractController, public IAnimatorDispatcherClient {
 public:
  // Compared with the signed angle on both sides, so 134 degrees blends through the turn and 136
  // or -136 pivots.
  static constexpr float MinAngleToPivot = 135.0f;
  static constexpr float IsTackledTimout = 1.0f;
  static constexpr float IsFallenTimeout = 4.0f;
  // Seconds of wanted sprint that UpdateSprint gathers for a user before sprinting starts; the
  // next constant serves players outside user control.
  static constexpr float SprintTimeout = 0.5f;
  static constexpr float AiSprintTimeout = 0.25f;
  static constexpr const char* Yes = "YES";
  static constexpr const char* No = "no";

  // Lifecycle.
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void LateUpdate() override;
  void OnAnimatorMove() override;
  void OnTriggerEnter(pw::Collider& other) override;
  bool ReceiveMessage(std::string_view name, const pw::MessageArg& arg) override;

  // The contract.
  FieldObjectType Type() const override { return FieldObjectType::FieldPlayer; }
  BallOwner* GetPlayerComponent() const override;
  bool CanPass() const override;
  bool CanShoot() const override;
  bool IsSprinting() const override { return _isSprinting; }
  bool IsWalking() const override { return _isWalking; }
  bool CanSpecialMove() const override;
  bool CanTackle() const override;
  bool IsSpecialMove() const override { return _isSpecialMove; }
  // The frame step clears _hadTarget below this same limit, so braking ends where standing still
  // begins.
  bool IsMoving() const override { return _speed > 0.01f; }
  bool CanBeTackled() const override;
  bool CanSprint() const override;
  bool LockedMovement() const override { return lockedMovement; }
  void LockMovement(bool m) override { lockedMovement = m; }
  // The lower limit keeps a locked player turning: a request of 0 becomes 1.
  void SetLockedTurnSpeed(float f) override { lockedTurnSpeed = pw::Mathf::Clamp(f, 1.0f, 10.0f); }
  // Counts seconds without movement; an accepted move order or a change of ball possession starts
  // the count again.
  bool IsInactive() const override { return _inactivityTimer > 2.0f; }
  float DefaultY() const override { return defaultY; }
  float Speed() const override { return _speed; }
  void SetAnimSpeed(float s) override;
  // This is a factor and not a speed: 0.5 allows 0.5 when running and 1.0 when sprinting, and
  // values above 1 are cut to 1.
  void SetMaxSpeed(float m) override { _speedMul = pw::Mathf::Clamp01(m); }
  void Stagger(bool slide) override;
  void SetIsTackled() override;
  pw::Vector3 LookDirection() const override;
  void ForceStopAnimations() override {}
  // The pointer is handed in as a plain transform; nothing in this signature takes ownership of
  // it.
  void GiveTrophy(pw::Transform* t) override;
  void Cry(bool c, bool rootMotion = true) override;
  void Celebrate(bool c, bool run = false, float offset = 0.0f) override;
  void CelebrateRun(const pw::Vector3& target) override;
  bool InputMovePlayerTo(const pw::Vector3& dest, bool allowSprint, bool isDirection,
                         Callback callback = nullptr) override;
  bool MovePlayerTo(const pw::Vector3& dest, bool allowSprint, bool isDirection, Callback callback = nullptr) override;
  // Returns false for an empty path and true when the path starts or, with two or more points,
  // when all of them are already reached. The callback belongs to the last point.
  bool MovePlayerOnPath(const std::vector<pw::Vector3>& path, bool force = false, Callback callback = nullptr) override;
  void ShootAnim(const pw::Vector3& target) override;
  void PassAnim(const pw::Vector3& target, float angle) override;
  void ThrowAnim(const pw::Vector3& target, bool start = false) override;
  bool Walk() override;
  void Sprint(bool s) override;
  void Stretch(bool s) override;
  void HoldTrophy(bool s) override;
  void GiveBall(bool b, bool inHands) override;
  void ChangeBallAnchor(bool inHands) override;
  void UpdateSprint(bool on) override;
  void StopCharacterAfter(bool force = false) override;
  void StopCharacterAfter(float time, bool force) override;
  // With force, stopNav picks the trigger: true sends the hard stop, false the ordinary one.
  // Orders are cleared either way.
  bool StopCharacter(bool stopNav, bool force = false) override;
  void ForceStop() override;
  void LockOnBall(bool b) override;
  bool SpecialMoveAnim() override;
  void TackleAnim(bool slide) override;
  void PenaltyAnim() override;

  // Own operations.
  pw::Transform* Tien() const;
  pw::Vector3 Position() const;
  void SetPosition(const pw::Vector3& p);
  float animSpeed() const;
  bool IsRunning() const { return _isRunning; }
  // Clearing this makes the frame step send speed 0 to the animator even while _speed is still
  // above it.
  void SetIsRunning(bool v) { _isRunning = v; }
  bool CanChangeSpeedNow() const { return CanChangeSpeed(); }
  void SetLookDirectionValue(const pw::Vector3& v) { SetLookDirection(v); }
  // Clears the orders without force, so no stop trigger is sent to the animator.
  void StopCharacter() { StopCharacter(true, false); }
  virtual void HandleStopTimer();
  virtual void ToggleColliders(bool t);
  virtual void HandleIsTackled();
  void HandleTrickCooldown();
  // Empty for a field player; the positioning of a focused keeper calls it with 1 to start a
  // run-out.
  virtual void DoVybeh(int /*num*/) {}
  virtual void SetAnimationSpeed(float /*s*/) {}
  void MovementPathReached();
  virtual ProceduralAnimation* GetAnimationByHash(int32_t /*hash*/) { return nullptr; }
  virtual void PenaltyDoneEvent();
  virtual float GetEventTime(const pw::AnimationClip& /*clip*/, float /*clipSpeed*/) const { return 0.0f; }
  int GetRandomTrick(int lastTrick) const;
  void StopTrick();
  std::string UpdateDebugParam(DebugAnimatorParam param, DebugAnimatorParamType type, std::string target) const;

  // Animator state hooks.
  void AnimatorStateUpdate(int32_t hash, float normalizedTime, AnimatorDispatcher* dispatcher) override;
  void AnimatorStateEntered(int32_t hash, AnimatorDispatcher* dispatcher) override;
  void AnimatorStateExited(int32_t hash, AnimatorDispatcher* dispatcher) override;

  // Animation events.
  void Pass();
  void PassingBall();
  void Shoot();
  void ShootingDoneEvent();
  void DoPenaltyKick();
  void Tackle();
  void TackleDoneEvent();
  void SlideTackle();
  void SlideDoneEvent();
  void Throw();
  void ThrowinDoneEvent();
  void RohDone();
  void StoppingDone();
  void TrickDoneEvent();
  void Trick();

  // State queries, on the layers as read at the start of this frame's step.
  virtual bool IsInIdle() const;
  virtual bool IsInIdleFull() const;
  bool IsInLocomotion() const;
  bool IsInDefending() const;
  bool IsInStrafing() const;
  bool IsStopping() const;
  // The static forms judge a hash handed to them and cannot see the cached layers, which suits a
  // state whose hash is already known.
  static bool IsInIdlePivot(int32_t hash);
  static bool IsInLocomotionPivot(int32_t hash);
  bool IsInIdlePivot() const;
  bool IsInLocomotionPivot() const;
  bool IsInIdleTransitionFrom() const;
  bool IsInIdleTransitionBack() const;
  bool IsInLocomotionTransitionFrom() const;
  bool IsInLocomotionTransitionBack() const;
  bool IsInTransition() const;
  bool IsInIdleTransition() const;
  bool IsInLocomotionTransition() const;
  bool IsInTransitionFrom() const;
  bool IsInPivotFull() const;
  bool IsInPivot() const;
  bool IsStoppingTransition() const;
  bool IsFullStopping() const;
  static bool IsInRoh(int32_t hash);
  bool IsInRoh() const;
  static bool IsInThrowin(int32_t hash);
  bool IsInThrowin() const;
  static bool IsThrowinTransition(int32_t hash);
  bool IsThrowinTransition() const;
  // Covers the state and the transitions around it, as the other queries ending in Full do where
  // they take a hash.
  static bool IsInThrowinFull(int32_t hash) { return IsInThrowin(hash) || IsThrowinTransition(hash); }
  bool IsInThrowinFull() const;
  virtual bool IsPassing(int32_t hash) const;
  virtual bool IsPassingTransition(int32_t hash) const;
  bool IsPassing() const;
  bool IsPassingTransition() const;
  bool IsPassingFull() const;
  bool IsPassingFull(int32_t hash) const { return IsPassing(hash) || IsPassingTransition(hash); }
  static bool IsShooting(int32_t hash);
  static bool IsShootingTransition(int32_t hash);
  bool IsShooting() const;
  bool IsShootingTransition() const;
  bool IsShootingFull() const;
  static bool IsTrick(int32_t hash);
  static bool IsTrickTransition(int32_t hash);
  bool IsTrick() const;
  bool IsTrickTransition() const;
  bool IsTrickFull() const;
  static bool IsTackling(int32_t hash);
  bool IsTackling() const;
  static bool IsSlide(int32_t hash);
  static bool IsSlideTransition(int32_t hash);
  bool IsSlide() const;
  bool IsSlideTransition() const;
  bool IsSlideFull() const;
  virtual bool IsAnyTransition() const;
  // False here, so the focus rules in the root-motion step are not suspended unless a subclass
  // says so.
  virtual bool IsInVybehFull() const { return false; }
  // An override that returns false freezes _speed during move orders and also lifts the sideways
  // limit of a keeper in penalty mode.
  virtual bool CanChangeSpeed() const { return true; }

  // Read by tests and developer overlays.
  bool HasTarget() const { return _hasTarget; }
  bool HadTarget() const { return _hadTarget; }
  bool HasInput() const { return _hasInput; }
  bool HadInput() const { return _hadInput; }
  bool IsFocused() const { return _isFocused; }
  bool IsTackledNow() const { return _isTackled; }
  bool HasTrickCooldown() const { return _hasTrickCooldown; }
  bool IsPenaltyMode() const { return _isPenaltyMode; }
  bool WaitsToCelebrate() const { return _waitToCelebrate; }
  bool IsLockedOnBall() const { return _lockedOnBall; }
  int LastTrick() const { return _lastTrick; }
  pw::Vector3 DesiredDir() const { return _desiredDir; }
  pw::Vector3 TimedDir() const { return _timedDir; }
  pw::Vector3 MoveTarget() const { return _moveTarget; }
  float TurnDot() const { return _turnDot; }
  float XDot() const { return _xDot; }
  float ZDot() const { return _zDot; }
  float SprintTimer() const { return _sprintTimer; }
  // The point he is walking to has already been taken off, so a three-point path shows 2 after its
  // first point is ordered.
  size_t PathPointsLeft() const { return _movementPath.size(); }
  pw::Animator* GetAnimator() const { return animator.Get(); }
  SoccerPlayer* Player() const { return _player; }

  // Template settings.
  pw::Ref<pw::Animator> animator;
  pw::Ref<pw::Collider> playerCollider;
  pw::Ref<pw::GameObject> ballAnchorRootMotion;
  pw::Ref<pw::GameObject> trophyLocator;
  // Share of the remaining turn covered per second, multiplied by the frame time; higher values
  // follow the user's input more tightly.
  float turnSpeed = 8.0f;
  float lockedTurnSpeed = 1.0f;
  float locomotionDirectionSpeed = 0.1f;
  // A longer damping time than without the ball, so a carrier's direction blend changes more
  // gently.
  float locomotionDirectionSpeedWBall = 0.25f;
  // Used in place of the normal cap, so _speedMul and sprint have no effect while he walks.
  float walkingMaxSpeed = 0.15f;
  // Smoothing time in seconds and not a rate: a larger value makes him slower to reach his speed.
  // The same holds for the three settings below.
  float acceleration = 0.15f;
  float accelerationWBall = 0.25f;
  float accelerationPenaltyMode = 0.15f;
  float decceleration = 0.25f;
  float turnTimeout = 0.5f;
  float stopCharacterAfterRelease = 0.5f;
  // Scales the speed cap while he has the ball. A value of 0 or less switches the scaling off
  // instead of stopping him.
  float movementPenaltyWithBall = 1.0f;
  pw::Ref<pw::GameObject> tien;  // the shadow
  // Move targets are put at this height before distances are measured, so it has to match the
  // height at which the body stands.
  float defaultY = 0.355f;
  // While set, the body turns by the smoothed input heading instead of the animation, new orders
  // do not start running, and a tap does not turn him on the spot.
  bool lockedMovement = false;

 protected:
  void SetLookDirection(const pw::Vector3& d) override;
  // The scene's match or practice controller, or nullptr.
  IMatchController* game() const;
  IPracticeController* pratcise() const;
  ::Ball* ball() const;
  ::Stadium* stadium() const;
  bool IsUserControlled() const;
  bool HasBallNow() const;
  // The frame step and the root-motion step of the field player; the keeper calls them last.
  void FrameStep();
  // Relies on the flags and the defence target left by the frame step, so it has to run after it.
  void RootMotionStep();
  // Must run before any state query of the same frame, or the queries answer for the previous one.
  void CacheLayers();
  // False means that input is blocked or no points are left to order.
  bool MoveAlongPath();
  // Steps of the frame step: the "defending" blend, and a focused keeper going for the ball.
  bool DefendingBlend();
  // May clear _isFocused, so the frame step's later parts must read the flag after this call.
  void KeeperPositioning();
  void DestinationToWorldSpace(const pw::Vector3& destIn, float& direction, float& speed, float& angle,
                               bool isPivoting) const;
  void CelebrateNow(bool run, float offset);
  pw::Routine WaitToCelebrate();
  void SetFacing(const pw::Vector3& forward);
  void SetFloat(int32_t id, float v);
  void SetFloatDamped(int32_t id, float v, float damp);
  void SetInt(int32_t id, int v);
  void SetBoolParam(int32_t id, bool v);
  void Fire(int32_t id);
  void Reset(int32_t id);

  // Not owned; it is null when the object has no such component, hence the checks before its use.
  SoccerPlayer* _player = nullptr;
  // Smoothed blend value and not a distance per second: a full run aims at 1 and a sprint at 2
  // when nothing scales the cap.
  float _speed = 0.0f;
  float _direction = 0.0f;
  float _angle = 0.0f;
  // Working value of the smoothing, carried over between frames; nothing else should write it.
  float _tempVelocity = 0.0f;
  // The speed asked for by the latest order, from 0 to about 1, before caps and smoothing.
  float _tempSpeed = 0.0f;
  bool _hasPath = false;
  int _ballLayer = 0;
  pw::Ref<::Ball> _ball;
  // Short name hash of each layer's state and name hash of its transition, read once per frame.
  int32_t _stateHash[4] = {0, 0, 0, 0};
  // A slot is 0 when the animator has no such layer.
  int32_t _transitionHash[4] = {0, 0, 0, 0};
  // Meaningful only while _hasTarget is true; a direction order leaves the old point standing
  // here.
  pw::Vector3 _moveTarget{0.0f};
  pw::Vector3 _ballTarget{0.0f};
  // Chosen anew by each frame step, or empty; the root-motion step turns the body toward it.
  pw::Ref<FieldObject> _defenseTarget;
  bool _hasInput = false;
  // The input flag of the previous frame, which bridges orders that arrive after the frame step.
  bool _hadInput = false;
  bool _tackleSlide = false;
  bool _isShooting = false;
  bool _isPassing = false;
  bool _isRunning = false;
  // While set, move orders, walking and sprinting are refused. A path given with force clears it.
  bool _blockInput = false;
  bool _isSpecialMove = false;
  float _stopTimer = 0.0f;
  float _stopTimeout = 0.0f;
  bool _stopTimerRunning = false;
  bool _isTackled = false;
  float _isTackledTimer = 0.0f;
  bool _hasTrickCooldown = false;
  float _trickCooldownTimer = 0.0f;
  int _lastTrick = 0;
  float _xDot = 0.0f;
  float _zDot = 0.0f;
  // Set on arrival, or when a target is dropped as if reached, and cleared once he stands still.
  // Meanwhile he brakes without the on-the-spot turn of a short tap.
  bool _hadTarget = false;
  float _lastDistance = 0.0f;
  bool _isFocused = false;
  // Remembers an earlier focus, so that it can last beyond the distance at which it began.
  bool _wasFocusing = false;
  bool _isPenaltyMode = false;
  float _inactivityTimer = 0.0f;
  // One-time request set on arrival and used up by the keeper's next root-motion step.
  bool _doCheckBaseRotation = false;
  bool _turnBeforeZakrok = false;
  bool _turnWithBackToGoal = false;
  // Peak since the last release of input, not counting braking, walking or locked movement; it
  // separates a tap from a run.
  float _maxSpeedAchieved = 0.0f;
  bool _isWalking = false;
  bool _gotLookDirection = false;
  pw::Vector3 _lookDirection{0.0f};
  // Agreement between the smoothed and the ordered heading: 1 for unit directions that match,
  // lower while the turn lags behind.
  float _turnDot = 1.0f;
  pw::Vector3 _desiredDir{0.0f};
  // The heading that follows _desiredDir with a delay under user control and equals it otherwise.
  pw::Vector3 _timedDir{0.0f};
  float _speedMul = 1.0f;
  bool _hasTarget = false;
  bool _wasStopped = false;
  bool _sprintIsAllowed = false;
  bool _waitForTurnTimer = false;
  float _turnTimer = 0.0f;
  bool _isSprinting = false;
  // Stays at or above the threshold while he sprints and must return to 0 before another sprint
  // can build up.
  float _sprintTimer = 0.0f;
  Callback _pathFinishedCallback;
  // Points not yet ordered, taken from the front one at a time.
  std::deque<pw::Vector3> _movementPath;
  // Kept beside the callback so the frame step can tell, after calling one, whether a new one was
  // set during the call.
  bool _hasMovementCallback = false;
  Callback _movementCallback;
  bool _wasLockedOnBall = false;
  // While set, user input is refused and an existing target follows the ball; it ends when the
  // ball gets an owner or the player is stopped.
  bool _lockedOnBall = false;
  bool _waitToCelebrate = false;
};
