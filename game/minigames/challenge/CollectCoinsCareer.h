#pragma once
// Collect coins: the user runs one footballer (no ball) over the play area and takes floating
// coins; a computer opponent starts collecting too once the user has taken the first. A taken
// coin comes back elsewhere at once. Each coin of the user is one counted step of the run in
// every level type; a bad coin (tag -1) counts as taken but is worth nothing, and in Attempts
// levels ends the attempt. Leaving the play area (tag -2) loses the attempt for the user and
// wins it when the opponent does.
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/practice/DailyChallengePratcise.h"

namespace pw {
class GameObject;
}
class Ball;
class CameraFollowTarget;
class Coin;
class PlayerInputManager;
class PlayerSelector;
class PratciseCheckpoint;
class SoccerPlayer;
class Team;

class CollectCoinsCareer : public DailyChallengePratcise {
 public:
  static constexpr const char* Name = "CollectCoinsCareer";
  static constexpr float Area = 20.0f, Clear = 10.0f;  // coins are drawn in -20..20, 10 apart
  static constexpr float SpinPerFrame = 2.0f;
  static constexpr float EnemySpeed = 0.5f;
  static constexpr int EnemyCoinsToWin = 10;
  static constexpr float MidpointApart = 20.0f, NearZone = 27.0f, FarFromEnemy = 10.0f;

  void Init(const PratciseDefinition* def) override;
  void Restart(bool first) override;
  void Play() override;
  using PratciseData::Fail;
  using PratciseData::Success;
  void Success(bool checkpoint) override;
  void Fail(bool checkpoint) override;
  void CheckFlags(bool goal, bool behindGoal, bool aut) override;
  void UpdateProgress(PratciseCheckpoint* checkpoint, pw::GameObject* obj) override;
  void UpdateProgressExit(PratciseCheckpoint* checkpoint, pw::GameObject* obj) override;
  void Update() override;

  void EnemyBehaviour();
  void UpdateCoins();
  void RestartPlayerPosition();
  void InitCoins();
  // Which of the one-coin cases placed the coin ('A' to 'D'; 0 for the many-coin draw).
  char RespawnCoin(pw::GameObject* coin);
  void FindRandomTarget();
  // Where the ray from linePoint1 along lineVec1 meets the one from linePoint2 along lineVec2,
  // ahead on both; false (and the origin) when they miss, run parallel or lie in no one plane.
  static bool LineLineIntersection(pw::Vector3& intersection, const pw::Vector3& linePoint1, const pw::Vector3& lineVec1,
                                   const pw::Vector3& linePoint2, const pw::Vector3& lineVec2);

  SoccerPlayer* Player() const { return _player.empty() ? nullptr : _player[0].Get(); }
  SoccerPlayer* Enemy() const { return _enemyPlayer.empty() ? nullptr : _enemyPlayer[0].Get(); }
  bool Blocked() const { return blockAll; }
  int UserCoins() const { return _spawnedCoinsCounter; }
  int EnemyCoins() const { return _enemyCoinsCounter; }
  pw::GameObject* EnemyTarget() const { return enemyTarget.Get(); }
  static Coin* CoinOf(const pw::GameObject* coin);

  // Scene settings.
  int activeCoins = 4;
  pw::Ref<Team> teamA, teamB;
  pw::Ref<PratciseCheckpoint> zoneCheckpoint;
  pw::Ref<pw::GameObject> cameraTarget;  // optional: the point the frozen camera is placed for
  // The coin template: makes one coin (a zone tagged 1 with its Coin) under the given parent.
  std::function<pw::GameObject*(pw::GameObject* parent)> coinTr;
  pw::Ref<pw::GameObject> coinsParent;          // where the copies go; the draws are local to it
  std::vector<pw::Ref<pw::GameObject>> badCoins;  // placed by the scene, tagged -1
  std::vector<pw::Ref<pw::GameObject>> sparks;

  std::vector<pw::Ref<pw::GameObject>> coinsTr;  // the live coins
  int MaxNumSpawns = 10;                         // coins of a Score run

 private:
  void Report(bool success, bool checkpoint);
  void StopPlayers();
  void BlockCoins(bool block);
  void PopUp(pw::GameObject* coin, int value, const pw::Color& c, int size = 144);
  void PopUp(pw::GameObject* coin, const std::string& text, const pw::Color& c, int size = 144);

  pw::Ref<PlayerSelector> playerSelector;
  pw::Ref<CameraFollowTarget> _camera;
  pw::Ref<PlayerInputManager> inputManager;
  pw::Ref<::Ball> b;
  int _spawnedCoinsCounter = 0;
  int _enemyCoinsCounter = 0;
  bool blockAll = true;
  pw::Ref<pw::GameObject> enemyTarget;
};
