/*
 * Turns ball events into totals for the two sides. Gaining the ball settles an open pass and
 * closes the other side's possession span, and a shot stays pending until it is counted or
 * UpdatePosession drops it. Possession time is credited only when a span closes, so totals lag
 * behind the live span.
 */
#include "game/match/GameStats.h"

#include <cmath>

#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "game/match/BallOwner.h"


void GameStats::Awake() {
  // A second instance leaves here with null side statistics, hence the _homeStats tests before
  // counting.
  if (Instance()) return;
  RegisterInstance(this);
  IMatchStats::Register(this, this);
  _homeStats = std::make_unique<GameTeamStats>(TeamSide::Home);
  _awayStats = std::make_unique<GameTeamStats>(TeamSide::Away);
}

void GameStats::OnDestroy() { IMatchStats::Unregister(this); }

std::pair<int, int> GameStats::PossessionShares(float home, float away) {
  // The negated test also catches NaN.
  if (!(home + away > 0.0f)) return {50, 50};
  // Times 1 and 7 give 12.5, which rounds to 12, so the result is 12 and 88.
  const int h = static_cast<int>(std::nearbyint(home * 100.0f / (home + away)));
  return {h, 100 - h};
}

void GameStats::AddPosession() {
  if (!_hasPosession || !_homeStats) return;
  Stats(_currentPosession)->Posession(static_cast<float>(pw::Time::realtimeAsDouble() - _logPosessionStart));
}

void GameStats::StartLogging() { _logPosessionStart = pw::Time::realtimeAsDouble(); }

void GameStats::StopLogging() {
  // Must precede clearing the flag, since AddPosession credits nothing without it.
  AddPosession();
  _hasPosession = false;
}

void GameStats::AddPossessionOnPause() {
  if (!_hasPosession) return;
  AddPosession();
  _logPosessionStart = pw::Time::realtimeAsDouble();
}

void GameStats::UpdatePosession(BallOwner* owner) {
  if (owner && owner->ParentTeam()) {
    const TeamSide side = owner->ParentTeam()->Side();
    // The pass counts as completed when the side now on the ball is the one that passed.
    PassFinished(side);
    if (_hasPosession && side != _currentPosession) {
      AddPosession();
      _logPosessionStart = pw::Time::realtimeAsDouble();
    } else if (!_hasPosession) {
      _logPosessionStart = pw::Time::realtimeAsDouble();
    }
    _hasPosession = true;
    _currentPosession = side;
  }
  _shotStarted = false;
}

void GameStats::PassStart(TeamSide side) {
  _passSide = side;
  _passStarted = true;
}

void GameStats::PassFinished(TeamSide side) {
  if (_passStarted && _homeStats) Stats(_passSide)->Pass(side == _passSide);
  _passStarted = false;
}

void GameStats::ShotStart(TeamSide side) {
  _shotSide = side;
  _shotStarted = true;
}

void GameStats::CountShot(TeamSide goalSide, bool onTarget) {
  // Counts only at the opponent's goal; clearing the flag afterwards keeps one shot from counting
  // twice.
  if (_shotStarted && goalSide != _shotSide && _homeStats) Stats(_shotSide)->Shot(onTarget);
  _shotStarted = false;
}

void GameStats::ShotOnTarget(TeamSide side) { CountShot(side, true); }
void GameStats::ShotOffTarget(TeamSide side) { CountShot(side, false); }

void GameStats::Clear() {
  if (!_homeStats) return;
  _homeStats->Clear();
  _awayStats->Clear();
}
