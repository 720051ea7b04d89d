#pragma once
// A level scored by ranks: what the result measures, objectives, attempts and the ranks.
#include <memory>
#include <vector>

#include "game/content/BaseCareerDefinition.h"
#include "game/content/LevelChallengeRank.h"
#include "game/content/LevelEnums.h"

class BaseChallengeDefinition : public BaseCareerDefinition {
 public:
  static constexpr int Rank0BaseReward = 80;
  static constexpr int Rank1BaseReward = 160;
  static constexpr int Rank2BaseReward = 240;
  static constexpr int FailBaseReward = 10;

  virtual int NumRanks() const { return static_cast<int>(ranks.size()); }
  virtual const LevelChallengeRank* GetRank(int index) const {
    if (index < 0 || index >= NumRanks()) return nullptr;
    return ranks[index].get();
  }
  // Every bit of `t` set (HasType(None) is true), unlike the team flag test.
  virtual bool HasType(LevelChallengeTypeFlag t) const {
    return (static_cast<int>(typeFlag) & static_cast<int>(t)) == static_cast<int>(t);
  }
  virtual LevelChallengeType Type() const { return type; }
  virtual int NumObjectives() const { return numObjectives; }
  virtual int NumAttempts() const { return numAttempts; }

  static int GetBaseReward(int rank);
  static int GetBaseFailReward() { return FailBaseReward; }
  // The rank's stored reward, or its default when it stores 0 (0 for a missing rank).
  static int GetRankScore(const BaseChallengeDefinition& level, int rank);
  // Earned points back to a 1-based rank; 0 when no rank is worth that.
  static int GetRankByScore(const BaseChallengeDefinition& level, int score);

  void Read(ContentReader& r, const nlohmann::json& o) override;

  LevelChallengeType type = LevelChallengeType::Unknown;
  LevelChallengeTypeFlag typeFlag = LevelChallengeTypeFlag::None;
  int numObjectives = 0;
  int numAttempts = 0;
  std::vector<std::unique_ptr<LevelChallengeRank>> ranks;
};
