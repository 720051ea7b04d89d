#pragma once
// A race without a ball: the user runs a lane of obstacles to his finish while a computer
// runner races a lane of its own along its obstacles' waypoints, waiting in front of a live
// dummy ahead of him. The user's finish first wins; the runner's first loses. Touched hazards
// cost 5 s (Time) or 50 of 1000 points (Score, failing below rank 0's threshold).
#include <vector>

#include "game/minigames/challenge/ObstacleRun.h"

class Obstacle;

class EnemyRaceCareer : public ObstacleRun {
 public:
  static constexpr const char* Name = "EnemyRaceCareer";
  static constexpr int StartScore = 1000;
  static constexpr float SpeedCap = 0.85f, WaypointReach = 3.0f;

  void Init(const PratciseDefinition* def) override;
  void Restart(bool first) override;
  void Play() override;
  using PratciseData::Fail;
  using PratciseData::Success;
  void Success() override;
  void Fail() override;
  void UpdateProgress(PratciseCheckpoint* checkpoint, pw::GameObject* soccerPlayer) override;
  void Update() override;

  // The camera point: the user's x, and from -5 to 5 as the user crosses his lane (z 0..10).
  void UpdateCameraTarget();
  // The runner's step: the next waypoint when near, a stop before a live dummy ahead, else on.
  void EnemyWaypoints();
  void GetNextEnemyWaypoint();
  // A live dummy within `fov` degrees of the runner's heading and closer than `rayRange`.
  bool HazardAhead() const;
  SoccerPlayer* Runner() const { return _enemyPlayer.empty() ? nullptr : _enemyPlayer[0].Get(); }
  pw::GameObject* CurrentEnemyWaypoint() const { return currentEnemyWaypoint.Get(); }

  // Scene settings.
  pw::Ref<pw::GameObject> cameraTarget;
  std::vector<pw::Ref<Obstacle>> obstacles;
  pw::Ref<PratciseCheckpoint> endCheckpoint;  // tag 2
  pw::Ref<pw::GameObject> enemyStartPosition;
  pw::Ref<PratciseCheckpoint> enemyEndCheckpoint;  // tag 2; its placement is the runner's last waypoint
  std::vector<pw::Ref<Obstacle>> enemyObstacles;   // their waypoints in order form the runner's path
  std::vector<pw::Ref<pw::GameObject>> enemyPanaks;  // each holds a zone tagged -1 while live
  float fov = 80.0f;
  float rayRange = 8.0f;

 private:
  void RestartPlayerPosition();
  void StopBoth();
  bool IsRunner(const pw::GameObject* go) const;
  void Consume(PratciseCheckpoint* zone);

  pw::Ref<pw::GameObject> currentEnemyWaypoint;
};
