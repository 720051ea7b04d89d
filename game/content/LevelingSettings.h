/*
 * Turns a player's total XP into a level and its artwork. GetLevelInfoByXp adds up the rows' needs
 * to find the current level, and GetCurrentLevelXp takes the same needs off the total to give the
 * progress inside it. Both depend on the table order, while the sprite and reward lookups search
 * by levelNum.
 */
#pragma once
// The levelling table: XP needed per player level, shields and level-up rewards.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/content/ContentReader.h"
#include "game/content/RowSequence.h"

class LevelInfo {
 public:
  int LevelNum() const { return levelNum; }
  int XpNeeded() const { return xpNeeded; }
  const std::string& Sprite() const { return shieldSprite; }
  const std::string& RewardSprite() const { return rewardSprite; }
  const std::string& RewardKey() const { return rewardKey; }
  void Read(ContentReader& r, const nlohmann::json& o) {
    levelNum = r.Int(o, "levelNum");
    xpNeeded = r.Int(o, "xpNeeded");
    shieldSprite = r.Text(o, "shieldSprite");
    rewardSprite = r.Text(o, "rewardSprite");
    rewardKey = r.Text(o, "rewardKey");
  }

  int levelNum = 0;
  // XP to get through this one level, not a running total. Rows with 0 or less are left out of the
  // sums, yet such a row is still the answer for XP past the end if it stands last.
  int xpNeeded = 0;
  std::string shieldSprite;
  std::string rewardSprite;
  std::string rewardKey;
};

class LevelingSettings {
 public:
  static constexpr const char* ResourcePath = "Databases/leveling";

  // An empty table gives 0; XP beyond the last need stays at the last row's level.
  int GetLevel(int xp) const {
    const LevelInfo* l = GetLevelInfoByXp(xp);
    return l ? l->LevelNum() : 0;
  }
  const LevelInfo* GetLevelInfoByXp(int xp) const;
  int GetCurrentLevelXp(int xp, bool up = false) const;
  const LevelInfo* GetLevelInfo(int levelNum) const {
    return FirstRow(levels, [levelNum](const LevelInfo& l) { return l.LevelNum() == levelNum; });
  }
  const std::string* GetSprite(int level) const {
    const LevelInfo* l = GetLevelInfo(level);
    return l ? &l->Sprite() : nullptr;
  }
  const std::string* GetRewardSprite(int level) const {
    const LevelInfo* l = GetLevelInfo(level);
    return l ? &l->RewardSprite() : nullptr;
  }
  const std::string* GetRewardKey(int level) const {
    const LevelInfo* l = GetLevelInfo(level);
    return l ? &l->RewardKey() : nullptr;
  }
  // Counts rows without looking at levelNum, so it equals the highest level number when the table
  // runs from 1 without gaps.
  int MaxLevel() const { return static_cast<int>(levels.size()); }

  void Read(ContentReader& r, const nlohmann::json& root) { levels = r.Rows<LevelInfo>(root, "levels"); }
  // Loads a levelling table by resource path; null (with a message) when missing or broken.
  static std::shared_ptr<LevelingSettings> Load(std::string_view resourcePath = ResourcePath);

  std::vector<std::unique_ptr<LevelInfo>> levels;
};
