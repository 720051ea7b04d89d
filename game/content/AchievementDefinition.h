#pragma once
// Achievement rows: staged goals with a reward per stage, grouped in categories.
#include <string>
#include <vector>

#include "game/content/ContentReader.h"

enum class AchievementCategoryType { General = 0, Basics = 1, DailyChallenges = 2, Zeri = 3, Champions = 4, QuickMatch = 5, Tournament = 6, Season = 7 };
inline constexpr EnumName kAchievementCategoryTypeNames[] = {
    {"General", 0},   {"Basics", 1},     {"DailyChallenges", 2}, {"Zeri", 3},
    {"Champions", 4}, {"QuickMatch", 5}, {"Tournament", 6},      {"Season", 7}};

class AchievementBaseDefinition {
 public:
  virtual ~AchievementBaseDefinition() = default;
  virtual int Id() const { return id; }
  virtual AchievementCategoryType CategoryType() const { return categoryType; }
  const std::string& Name() const { return name; }
  virtual void Read(ContentReader& r, const nlohmann::json& o) {
    name = r.Text(o, "name");
    id = r.Int(o, "id");
    categoryType = r.Enum(o, "categoryType", AchievementCategoryType::General, kAchievementCategoryTypeNames);
  }

  std::string name;
  int id = 0;
  AchievementCategoryType categoryType = AchievementCategoryType::General;
};

class AchievementCategoryDefinition : public AchievementBaseDefinition {};

class AchievementDefinition : public AchievementBaseDefinition {
 public:
  const std::vector<int>& RewardValues() const { return rewardValues; }
  const std::vector<int>& Values() const { return values; }
  bool IsActive() const { return active; }
  const std::string& Icon() const { return icon; }
  const std::string& Description() const { return description; }
  const std::string& VudKey() const { return description; }
  bool IsLocalized() const { return isLocalized; }
  void SetLocalized(bool v) { isLocalized = v; }
  // The description format (its {0} is the stage target), or the name in capitals.
  std::string LocalizedDescription() const;

  int TotalStages() const { return static_cast<int>(values.size()); }
  int MaxStage() const { return TotalStages() > 0 ? TotalStages() - 1 : 0; }
  // The stage's amount, or with `total` the end of that stage; 0 beyond the last stage.
  int GetValue(int stage, bool total = false) const;
  // A value beyond the end of the last of two or more stages counts as that stage completed.
  int StageByValue(int value) const;
  int StageByValue(int value, bool& complete) const;
  int StageProgressByValue(int value) const;
  bool IsClaimable(int claimedValue, int currentValue) const;
  int TotalRewardValues() const { return static_cast<int>(rewardValues.size()); }
  int GetRewardValue(int stage) const;

  void Read(ContentReader& r, const nlohmann::json& o) override;

  std::string description;
  bool isLocalized = false;
  std::vector<int> rewardValues;
  std::vector<int> values;
  std::string icon;
  bool active = true;
};
