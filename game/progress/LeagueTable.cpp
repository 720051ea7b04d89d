/*
 * Applies fixture results to a vector of club rows and finds rows by a linear scan. A score
 * reaches the rows only through ApplyGameResult, and the order changes only in Sort.
 */
#include "game/progress/LeagueTable.h"

#include "game/content/TeamAutoPlay.h"
#include "game/core/Utils.h"
#include "game/progress/SeasonProgressComparer.h"
#include "game/progress/SeasonScheduleGame.h"

namespace league {

SeasonProgressTeam* FindRow(const Rows& rows, int clubId) {
  for (const auto& r : rows)
    if (r && r->ClubId() == clubId) return r.get();
  return nullptr;
}

int Position(const Rows& rows, int clubId) {
  for (size_t i = 0; i < rows.size(); ++i)
    if (rows[i] && rows[i]->ClubId() == clubId) return static_cast<int>(i) + 1;
  return 0;
}

bool ApplyGameResult(Rows& rows, const SeasonScheduleGame& game, bool sort) {
  SeasonProgressTeam* home = FindRow(rows, game.HomeTeamId());
  SeasonProgressTeam* away = FindRow(rows, game.AwayTeamId());
  // Both rows are looked up before either changes, so a fixture is never counted for one club
  // alone.
  if (!home || !away) return false;
  home->ApplyGame(game);
  away->ApplyGame(game);
  if (sort) Sort(rows);
  return true;
}

void AutoPlayGame(Rows& rows, SeasonScheduleGame& game) {
  int home = 0, away = 0;
  AutoPlayTeams(game.HomeTeamId(), game.AwayTeamId(), home, away);  // unknown clubs play 0 : 0
  // The rows read the score from the fixture, so it must be stored before the result is applied.
  game.SetScore(home, away);
  ApplyGameResult(rows, game, false);
}

void Sort(Rows& rows) { SeasonProgressComparer::Sort(rows); }

}  // namespace league
