/*
 * Converts between ranks and reward points and loads the challenge fields. A reward stored in a
 * rank replaces the built-in default, and a stored 0 selects that default.
 */
#include "game/content/BaseChallengeDefinition.h"

int BaseChallengeDefinition::GetBaseReward(int rank) {
  switch (rank) {
    case 0: return Rank0BaseReward;
    case 1: return Rank1BaseReward;
    case 2: return Rank2BaseReward;
    default: return 0;
  }
}

int BaseChallengeDefinition::GetRankScore(const BaseChallengeDefinition& level, int rank) {
  const LevelChallengeRank* r = level.GetRank(rank);
  if (!r) return 0;
  return r->Reward() != 0 ? r->Reward() : GetBaseReward(rank);
}

// Ranks are scanned upwards, so the lowest match wins. GetRankScore takes a 0-based rank but this
// returns a 1-based one: with three ranks storing 0, index 1 is worth 160, and 160 comes back as
// 2.
int BaseChallengeDefinition::GetRankByScore(const BaseChallengeDefinition& level, int score) {
  for (int i = 0; i < level.NumRanks(); ++i) {
    const LevelChallengeRank* r = level.GetRank(i);
    if (!r) continue;
    // A stored 0 means "the default", so it never matches a score of 0 by itself.
    if ((r->Reward() != 0 && score == r->Reward()) || score == GetBaseReward(i)) return i + 1;
  }
  return 0;
}

void BaseChallengeDefinition::Read(ContentReader& r, const nlohmann::json& o) {
  // Loads the inherited fields, id included, before its own.
  BaseCareerDefinition::Read(r, o);
  type = r.Enum(o, "type", LevelChallengeType::Unknown, kLevelChallengeTypeNames);
  typeFlag = static_cast<LevelChallengeTypeFlag>(r.Flags(o, "typeFlag", kLevelChallengeTypeFlagNames));
  numObjectives = r.Int(o, "numObjectives");
  numAttempts = r.Int(o, "numAttempts");
  ranks = r.Rows<LevelChallengeRank>(o, "ranks");
}
