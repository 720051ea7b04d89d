#pragma once
// Second-generation goalkeeper: a footballer controller with a fourth animator layer for saves,
// run-outs and kicks and throws from the hands. The goal hands him each kick's predicted crossing
// point; he picks a save, delays it so the hands reach the ball at impact and stretches the dive
// to the distance needed. The catch itself is physical: the ball hands itself to him when it
// meets one of his colliders.
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Routine.h"
#include "game/players/IBrankarController.h"
#include "game/players/NewPlayerController.h"
#include "game/players/ProceduralAnimation.h"

class Branka;

class NewBrankarController : public NewPlayerController, public IBrankarController {
 public:
  static constexpr int MatchHitChance = 40;
  static constexpr int MaxMatchHitChance = 75;
  static constexpr float ZakrokDistMag = 49.0f;

  void OnEnable() override;
  void Update() override;
  void OnAnimatorMove() override;
  bool ReceiveMessage(std::string_view name, const pw::MessageArg& arg) override;

  // Goalkeeper contract.
  bool CompleteBlock() const override { return completeUpdateBlock; }
  void SetCompleteBlock(bool on) override { completeUpdateBlock = on; }
  void AddTarget() override;
  void RemoveTarget() override;
  void SetFocusPoint(const pw::Vector3& f, float timeToGoal, bool isGoal, bool cezBranu) override;
  void GrabBall(float) override {}
  void KickinFromGround() override { _isKickinFromGround = true; }
  void JumpLeft() override { HandleJumpByInput(false); }
  void JumpRight() override { HandleJumpByInput(true); }

  // Controller contract.
  FieldObjectType Type() const override { return FieldObjectType::Goalkeeper; }
  bool HasFocus() const override { return _hasFocus; }
  bool IsAnimating() const override { return !IsInIdleGk(); }
  bool IsReady() const override;
  pw::Vector3 BasePosition() const override { return _basePosition; }
  pw::Quaternion BaseRotation() const override { return _baseRotation; }
  void SetAnimSpeed(float s) override;
  void ShootAnim(const pw::Vector3& target) override;
  void ShootBall(bool fromGround) override;
  void PassAnim(const pw::Vector3& target, float angle) override;
  void GiveBall(bool b, bool inHands) override;
  void ChangeBallAnchor(bool inHands) override;
  bool StopCharacter(bool stopNav, bool force = false) override;
  using NewPlayerController::StopCharacter;
  void UpdateBasePosition() override;
  void UpdateBaseRotation() override;
  void ResetPosition(bool alsoRotation = true) override;
  void ResetRotation() override;
  void SetRotation(float angleY) override;

  // Footballer overrides.
  bool IsInIdle() const override;
  bool IsInIdleFull() const override;
  bool IsPassing(int32_t hash) const override;
  bool IsPassingTransition(int32_t hash) const override;
  bool IsInVybehFull() const override { return IsInVybeh() || IsVybehTransition(); }
  void ToggleColliders(bool t) override;
  void DoVybeh(int num) override;
  bool IsAnyTransition() const override;
  bool CanChangeSpeed() const override { return !IsInJumpFull(); }
  void AnimatorStateEntered(int32_t hash, AnimatorDispatcher* dispatcher) override;
  void AnimatorStateExited(int32_t hash, AnimatorDispatcher* dispatcher) override;
  ProceduralAnimation* GetAnimationByHash(int32_t hash) override;
  void PenaltyDoneEvent() override;
  float GetEventTime(const pw::AnimationClip& clip, float clipSpeed) const override;

  // Own operations.
  bool IsInIdleGk() const;
  static bool IsDiveJump(int32_t h);
  static bool IsMediumJump(int32_t h);
  static bool IsDiveGroundJump(int32_t h);
  static bool IsNormalJump(int32_t h);
  static bool IsFailJump(int32_t h);
  static bool IsEasyJump(int32_t h);
  static bool IsInJump(int32_t h);
  static bool IsInJumpTransition(int32_t h);
  bool IsInJump() const;
  bool IsInJumpTransition() const;
  bool IsInJumpFull() const { return IsInJump() || IsInJumpTransition(); }
  static bool IsInVybeh(int32_t h);
  static bool IsVybehTransition(int32_t h);
  bool IsInVybeh() const;
  bool IsVybehTransition() const;
  static bool IsInVykop(int32_t h);
  bool IsInVykop() const;
  void SetMirrored(bool m);
  void Obzretie(bool m);
  void JumpAnimation(int num, bool m, bool turnToFocus);
  bool HandleJumpAnimation(bool isGoal, float dist, float impactY, float timeToImpact, bool mirrored);
  // The save state for a ball d metres beside him at height y (strict comparisons).
  int32_t GetJumpAnimationByParams(float d, float y, bool miss, bool mirroredMiss) const;
  void HandleJumpByInput(bool mirror);
  bool CheckBasePosition();
  bool IsWithinPenalty(const pw::Vector3& pos) const;
  void UpdateAnimationEventTimes(bool force);
  void ShootHands();
  void PassHands();
  void Zakrok(int num);
  void Dummy() { proceduralDistance = 1.0f; }
  // Save descriptions and the hit-chance curve from a JSON asset ("Animations/Footballer2Saves").
  bool LoadSaves(std::string_view resourcePath, std::string* err = nullptr);

  // Read by tests and developer tools.
  bool HasFocusPoint() const { return _hasFocusPoint; }
  bool IsJumping() const { return _isJumping; }
  bool BallIsInHands() const { return _ballIsInHands; }
  bool TurnsToFocus() const { return _turnToFocus; }
  float BaseScale() const { return _baseScale; }
  pw::Vector3 FocusPoint() const { return _focusPoint; }

  // Template settings.
  pw::Ref<pw::GameObject> ballAnchorLeftHand;
  pw::Ref<pw::GameObject> ballAnchorRightHand;
  std::vector<ProceduralAnimation> proceduralAnimations;
  pw::Ref<pw::Collider> defaultCollider;
  pw::Ref<pw::Collider> diveCollider;
  pw::Ref<pw::Collider> mediumDiveCollider;
  pw::Ref<pw::Collider> diveGroundCollider;
  pw::Ref<pw::Collider> jumpCollider;
  float proceduralDistance = 1.0f;
  bool mirrored = false;
  pw::AnimationCurve hitChanceCurve = pw::AnimationCurve::Linear(0, 0, 1, 1);
  bool completeUpdateBlock = false;
  pw::Vector3 vybehStartPos{0.0f};
  pw::Ref<Branka> goal;

 private:
  pw::Routine DelayedJump(float wait, int typeParam, bool mirror);
  void KeeperFrameStep();
  void KeeperRootMotion();
  void PlaceCatchCollider(pw::Collider* c);
  // The goal he keeps: the template's, else the goal that names him its keeper.
  const Branka* OwnGoal() const;
  void TraceSave(int32_t state, bool miss, int chance, float delay);

  pw::Vector3 _basePosition{0.0f};
  pw::Quaternion _baseRotation{1, 0, 0, 0};
  bool _hasFocusPoint = false;
  bool _hasFocus = false;
  float _baseScale = 1.0f;
  ProceduralAnimation* _procedural = nullptr;
  bool _isKickinFromGround = false;
  bool _ballIsInHands = false;
  bool _isJumping = false;
  pw::Vector3 _focusPoint{0.0f};
  bool _turnToFocus = false;
  bool _started = false;
};
