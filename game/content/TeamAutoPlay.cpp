/*
 * Checks both ids and finds their rows, then hands the ratings to Utils::AutoPlayGame, which
 * produces the score.
 */
#include "game/content/TeamAutoPlay.h"

#include "game/content/Database.h"
#include "game/content/TeamDatabase.h"
#include "game/content/TeamDefinition.h"
#include "game/core/Utils.h"

bool AutoPlayTeams(int teamA, int teamB, int& scoreA, int& scoreB) {
  // Cleared before the checks, so each early return leaves a defined 0 : 0 in the caller's
  // variables.
  scoreA = 0;
  scoreB = 0;
  if (teamA <= 0 || teamB <= 0) return false;
  TeamDatabase* teams = Database::Teams();
  if (!teams) return false;
  const TeamDefinition* a = teams->GetTeamById(teamA);
  const TeamDefinition* b = teams->GetTeamById(teamB);
  if (!a || !b) return false;
  auto ratings = [](const TeamDefinition* t) {
    return TeamRatings{t->Stats().Attack(), t->Stats().Midfield(), t->Stats().Defense()};
  };
  Utils::AutoPlayGame(ratings(a), ratings(b), scoreA, scoreB);
  return true;
}
