#include "game/ui/screens/AchievementUI.h"

#include "engine/core/Trace.h"
#include "game/content/Database.h"
#include "game/progress/AchievementProgress.h"
#include "game/ui/screens/AchievementPopup.h"
#include "game/ui/shell/MainMenu.h"

namespace {
const AchievementDefinition* Active(int id) {
  AchievementDatabase* db = Database::Achievements();
  return db ? db->GetAchievementDefinition(id, false) : nullptr;
}
}  // namespace

void AchievementUI::Start() {
  // The window needs the hub for its marks; its framework set-up does nothing else here.
  if (!mainMenu) mainMenu = pw::Ref<MainMenu>(MainMenu::Instance());
}

void AchievementUI::SetupProgress(std::shared_ptr<AchievementProgress> progress) {
  _progress = std::move(progress);
  if (!mainMenu) mainMenu = pw::Ref<MainMenu>(MainMenu::Instance());
  if (_progress && !_progress->LoadProgress(false)) {
    _progress->Create();
    _progress->SaveProgress();
  }
  Deselect();
}

// A stage was reached: seen, saved when asked, the banner queued and the home mark set.
void AchievementUI::Reached(int achievementId, bool save) {
  const AchievementDefinition* def = Active(achievementId);
  std::shared_ptr<AchievementProgressItem> item;
  if (!def || !_progress->GetProgressById(def->Id(), item) || !item) return;
  item->SetAsSeen();
  if (save) _progress->SaveProgress();
  pw::Trace::Write("achievement_stage", {{"id", achievementId}, {"progress", item->CurrentProgress()},
                                         {"completed", item->Completed()}});
  if (AchievementPopup* p = AchievementPopup::Instance()) p->AddAchievement(def, item);
  if (MainMenu* m = mainMenu.Get()) m->SetAchievementsMark(true);
}

void AchievementUI::UpdateAchievementProgress(int achievementId, bool save) {
  if (!_progress || !_progress->UpdateProgress(achievementId, save)) return;
  Reached(achievementId, save);
}

void AchievementUI::CompleteAchievementStage(int achievementId, bool save) {
  const AchievementDefinition* def = Active(achievementId);
  std::shared_ptr<AchievementProgressItem> item;
  if (!_progress || !def || !_progress->GetProgressById(achievementId, item) || !item || item->Completed()) return;
  const int end = def->GetValue(def->StageByValue(item->CurrentProgress()), true);
  if (!item->CompleteStage(end)) return;
  if (def->StageByValue(item->CurrentProgress()) == def->MaxStage()) item->Completed(true);
  Reached(achievementId, save);
}

void AchievementUI::ResetAchievementStageProgress(int achievementId, bool save) {
  const AchievementDefinition* def = Active(achievementId);
  std::shared_ptr<AchievementProgressItem> item;
  if (!_progress || !def || !_progress->GetProgressById(achievementId, item) || !item || item->Completed()) return;
  const int s = def->StageByValue(item->CurrentProgress());
  const int previousEnd = s < 1 ? 0 : def->GetValue(s - 1, true);
  if (item->ResetStageProgress(previousEnd) && save) _progress->SaveProgress();
}
