#pragma once
// First-generation goalkeeper: the first-generation footballer plus his base spot, the chase of a
// ball in his area, sweeps and pick-ups, catches by height, kicks from the hands and the ground,
// and the reaction to every predicted shot: a look, a step and catch, or a dive timed so that the
// clip meets the ball, sometimes misread by a chance roll. The user dives with the jump buttons.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Routine.h"
#include "game/players/IBrankarController.h"
#include "game/players/PlayerController.h"

class Stadium;

class BrankarController : public PlayerController, public IBrankarController {
 public:
  static constexpr int GkActionTypeGround = 1, GkActionTypeJump = 2, GkActionTypeDefault = 3,
                       GkActionTypeGroundStop = 4, GkActionTypeJumpStop = 5, GkActionTypeDefaultStop = 6,
                       GkActionTypeDiveGround = 7, GkActionTypeDive = 8;
  static constexpr int PenaltyHitChance = 25;
  static constexpr int MatchHitChance = 40;
  static constexpr int MaxMatchHitChance = 75;
  static constexpr float PickGroundHeightMax = 1.35f;
  static constexpr float ZakrokMaxDistanceMag = 25.0f;

  void Start() override;
  void Update() override;
  bool ReceiveMessage(std::string_view name, const pw::MessageArg& arg) override;

  // The contract.
  FieldObjectType Type() const override { return FieldObjectType::Goalkeeper; }
  bool CanSpecialMove() const override { return false; }
  bool InGkMode() const override { return _gkMode; }
  bool HasFocus() const override { return _hasFocus; }
  bool IsLocked() const override { return _isLocked; }
  bool IsAnimating() const override { return _isAnimating; }
  bool IsReady() const override;
  pw::Vector3 BasePosition() const override { return _basePosition; }
  pw::Quaternion BaseRotation() const override { return _baseRotation; }
  void SetIsPlayerControlled(bool c) override;
  void MovementEnded() override;
  void Stagger(bool slide) override;
  void ShootBall(bool fromGround) override;
  void GiveBall(bool b, bool inHands) override;
  void ChangeBallAnchor(bool inHands) override;
  bool StopCharacter(bool stopNav, bool force = false) override;
  void UpdateBasePosition() override;
  void UpdateBaseRotation() override;
  void ResetPosition(bool alsoRotation = true) override;
  void ResetRotation() override;
  void ToggleColliders(bool on) override;
  void AnimatorStateEntered(int32_t hash, AnimatorDispatcher* dispatcher) override;
  void AnimatorStateUpdate(int32_t hash, float normalizedTime, AnimatorDispatcher* dispatcher) override;
  void AnimatorStateExited(int32_t hash, AnimatorDispatcher* dispatcher) override;
  ProceduralAnimation* GetAnimationByHash(int32_t hash) override;
  float GetEventTime(const pw::AnimationClip& clip, float clipSpeed) const override;

  // IBrankarController.
  bool CompleteBlock() const override { return completeUpdateBlock; }
  void SetCompleteBlock(bool on) override { completeUpdateBlock = on; }
  void AddTarget() override;
  void RemoveTarget() override;
  void SetFocusPoint(const pw::Vector3& f, float timeToGoal, bool isGoal, bool cezBranu) override;
  void GrabBall(float y) override;
  void KickinFromGround() override { _isKickinFromGround = true; }
  void JumpLeft() override { UserDive(false); }
  void JumpRight() override { UserDive(true); }

  // The catch for a ball at height y: the stopping variants with stop, none at or above ceiling.
  static int32_t GetAnimationByBallY(float y, bool stop, float ceiling = 100.0f);
  // Loads the saves, the hit-chance curve and the dive-path mask; false with a message.
  bool LoadSaves(const std::string& resourcePath, std::string* error);
  // Roll 0..99 of the next chance roll; tests fix it, -1 draws at random.
  int forcedRoll = -1;

  // Read by tests.
  bool HasFocusPoint() const { return _hasFocusPoint; }
  bool ReturnAfterFinish() const { return _returnAfterFinish; }
  float ProceduralDistance() const { return _proceduralDistance; }
  bool Mirrored() const { return _mirrored; }
  int LastThreshold() const { return _lastThreshold; }
  void SetGkMode(bool on);

  // Template settings.
  pw::Ref<pw::Collider> defaultCollider, diveCollider, diveGroundCollider, jumpCollider;
  bool completeUpdateBlock = false;
  pw::AnimationCurve hitChanceCurve;
  uint32_t zaBranouMask = 0;
  std::vector<ProceduralAnimation> proceduralAnimations;

 private:
  bool PenaltySituation() const;
  bool MatchPlaying() const;
  bool PracticeRefuses() const;
  bool TeamMateOwns() const;
  bool InOwnArea() const;
  void CheckBasePosition();
  void WalkToBase();
  void ResetMovementAxis();
  void PlayGkAnimationByHash(int32_t hash);
  void DoZakrok();
  void DoPickFromGround();
  void Zakrok();
  void PickFromGround();
  void ShootHands();
  void ShootGround();
  void UserDive(bool right);
  int Roll();
  void HandleAnimation(int32_t move, float timeToGoal, bool mirror);
  void HandleDiveAnimation(int32_t dive, float timeToGoal, float distance);
  pw::Routine SetTriggerAfterTime(float delay, int32_t trigger, int32_t intParam, int intValue, bool forceMirror,
                                  bool mirror);
  void TraceSave(int32_t state, bool misread, float lateral, float height, float time);
  // The kick's moment of contact, on a footballer or on the older keeper.
  void FinishKick(bool fromGround);

  pw::Vector3 _basePosition{0.0f};
  pw::Quaternion _baseRotation{1.0f, 0.0f, 0.0f, 0.0f};
  bool _isLocked = false;
  float _proceduralDistance = 1.0f;
  bool _isKickinFromGround = false;
  bool _hasFocus = false, _hasFocusPoint = false, _hadTarget = false;
  bool _gkMode = false;
  bool _mirrored = false;
  bool _isAnimating = false;
  bool _inHandsForced = false;
  bool _returnAfterFinish = false;
  bool _pickingFromGround = false;
  int _lastThreshold = 0;
};
