// Achievement progress of the menu scene: prepared at start, changed only through the
// achievements window.
#include "engine/core/Trace.h"
#include "engine/storage/Prefs.h"
#include "game/content/Database.h"
#include "game/core/Core.h"
#include "game/progress/AchievementProgress.h"
#include "game/progress/CareerProgress.h"
#include "game/progress/CopaProgress.h"
#include "game/progress/DailyChallengeProgress.h"
#include "game/progress/DailyChallengeProgressLadder.h"
#include "game/progress/DailyChallengeProgressSave.h"
#include "game/progress/Leveling.h"
#include "game/progress/TournamentProgress.h"
#include "game/progress/VuDProgress.h"
#include "game/ui/screens/AchievementPopup.h"
#include "game/ui/shell/MainMenu.h"

namespace {
// Read with 0 as the default; this code only ever writes 2.
constexpr const char* CategoriesLockedKey = "achievementCategoriesLocked";
}

void MainMenu::AchievementProgressSetup() {
  // A second call keeps the first object, because the window and the banner have been handed that
  // same one and must go on sharing it with the menu.
  if (_achievementProgress) return;
  _achievementProgress = std::make_shared<AchievementProgress>();
  pw::Prefs& prefs = pw::Prefs::Current();
  if (!_achievementProgress->LoadProgress(false)) {
    // A user who has the career behind them gets the categories without the unlock animation.
    if (LastTrophyClaimed()) prefs.SetInt(CategoriesLockedKey, 2);
    _achievementProgress->Create();
    // With a loaded save only a key still at 0 is raised to 2, so another value already stored
    // there is kept.
    _achievementProgress->SaveProgress();
  } else if (prefs.GetInt(CategoriesLockedKey, 0) == 0 && LastTrophyClaimed()) {
    prefs.SetInt(CategoriesLockedKey, 2);
  }
  // The cast gives null for an empty reference as well as for a window of another type, so
  // achievementsWindow is used below only when it is there.
  if (auto* w = dynamic_cast<IAchievementsWindow*>(achievementsWindow.Get())) {
    achievementsWindow->SetBgImage(bgImage.Get());
    w->SetupProgress(_achievementProgress);
  }
  // The banner outlives the menu scene, so an existing one has to be pointed at this menu's new
  // progress object. The factory is used only when there is no banner, and it may return null.
  if (AchievementPopup* popup = AchievementPopup::Instance()) {
    popup->SetupProgress(_achievementProgress);
  } else if (achievementsPopup) {
    if (AchievementPopup* made = achievementsPopup()) made->SetupProgress(_achievementProgress);
  }
}

// Progress is changed through the window, so without one this does nothing.
void MainMenu::AchievementUpdate(int achievId, bool save) {
  if (auto* w = dynamic_cast<IAchievementsWindow*>(achievementsWindow.Get())) w->UpdateAchievementProgress(achievId, save);
}

// The window is passed true whatever the caller gives for the save argument.
void MainMenu::AchievementCompleteStage(int achievId, bool /*save*/) {
  if (auto* w = dynamic_cast<IAchievementsWindow*>(achievementsWindow.Get())) w->CompleteAchievementStage(achievId, true);
}

void MainMenu::AchievementStageReset(int achievId, bool /*save*/) {
  if (auto* w = dynamic_cast<IAchievementsWindow*>(achievementsWindow.Get()))
    w->ResetAchievementStageProgress(achievId, true);
  // Written even when no window took the reset.
  pw::Trace::Write("menu_achievement_reset", {{"id", achievId}});
}

// Missing progress or a missing table counts as not complete, while a category without definitions
// counts as complete. This is not a pure query: it can add an item and save.
bool MainMenu::AchievementsInCategoryComplete(AchievementCategoryType categoryType) {
  AchievementDatabase* table = Database::Achievements();
  if (!_achievementProgress || !table) return false;
  for (const AchievementDefinition& def : table->GetAchievementsByCategory(categoryType)) {
    std::shared_ptr<AchievementProgressItem> item;
    if (!_achievementProgress->GetProgressById(def.Id(), item) || !item) {
      // A definition without a stored item gets a fresh one, saved at once. The category then
      // counts as unfinished and later definitions are not looked at in this call.
      _achievementProgress->SetProgress(def.Id(), std::make_shared<AchievementProgressItem>(def.Id()));
      _achievementProgress->SaveProgress();
      return false;
    }
    if (!item->Completed()) return false;
  }
  return true;
}

void MainMenu::CheckBasicsAchievements() { StartRoutine(CheckBasicsAchievements_Coroutine()); }

void MainMenu::CheckAchievements() { StartRoutine(CheckAchievements_Coroutine()); }

