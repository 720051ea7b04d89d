/*
 * Ranks table rows by comparing one criterion after another until one differs, and sorts them with
 * that order. Club names come from the team database at each comparison.
 */
#include "game/progress/SeasonProgressComparer.h"

#include <algorithm>
#include <string>

#include "game/content/Database.h"
#include "game/content/TeamDatabase.h"
#include "game/content/TeamDefinition.h"
#include "game/progress/SeasonProgressTeam.h"
#include "game/services/NameOrder.h"

namespace {

std::string ClubName(int id) {
  const TeamDatabase* teams = Database::Teams();
  const TeamDefinition* t = teams ? teams->GetTeamById(id) : nullptr;
  // An unknown club compares as an empty name.
  return t ? t->Name() : std::string();
}

int ByName(int x, int y) {
  const int c = NameOrder::Compare(ClubName(x), ClubName(y));
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

// Higher ranks first: negative when a is more than b.
int Descending(int a, int b) { return a > b ? -1 : (a < b ? 1 : 0); }

}  // namespace

int SeasonProgressComparer::Compare(const SeasonProgressTeam* x, const SeasonProgressTeam* y) const {
  const bool xEmpty = !x || x->ClubId() == 0, yEmpty = !y || y->ClubId() == 0;
  // One empty side goes last; two empty sides are equal, which the sort needs for a consistent
  // order.
  if (xEmpty || yEmpty) return xEmpty == yEmpty ? 0 : (xEmpty ? 1 : -1);
  if (int c = Descending(x->NumPoints(), y->NumPoints())) return c;
  if (int c = Descending(x->NumMatches(), y->NumMatches())) return c;
  if (int c = Descending(x->GoalDiff(), y->GoalDiff())) return c;
  if (int c = Descending(x->GoalsForward(), y->GoalsForward())) return c;
  // Match counts are equal by now, so names decide only at 0 matches each. Later, full ties return
  // 0 and the stable sort keeps their previous order.
  if (x->NumMatches() > 0 || y->NumMatches() > 0) return 0;
  return ByName(x->ClubId(), y->ClubId());
}

void SeasonProgressComparer::Sort(std::vector<std::shared_ptr<SeasonProgressTeam>>& rows) {
  std::stable_sort(rows.begin(), rows.end(), SeasonProgressComparer{});
}
