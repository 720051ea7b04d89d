/*
 * Orders such as MovePlayerTo, MovePlayerOnPath and Walk go to the steering and raise _hasPath,
 * and FrameStep then keeps axis, sprint and timers in step until StopCharacter clears them. Action
 * requests only set animator parameters; the clip answers through ReceiveMessage, which lets the
 * footballer finish the pass, shot, tackle or throw. The animator state hooks meanwhile decide
 * root motion, input and pausing. The halves share _blockInput, _isTurning and _wasStopped, so a
 * change to one affects both. Awake has to bind the components first, and curve hashes must be
 * computed before states are entered.
 */
#pragma once
// First-generation footballer controller: his steering component (PlayerMovement) moves and
// turns him, the animator only plays clips picked by a few parameters, and turns on the spot and
// tricks follow procedural curves ("otocky") over their animator states.
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/players/AbstractController.h"
#include "game/players/AnimatorDispatcher.h"
#include "game/players/BaseMovement.h"
#include "game/players/ProceduralAnimation.h"

namespace pw {
class Animator;
class AnimationClip;
class Collider;
}  // namespace pw
class Ball;
class IMatchController;
class IPracticeController;
class PlayerMovement;
class SoccerPlayer;

// Serves three callers: game code through the controller contract, the steering through
// IMovementParent and the animator through the dispatcher client. The component pointers are
// looked up and not owned, and most uses check them for null.
class PlayerController : public AbstractController, public IMovementParent, public IAnimatorDispatcherClient {
 public:
  // Lifecycle.
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnTriggerEnter(pw::Collider& other) override;
  bool ReceiveMessage(std::string_view name, const pw::MessageArg& arg) override;

  // The contract.
  FieldObjectType Type() const override { return FieldObjectType::FieldPlayer; }
  BallOwner* GetPlayerComponent() const override;
  bool CanPass() const override;
  bool CanShoot() const override;
  bool IsSprinting() const override { return _isSprinting; }
  bool CanSpecialMove() const override;
  bool CanTackle() const override;
  bool IsSpecialMove() const override { return _isSpecialMove; }
  bool IsMoving() const override;
  bool CanBeTackled() const override;
  // Checked while sprinting too: UpdateSprint ends a sprint when a turn or an input block begins.
  bool CanSprint() const override { return !_blockInput && !_isTurning; }
  bool LockedMovement() const override { return lockedMovement; }
  void LockMovement(bool on) override;
  float DefaultY() const override;
  float Speed() const override;
  void SetAnimSpeed(float s) override { SetAnimationSpeed(s); }
  // Freezes the carrier's turn timer without resetting it; counting goes on from the same value
  // when it is released.
  void SuspendTurnTimer(bool s) override { _timerSuspended = s; }
  void Stagger(bool slide) override;
  void SetIsTackled() override;
  pw::Vector3 LookDirection() const override;
  void ForceStopAnimations() override;
  void Cry(bool on, bool rootMotion = true) override;
  void Celebrate(bool on, bool run = false, float offset = 0.0f) override;
  void CelebrateRun(const pw::Vector3& target) override;
  bool MovePlayerTo(const pw::Vector3& destination, bool allowSprint, bool isDirection,
                    Callback callback = nullptr) override;
  bool MovePlayerOnPath(const std::vector<pw::Vector3>& path, bool force = false, Callback callback = nullptr) override;
  void ShootAnim(const pw::Vector3& target) override;
  void PassAnim(const pw::Vector3& target, float angle) override;
  void ThrowAnim(const pw::Vector3& target, bool start = false) override;
  bool Walk() override;
  void Sprint(bool on) override;
  void Stretch(bool on) override;
  void GiveBall(bool has, bool inHands) override;
  void ChangeBallAnchor(bool inHands) override;
  void UpdateSprint(bool on) override;
  // A lone float argument would convert to bool and land here, so a delay must be passed together
  // with its force flag.
  void StopCharacterAfter(bool force = false) override;
  void StopCharacterAfter(float time, bool force) override;
  bool StopCharacter(bool stopNav, bool force = false) override;
  void ForceStop() override { StopCharacter(true, true); }
  void SetMovementSpeed(float min, float max, bool isMoving) override;
  void LockOnBall(bool on) override;
  bool SpecialMoveAnim() override;
  void TackleAnim(bool slide) override;
  void PenaltyAnim() override;

