/*
 * Three-way comparisons that return -1, 0 or 1, which the call operators in the header turn into
 * the strict "less than" that standard sorting needs.
 */
#include "game/ui/screens/AchievementComparers.h"

#include "game/ui/screens/AchievementCategory.h"

namespace {
// Compares instead of subtracting, which could overflow for values far apart.
int Order(int a, int b) { return a < b ? -1 : (a > b ? 1 : 0); }
}  // namespace

int AchievementCategoryComparer::Compare(const AchievementCategory* x, const AchievementCategory* y) {
  if (!x->Completed() && y->Completed()) return -1;
  if (x->Completed() && !y->Completed()) return 1;
  return Order(static_cast<int>(x->CategoryType()), static_cast<int>(y->CategoryType()));
}

int AchievementComparer::Compare(const AchievementWrapper& x, const AchievementWrapper& y) {
  auto claimable = [](const AchievementWrapper& w) {
    return w.Def() && w.ProgressItem() &&
           w.Def()->IsClaimable(w.ProgressItem()->ClaimedProgress(), w.ProgressItem()->CurrentProgress());
  };
  auto completed = [](const AchievementWrapper& w) { return w.ProgressItem() && w.ProgressItem()->Completed(); };
  // A row without a definition sorts as id 0.
  auto id = [](const AchievementWrapper& w) { return w.Def() ? w.Def()->Id() : 0; };
  const bool cx = claimable(x), cy = claimable(y);
  if (cx != cy) return cx ? -1 : 1;
  // Two claimable rows skip the completed test, so their ids alone decide.
  if (!cx) {
    if (completed(x) && !completed(y)) return 1;
    if (!completed(x) && completed(y)) return -1;
  }
  return Order(id(x), id(y));
}
