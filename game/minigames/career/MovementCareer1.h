#pragma once
// The movement drill's zones shown one at a time: only the zone to reach next is visible and
// live; a reached zone turns green, the next fades in and the one before bursts into sparks.
// Every zone but the finish moves to a new lane each attempt.
#include <vector>

#include "game/minigames/career/MovementCareerGame.h"

class MovementCareer1 : public MovementCareerGame {
 public:
  static constexpr const char* Name = "MovementCareer1";
  static constexpr float LaneStep = 7.5f;

  void Init(const PratciseDefinition* def) override;
  void Restart(bool first) override;
  void Play() override;
  using PratciseData::Fail;
  using PratciseData::Success;
  void Success() override;
  void Fail() override;
  void UpdateProgress(PratciseCheckpoint* checkpoint, pw::GameObject* soccerPlayer) override;

  // A zone's lane: -2..2, drawn again from -1..1 while it repeats the previous one.
  static int DrawLane(int previous);
  int ExpectedCheckpoint() const { return _expectedCheckpointNum; }
  const std::vector<pw::Vector3>& DefaultPositions() const { return defaultPositions; }

  // Scene settings: the zones in running order, tags equal to their index, the finish last.
  std::vector<pw::Ref<PratciseCheckpoint>> checkpoints;

 private:
  std::vector<pw::Vector3> defaultPositions;
  int _expectedCheckpointNum = 0;
};
