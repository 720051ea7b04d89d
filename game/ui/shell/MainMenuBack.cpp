// The on-screen back button and the device back key: each hands the back to the open pop-up
// or window by the open section and mode, the first matching row winning.
#include "engine/core/Trace.h"
#include "game/ui/base/CrossPromo.h"
#include "game/ui/base/RateWindow.h"
#include "game/ui/shell/ConfirmWindow.h"
#include "game/ui/shell/HelpWindow.h"
#include "game/ui/shell/MainMenu.h"

namespace {
// The source tells the on-screen button from the device key and the action names the row that
// matched, so the trace shows which branch took a press.
void Traced(const char* source, const char* action) {
  pw::Trace::Write("menu_back", {{"source", source}, {"action", action}});
}
// The trace is written before the null test, so a press meant for a window that is gone is still
// recorded, and then nothing else happens. Callers can therefore pass a Ref's Get() result or
// FirstVisibleMode() without testing it first.
void Back(const char* source, const char* action, MenuWindow* w) {
  Traced(source, action);
  if (w) w->BackClicked();
}
}  // namespace

// The preview belongs to the quick-match screen even while another mode is current, so the rows
// for daily challenges, Season, Tournament and others ask here and then send the back to the
// quick-match screen. A missing screen counts as no preview.
bool MainMenu::PreviewUp() const {
  auto* q = GetModeByType<IQuickMatchScreen>(GameModeType::QuickMatch);
  return q && q->IsPreview();
}
// Doubles as the null guard: the rows that call confirmWindow->Cancel directly do so only after
// this returned true.
bool MainMenu::ConfirmUp() const { return confirmWindow && confirmWindow->IsUp(); }
bool MainMenu::HelpPopupUp() const { return helpPopupWindow && helpPopupWindow->IsUp(); }

