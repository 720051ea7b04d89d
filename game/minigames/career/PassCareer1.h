#pragma once
// Two team-mates on either side of the halfway line pass to each other through a gate in a wall
// of red lines along the line. The gate stands in the middle for the first objective, then
// slides up and down, faster after the second; it stops once anything touches it or a line.
#include <vector>

#include "game/minigames/career/PassCareerGame.h"

class PassCareer1 : public PassCareerGame {
 public:
  static constexpr const char* Name = "PassCareer1";
  static constexpr float GateHalfWidth = 6.0f, GateTurn = 7.5f, LineEnd = 40.0f;
  static constexpr float SlowGate = 5.0f, FastGate = 10.0f;

  PassCareer1() { blocked = false; }
  void Init(const PratciseDefinition* def) override;
  void Restart(bool first) override;
  void Play() override;
  using PratciseData::Fail;
  using PratciseData::Success;
  void Success() override;
  void Fail() override;
  void UpdateProgress(PratciseCheckpoint* checkpoint, pw::GameObject* soccerPlayer) override;
  void UpdateProgressExit(PratciseCheckpoint* checkpoint, pw::GameObject* soccerPlayer) override;
  void Update() override;

  void MoveGate(float dt);
  void SetMiddle();
  float GateSpeed() const { return gateSpeed; }
  bool GateMoving() const { return gateMoving; }
  bool GateDirUp() const { return gateDirUp; }
  bool BallInside() const { return ballInside; }
  bool FirstPlayerBall() const { return firstPlayerBall; }
  bool Failed() const { return fail; }

  // Scene settings: two anchors (each also the footballer's zone, tag = index), the gate (tag
  // -2, moving along its local z, which is world z) and the red lines (tag -1).
  std::vector<pw::Ref<PratciseCheckpoint>> playersPos;
  pw::Ref<PratciseCheckpoint> gateCp, middleLineTop, middleLineBottom;

 private:
  void StopPlayers();
  void RestartPlayerPosition();
  void SetGateDefault();

  PassJudge judge;
  bool firstPlayerBall = true;
  bool fail = false;
  bool ballInside = true;
  float gateSpeed = 0.0f;
  bool gateDirUp = false;
  bool gateMoving = false;
};
