#pragma once
// The shooting games of the career. ShootingPratcise: dribble the loose ball into the marked
// zone and shoot into the lit half of the goal. ShootingCareer1 to 4: the footballer stands in
// front of the Right goal with the ball; 1 scores with a capped shot from a spot that moves with
// each objective, 2 hits the lit zone in the goal, 3 the zone drifting in the goal mouth, 4
// scores past a row of dummies while staying in his zone.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/minigames/career/CareerDrillSteps.h"
#include "game/practice/PratciseData.h"
#include "game/practice/PratciseWithEmotions.h"

class Ball;
class CameraFollowTarget;
class Effects;
class PlayerSelector;
class PratciseCheckpoint;
class PratciseGame;
class TackleLine;
class Team;

class ShootingPratcise : public PratciseData {
 public:
  static constexpr const char* Name = "ShootingPratcise";
  void Init(const PratciseDefinition* def) override;
  void Restart(bool first) override;
  void Play() override;
  using PratciseData::Fail;
  using PratciseData::Success;
  void Success() override;
  void Fail() override;
  void CheckFlags(bool goal, bool behindGoal, bool aut) override;
  void UpdateProgress(PratciseCheckpoint* checkpoint, pw::GameObject* body) override;
  void UpdateProgressExit(PratciseCheckpoint* checkpoint, pw::GameObject* body) override;
  void Update() override;

  SoccerPlayer* Player() const { return _player.empty() ? nullptr : _player[0].Get(); }
  bool Blocked() const { return blockAll.IsSet(); }
  bool InCheckpoint() const { return inCheckpoint; }
  bool WasPicked() const { return wasPicked; }
  // 1: the right half lit, 0: the left.
  int LitSide() const { return _lit; }

  // Scene settings.
  pw::Ref<pw::GameObject> playerPos, ballPos;
  pw::Ref<Team> teamA, teamB;
  pw::Ref<PratciseCheckpoint> shootCheckpoint, leftSide, rightSide, failCheckpoint;
  pw::Vector2 bubbleFocusPoint{-260.0f, -120.0f};

 private:
  void RestartPlayerPosition();
  void ResetBall(const pw::Vector3& pos);

  pw::Ref<PlayerSelector> playerSelector;
  CareerDrillSteps::Players _player;
  pw::Ref<CameraFollowTarget> _camera;
  pw::Ref<PratciseGame> _pratcise;
  const PratciseDefinition* _def = nullptr;
  pw::Ref<Ball> b;
  DrillGuard blockAll{DrillGuard::Kind::BlockAll};
  bool inCheckpoint = false;
  bool wasPicked = false;
  int _lit = 0;
};

// What ShootingCareer1 to 4 share: one footballer of teamA with the ball before the Right
// goal, shoot and stick only, reports without a stop, emotions on.
class ShootingCareerBase : public PratciseWithEmotions {
 public:
  void Play() override;
  using PratciseData::Fail;
  using PratciseData::Success;
  void Update() override;

  SoccerPlayer* Player() const { return _player.empty() ? nullptr : _player[0].Get(); }
  bool Blocked() const { return blockAll.IsSet(); }
  float AimLineLength() const { return aimLineLength; }
  float ShotCap() const;

  // Scene settings.
  pw::Ref<pw::GameObject> playerPos;
  pw::Ref<Team> teamA, teamB;
  pw::Vector2 bubbleFocusPoint{-260.0f, -120.0f};
  std::vector<pw::Ref<pw::GameObject>> sparks;
  pw::Ref<TackleLine> aimLine;  // may be absent

 protected:
  // Set-up steps 1 to 13 in the shooting games' form; `locked`: the stick only turns him;
  // `freeze`: the camera stays on playerPos.
  void InitShooter(const PratciseDefinition* def, bool locked, bool freeze, bool hintBubble, bool autoTurn);
  // The spot and the cap by the objectives reached (the first of the shooting games' tables).
  void PlaceOnSpot(pw::Vector3 facing, float cap, bool applyCap);
  static pw::Vector3 SpotFor(int n);
  static float CapFor(int n);
  void FaceTowards(const pw::Vector3& point);
  // The start of an attempt: the first waits for the tap with everything blocked, a later one
  // plays at once; then the ball goes back to the footballer. Returns the practice game (or null).
  PratciseGame* StartAttempt(bool first);
  void RecomputeAimLine();
  void DrawAimLine();
  // The rolling-ball and aim-line steps of the frame; the member's own steps after.
  virtual void LiveStep() {}
  bool BallStandsFree() const;
  bool Report(bool success);
  // Report, then the target lit: green with its sparks for a hit, red for a miss; false when
  // the attempt was not reported (already over).
  bool ReportAt(PratciseCheckpoint* target, bool success);
  // The target games' rules: a ball past the goal or out fails (a goal alone is no hit), the
  // ball in a target (1) wins and in the fail zone (2) fails.
  void TargetFlags(bool goal, bool behindGoal, bool aut);
  void TargetZones(PratciseCheckpoint* checkpoint, pw::GameObject* body);
  void TraceSpot(const char* game, const pw::Vector3& at, float cap);

