/*
 * Works out stages, progress and claims for staged goals. The values array holds the amount each
 * stage adds, while the values passed in are running totals across all stages, so the methods
 * subtract stage by stage. IsClaimable combines StageByValue with the cumulative end given by
 * GetValue.
 */
#include "game/content/AchievementDefinition.h"

#include "game/services/Vud.h"
#include "engine/ui/Utf8.h"

std::string AchievementDefinition::LocalizedDescription() const {
  if (isLocalized) return description.empty() ? std::string() : Vud::Get(description, Vud::NotTranslated);
  return name.empty() ? std::string() : pw::ui::Utf8::ToUpper(name);
}

// With values {10, 20, 30}, stage 1 gives 20, or 30 with total set.
int AchievementDefinition::GetValue(int stage, bool total) const {
  if (values.empty() || stage < 0 || stage >= TotalStages()) return 0;
  if (!total) return values[stage];
  int sum = 0;
  for (int i = 0; i <= stage; ++i) sum += values[i];
  return sum;
}

int AchievementDefinition::StageByValue(int value) const {
  bool complete = false;
  return StageByValue(value, complete);
}

int AchievementDefinition::StageByValue(int value, bool& complete) const {
  complete = false;
  const int n = TotalStages();
  if (n == 0) return 0;
  if (n == 1) {
    complete = value == values[0];
    return 0;
  }
  // A total on a boundary belongs to the stage it finishes. With {10, 20, 30}, 30 gives stage 1,
  // complete; 31 gives stage 2, not complete.
  int remaining = value;
  for (int i = 0; i < n; ++i) {
    if (values[i] >= remaining) {
      complete = remaining == values[i];
      return i;
    }
    remaining -= values[i];
  }
  // Past the end (only fractional progress such as distance can jump over it): the last stage,
  // reached, so the achievement still completes instead of falling back to stage 0 forever.
  complete = true;
  return n - 1;
}

int AchievementDefinition::StageProgressByValue(int value) const {
  const int n = TotalStages();
  if (n < 2) return value;
  int remaining = value;
  // Here a boundary already counts as the next stage: with {10, 20, 30}, 30 leaves 0. The last
  // stage is never subtracted, so 65 leaves 35.
  for (int i = 0; i < n - 1; ++i) {
    if (remaining < values[i]) break;
    remaining -= values[i];
  }
  return remaining;
}

bool AchievementDefinition::IsClaimable(int claimedValue, int currentValue) const {
  if (claimedValue == currentValue) return false;
  const int s = StageByValue(claimedValue);
  const int e = GetValue(s, true);
  bool complete = false;
  const int a = StageByValue(currentValue, complete);
  if (complete) return true;
  // A claim that ended exactly on a stage's end has used up that stage, so one more must be
  // finished. With {10, 20, 30} and 10 claimed, 15 is only inside stage 1 and gives false; 35 is
  // in stage 2 and gives true.
  if (claimedValue == e) return a - s >= 2;
  return a != s;
}

int AchievementDefinition::GetRewardValue(int stage) const {
  if (rewardValues.empty() || stage < 0 || stage >= TotalRewardValues()) return 0;
  return rewardValues[stage];
}

void AchievementDefinition::Read(ContentReader& r, const nlohmann::json& o) {
  AchievementBaseDefinition::Read(r, o);
  description = r.Text(o, "description");
  isLocalized = r.Bool(o, "isLocalized");
  rewardValues = r.IntArray(o, "rewardValues");
  values = r.IntArray(o, "values");
  icon = r.Text(o, "icon");
  active = r.Bool(o, "active", true);
}

#include "game/content/AchievementDatabase.h"

bool AchievementDatabase::VudKeyFound(const std::string& key) { return Vud::KeyFound(key); }