  // IMovementParent.
  float SpeedMod() const override;

  // Own operations.
  pw::Vector3 Position() const;
  void SetPosition(const pw::Vector3& p);
  // The gentle form: it stops the steering too, but does nothing when no path is active.
  void StopCharacter() { StopCharacter(true, false); }
  void MovementPathReached();
  pw::Transform* Tien() const;
  virtual void HandleIsTackled();
  virtual void HandleStopTimer();
  void SetAnimationSpeed(float s);
  virtual void ToggleColliders(bool on);
  void SetMovementAxis(float dirNorm, float angleNorm, bool mirrored);
  void StopTrick();
  void ResumeMovement();
  virtual ProceduralAnimation* GetAnimationByHash(int32_t hash);
  // This class knows no event times and gives 0; a subclass can supply them.
  virtual float GetEventTime(const pw::AnimationClip& /*clip*/, float /*clipSpeed*/) const { return 0.0f; }
  static bool IsTrick(int32_t hash);
  // Loads "otocky" and the movement's speed curve from a JSON asset; false with a message.
  bool LoadProcedural(const std::string& resourcePath, std::string* error);

  // Animator state hooks.
  void AnimatorStateUpdate(int32_t hash, float normalizedTime, AnimatorDispatcher* dispatcher) override;
  void AnimatorStateEntered(int32_t hash, AnimatorDispatcher* dispatcher) override;
  void AnimatorStateExited(int32_t hash, AnimatorDispatcher* dispatcher) override;

  // Animation events.
  void Pass();
  void Shoot();
  void DoPenaltyKick();
  void Tackle();
  void SlideTackle();
  void Throw();

  // Read by tests and developer views.
  PlayerMovement* Agent() const { return _agent; }
  SoccerPlayer* Player() const { return _player; }
  pw::Animator* GetAnimator() const { return animator.Get(); }
  bool HasPath() const { return _hasPath; }
  bool IsTurning() const { return _isTurning; }
  bool IsLockedOnBall() const { return _lockedOnBall; }
  bool IsWaitingForTurning() const { return _waitingForTurning; }
  bool WaitsForTurnTimer() const { return _waitForTurnTimer; }
  bool IsMirrored() const { return _isMirrored; }
  bool InputBlocked() const { return _blockInput; }
  bool IsTackledNow() const { return _isTackled; }
  bool HasTrickCooldown() const { return _hasTrickCooldown; }
  int LastTrick() const { return _lastTrick; }
  float LastSpeedMod() const { return _lastSpeedMod; }
  float SprintTimer() const { return _sprintTimer; }
  size_t HashStackSize() const { return _hashStack.size(); }
  size_t PathPointsLeft() const { return _movementPath.size(); }
  pw::Vector3 OriginalDirection() const { return _originalDirection; }

  // Template settings.
  pw::Ref<pw::Animator> animator;
  pw::Ref<pw::GameObject> ballAnchorNoRootMotion, ballAnchorRootMotion, ballAnchorHands;
  pw::Ref<pw::Collider> playerCollider;
  pw::Ref<pw::GameObject> tien;  // the blob shadow
  // Factor on speed, not an amount taken away: a speed of 5 becomes 4 while he has the ball.
  float movementPenaltyWithBall = 0.8f;
  // Delay in seconds for StopCharacterAfter without a time. Zero or less means an immediate stop.
  float stopCharacterAfterRelease = 0.5f;
  // Seconds a ball carrier keeps his heading before a new order counts. Zero switches the wait
  // off, and LookDirection then reports only the real facing.
  float turnTimeout = 0.5f;
  bool lockedMovement = false;
  // Off means a carrier never turns on the spot: wide changes of direction go straight to the
  // steering, and the turn timer is not started.
  bool animationTurning = true;
  // Call UpdateHash on entries added by hand after Start, since lookups go by the stored hash.
  std::vector<ProceduralAnimation> otocky;

