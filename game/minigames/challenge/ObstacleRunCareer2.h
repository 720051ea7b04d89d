#pragma once
// Gates, a slalom, a narrow path and a turning bar, with a dummy sweeping along the far side of
// the course as the clock: the run fails one frame after its sweep ends. Bonus zones score in
// Score levels, hazards cost 5 s (pushing the dummy on) or 50 points.
#include <vector>

#include "game/minigames/challenge/ObstacleRun.h"

class PratciseCheckpoint;

class ObstacleRunCareer2 : public ObstacleRun {
 public:
  static constexpr const char* Name = "ObstacleRunCareer2";
  static constexpr float Border = 15.0f, GateHalfGap = 4.0f, TurnSpeed = 40.0f, PanakY = 2.75f, PanakZ = 20.0f;
  static constexpr float DefaultSweep = 45.0f;
  // The sweep's ends on our pitch (the long pitch's -90 and 90).
  static constexpr float SweepFrom = -45.0f, SweepLength = 90.0f;

  void Init(const PratciseDefinition* def) override;
  void Restart(bool first) override;
  void Play() override;
  using PratciseData::Fail;
  using PratciseData::Success;
  void Success() override;
  void Fail() override;
  void UpdateProgress(PratciseCheckpoint* checkpoint, pw::GameObject* soccerPlayer) override;
  void Update() override;

  void SetMiddle(PratciseCheckpoint* gate, PratciseCheckpoint* top, PratciseCheckpoint* bottom, float z);
  void UpdateCheckpoints(float dt);
  float PanakTime() const { return panakTime; }

  // Scene settings.
  std::vector<pw::Ref<PratciseCheckpoint>> goodCheckpoints, badCheckpoints, checkpoints;
  std::vector<pw::Ref<PratciseCheckpoint>> gates, gateTopLines, gateBottomLines;
  pw::Ref<pw::GameObject> slalom, verticalPath, rotatingColliders, panak;

 private:
  std::vector<pw::Vector3> defaultPositions;
  float panakTime = DefaultSweep;
};
