#pragma once
// A node of the career store: a career level, a trophy (by its career id) or a daily-challenge
// special mode (by its unique id). Its key in the store is its id; `levelId` stays 0.
#include "game/progress/BaseCareerProgressItem.h"

class CareerProgressNode : public BaseCareerProgressItem {
 public:
  CareerProgressNode() = default;
  CareerProgressNode(bool open, bool completed) {
    this->open = open;
    this->completed = completed;
  }

  static void DescribeSave(pw::nrbf::ClassDesc<CareerProgressNode>& d) {
    d.Name("CareerProgressNode").Base<BaseCareerProgressItem>();
  }
};
