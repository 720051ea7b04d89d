// Achievement progress of the menu scene: prepared at start, changed only through the
// achievements window.
#include "engine/core/Trace.h"
#include "engine/storage/Prefs.h"
#include "game/progress/AchievementProgress.h"
#include "game/progress/CareerProgress.h"
#include "game/ui/shell/MainMenu.h"

namespace {
constexpr const char* CategoriesLockedKey = "achievementCategoriesLocked";
}

void MainMenu::AchievementProgressSetup() {
  if (_achievementProgress) return;
  _achievementProgress = std::make_shared<AchievementProgress>();
  pw::Prefs& prefs = pw::Prefs::Current();
  if (!_achievementProgress->LoadProgress(false)) {
    // A user who has the career behind them gets the categories without the unlock animation.
    if (LastTrophyClaimed()) prefs.SetInt(CategoriesLockedKey, 2);
    _achievementProgress->Create();
    _achievementProgress->SaveProgress();
  } else if (prefs.GetInt(CategoriesLockedKey, 0) == 0 && LastTrophyClaimed()) {
    prefs.SetInt(CategoriesLockedKey, 2);
  }
  if (auto* w = dynamic_cast<IAchievementsWindow*>(achievementsWindow.Get())) {
    achievementsWindow->SetBgImage(bgImage.Get());
    w->SetupProgress(_achievementProgress);
  }
  // The pop-up that queues completed stages belongs to the achievements screens' issue; it takes
  // the progress from the window above.
}

void MainMenu::AchievementUpdate(int achievId, bool save) {
  if (auto* w = dynamic_cast<IAchievementsWindow*>(achievementsWindow.Get())) w->UpdateAchievementProgress(achievId, save);
}

void MainMenu::AchievementCompleteStage(int achievId, bool /*save*/) {
  if (auto* w = dynamic_cast<IAchievementsWindow*>(achievementsWindow.Get())) w->CompleteAchievementStage(achievId, true);
}

void MainMenu::AchievementStageReset(int achievId, bool /*save*/) {
  if (auto* w = dynamic_cast<IAchievementsWindow*>(achievementsWindow.Get()))
    w->ResetAchievementStageProgress(achievId, true);
  pw::Trace::Write("menu_achievement_reset", {{"id", achievId}});
}

void MainMenu::CheckBasicsAchievements() { pw::Trace::Write("menu_check_basics_achievements"); }

void MainMenu::CheckAchievements() { pw::Trace::Write("menu_check_achievements"); }
