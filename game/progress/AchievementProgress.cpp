/*
 * Keeps one shared item per achievement id in memory and writes the whole dictionary to the save
 * file after changes. Every step goes through StepOn into AchievementWrapper::Step, so counting
 * here and counting through a wrapper follow the same rules on the same item. Claiming, completing
 * and rolling back a stage need both a content row and a stored item, and give up without touching
 * anything when either is absent. Load or Create has to fill the dictionary before those actions
 * can find an item, while a step creates its own.
 */
#include "game/progress/AchievementProgress.h"

#include "game/content/Database.h"
#include "game/core/Core.h"
#include "game/progress/ProgressFile.h"

namespace {

const AchievementDefinition* ActiveRow(int id) {
  AchievementDatabase* db = Database::Achievements();
  // Null covers a missing database as well as a missing row, so callers test just the returned
  // pointer.
  return db ? db->GetAchievementDefinition(id) : nullptr;
}

}  // namespace

std::shared_ptr<AchievementProgressItem> AchievementProgress::Find(int id) const {
  if (!progress) return nullptr;
  auto it = progress->find(id);
  return it == progress->end() ? nullptr : it->second;
}

bool AchievementProgress::StepOn(const AchievementDefinition* def, std::optional<float> value, bool save) {
  if (!def) return false;
  auto item = Find(def->Id());
  bool created = false;
  if (!item) {
    item = std::make_shared<AchievementProgressItem>(def->Id());
    // The shared pointer is copied into the dictionary, so the step below changes the stored item
    // and not a detached one.
    SetProgress(def->Id(), item);
    created = true;
  }
  bool changed = false;
  const bool report = AchievementWrapper::Step(*def, *item, value, changed);
  // A new item is written even when save is false; an existing one only when it moved and the
  // caller asked. The result tells about the stage, not about the save.
  if (created || (changed && save)) SaveProgress();
  return report;
}

bool AchievementProgress::UpdateProgress(int achievementId, bool save) {
  return achievementId >= 1 && StepOn(ActiveRow(achievementId), std::nullopt, save);
}
bool AchievementProgress::UpdateProgress(const AchievementDefinition* def, bool save) {
  return StepOn(def, std::nullopt, save);
}
bool AchievementProgress::UpdateProgressF(int achievementId, float value, bool save) {
  return achievementId >= 1 && StepOn(ActiveRow(achievementId), value, save);
}
bool AchievementProgress::UpdateProgressF(const AchievementDefinition* def, float value, bool save) {
  return StepOn(def, value, save);
}

bool AchievementProgress::GetProgressById(int achievementId, std::shared_ptr<AchievementProgressItem>& item) const {
  item = Find(achievementId);
  return item != nullptr;
}

void AchievementProgress::SetProgress(int achievementId, std::shared_ptr<AchievementProgressItem> item) {
  if (!item) return;
  if (!progress) progress.emplace();
  // The lookup inserts an empty slot for a new id. The else branch fills it at once, which matters
  // because Validate rejects a file with a null value.
  auto& slot = (*progress)[achievementId];
  if (slot) slot->Completed(item->Completed());
  else slot = std::move(item);
}

void AchievementProgress::Create() {
  if (!progress) progress.emplace();
  AchievementDatabase* db = Database::Achievements();
  if (!db) return;
  // Ids that already have an item are skipped, so calling this again after new rows appear keeps
  // the earlier progress.
  for (const AchievementDefinition& row : db->AllAchievements())
    if (!Find(row.Id())) (*progress)[row.Id()] = std::make_shared<AchievementProgressItem>(row.Id());
}

bool AchievementProgress::ClaimProgress(int achievementId) {
  if (achievementId < 1) return false;
  const AchievementDefinition* def = ActiveRow(achievementId);
  auto item = Find(achievementId);
  // ClaimNext stands last because it changes the item; the checks before it must pass first.
  if (!def || !item || !AchievementWrapper::ClaimNext(*def, *item)) return false;
  SaveProgress();
  return true;
}

bool AchievementProgress::ResetStageProgress(int achievementId) {
  if (achievementId == 0) return false;
  const AchievementDefinition* def = ActiveRow(achievementId);
  auto item = Find(achievementId);
  if (!def || !item || item->Completed() || !AchievementWrapper::RollBack(*def, *item)) return false;
  SaveProgress();
  return true;
}

void AchievementProgress::Clear() {
  if (progress) progress->clear();
}

bool AchievementProgress::SaveProgress() { return ProgressFile::Save(Core::AchievementProgressSaveFile(), progress); }

bool AchievementProgress::LoadProgress(bool force) {
  if (_loaded && !force) return true;
  _loaded = false;
  SaveRoot loaded;
  // Loading goes into a local, so a failed load leaves the present progress as it was. With
  // _loaded already cleared, the next unforced call tries the file again.
  if (!ProgressFile::Load(Core::AchievementProgressSaveFile(), loaded, &Validate)) return false;
  progress = std::move(loaded);
  _loaded = true;
  return true;
}

bool AchievementProgress::Validate(const SaveRoot& root, std::string& why) {
  if (!root) {
    why = "no achievement dictionary";
    return false;
  }
  return ProgressFile::NoNullValues(*root, why);
}

bool AchievementProgress::ClaimStage(int achievementId) {
  const AchievementDefinition* def = ActiveRow(achievementId);
  auto item = Find(achievementId);
  if (!def || !item || !def->IsClaimable(item->ClaimedProgress(), item->CurrentProgress())) return false;
  item->SetAsSeen();
  const bool claimed = AchievementWrapper::ClaimNext(*def, *item);
  // Saved even when nothing was claimed, since the seen mark may have moved.
  SaveProgress();
  return claimed;
}

bool AchievementProgress::CompleteCurrentStage(int achievementId) {
  const AchievementDefinition* def = ActiveRow(achievementId);
  auto item = Find(achievementId);
  if (!def || !item || item->Completed()) return false;
  const int stage = def->StageByValue(item->CurrentProgress());
  // The value is the end of the stage counted over all stages. With progress 7 and a stage end of
  // 10 the item goes to 10; at 10 already, nothing changes and nothing is saved.
  if (!item->CompleteStage(def->GetValue(stage, true))) return false;
  if (stage == def->MaxStage()) item->Completed(true);
  item->SetAsSeen();
  SaveProgress();
  return true;
}

bool AchievementProgress::Count(int achievementId, bool save) {
  if (!UpdateProgress(achievementId, save)) return false;
  if (auto item = Find(achievementId)) item->SetAsSeen();
  // The step may have saved already, but that was before the item was marked seen, so a second
  // save is needed to keep the mark.
  if (save) SaveProgress();
  return true;
}

std::optional<AchievementWrapper> AchievementProgress::Wrapper(int achievementId) const {
  const AchievementDefinition* def = ActiveRow(achievementId);
  auto item = Find(achievementId);
  if (!def || !item) return std::nullopt;
  return AchievementWrapper(def, item);
}
