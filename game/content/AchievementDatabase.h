/*
 * Loads three tables from one JSON root and answers lookups by scanning them in order. The vectors
 * own the rows, while lookups hand out pointers and lazy views into them, so a result must not be
 * used after Read replaces the tables.
 */
#pragma once
// The achievement table: icons, categories and achievements.
#include <memory>
#include <string>
#include <vector>

#include "game/content/AchievementDefinition.h"
#include "game/content/RowSequence.h"

class AchievementDatabase {
 public:
  auto AllCategories() const { return NonEmpty(categories); }
  auto AllAchievements(bool activeOnly = true) const {
    // The view is evaluated after this method returns, so the filter captures the flag by value.
    return NonEmpty(achievements) |
           std::views::filter([activeOnly](const AchievementDefinition& a) { return !activeOnly || a.IsActive(); });
  }
  AchievementDefinition* GetAchievementDefinition(int achievementId, bool allowDisabled = false) const {
    if (achievementId <= 0) return nullptr;
    // The active test is part of the match, so a disabled row does not hide a later active one
    // with the same id.
    return FirstRow(achievements, [&](const AchievementDefinition& a) {
      return a.Id() == achievementId && (allowDisabled || a.IsActive());
    });
  }
  // Inactive rows and rows with id 0 are left out, with no option to include them.
  auto GetAchievementsByCategory(AchievementCategoryType category) const {
    return NonEmpty(achievements) | std::views::filter([category](const AchievementDefinition& a) {
             return a.Id() != 0 && a.CategoryType() == category && a.IsActive();
           });
  }
  // Both sizes count slots, so they can exceed the number of rows the views yield.
  int CategoriesSize() const { return static_cast<int>(categories.size()); }
  int AchievementsSize() const { return static_cast<int>(achievements.size()); }
  const std::string* GetIcon(int num) const {
    return num >= 0 && num < static_cast<int>(icons.size()) ? &icons[num] : nullptr;
  }
  int GetIconId(const std::string& spr) const {
    for (size_t i = 0; i < icons.size(); ++i)
      if (icons[i] == spr) return static_cast<int>(i);
    return 0;
  }
  static bool VudKeyFound(const std::string& key);

  void Read(ContentReader& r, const nlohmann::json& root) {
    icons = r.TextArray(root, "icons");
    categories = r.Rows<AchievementCategoryDefinition>(root, "categories");
    achievements = r.Rows<AchievementDefinition>(root, "achievements");
  }

  std::vector<std::string> icons;
  std::vector<std::unique_ptr<AchievementCategoryDefinition>> categories;
  std::vector<std::unique_ptr<AchievementDefinition>> achievements;
};