// Works in two stages. The section switch answers and returns for every section except GameMode,
// which breaks out to the second switch on the current mode. Within a row the tests run from the
// topmost layer down, so one press closes one layer.
void MainMenu::OnScreenBack() {
  constexpr const char* src = "button";
  GameMode* quick = GetBaseModeByType(GameModeType::QuickMatch);
  switch (_currentContext) {
    case MenuContext::Trophies:
      // Without a trophy room the button does nothing here and leaves no trace, while the device
      // key falls back to BackClicked(false).
      if (_trophyRoom) {
        Back(src, "trophy_room", _trophyRoom.Get());
        HomeButtonMark();
      }
      return;
    case MenuContext::Settings: Back(src, "settings", settingsWindow.Get()); return;
    case MenuContext::Help: Back(src, "help", helpWindow.Get()); return;
    case MenuContext::Career:
      // While the mode cards block input the press is dropped before the trace. A window that is
      // not an IModesWindow gives a null cast and takes the back as usual.
      if (auto* cards = dynamic_cast<IModesWindow*>(gamemodesWindow.Get()); cards && cards->BlockInput()) return;
      Back(src, "mode_cards", gamemodesWindow.Get());
      return;
    case MenuContext::Achievements:
      if (achievementsWindow && !achievementsWindow->IsHidden()) {
        Back(src, "achievements", achievementsWindow.Get());
        SetAchievementsMark(true);
        HomeButtonMark();
      }
      return;
    case MenuContext::Customization:
      // The pop-up is asked before the editor, so a press cancels the question and the editor
      // keeps its state. Swapping the two would close the editor under an open pop-up.
      if (ConfirmUp()) {
        Traced(src, "confirm_cancel");
        confirmWindow->Cancel(true);
      } else if (teamCustomizationWindow && !teamCustomizationWindow->IsHidden()) {
        Back(src, "team_editor", teamCustomizationWindow.Get());
      }
      return;
    case MenuContext::GameMode: break;
    default: return;  // None, Pratcise
  }
  switch (_currentGameMode) {
    case GameModeType::Career_Basics:
      // The picker goes first because FirstVisibleMode would otherwise receive a back meant for
      // the team choice.
      if (TeamPickerVisible()) Back(src, "team_picker", selectTeamWindow.Get());
      else Back(src, "mode_screen", FirstVisibleMode());
      return;
    case GameModeType::DailyChallenges:
      if (PreviewUp()) Back(src, "preview", quick);
      else Back(src, "mode_screen", FirstVisibleMode());
      return;
    case GameModeType::Zeri:
    case GameModeType::VUD:
      if (PreviewUp()) Back(src, "preview", quick);
      else if (ConfirmUp()) {
        Traced(src, "confirm_cancel");
        confirmWindow->Cancel(true);
      } else if (TeamPickerVisible()) Back(src, "team_picker", selectTeamWindow.Get());
      else Back(src, "mode_screen", FirstVisibleMode());
      return;
    case GameModeType::Season: {
      GameMode* season = GetBaseModeByType(GameModeType::Season);
      // A dynamic_cast of a null pointer gives null, so the table test further down also covers a
      // missing season screen.
      auto* table = dynamic_cast<ISeasonScreen*>(season);
      // Preview, help pop-up and detail table all come before the screen's own back. With the
      // detail table open on a visible season screen, the press goes to ExpandTableCloseClicked
      // and the player stays in the season. The team picker is asked last, once the season screen
      // is hidden or missing.
      if (PreviewUp()) Back(src, "preview", quick);
      else if (HelpPopupUp()) {
        Traced(src, "help_cancel");
        helpPopupWindow->Cancel();
      } else if (table && table->IsDetailView()) {
        Traced(src, "detail_close");
        table->ExpandTableCloseClicked();
      } else if (season && !season->IsHidden()) Back(src, "mode_screen", season);
      else if (TeamPickerVisible()) Back(src, "team_picker", selectTeamWindow.Get());
      return;
    }
    case GameModeType::Tournament: {
      GameMode* tree = GetBaseModeByType(GameModeType::Tournament);
      if (PreviewUp()) Back(src, "preview", quick);
      else if (tree && !tree->IsHidden()) Back(src, "mode_screen", tree);
      else if (TeamPickerVisible()) Back(src, "team_picker", selectTeamWindow.Get());
      return;
    }
    case GameModeType::QuickMatch:
      // The extra null test keeps a missing screen out of the trace, which Back alone would still
      // write.
      if (quick) Back(src, "quick_match", quick);
      return;
    default: Back(src, "mode_screen", FirstVisibleMode()); return;
  }
}

