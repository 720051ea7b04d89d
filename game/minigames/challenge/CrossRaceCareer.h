#pragma once
// The obstacle-course race: the user runs a footballer from his start through a course of
// stations (cones, dummies, coins behind a gate, lava, a turning bar, a mini-goal) to his
// finish. Good items give 100 points (Score), hazards cost 5 s (Time) or 50 points with a loss
// limit of maxScore - rank 0, a gate hazard fails at once. One template carries a mini-goal
// (the ball waits at it and must be shot in, carried in or missed it costs the penalty), the
// other a computer runner on a parallel course: his finish first loses, his fall into a closed
// gate or a fail zone wins. Ball flags never fail this game.
#include <vector>

#include "engine/core/Routine.h"
#include "game/minigames/challenge/ObstacleRun.h"

class Obstacle;
class ObstacleMinigoal;

class CrossRaceCareer : public ObstacleRun {
 public:
  static constexpr const char* Name = "CrossRaceCareer";
  static constexpr const char* RunnerName = "CrossRaceRunner";
  static constexpr float UserSpeedCap = 0.85f, RunnerSpeedCap = 0.75f, WaypointReach = 3.0f;
  static constexpr float CameraZ = -5.0f, ConeDisableDelay = 0.5f;
  static constexpr int GoodPoints = 100, Penalty = 50;

  void Init(const PratciseDefinition* def) override;
  void Restart(bool first) override;
  void Play() override;
  using PratciseData::Fail;
  using PratciseData::Success;
  void Success() override;
  void Fail() override;
  void CheckFlags(bool, bool, bool) override {}  // the ball's flags never end a race
  void UpdateProgress(PratciseCheckpoint* checkpoint, pw::GameObject* body) override;
  void Update() override;

  void RestartPlayerPosition();
  void ResetBall();
  // The camera point: the user's x on the ground, always at z -5.
  void UpdateCameraTarget();
  void EnemyWaypoints();
  void GetNextEnemyWaypoint();
  // The cone's object goes 0.5 s after it was knocked (cancelled by a restart).
  pw::Routine DisableCone(pw::Ref<pw::GameObject> cone);

  SoccerPlayer* Runner() const { return _enemyPlayer.empty() ? nullptr : _enemyPlayer[0].Get(); }
  pw::GameObject* CurrentEnemyWaypoint() const { return currentEnemyWaypoint.Get(); }
  ObstacleMinigoal* Minigoal() const;
  bool IsMinigoalCourse() const { return _isMinigoalObstacle; }
  int MaxScoreLost() const { return maxScoreLost; }
  int ScoreLost() const { return scoreLost; }
  bool BallPickedUp() const { return ballPickedUp; }
  bool BallWatched() const { return ballUpdate; }
  bool BallWasGoal() const { return ballWasGoal; }

  // Scene settings.
  bool _canSprint = true;
  pw::Ref<pw::GameObject> cameraTarget;
  std::vector<pw::Ref<Obstacle>> obstacles;  // the user's course in running order
  pw::Ref<PratciseCheckpoint> endCheckpoint;  // tag 2
  bool enemyPlayerActive = false;
  pw::Ref<pw::GameObject> enemyStartPosition;
  pw::Ref<PratciseCheckpoint> enemyEndCheckpoint;  // tag 2
  std::vector<pw::Ref<Obstacle>> enemyObstacles;   // their waypoints in order form the runner's path
  int maxScore = 0;  // the course's full score; 0: no loss limit

 private:
  // +5 s ("-5s") in Time, else -50 with the loss test; the text 3 m over `at`.
  void ApplyPenalty(const pw::Vector3& at, bool sound, const char* why);
  void MinigoalMissed(const char* why);
  void UserEntered(PratciseCheckpoint* c, int tag);
  void RunnerEntered(PratciseCheckpoint* c, int tag);
  void BallEnteredMinigoal(PratciseCheckpoint* c, int tag);
  bool IsRunner(const pw::GameObject* go) const;
  bool IsBall(const pw::GameObject* go) const;
  void StopBoth();
  void Consume(PratciseCheckpoint* c);
  void SetPickup(bool on);
  std::vector<pw::Ref<Obstacle>*> Lanes();

  int _onboardingCounter = 0;  // kept for the template's layout; unused
  bool _isMinigoalObstacle = false;
  int _minigoalObstacleIndex = -1;
  int maxScoreLost = 0;
  int scoreLost = 0;
  bool ballPickedUp = false;
  bool ballUpdate = false;
  bool ballWasGoal = false;
  pw::Ref<pw::GameObject> currentEnemyWaypoint;
};
