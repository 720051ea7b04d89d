#pragma once
// Gate passing: the user's footballers stand on spots round a gate and can only turn. The one
// with the ball shoots it through the gate to a team-mate; after every reception the gate turns
// to a new direction. The gate opens only from its front: a blocker closes it unless the carrier
// stands within `fov` degrees of its facing and nearer than `rayRange`. An aim line shows where
// the shot goes and shortens as the carrier turns away from his base facing.
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/minigames/challenge/ChallengeSteps.h"
#include "game/practice/DailyChallengePratcise.h"

class Ball;
class CameraFollowTarget;
class Effects;
class PlayerInputManager;
class PlayerSelector;
class PratciseCheckpoint;
class SoccerPlayer;
class TackleLine;
class Team;

class BagoCareer : public DailyChallengePratcise {
 public:
  static constexpr const char* Name = "BagoCareer";
  static constexpr int DefaultSpawns = 10, AttemptsGoal = 10, GatePoints = 100;
  static constexpr float AimLineFull = 49.0f, ShootCap = 0.75f;

  void Init(const PratciseDefinition* def) override;
  void Restart(bool first) override;
  void Play() override;
  using PratciseData::Fail;
  using PratciseData::Success;
  void Success(bool checkpoint) override;
  void Fail(bool checkpoint) override;
  void CheckFlags(bool goal, bool behindGoal, bool aut) override;
  void UpdateProgress(PratciseCheckpoint* checkpoint, pw::GameObject* soccerPlayer) override;
  void UpdateProgressExit(PratciseCheckpoint* checkpoint, pw::GameObject* soccerPlayer) override;
  void UpdateOnOwnerChanged(pw::GameObject* soccerPlayer) override;
  void Update() override;

  // A new gate direction drawn at random, redrawn while it lies within 45 degrees of the
  // current facing or of its opposite; the gate re-armed.
  void GateRandomPosition();
  // Whether a draw r is redrawn with the gate's current yaw (0..360).
  static bool GateDrawRejected(float currentYaw, float r);
  // The blocker rule: hidden when the carrier is at most fov off the gate's facing and nearer
  // than rayRange, shown otherwise; true when it is shown.
  bool CheckPosition();
  // The angle in degrees between the gate's facing and the way to a point, both flat; a point
  // on the gate's centre is straight in front (0).
  static float AngleFromFacing(const pw::Vector3& gatePos, const pw::Vector3& gateForward, const pw::Vector3& p);
  float AimLineLength() const;
  void GateState(bool reset, bool good);

  SoccerPlayer* Footballer(size_t i) const { return i < _player.size() ? _player[i].Get() : nullptr; }
  PratciseCheckpoint* GateCheckpoint() const;
  PratciseCheckpoint* Blocker() const { return badCheckpoints.size() >= 3 ? badCheckpoints[2].Get() : nullptr; }
  int BallOwnerIndex() const { return ballOwnerIndex; }
  bool WaitingForReset() const { return waitingForReset; }
  int SpawnedGates() const { return _spawnedGatesCounter; }
  int MaxSpawns() const { return MaxNumSpawns; }
  bool Blocked() const { return blockAll; }

  // Scene settings.
  pw::Ref<Team> teamA, teamB;
  pw::Ref<pw::GameObject> cameraTarget;
  std::vector<pw::Ref<pw::GameObject>> positions;  // spots; yaw is the base facing
  pw::Ref<PratciseCheckpoint> zoneCheckpoint;      // the playing zone (tag -2)
  pw::Ref<pw::GameObject> gateTr;                  // carries the gate's zone (1 armed, 0 used)
  pw::Ref<PratciseCheckpoint> kuzelLeft, kuzelRight;
  std::vector<pw::Ref<PratciseCheckpoint>> badCheckpoints;  // hazards; [2] the blocker
  pw::Ref<Effects> arrow;
  pw::Vector2 bubbleFocusPoint{0.0f, -200.0f};
  std::vector<pw::Ref<pw::GameObject>> sparks;
  pw::Ref<TackleLine> aimLine;                      // may be absent; starts hidden
  std::function<float(float)> aimLineCurve;         // turn ratio 0..1 -> shrink 0..1
  float fov = 45.0f;
  float rayRange = 30.0f;
  // How fast a footballer who may only turn follows the stick (the controllers' slowest is 1).
  float lockedTurnSpeed = 4.0f;

 private:
  void RestartPlayerPosition();
  void MovePlayers();
  void FindCarrier(const pw::GameObject* owner);
  void DrawAimLine();
  void StopStep();
  bool IsBall(const pw::GameObject* go) const;
  void ShowBlocker(bool show);

  pw::Ref<PlayerSelector> playerSelector;
  pw::Ref<CameraFollowTarget> _camera;
  pw::Ref<PlayerInputManager> inputManager;
  pw::Ref<::Ball> b;
  int MaxNumSpawns = DefaultSpawns;
  int _spawnedGatesCounter = 0;
  bool blockAll = true;
  bool waitingForReset = false;
  float aimLineLength = AimLineFull;
  int ballOwnerIndex = -1;
  int blockerShown = -1;  // last traced state: -1 unknown
};
