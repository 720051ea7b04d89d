#pragma once
// One against one for a free ball. The computer footballer dribbles at the user's goal and
// shoots once within 20 m; while the user has the ball he presses him, or falls back to his
// post while the user is in his own half (x < 0). The user wins an attempt when the ball enters
// a target zone (tag 1) or the computer footballer leaves the playing zone (tag -2); he loses it
// on a hazard (tag -1), any ball flag, or by leaving the playing zone himself. Ranked by the
// successes only: every other measure would be 0.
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

class OneOnOneCareer : public DailyChallengePratcise {
 public:
  static constexpr const char* Name = "OneOnOneCareer";
  static constexpr float ShootDistance = 20.0f;
  static constexpr float ShotPowerMin = 0.25f, ShotPowerMax = 0.75f, ShotSpread = 3.0f;
  static inline const pw::Vector3 BallSpot{-10.0f, 0.0f, 0.0f};

  void Init(const PratciseDefinition* def) override;
  void Restart(bool first) override;
  void Play() override;
  using PratciseData::Fail;
  using PratciseData::Success;
  void Success() override;
  void Fail() override;
  void CheckFlags(bool goal, bool behindGoal, bool aut) override;
  void UpdateProgress(PratciseCheckpoint* checkpoint, pw::GameObject* soccerPlayer) override;
  void UpdateProgressExit(PratciseCheckpoint* checkpoint, pw::GameObject* soccerPlayer) override;
  void Update() override;

  SoccerPlayer* Player() const { return _player.empty() ? nullptr : _player[0].Get(); }
  SoccerPlayer* Opponent() const { return _enemyPlayer.empty() ? nullptr : _enemyPlayer[0].Get(); }
  bool Blocked() const { return blockAll; }
  bool EnemyGoingBack() const { return enemyGoingBack; }
  bool EnemyBallOwner() const { return enemyBallOwner; }

  // Scene settings.
  pw::Ref<Team> teamA, teamB;
  pw::Ref<pw::GameObject> playerPos, enemyPos, playerGoal;
  pw::Ref<PratciseCheckpoint> zoneCheckpoint;  // the playing zone, tag -2
  pw::Vector2 bubbleFocusPoint{-260.0f, -120.0f};
  std::vector<pw::Ref<pw::GameObject>> sparks;

 private:
  void ResetBall();
  void RestartPlayerPosition();
  void StopBoth();
  void Attack(SoccerPlayer* o);
  void Defend(SoccerPlayer* o, SoccerPlayer* user);

  pw::Ref<PlayerSelector> playerSelector;
  pw::Ref<CameraFollowTarget> _camera;
  pw::Ref<PlayerInputManager> inputManager;
  pw::Ref<::Ball> _b;
  bool blockAll = true;
  bool enemyBallOwner = false;
  bool enemyGoingBack = false;
};
