#pragma once
// The basics career nodes.
#include "game/content/BaseLevelDatabase.h"
#include "game/content/CareerDefinition.h"

// The first row whose practice is `pratcise`; null for 0 or less.
template <class T>
T* LevelByPratcise(const BaseLevelDatabase<T>& db, int pratcise) {
  if (pratcise <= 0) return nullptr;
  return FirstRow(db.levels, [pratcise](const T& l) { return l.PratciseId() == pratcise; });
}

class CareerDatabase : public BaseLevelDatabase<CareerDefinition> {
 public:
  CareerDefinition* GetCareerByPratcise(int pratcise) const { return LevelByPratcise(*this, pratcise); }
  auto AllPratcisesOfTypeComplete(BasicsPracticeType type) const {
    return AllLevels() | std::views::filter([type](const CareerDefinition& c) { return c.PratciseType() == type; });
  }
};
