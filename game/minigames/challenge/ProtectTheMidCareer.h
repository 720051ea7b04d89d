#pragma once
// Protect the middle. Computer footballers stand at posts round a middle zone; before each
// attempt the ball hops from post to post, faster and faster, then slower, until it stops in
// front of one of them, who runs for the middle, takes the ball on his way and carries it on.
// The user, kept inside his own zone, must knock the ball off the runner before the runner
// reaches the middle. Input and the game's rules wait for the hopping to end. Every report is
// final; the counters reset only on the first restart, so a Time level's clock runs on across
// attempts and Attempts counts every finished attempt. The game counts no points.
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/practice/DailyChallengePratcise.h"

class Ball;
class CameraFollowTarget;
class PlayerInputManager;
class PlayerSelector;
class SoccerPlayer;
class Team;

class ProtectTheMidCareer : public DailyChallengePratcise {
 public:
  static constexpr const char* Name = "ProtectTheMidCareer";
  static constexpr float HopUnitsPerSecond = 4.0f;
  static constexpr float HopStepMin = 0.2f, HopStepMax = 0.3f;  // hop units
  static constexpr float HopFloor = 0.2f;                        // the shortest interval
  static constexpr int FloorHopsMin = 8, FloorHopsMax = 16;
  static constexpr float BallAhead = 5.0f;  // the ball lies this far in front of a post
  static constexpr float RunnerSpeedCap = 0.75f;

  void Init(const PratciseDefinition* def) override;
  void Restart(bool first) override;
  void Play() override;
  using PratciseData::Fail;
  using PratciseData::Success;
  // Every report is final, whatever the flag.
  void Success(bool checkpoint) override;
  void Fail(bool checkpoint) override;
  void CheckFlags(bool goal, bool behindGoal, bool aut) override;
  void UpdateProgress(PratciseCheckpoint* checkpoint, pw::GameObject* soccerPlayer) override;
  void UpdateProgressExit(PratciseCheckpoint* checkpoint, pw::GameObject* soccerPlayer) override;
  void Update() override;

  // The hopping as play starts it, without touching the bubble.
  void StartBallPlacing();
  // One frame of the hopping (nothing unless the ball hops).
  void PlaceBallRandom(float dt);
  // The ball in front of post i (ignored for a post that does not exist).
  void PlaceBall(int posIndex);
  void ResetBall();
  void RestartPlayerPosition();
  void StopEnemyPlayers();

  SoccerPlayer* Player() const { return _player.empty() ? nullptr : _player[0].Get(); }
  SoccerPlayer* Enemy(int i) const;
  SoccerPlayer* Runner() const { return Enemy(ballPlaceIndex); }
  bool Blocked() const { return blockAll; }
  bool Broken() const { return broken; }
  bool Hopping() const { return ballRandom; }
  bool Speeding() const { return speeding; }
  int BallPlaceIndex() const { return ballPlaceIndex; }
  int FloorHopsWanted() const { return randomMaxSpeedCount; }
  int FloorHops() const { return count; }
  float HopInterval() const { return randomTimeMax; }
  float HopTime() const { return randomTime; }
  bool BallHadOwner() const { return ballHadOwner; }

  // Scene settings.
  pw::Ref<Team> teamA, teamB;
  pw::Ref<PratciseCheckpoint> zoneCheckpoint;  // the user's zone, tag -2; its centre is his start
  pw::Ref<PratciseCheckpoint> midCheckpoint;   // the middle, tag -1
  std::vector<pw::Ref<pw::GameObject>> enemyPositions;  // posts in hop order, facing the ball spot
  pw::Vector2 bubbleFocusPoint{0.0f, -200.0f};          // unused: the bubble stands at (0, -200)
  // The point the still camera frames (the default preset's offset from it); none: the ball.
  pw::Ref<pw::GameObject> cameraTarget;
  std::vector<pw::Ref<pw::GameObject>> sparks;

  // The draws, the shared generator's unless a test scripts them: a hop's step in
  // HopStepMin..HopStepMax and the number of floor hops in FloorHopsMin..FloorHopsMax.
  std::function<float()> drawHopStep;
  std::function<int()> drawFloorHops;

 private:
  void EndHopping();
  void Report(bool success);
  bool IsBallBody(const pw::GameObject* body) const;

  pw::Ref<PlayerSelector> playerSelector;
  pw::Ref<CameraFollowTarget> _camera;
  pw::Ref<PlayerInputManager> inputManager;
  pw::Ref<::Ball> b;
  bool blockAll = true;
  bool broken = false;  // the template fails its check: the level does not play
  int randomMaxSpeedCount = FloorHopsMin;
  bool ballHadOwner = false;
  int ballPlaceIndex = 0;
  bool speeding = true;
  float randomTime = 0.0f;
  float randomTimeMax = 1.0f;
  int count = 0;
  bool ballRandom = false;
};
