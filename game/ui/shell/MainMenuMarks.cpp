// Attention marks on the home tiles and the top bar's home button, and the match preview put
// over a mode screen.
#include "engine/core/Trace.h"
#include "game/content/AchievementDatabase.h"
#include "game/content/Database.h"
#include "game/content/TrophyDatabase.h"
#include "engine/storage/Prefs.h"
#include "game/progress/AchievementProgress.h"
#include "game/progress/CareerProgress.h"
#include "game/progress/CopaProgress.h"
#include "game/progress/DailyChallengeProgress.h"
#include "game/progress/DailyChallengeProgressSave.h"
#include "game/progress/VuDProgress.h"
#include "game/ui/shell/MainMenu.h"
#include "game/ui/shell/TopLeftMenu.h"

namespace {
// Gives null both for an empty reference and for a window that lacks the interface, so callers
// test the result before using it.
IMainButtonsWindow* Home(const pw::Ref<MenuWindow>& w) { return dynamic_cast<IMainButtonsWindow*>(w.Get()); }
}  // namespace

// True for active forces the mark on. False does not clear it but has it worked out from the
// stored progress, so a caller that only wants a refresh passes false.
void MainMenu::SetCareerMark(bool active, bool updateModesUI) {
  bool mark = active;
  if (!mark) {
    // Until the career's last trophy is claimed the other modes are not looked at. The flag reads
    // as 1 when it was never stored, so a new player gets the mark.
    if (!_careerProgress || !_careerProgress->LastTrophyIsClaimed()) {
      mark = pw::Prefs::Current().GetInt("unlockBasics", 1) == 1;
    } else {
      if (_dailyChallengeProgress && _dailyChallengeProgress->Save()) {
        if (!_dailyChallengeProgress->HasName()) {
          mark = true;
        } else {
          int64_t ticksLeft = 0;
          // ticksLeft starts at 0, so a failed check that leaves it untouched counts as time run
          // out and sets the mark, just as a zero or negative remainder does.
          if (!_dailyChallengeProgress->Save()->ValidTimeSpan(ticksLeft)) _dailyChallengeProgress->SaveTimeout();
          if (ticksLeft <= 0) mark = true;
        }
      }
      // Generic because the two progress classes differ. Without progress there is nothing to wait
      // for; with it, team 0 (none chosen) is enough on its own, even when no trophy is open or
      // claimed.
      auto cupWaits = [](const auto& progress, int team) {
        if (!progress) return false;
        return progress->TrophyIsOpenNotClaimed() || progress->TrophyIsClaimed() || team == 0;
      };
      if (cupWaits(_copaProgress, _selectedCopaTeamID)) mark = true;
      if (cupWaits(_vudProgress, _selectedVuDTeamID)) mark = true;
    }
  }
  pw::Trace::Write("menu_mark", {{"mark", "career"}, {"active", mark}});
  if (IMainButtonsWindow* home = Home(mainButtonsWindow)) home->SetCareerMark(mark);
  if (updateModesUI) SetupGameModesUI();
}

// Counts the claimable achievements. With no progress or no database the count stays 0, which
// still goes to the home tiles and so takes an old mark away.
void MainMenu::SetAchievementsMark(bool updateHome) {
  int count = 0;
  if (_achievementProgress)
    if (AchievementDatabase* db = Database::Achievements())
      for (const AchievementDefinition& a : db->AllAchievements(true)) {
        std::shared_ptr<AchievementProgressItem> item;
        if (_achievementProgress->GetProgressById(a.Id(), item) && item &&
            a.IsClaimable(item->ClaimedProgress(), item->CurrentProgress()))
          ++count;
      }
  if (IMainButtonsWindow* home = Home(mainButtonsWindow)) home->SetAchievementsMark(count);
  // Kept because HomeButtonMark does not count again; it reads this flag, so the flag has to be
  // set before the call below.
  _achievementsMarkActive = count > 0;
  pw::Trace::Write("menu_mark", {{"mark", "achievements"}, {"count", count}});
  if (updateHome) HomeButtonMark();
}

// Stops at the first completed trophy not yet seen. Besides returning the answer, a finished
// search stores it in _trophyMarkActive for the home button.
bool MainMenu::AnyTrophyNotSeen() {
  if (!_careerProgress) return false;
  if (TrophyDatabase* db = Database::Trophies())
    for (const TrophyDefinition& t : db->AllTrophies()) {
      // Career ids start at 1 here, so a trophy with id 0 has no node to look up. Trophies that
      // are hidden or have no template must not raise a mark either.
      if (t.Template().empty() || t.Hidden() || t.CareerId() < 1) continue;
      std::shared_ptr<CareerProgressNode> node;
      if (!_careerProgress->GetProgressById(t.CareerId(), node) || !node) continue;
      if (node->Completed() && !node->Seen()) {
        _trophyMarkActive = true;
        return true;
      }
    }
  _trophyMarkActive = false;
  return false;
}

