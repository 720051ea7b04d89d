#pragma once
// A line of computer defenders walks across the course, each carrying a zone that ends the run
// when touched, one more defender chases the user from behind, and gates with side lines must
// be passed. This game ignores the challenge type and reports the value 0; its defenders play for
// teamB, so one that takes a loose ball never becomes the user's footballer.
#include <vector>

#include "game/minigames/challenge/ObstacleRun.h"

class PratciseCheckpoint;

class ObstacleRunCareer : public ObstacleRun {
 public:
  static constexpr const char* Name = "ObstacleRunCareer";
  static constexpr float Border = 24.5f, GateHalfGap = 6.0f, GapMin = 4.0f, GapMax = 8.0f;
  static constexpr float ShiftStep = 2.5f, Walk = 20.0f, ChaserBehind = 30.0f;
  static constexpr int ShiftMin = -5, ShiftMax = 5, ShiftGap = 3;

  void Init(const PratciseDefinition* def) override;
  void Restart(bool first) override;
  void Play() override;
  using PratciseData::Fail;
  using PratciseData::Success;
  void Success() override;
  void Fail() override;
  void UpdateProgress(PratciseCheckpoint* checkpoint, pw::GameObject* soccerPlayer) override;
  void Update() override;

  // Gate gap at z (4..8 up, -8..-4 down) and its side lines to the borders.
  void SetMiddle(PratciseCheckpoint* gate, PratciseCheckpoint* top, PratciseCheckpoint* bottom, bool up);
  void MoveEnemyPlayers();
  void UpdateCheckpoints();
  void StopPlayers();
  SoccerPlayer* Defender(size_t i) const { return i < _enemyPlayer.size() ? _enemyPlayer[i].Get() : nullptr; }
  const std::vector<pw::Vector3>& DefaultPositions() const { return defaultPositions; }

  // Scene settings.
  std::vector<pw::Ref<PratciseCheckpoint>> checkpoints;  // one per walking defender, the finish last
  std::vector<pw::Ref<PratciseCheckpoint>> borders;
  std::vector<pw::Ref<PratciseCheckpoint>> gates, gateTopLines, gateBottomLines;

 private:
  void RestartPlayerPositions();
  void ChaseUser();
  std::vector<pw::Vector3> defaultPositions;
};