pw::Routine MainMenu::CheckBasicsAchievements_Coroutine() {
  // The progress pointers are tested after this wait, so what counts is their state at the end of
  // the frame and not at the call.
  co_await pw::EndOfFrame();
  if (!_achievementProgress || !_careerProgress) co_return;
  pw::Trace::Write("menu_check_basics_achievements");
  // The update passes false for save, like the others in this routine, and leaves the writing to
  // the single SaveProgress at the end.
  if (_selectedCareerTeamID >= 1) AchievementUpdate(Core::AchievementBasicsPickClubId, false);
  if (Leveling* l = _leveling.Get(); l && l->ClaimedLevel() >= 5)
    AchievementCompleteStage(Core::AchievementBasicsReachLevelId, true);
  // A competition's trophy achievement counts its wins (the reward screen credits each): a saved
  // win must not count again at every start.
  auto CountsWins = [](const TrophyDefinition& t) { return t.Type() == GameType::Tournament || t.Type() == GameType::Season; };
  // Needs a stored node that is both open and completed; the practice check further down asks only
  // for completed.
  auto done = [this](int careerId) {
    std::shared_ptr<CareerProgressNode> node;
    return _careerProgress->GetProgressById(careerId, node) && node && node->Open() && node->Completed();
  };
  // A trophy is credited only if it has both a career id and an achievement id of at least 1 and
  // is not a tournament or season trophy.
  if (TrophyDatabase* trophies = Database::Trophies())
    for (const TrophyDefinition& t : trophies->AllTrophies())
      if (t.CareerId() >= 1 && t.AchievementId() >= 1 && !CountsWins(t) && done(t.CareerId()))
        AchievementUpdate(t.AchievementId(), false);
  if (CareerDatabase* career = Database::Career())
    for (int type = static_cast<int>(BasicsPracticeType::Movement); type <= static_cast<int>(BasicsPracticeType::Special); ++type) {
      // Starts true and falls at the first row that is missing or not completed, so a practice
      // type without rows counts as complete.
      bool complete = true;
      for (const CareerDefinition& row : career->AllPratcisesOfTypeComplete(static_cast<BasicsPracticeType>(type))) {
        std::shared_ptr<CareerProgressNode> node;
        if (!_careerProgress->GetProgressById(row.Id(), node) || !node || !node->Completed()) {
          complete = false;
          break;
        }
      }
      // Achievement ids run in step with the practice types: a type two places after Movement
      // gives AchievementBasicsAllMovementId + 2. Reordering the enum or the ids would credit the
      // wrong achievement.
      const int id = Core::AchievementBasicsAllMovementId + type - static_cast<int>(BasicsPracticeType::Movement);
      if (complete) AchievementUpdate(id, false);
    }
  _achievementProgress->SaveProgress();
}

pw::Routine MainMenu::CheckAchievements_Coroutine() {
  co_await pw::EndOfFrame();
  // Only achievement progress is required here; each other progress holder is tested where it is
  // used, so a missing one skips just its own checks.
  if (!_achievementProgress) co_return;
  pw::Trace::Write("menu_check_achievements");
  pw::Prefs& prefs = pw::Prefs::Current();
  // The lost-match key is a latch: it is only raised from 0 to 1 here, and PlayerLostMatch is not
  // asked again once it is set. The team id must be above 0, as 0 means none is picked.
  if (_tournamentProgress && _selectedTournamentTeamID > 0 && prefs.GetInt(Core::TournamentMatchLostKey, 0) == 0 &&
      _tournamentProgress->PlayerLostMatch(_selectedTournamentTeamID))
    prefs.SetInt(Core::TournamentMatchLostKey, 1);
  if (_vudProgress && _selectedVuDTeamID > 0 && prefs.GetInt(Core::VuDMatchLostKey, 0) == 0 && _vudProgress->PlayerLostMatch())
    prefs.SetInt(Core::VuDMatchLostKey, 1);
  if (_dailyChallengeProgress) {
    if (const auto& save = _dailyChallengeProgress->Save(); save && save->Ladder()) {
      const int d = save->Ladder()->CurrentDivision();
      const int divisionIds[] = {Core::AchievementDailyChallengeSilverId, Core::AchievementDailyChallengeGoldId,
                                 Core::AchievementDailyChallengePlatinumId, Core::AchievementDailyChallengeDiamondId};
      // Reaching a division also credits those below it: division 2 passes for i = 0 and 1, giving
      // silver and gold, while 0 gives none and 4 or more gives all four.
      for (int i = 0; i < 4; ++i)
        if (d > i) AchievementUpdate(divisionIds[i], true);
    }
    // These need both holders: the daily challenge progress must exist, but whether a mode is open
    // is read from career progress.
    if (_careerProgress) {
      const std::pair<SpecialMode, int> modes[] = {{SpecialMode::FastPlayers, Core::AchievementDailyChallengeUltraRushId},
                                                   {SpecialMode::NoGoalies, Core::AchievementDailyChallengeZeroDefenceId},
                                                   {SpecialMode::BouncyBall, Core::AchievementDailyChallengeBouncyBallId},
                                                   {SpecialMode::RandomPower, Core::AchievementDailyChallengeCrazyPowerId},
                                                   {SpecialMode::MaxPower, Core::AchievementDailyChallengeThunderKicksId}};
      for (auto [mode, id] : modes)
        if (_careerProgress->IsSpecialModeOpen(mode)) AchievementUpdate(id, true);
    }
  }
  if (_copaProgress && _copaProgress->IsQualified()) AchievementUpdate(Core::AchievementCopaTournamentQualificationId, true);
  if (_vudProgress && _vudProgress->IsQualified()) AchievementUpdate(Core::AchievementChampionsTournamentQualificationId, true);
  // Reached even when no check above matched, so each run that gets past the first test ends with
  // a save.
  _achievementProgress->SaveProgress();
}