void MainMenu::SetTrophyMark(bool updateHome) {
  // Has to run before HomeButtonMark, as it refreshes the cached flag read there.
  const bool unseen = AnyTrophyNotSeen();
  pw::Trace::Write("menu_mark", {{"mark", "trophy"}, {"active", unseen}});
  if (IMainButtonsWindow* home = Home(mainButtonsWindow)) home->SetTrophyMark(unseen);
  if (updateHome) HomeButtonMark();
}

// With only the trophy mark set, the result is false inside Trophies but true inside Achievements
// or on the home screen.
bool MainMenu::HomePointShown(MenuContext section, bool achievementsMark, bool trophyMark) {
  // Only marks reachable by going home count: the open section's own mark does not.
  switch (section) {
    case MenuContext::Trophies: return achievementsMark;
    case MenuContext::Achievements: return trophyMark;
    default: return achievementsMark || trophyMark;
  }
}

// Works from the two cached flags and the open section, so it is cheap, but it is only as fresh as
// the last SetAchievementsMark or AnyTrophyNotSeen.
void MainMenu::HomeButtonMark() {
  if (TopLeftMenu* bar = TopBar()) bar->ExclamationPoint(HomePointShown(_currentContext, _achievementsMarkActive, _trophyMarkActive));
}

// The quick match screen doubles as the preview, so its slot must already be filled; otherwise
// nothing changes. The current context and mode are left as they are, because CancelMatchPreview
// uses them to find the screen to bring back.
void MainMenu::ShowMatchPreview(GameType type, int homeID, int awayID, const std::string& titleText, int stadiumID) {
  GameMode* quick = GetBaseModeByType(GameModeType::QuickMatch);
  if (blockButtons || !quick) return;
  if (_currentContext == MenuContext::GameMode) {
    GameMode* screen = GetBaseModeByType(_currentGameMode);
    switch (_currentGameMode) {
      case GameModeType::DailyChallenges:
      case GameModeType::Zeri:
      case GameModeType::VUD:
        // Map screens are hidden without a reset, to pair with ShowWithoutReset when the preview
        // is cancelled. Season and Tournament use the plain Hide and Show.
        if (auto* map = dynamic_cast<IMapScreen*>(screen)) map->HideWithoutReset();
        break;
      case GameModeType::Season:
      case GameModeType::Tournament:
        if (screen) screen->Hide();
        break;
      default: break;
    }
  }
  Bar(true, false, true);
  HeaderKey("match_preview");
  if (auto* q = dynamic_cast<IQuickMatchScreen*>(quick)) q->SetupMatchPreview(type, homeID, awayID, titleText, stadiumID);
  quick->Show();
  pw::Trace::Write("menu_preview", {{"type", static_cast<int>(type)}, {"home", homeID}, {"away", awayID}, {"title", titleText}});
  Sound(true);
  _isClick = true;
}

// Mirrors the switch in ShowMatchPreview: a mode hidden there needs a case here, with its own
// header, or its screen would stay hidden after a cancel.
void MainMenu::CancelMatchPreview() {
  Bar(true, false, true);
  if (_currentContext == MenuContext::GameMode) {
    GameMode* screen = GetBaseModeByType(_currentGameMode);
    auto* map = dynamic_cast<IMapScreen*>(screen);
    switch (_currentGameMode) {
      case GameModeType::DailyChallenges:
        HeaderKey("gamemode_challenges");
        if (map) map->ShowWithoutReset();
        break;
      case GameModeType::Zeri:
        HeaderKey("gamemode_copa");
        if (map) map->ShowWithoutReset();
        break;
      case GameModeType::VUD:
        HeaderKey("gamemode_vud");
        if (map) map->ShowWithoutReset();
        break;
      case GameModeType::Season:
        HeaderKey("menu_season");
        if (screen) screen->Show();
        break;
      case GameModeType::Tournament:
        HeaderKey("menu_tournament");
        if (screen) screen->Show();
        break;
      default: break;
    }
  }
  pw::Trace::Write("menu_preview_cancel", {});
  Sound(true);
}
