#include "game/devtools/AchievementProfiles.h"

#include "engine/storage/Prefs.h"
#include "game/content/Database.h"
#include "game/progress/AchievementProgress.h"
#include "game/ui/shell/MainMenuButtonsWindow.h"

namespace {

// Every achievement of the category at its last stage; claimed, except the first `open` of them.
void Finish(AchievementProgress& progress, AchievementCategoryType type, int open) {
  for (const AchievementDefinition& d : Database::Achievements()->GetAchievementsByCategory(type)) {
    const int end = d.GetValue(d.MaxStage(), true);
    std::shared_ptr<AchievementProgressItem> item;
    if (!progress.GetProgressById(d.Id(), item) || !item) {
      item = std::make_shared<AchievementProgressItem>(d.Id());
      progress.SetProgress(d.Id(), item);  // a stored item would take only the completed flag
    }
    item->CurrentProgress(end);
    item->Completed(true);
    item->ClaimProgress(open-- > 0 ? end - d.GetValue(d.MaxStage(), false) : end);
  }
}

// General done, the Zeri category done but for one claim (achievement 30): claiming it completes
// the category and the cards re-sort with Zeri last.
void ZeriLast() {
  if (const DevProfiles::Profile* p = DevProfiles::Find("career-complete")) p->seed();
  pw::Prefs::Current().SetInt(MainMenuButtonsWindow::OnboardingSeenKey, 1);
  pw::Prefs::Current().SetInt("achievementCategoriesLocked", 2);
  AchievementProgress progress;
  if (!progress.LoadProgress(true)) progress.Create();
  Finish(progress, AchievementCategoryType::General, 0);
  Finish(progress, AchievementCategoryType::Zeri, 1);
  progress.SaveProgress();
}

}  // namespace

std::vector<DevProfiles::Profile> AchievementProfiles() {
  return {{"achievements-zeri-last",
           "career-complete, achievement categories open, General done and Zeri done but for the claim of achievement 30",
           ZeriLast}};
}
