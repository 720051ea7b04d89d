#pragma once
// One side's live numbers in a running match: possession seconds, passes and shots.
#include "engine/core/Event.h"
#include "game/match/MatchEnums.h"

class GameTeamStats {
 public:
  // A completed or failed pass of a side (the only type raised here).
  static inline pw::Event<TeamSide, GameStatType, bool> StatUpdated;

  explicit GameTeamStats(TeamSide side) : _side(side) {}

  void Pass(bool completed);
  void Shot(bool onTarget);
  void Posession(float time) { _posessionTotal += time; }
  void Clear() { _posessionTotal = 0.0f; }
  void Debug(const char* /*label*/) const {}

  int GetShotsTotal() const { return _shotsTotal; }
  int GetShotsOnTargetTotal() const { return _shotsTotal - _shotsOffTarget; }
  float GetPossessionTotal() const { return _posessionTotal; }
  int GetPassesCompleted() const { return _passesCompleted; }
  int GetPassesTotal() const { return _passesTotal; }
  TeamSide Side() const { return _side; }

 private:
  float _posessionTotal = 0.0f;
  int _shotsTotal = 0;
  int _shotsOffTarget = 0;
  int _passesTotal = 0;
  int _passesCompleted = 0;
  TeamSide _side;
};