  pw::Ref<PlayerSelector> playerSelector;
  pw::Ref<CameraFollowTarget> _camera;
  pw::Ref<PratciseGame> _pratcise;
  const PratciseDefinition* _def = nullptr;
  pw::Ref<Ball> b;
  DrillGuard blockAll{DrillGuard::Kind::BlockAll};
  float aimLineLength = 40.0f;
  bool useAimLine = true;
};

class ShootingCareer1 : public ShootingCareerBase {
 public:
  static constexpr const char* Name = "ShootingCareer1";
  void Init(const PratciseDefinition* def) override;
  void Restart(bool first) override;
  void Play() override;
  void Success() override;
  void Fail() override;
  void CheckFlags(bool goal, bool behindGoal, bool aut) override;
  float FailTimer() const { return failTimer; }

  pw::Ref<Effects> arrow;
  pw::Ref<PratciseCheckpoint> pc;

 private:
  void LiveStep() override;
  float failTimer = 3.0f;
};

// The target games (2 and 3) on the target rules of TargetFlags and TargetZones.
class ShootingTargetGame : public ShootingCareerBase {
 public:
  void CheckFlags(bool goal, bool behindGoal, bool aut) override { TargetFlags(goal, behindGoal, aut); }
  void UpdateProgress(PratciseCheckpoint* checkpoint, pw::GameObject* body) override { TargetZones(checkpoint, body); }
};

class ShootingCareer2 : public ShootingTargetGame {
 public:
  static constexpr const char* Name = "ShootingCareer2";
  void Init(const PratciseDefinition* def) override;
  void Restart(bool first) override;
  void Success() override;
  void Fail() override;

  std::vector<pw::Ref<PratciseCheckpoint>> checkpoints, checkpoints2;
  pw::Ref<PratciseCheckpoint> failCheckpoint;

 private:
  void SetCheckpoints(std::vector<pw::Ref<PratciseCheckpoint>>& active,
                      std::vector<pw::Ref<PratciseCheckpoint>>& inactive);
};

class ShootingCareer3 : public ShootingTargetGame {
 public:
  static constexpr const char* Name = "ShootingCareer3";
  static constexpr float MinY = 3.0f, MaxY = 4.0f, MinZ = -7.3f, MaxZ = 7.7f;
  void Init(const PratciseDefinition* def) override;
  void Restart(bool first) override;
  void Success() override;
  void Fail() override;
  void TargetSetup();
  void TargetMovement();
  // The bounce tests on a local position, in their order.
  static pw::Vector3 Bounce(const pw::Vector3& local, pw::Vector3 dir);

  pw::Ref<PratciseCheckpoint> targetCheckpoint, failCheckpoint;
  pw::Vector3 targetDir{0.0f, 0.0f, 1.0f};
  float targetSpeed = 1.0f;

 private:
  void LiveStep() override { TargetMovement(); }
};

class ShootingCareer4 : public ShootingCareerBase {
 public:
  static constexpr const char* Name = "ShootingCareer4";
  void Init(const PratciseDefinition* def) override;
  void Restart(bool first) override;
  void Success() override;
  void Fail() override;
  void CheckFlags(bool goal, bool behindGoal, bool aut) override;
  void UpdateProgress(PratciseCheckpoint* checkpoint, pw::GameObject* body) override;
  void UpdateProgressExit(PratciseCheckpoint* checkpoint, pw::GameObject* body) override;
  int ShownDummies() const;

  pw::Ref<pw::GameObject> panaciTr;
  std::vector<pw::Ref<pw::GameObject>> panaci;
  pw::Ref<PratciseCheckpoint> failCheckpoint, pc;
};

// The ball's own body (its pick-up sphere counts for the shooting games, not for goal kicks).
bool IsBallBody(const pw::GameObject* body, bool pickupToo);
