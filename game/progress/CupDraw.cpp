/*
 * Builds group tables and plays out fixtures, which gives the cup draws their standings and
 * knock-out winners. A table from CreateGroup goes through PlayGroup, which changes its rows in
 * place, while a single tie goes through PlayUntilDecided and its goals then go to Winner.
 */
#include "game/progress/CupDraw.h"

#include "game/content/TeamAutoPlay.h"
#include "game/content/DefaultTeamGroups.h"
#include "game/core/Utils.h"
#include "game/progress/SeasonScheduler.h"

namespace cupdraw {

std::optional<league::Rows> CreateGroup(const DefaultTeamGroups* groups, int groupNum) {
  if (!groups) return std::nullopt;
  int num = 0;
  for (const DefaultTeamGroup& g : groups->Groups()) {
    // The count starts at 1 with the first group, so groupNum 0 or one past the last group falls
    // through to nullopt.
    if (++num != groupNum) continue;
    league::Rows table;
    for (int id : g.Teams()) {
      auto row = std::make_shared<SeasonProgressTeam>(id);
      row->SetGroup(groupNum);
      table.push_back(std::move(row));
    }
    return table;
  }
  return std::nullopt;
}

void PlayGroup(league::Rows& table, int numMutualMatches, int myTeamId,
               bool (*userGame)(const SeasonScheduleGame& fixture, int myTeamId, int& home, int& away)) {
  SeasonScheduler scheduler(static_cast<int>(table.size()), numMutualMatches);
  for (const auto& row : table) scheduler.AddTeam(row ? row->ClubId() : 0);
  for (const auto& game : scheduler.GetAllGamesUntil(scheduler.NumRounds())) {
    int home = 0, away = 0;
    if (game->Holds(myTeamId)) {
      // A user fixture without a result is skipped before scoring, so it adds nothing to the
      // table.
      if (!userGame(*game, myTeamId, home, away)) continue;
    } else {
      AutoPlayTeams(game->HomeTeamId(), game->AwayTeamId(), home, away);
    }
    game->SetScore(home, away);
    league::ApplyGameResult(table, *game, false);
  }
}

void PlayUntilDecided(int home, int away, int& homeGoals, int& awayGoals) {
  if (home == 0 || away == 0) {
    // A bye: the draw ran out of opponents, the team there goes through unplayed.
    homeGoals = home != 0 ? 1 : 0;
    awayGoals = home != 0 ? 0 : 1;
    return;
  }
  for (int i = 0; i < MaxLevelReplays; ++i) {
    AutoPlayTeams(home, away, homeGoals, awayGoals);
    if (homeGoals != awayGoals) return;
  }
  // The goals are still level here, so the shoot-out adds one goal to its winner's side: 0 : 0
  // with penalties 4 : 3 becomes 1 : 0.
  int h = 0, a = 0;
  do {
    h = Utils::RandomPenaltyScore();
    a = Utils::RandomPenaltyScore();
  } while (h == a);
  (h > a ? homeGoals : awayGoals) += 1;
}

// A level score would count for the away team, so ties are decided first.
int Winner(int home, int away, int homeGoals, int awayGoals) { return awayGoals < homeGoals ? home : away; }

}  // namespace cupdraw
