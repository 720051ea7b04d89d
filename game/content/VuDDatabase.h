/*
 * Adds a search by practice to the inherited level table, delegating to LevelByPratcise.
 */
#pragma once
// The VuD levels.
#include "game/content/CareerDatabase.h"
#include "game/content/VuDDefinition.h"

class VuDDatabase : public BaseLevelDatabase<VuDDefinition> {
 public:
  VuDDefinition* GetChallengeByPratcise(int pratcise) const { return LevelByPratcise(*this, pratcise); }
};