// Same two stages as OnScreenBack, but with its own rows: it also answers in the None and Pratcise
// sections, and it looks for the rate window before anything else, whatever section is open.
void MainMenu::DeviceBackClicked() {
  constexpr const char* src = "device";
  if (RateWindow* w = rateWindow.Get(); w && w->IsUp()) {
    Traced(src, "rate_cancel");
    w->Cancel();
    return;
  }
  GameMode* quick = GetBaseModeByType(GameModeType::QuickMatch);
  // Uses confirmWindow without a null test, so it must only run after ConfirmUp() returned true.
  auto confirmCancel = [&] {
    Traced(src, "confirm_cancel");
    confirmWindow->Cancel(true);
  };
  switch (_currentContext) {
    case MenuContext::Pratcise:
      // With the picker closed, the back goes to the Career_Basics screen by type and not to
      // FirstVisibleMode, as this section is not GameMode and _currentGameMode is not consulted.
      if (!TeamPickerVisible()) Back(src, "mode_screen", GetBaseModeByType(GameModeType::Career_Basics));
      else Back(src, "team_picker", selectTeamWindow.Get());
      return;
    case MenuContext::Trophies:
      // Runs with or without a trophy room. If the room is missing, the menu's own
      // BackClicked(false) takes the press, so the device key still leads out of the section.
      HomeButtonMark();
      if (_trophyRoom) Back(src, "trophy_room", _trophyRoom.Get());
      else {
        Traced(src, "home");
        BackClicked(false);
      }
      return;
    case MenuContext::Settings: Back(src, "settings", settingsWindow.Get()); return;
    case MenuContext::Help: Back(src, "help", helpWindow.Get()); return;
    case MenuContext::Career: Back(src, "mode_cards", gamemodesWindow.Get()); return;
    case MenuContext::Achievements:
      if (ConfirmUp()) confirmCancel();
      else if (achievementsWindow && !achievementsWindow->IsHidden()) {
        Back(src, "achievements", achievementsWindow.Get());
        HomeButtonMark();
      }
      return;
    case MenuContext::Customization:
      if (ConfirmUp()) confirmCancel();
      else if (teamCustomizationWindow && !teamCustomizationWindow->IsHidden())
        Back(src, "team_editor", teamCustomizationWindow.Get());
      return;
    case MenuContext::None:
      // No section is open, so the press ends in the quit question unless a pop-up is up. The
      // cross promo and the confirm pop-up are cancelled first, which keeps a new question from
      // being raised over an open one.
      if (CrossPromo* promo = HeldCrossPromo(); promo && promo->IsUp()) {
        Traced(src, "cross_promo_cancel");
        promo->Cancel();
      } else if (ConfirmUp()) {
        confirmCancel();
      } else {
        Traced(src, "quit_question");
        ShowQuitConfirmWindow();
      }
      return;
    case MenuContext::GameMode: break;
    default: return;
  }
  // With no mode screens at all the press ends here without a trace, before any row looks one up.
  if (gameModes.empty()) return;
  switch (_currentGameMode) {
    case GameModeType::Career_Basics:
      if (TeamPickerVisible()) Back(src, "team_picker", selectTeamWindow.Get());
      else Back(src, "mode_screen", FirstVisibleMode());
      return;
    case GameModeType::DailyChallenges:
      // The division overlay is hidden before the preview or the mode screen gets a back. A
      // missing overlays object, or one of another type, gives null and the later rows decide.
      if (IMenuOverlays* o = dynamic_cast<IMenuOverlays*>(overlays.Get()); o && o->DivisionUpVisible()) {
        Traced(src, "division_up_hide");
        o->HideDivisionUp();
      } else if (PreviewUp()) Back(src, "preview", quick);
      else Back(src, "mode_screen", FirstVisibleMode());
      return;
    case GameModeType::Zeri:
    case GameModeType::VUD:
      if (PreviewUp()) Back(src, "preview", quick);
      else if (ConfirmUp()) confirmCancel();
      else if (TeamPickerVisible()) Back(src, "team_picker", selectTeamWindow.Get());
      else Back(src, "mode_screen", FirstVisibleMode());
      return;
    case GameModeType::Season:
    case GameModeType::Tournament: {
      // The two modes share their rows. For Tournament the table pointer is left null, so the
      // detail row is skipped and the rest reads the same for both.
      const bool season = _currentGameMode == GameModeType::Season;
      GameMode* screen = GetBaseModeByType(_currentGameMode);
      auto* table = season ? dynamic_cast<ISeasonScreen*>(screen) : nullptr;
      if (PreviewUp()) Back(src, "preview", quick);
      else if (ConfirmUp()) confirmCancel();
      else if (HelpPopupUp()) {
        Traced(src, "help_cancel");
        helpPopupWindow->Cancel();
      } else if (table && table->IsDetailView()) {
        Traced(src, "detail_close");
        table->ExpandTableCloseClicked();
      } else if (screen && !screen->IsHidden()) Back(src, "mode_screen", screen);
      else Back(src, "team_picker", selectTeamWindow.Get());
      return;
    }
    case GameModeType::QuickMatch:
      if (quick) Back(src, "quick_match", quick);
      return;
    default: Back(src, "mode_screen", FirstVisibleMode()); return;
  }
}
