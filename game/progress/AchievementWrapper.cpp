/*
 * Applies the step, claim and roll-back rules to a row and an item, without saving. The instance
 * methods return false when the row or the item is null, and otherwise pass both to the static
 * functions.
 */
#include "game/progress/AchievementWrapper.h"

bool AchievementWrapper::Update() {
  bool changed = false;
  return def && progressItem && Step(*def, *progressItem, std::nullopt, changed);
}

bool AchievementWrapper::UpdateF(float value) {
  bool changed = false;
  return def && progressItem && Step(*def, *progressItem, value, changed);
}

bool AchievementWrapper::Claim() { return def && progressItem && ClaimNext(*def, *progressItem); }

bool AchievementWrapper::Step(const AchievementDefinition& def, AchievementProgressItem& item,
                              std::optional<float> value, bool& changed) {
  changed = false;
  if (item.Completed()) return false;
  if (value) {
    const int before = item.CurrentProgress();
    item.FCurrentProgress(item.FCurrentProgress() + *value);
    // The fraction is kept in the float and cut off here. Two steps of 0.6 from zero give 0 and
    // then 1, so only the second goes on to the stage check.
    item.CurrentProgress(static_cast<int>(item.FCurrentProgress()));
    changed = true;
    if (item.CurrentProgress() == before) return false;
  } else {
    item.CurrentProgress(item.CurrentProgress() + 1);
    changed = true;
  }
  bool stageDone = false;
  const int stage = def.StageByValue(item.CurrentProgress(), stageDone);
  if (!stageDone) return false;
  if (stage == def.MaxStage()) item.Completed(true);
  return true;
}

bool AchievementWrapper::ClaimNext(const AchievementDefinition& def, AchievementProgressItem& item) {
  // Claimed 0 means no stage was claimed yet, so stage 0 is next; otherwise it is the one after
  // the stage holding the claimed value.
  const int stage = item.ClaimedProgress() == 0 ? 0 : def.StageByValue(item.ClaimedProgress()) + 1;
  if (stage >= def.TotalStages()) return false;
  return item.ClaimProgress(def.GetValue(stage, true));
}

bool AchievementWrapper::RollBack(const AchievementDefinition& def, AchievementProgressItem& item) {
  const int stage = def.StageByValue(item.CurrentProgress());
  const int target = stage == 0 ? 0 : def.GetValue(stage - 1, true);
  return item.ResetStageProgress(target);
}
