#pragma once
// Invaders: the user dribbles to a finish while opponents keep coming from the far end, each
// running straight down its lane carrying a red zone; an invader's zone or a red border fails.
// The first two of an attempt come at once, near and far, then one every 3 to 4 s.
#include <functional>
#include <list>

#include "engine/core/Routine.h"
#include "game/minigames/career/MovementCareerGame.h"
#include "game/minigames/career/PracticeField.h"

class MovementCareer2 : public MovementCareerGame {
 public:
  static constexpr const char* Name = "MovementCareer2";
  static constexpr float FirstX = PracticeField::X(20.0f), SecondX = PracticeField::X(70.0f),
                         SpawnX = PracticeField::X(80.0f), RemoveX = PracticeField::X(-85.0f),
                         TargetX = PracticeField::X(-90.0f);
  static constexpr float LaneStep = 2.5f, SpeedCap = 0.85f, GapMin = 3.0f, GapMax = 4.0f;
  static constexpr int LaneMin = -5, LaneMax = 5, InvaderTag = 2;

  void Init(const PratciseDefinition* def) override;
  void Restart(bool first) override;
  void Play() override;
  using PratciseData::Fail;
  using PratciseData::Success;
  void Success() override;
  void Fail() override;
  void UpdateProgress(PratciseCheckpoint* checkpoint, pw::GameObject* soccerPlayer) override;
  void Update() override;

  void SpawnInvader();
  void StopPlayers();
  const std::list<pw::Ref<SoccerPlayer>>& Enemies() const { return enemies; }
  float Timer() const { return timer; }

  // Scene settings.
  pw::Ref<PratciseCheckpoint> finishCheckpoint;  // tag 1
  // The zone every invader carries, made under the given parent; it reports to this drill.
  std::function<PratciseCheckpoint*(pw::GameObject* parent)> checkpointPrefab;

 private:
  pw::Routine MoveInvader(pw::Ref<SoccerPlayer> invader, pw::Vector3 target);
  void RemoveInvader(SoccerPlayer* p);

  float timer = 0.0f;
  std::list<pw::Ref<SoccerPlayer>> enemies;
};
