/*
 * Credits the match's tallies to the footballers a team record knows; the tallies stay, so
 * applying twice counts them twice.
 */
#include "game/match/MatchStats.h"

#include "game/progress/TeamStats.h"

bool MatchStats::ApplyTo(TeamStats& ts) const {
  bool applied = false;
  for (const auto& [id, stats] : playerStats)
    if (PlayerStats* p = ts.GetPlayer(id)) {
      p->AddMatchStats(stats.goals, stats.assists, false);
      applied = true;
    }
  return applied;
}
