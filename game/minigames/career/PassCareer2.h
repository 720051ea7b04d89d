#pragma once
// One footballer who cannot move passes into a target zone: each objective has its own target
// along his facing, the bar setting how far the pass goes, and the ball must come to rest
// inside it. Rolling out of the target fails at once.
#include <vector>

#include "game/minigames/career/PassCareerGame.h"

class PassCareer2 : public PassCareerGame {
 public:
  static constexpr const char* Name = "PassCareer2";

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

  int CheckpointInt() const { return checkpointInt; }
  bool Failed() const { return fail; }

  // Scene settings: the targets, one per objective in order (positive tags), the footballer's
  // start and the parent of the win sparks, moved onto the current target.
  std::vector<pw::Ref<PratciseCheckpoint>> checkpoints;
  pw::Ref<pw::GameObject> startPosition;
  pw::Ref<pw::GameObject> sparksParent;

 private:
  void StopPlayers();
  void RestartPlayerPosition();

  bool fail = false;
  int checkpointInt = 0;
};