 protected:
  void SetLookDirection(const pw::Vector3& d) override;
  IMatchController* game() const;
  IPracticeController* pratcise() const;
  ::Ball* ball() const;
  bool IsUserControlled() const;
  bool HasBallNow() const;
  // The field player's frame step; the keeper runs it outside goalkeeper mode.
  void FrameStep();
  void Turn(bool mirror, float angle);
  void SetFloat(int32_t id, float v);
  void SetInt(int32_t id, int v);
  void SetBoolParam(int32_t id, bool v);
  void Fire(int32_t id);
  void Reset(int32_t id);
  bool GetBoolParam(int32_t id) const;
  void ApplyRootMotion(bool on);
  void ObtainBall();
  // The end of a state handled once: trick end and the resumption of a paused movement.
  void HandleStateEnd(int32_t hash, bool wasTop);

  PlayerMovement* _agent = nullptr;
  SoccerPlayer* _player = nullptr;
  // The ball holder he serves: the footballer, or the older keeper (no footballer) he pairs with.
  BallOwner* _owner = nullptr;
  // True from an accepted movement until a stop. It tells FrameStep to drive the run axis and lets
  // an unforced StopCharacter act.
  bool _hasPath = false;
  int _ballLayer = 0;
  pw::Ref<::Ball> _ball;
  bool _isTurning = false;
  bool _isSpecialMove = false;
  // Covers the time from requesting a turn clip to leaving its state, whereas _isTurning begins
  // only when that state is entered.
  bool _waitingForTurning = false;
  bool _hasTrickCooldown = false;
  float _trickCooldownTimer = 0.0f;
  // Zero stands for no trick yet; tricks are numbered 1 to 3.
  int _lastTrick = 0;
  float _stopTimer = 0.0f, _stopTimeout = 0.0f;
  bool _stopTimerRunning = false;
  bool _celebrateRun = false;
  bool _isTackled = false;
  float _isTackledTimer = 0.0f;
  Callback _pathFinishedCallback;
  std::deque<pw::Vector3> _movementPath;
  float maxTurnAngle = 0.0f;
  pw::Vector3 maxDest{0.0f}, lastDest{0.0f};
  // Heading of the last turn on the spot, pointing opposite to the travel as in MovePlayerTo.
  // ResumeMovement hands it to the steering after the state.
  pw::Vector3 _originalDirection{0.0f};
  // Remembers that the carrier was near, which widens the focus distance from 20 to 25.
  bool _wasFocusing = false;
  bool _waitForTurnTimer = false;
  float _turnTimer = 0.0f;
  bool _gotLookDirection = false;
  pw::Vector3 _lookDirection{0.0f};
  bool _isFocused = false;
  bool _timerSuspended = false;
  // Stays between 1.0 and 1.2, and a stop puts it back to 1.0.
  float _lastSpeedMod = 1.0f;
  bool _isSprinting = false;
  float _sprintTimer = 0.0f;
  // Chosen by Turn. During a procedural state it gives the side sign of the curves, which may
  // differ from the kMirror parameter when the source clip is itself mirrored.
  bool _isMirrored = false;
  // The first is a one-time pass: it lets the next carrier order skip the turn wait.
  bool _wasLockedOnBall = false, _lockedOnBall = false;
  bool _rootMotionIsDefault = false;
  bool _blockInput = false;
  bool _isRootMotion = false;
  bool _wasPaused = false;
  pw::Vector3 startRotation{0.0f}, startPosition{0.0f}, forwardOffset{0.0f}, rightOffset{0.0f};
  // States entered and not yet left, newest last. Two can overlap during a transition, and the
  // newest one's settings hold.
  std::vector<int32_t> _hashStack;
  ProceduralAnimation* _procedural = nullptr;
  // Keeps the end of a state from being handled twice, once when its time runs out and again on
  // exit.
  bool _animationEnded = false;
  bool _wasStopped = false;
};
