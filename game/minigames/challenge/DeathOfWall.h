#pragma once
// Death of the wall: the user dribbles from the start to the green goal zone while a red wall
// sweeps along the pitch behind him at 10 m/s and opponents patrol back and forth across his
// way, each carrying a red zone. The goal zone wins; the wall, an opponent's zone, any other
// red zone or the ball out of play fails. Every report is worth 0; the career level counts them.
#include <vector>

#include "engine/core/Ref.h"
#include "game/minigames/career/MovementCareerGame.h"

class DeathOfWall : public MovementCareerGame {
 public:
  static constexpr const char* Name = "DeathOfWall";
  static constexpr int GoalTag = 2;
  // The wall's local x at every start and its pace along its own x axis (units per second).
  static constexpr float WallStart = -290.0f, WallSpeed = 10.0f;
  static constexpr float MinPatrolSpeed = 0.25f, MaxPatrolSpeed = 0.75f;

  void Init(const PratciseDefinition* def) override;
  void Restart(bool first) override;
  void Play() override;
  using PratciseData::Fail;
  using PratciseData::Success;
  void Success() override;
  void Fail() override;
  void CheckFlags(bool goal, bool behindGoal, bool aut) override;
  void UpdateProgress(PratciseCheckpoint* checkpoint, pw::GameObject* soccerPlayer) override;
  void Update() override;

  void RestartPlayerPosition();
  void ResetObjects();
  // One playing frame: idle opponents sent to their patrol's far end, their zones along, the wall on.
  void UpdateObjects(float dt);
  void StopPlayers();

  SoccerPlayer* Opponent(size_t i) const { return i < badPlayers.size() ? badPlayers[i].Get() : nullptr; }
  const std::vector<pw::Ref<SoccerPlayer>>& Opponents() const { return badPlayers; }
  // Where the patrol of opponent i at `at` goes next: the end farther from him.
  pw::Vector3 PatrolDestination(size_t i, const pw::Vector3& at) const;

  // Scene settings. teamA receives the footballer; the opponents play for teamB in its kit, so one
  // that takes a loose ball is never handed the user's control.
  pw::Ref<PratciseCheckpoint> wall;
  std::vector<pw::Ref<PratciseCheckpoint>> checkpoints;        // [0] the goal zone (tag 2), then red zones
  std::vector<pw::Ref<PratciseCheckpoint>> movingCheckpoints;  // one red zone per opponent
  std::vector<pw::Ref<pw::GameObject>> fromPos, toPos;         // each opponent's patrol ends

 private:
  void Outcome(bool success);

  std::vector<pw::Ref<SoccerPlayer>> badPlayers;
};
