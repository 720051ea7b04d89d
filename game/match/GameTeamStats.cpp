/*
 * Tallies one side's passes and shots, raising the shared StatUpdated after each pass.
 */
#include "game/match/GameTeamStats.h"

void GameTeamStats::Pass(bool completed) {
  ++_passesTotal;
  if (completed) ++_passesCompleted;
  StatUpdated.Invoke(_side, GameStatType::Pass, completed);
}

void GameTeamStats::Shot(bool onTarget) {
  ++_shotsTotal;
  if (!onTarget) ++_shotsOffTarget;
}
