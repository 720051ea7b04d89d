/*
 * Looks up Zeri levels by pratcise through the shared LevelByPratcise helper, adding no state.
 */
#pragma once
// The Zeri levels.
#include "game/content/CareerDatabase.h"
#include "game/content/CopaDefinition.h"

class CopaDatabase : public BaseLevelDatabase<CopaDefinition> {
 public:
  CopaDefinition* GetChallengeByPratcise(int pratcise) const { return LevelByPratcise(*this, pratcise); }
};
