#pragma once
// One challenge of a daily cycle (or the cycle's special-mode match) and the best ladder points
// the player earned with it in this cycle.
#include "game/progress/BaseCareerProgressItem.h"

class DailyChallengeCycleItem : public BaseCareerProgressItem {
 public:
  DailyChallengeCycleItem() = default;
  explicit DailyChallengeCycleItem(int levelId) : BaseCareerProgressItem(levelId) {}

  int MaxScore() const { return maxScore; }
  void SetScore(int score) { maxScore = score; }

  static void DescribeSave(pw::nrbf::ClassDesc<DailyChallengeCycleItem>& d) {
    d.Name("DailyChallengeCycleItem").Field("maxScore", &DailyChallengeCycleItem::maxScore).Base<BaseCareerProgressItem>();
  }

 private:
  int maxScore = 0;
};
