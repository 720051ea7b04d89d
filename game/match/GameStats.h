#pragma once
// The live team statistics of the running match, fed by the ball and the match controller.
// Possession is timed on real time, so a paused match (time scale 0) credits nothing.
#include <memory>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Singleton.h"
#include "game/match/GameTeamStats.h"
#include "game/match/MatchContracts.h"

class GameStats : public pw::Component, public IMatchStats, public pw::SceneInstance<GameStats> {
 public:
  // The first GameStats of the scene; later ones stay unregistered and hold no side statistics.
  static GameStats* Instance() { return pw::SceneInstance<GameStats>::Instance(); }

  void Awake() override;
  void OnDestroy() override;

  GameTeamStats* Stats(TeamSide side) const { return side == TeamSide::Home ? _homeStats.get() : _awayStats.get(); }
  // Whole-number shares of two possession times that add up to 100: the home share rounded to the
  // nearest (halves to even), the away share the rest; with no time on either side, 50 each.
  static std::pair<int, int> PossessionShares(float home, float away);

  void StartLogging();
  void StopLogging();
  void AddPossessionOnPause();
  void UpdatePosession(BallOwner* owner) override;
  void PassStart(TeamSide side) override;
  void PassFinished(TeamSide side);
  void ResetPassFlag() { _passStarted = false; }
  void ShotStart(TeamSide side) override;
  void ShotOnTarget(TeamSide side) override;
  void ShotOffTarget(TeamSide side) override;
  void Clear();
  void Show() {}

 private:
  void AddPosession();
  void CountShot(TeamSide goalSide, bool onTarget);

  std::unique_ptr<GameTeamStats> _homeStats;
  std::unique_ptr<GameTeamStats> _awayStats;
  double _logPosessionStart = 0.0;
  TeamSide _currentPosession = TeamSide::Home;
  bool _hasPosession = false;
  bool _shotStarted = false;
  TeamSide _shotSide = TeamSide::Home;
  bool _passStarted = false;
  TeamSide _passSide = TeamSide::Home;
};
