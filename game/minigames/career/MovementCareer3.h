#pragma once
// A crossing past patrolling opponents: one opponent per lane walks up and down across the
// pitch carrying a red zone; touching a red zone or a red border fails, the white finish wins.
#include <vector>

#include "game/minigames/career/MovementCareerGame.h"

class MovementCareer3 : public MovementCareerGame {
 public:
  static constexpr const char* Name = "MovementCareer3";
  static constexpr float LaneStep = 2.5f, Band = 20.0f, End = 20.5f;
  static constexpr int LaneMin = -5, LaneMax = 5, LaneGap = 3;

  void Init(const PratciseDefinition* def) override;
  void Restart(bool first) override;
  void Play() override;
  using PratciseData::Fail;
  using PratciseData::Success;
  void Success() override;
  void Fail() override;
  void UpdateProgress(PratciseCheckpoint* checkpoint, pw::GameObject* soccerPlayer) override;
  void Update() override;

  void MoveEnemyPlayers();
  void UpdateCheckpoints();
  void StopPlayers();
  // Where an idle opponent at across-position z walks next: strictly inside the band a random
  // end, else the other end.
  static float PatrolTarget(float z);
  SoccerPlayer* Opponent(size_t i) const { return i < _enemyPlayer.size() ? _enemyPlayer[i].Get() : nullptr; }
  const std::vector<pw::Vector3>& DefaultPositions() const { return defaultPositions; }

  // Scene settings: one lane zone per opponent, then the finish (tag 1).
  std::vector<pw::Ref<PratciseCheckpoint>> checkpoints;

 private:
  std::vector<pw::Vector3> defaultPositions;
};
