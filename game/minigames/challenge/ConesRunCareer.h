#pragma once
// Cones run: the user dribbles through a gate of two cones; each pass moves the gate to where
// its translucent ghost stood and places a new ghost. From the second gate of an attempt on
// the gate keeps full size for 2.5 s and then shrinks to nothing over 10 s, so slow play earns
// fewer points and finally loses the gate. Only the ball counts at the gate and at a hazard
// (tag -1); only the footballer counts when he leaves the play area (tag -2).
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/practice/DailyChallengePratcise.h"

namespace pw {
class GameObject;
class Material;
class ParticleSystem;
class SpriteRenderer;
}  // namespace pw
class Ball;
class CameraFollowTarget;
class PlayerInputManager;
class PlayerSelector;
class PratciseCheckpoint;
class SoccerPlayer;
class Team;

class ConesRunCareer : public DailyChallengePratcise {
 public:
  static constexpr const char* Name = "ConesRunCareer";
  static constexpr float Area = 15.0f;        // gates and ghosts are drawn in -15..15 (x and z)
  static constexpr float FirstGateClear = 10.0f, FirstGhostClear = 15.0f, GhostClear = 12.0f;
  static constexpr float ShrinkPerSecond = 0.1f, StartScale = 1.25f;
  static constexpr float GhostNear = 20.0f;  // the ghost shows while the footballer is nearer the gate
  static constexpr int AttemptGates = 7;     // gates in a row that win an Attempts attempt

  void Init(const PratciseDefinition* def) override;
  void Restart(bool first) override;
  void Play() override;
  using PratciseData::Fail;
  using PratciseData::Success;
  void Success(bool checkpoint) override;
  void Fail(bool checkpoint) override;
  void CheckFlags(bool goal, bool behindGoal, bool aut) override;
  void UpdateProgress(PratciseCheckpoint* checkpoint, pw::GameObject* obj) override;
  void UpdateProgressExit(PratciseCheckpoint* checkpoint, pw::GameObject* obj) override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;

  void UpdateGateSizes();
  void GateRandomPosition();
  void RestartPlayerPosition();

  // Points for a pass at the gate's current size: 100 s rounded half to even.
  static int GatePoints(float gateScale);

  SoccerPlayer* Player() const { return _player.empty() ? nullptr : _player[0].Get(); }
  PratciseCheckpoint* GateCheckpoint() const;
  bool Blocked() const { return blockAll; }
  bool GhostShown() const;
  float GhostAlpha() const;
  int SpawnedGates() const { return _spawnedGatesCounter; }
  bool IsBall(const pw::GameObject* go) const;

  // Scene settings.
  pw::Ref<Team> teamA, teamB;
  pw::Ref<pw::GameObject> cameraTarget;  // optional
  pw::Ref<PratciseCheckpoint> zoneCheckpoint;
  pw::Ref<pw::GameObject> gateTr, gateGhostTr;
  std::shared_ptr<pw::Material> gateGhostMat;
  pw::Ref<pw::SpriteRenderer> gateGhostLine, gateGhostShadowLeft, gateGhostShadowRight;
  pw::Ref<pw::GameObject> kuzelLeft, kuzelRight;
  std::vector<pw::Ref<pw::GameObject>> sparks;
  pw::Ref<pw::ParticleSystem> ps;

  int MaxNumSpawns = 10;  // gates of a Score run
  float defaultSize = 7.0f;
  float gateScale = StartScale;

 private:
  void SetGhostAlpha(float a);
  void ShowGhost(bool show);
  void GateEffect(float s);
  void PopUp(int value, const pw::Color& c);
  void StopPlayer();
  void Close(bool success, bool checkpoint, bool forceFail);
  void ScoreGate(PratciseCheckpoint* gate);
  void LoseGate(const char* why);

  pw::Ref<PlayerSelector> playerSelector;
  pw::Ref<CameraFollowTarget> _camera;
  // Without a scene camera target the camera follows the point halfway between the footballer
  // and the next gate, so both stay in view.
  pw::Ref<pw::GameObject> _viewPoint;
  void PlaceViewPoint();
  pw::Ref<PlayerInputManager> inputManager;
  pw::Ref<::Ball> b;
  int _spawnedGatesCounter = 0;
  bool blockAll = true;
  bool gatesInit = false;
};
