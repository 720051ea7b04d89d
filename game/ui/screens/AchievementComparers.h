#pragma once
// The two orders of the achievements window: cards with work left first, each group by category
// type; rows claimable first, then in progress, then done, each group by id.
#include "game/progress/AchievementWrapper.h"

class AchievementCategory;

class AchievementCategoryComparer {
 public:
  static int Compare(const AchievementCategory* x, const AchievementCategory* y);
  bool operator()(const AchievementCategory* x, const AchievementCategory* y) const { return Compare(x, y) < 0; }
};

class AchievementComparer {
 public:
  static int Compare(const AchievementWrapper& x, const AchievementWrapper& y);
  bool operator()(const AchievementWrapper& x, const AchievementWrapper& y) const { return Compare(x, y) < 0; }
};
