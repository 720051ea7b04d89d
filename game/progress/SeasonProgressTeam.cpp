/*
 * Adds a fixture's score to a table row as seen by that row's club, so the away club's goals are
 * swapped before they are counted.
 */
#include "game/progress/SeasonProgressTeam.h"

#include "game/progress/SeasonScheduleGame.h"

void SeasonProgressTeam::ApplyGame(const SeasonScheduleGame& game) {
  if (clubId == game.HomeTeamId()) Add(game.HomeScore(), game.AwayScore());
  else if (clubId == game.AwayTeamId()) Add(game.AwayScore(), game.HomeScore());
}

void SeasonProgressTeam::Add(int scored, int conceded) {
  if (scored > conceded) ++numWins;
  else if (scored < conceded) ++numLoses;
  else ++numDraws;
  goalsForward += scored;
  goalsAgainst += conceded;
}
