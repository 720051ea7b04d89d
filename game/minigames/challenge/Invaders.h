#pragma once
// Invaders: the user carries the ball to a white finish across lanes that invaders keep walking
// down, each carrying a red zone; touching one fails. Each lane spawns an invader near its spawn
// point every 2 to 3 s (the first within a second of play) who walks to near its direction
// point and is removed there. With even odds the lanes run mirrored for the whole level.
#include <functional>
#include <list>
#include <vector>

#include "engine/core/Routine.h"
#include "game/minigames/career/MovementCareerGame.h"

class Invaders : public MovementCareerGame {
 public:
  static constexpr const char* Name = "Invaders";
  static constexpr float FirstMin = 0.0f, FirstMax = 1.0f, GapMin = 2.0f, GapMax = 3.0f;
  static constexpr float Spread = 5.0f, RemoveWithin = 10.0f;
  static constexpr int InvaderTag = 1, FinishTag = 2;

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

  void UpdateObjects(float dt);
  void SpawnInvader(float dt);
  void StopPlayers();
  void ResetObjects();
  const std::list<pw::Ref<SoccerPlayer>>& InvaderList() const { return invaders; }
  std::vector<float>& Timers() { return timers; }
  bool Mirrored() const { return mirrored; }

  // Scene settings.
  // The zone every invader carries, made under the given parent; it reports to this game.
  std::function<PratciseCheckpoint*(pw::GameObject* parent)> checkpointPrefab;
  pw::Ref<PratciseCheckpoint> finishCheckpoint;  // tag 2
  std::vector<pw::Ref<pw::GameObject>> spawnPointPos, directionPos;
  std::vector<pw::Ref<Effects>> arrows;

 private:
  pw::Routine MoveInvader(pw::Ref<SoccerPlayer> invader, pw::Vector3 target);
  void RestartPlayerPosition();

  std::list<pw::Ref<SoccerPlayer>> invaders;
  std::vector<float> timers;
  bool mirrored = false;
};
