// Sections, overlays and attention marks as the hub reaches them. The screens behind them are
// built elsewhere; until they exist each request is traced, and an overlay that cannot be shown
// lets the routing go on.
#include "engine/core/Trace.h"
#include "engine/ui/Canvas.h"
#include "game/services/AudioManager.h"
#include "game/ui/base/CrossPromo.h"
#include "game/ui/shell/MainMenu.h"

namespace {
IMenuOverlays* Overlays(const pw::Ref<pw::Component>& c) { return dynamic_cast<IMenuOverlays*>(c.Get()); }
void OverlayMissing(const char* name) { pw::Trace::Write("menu_overlay_missing", {{"overlay", name}}); }
}  // namespace

void MainMenu::BackClicked(bool sound) { ResetWindows(sound); }

void MainMenu::DeviceBackClicked() {
  pw::Trace::Write("menu_back", {{"context", static_cast<int>(_currentContext)}});
  if (RateWindow* w = rateWindow.Get(); w && w->IsUp()) {
    w->Cancel();
    return;
  }
  if (_currentContext == MenuContext::None) {
    if (CrossPromo* promo = HeldCrossPromo()) {
      promo->Cancel();
      return;
    }
    return;
  }
  if (GameMode* m = GetBaseModeByType(_currentGameMode); m && _currentContext == MenuContext::GameMode) {
    m->BackClicked();
    return;
  }
  ResetWindows(true);
}

void MainMenu::ResetContext() {
  for (auto& slot : gameModes)
    if (GameMode* m = slot.Mode()) m->Hide();
  if (gamemodesWindow) gamemodesWindow->Hide();
  if (selectTeamWindow) selectTeamWindow->Hide();
}

void MainMenu::QuickMatchClicked(bool sound) {
  pw::Trace::Write("menu_section", {{"section", "quick_match"}});
  GameModeClicked(GetBaseModeByType(GameModeType::QuickMatch), sound);
}

void MainMenu::SeasonClicked(bool /*fromHome*/, bool sound) {
  pw::Trace::Write("menu_section", {{"section", "season"}});
  GameModeClicked(GetBaseModeByType(GameModeType::Season), sound);
}

void MainMenu::TournamentClicked(bool /*fromHome*/, bool sound) {
  pw::Trace::Write("menu_section", {{"section", "tournament"}});
  GameModeClicked(GetBaseModeByType(GameModeType::Tournament), sound);
}

void MainMenu::GameModeClicked(GameMode* mode, bool sound) {
  if (!mode || blockButtons) return;
  pw::Trace::Write("menu_section", {{"section", "game_mode"}, {"mode", GameModeTypeName(mode->Type())}});
  _contextStack.push_back(_currentContext);
  _currentContext = MenuContext::GameMode;
  _currentGameMode = mode->Type();
  if (mainButtonsWindow) mainButtonsWindow->Hide();
  if (mainMenuButtons) mainMenuButtons->SetEnabled(false);
  for (auto& slot : gameModes)
    if (GameMode* m = slot.Mode(); m && m != mode) m->Hide();
  mode->Show();
  if (sound && _audio) _audio->PlayRandomSoundOfType(SoundType::ButtonClick);
}

bool MainMenu::LevelUp(int claimed, int current) {
  if (IMenuOverlays* o = Overlays(overlays)) return o->LevelUp(claimed, current);
  OverlayMissing("level_up");
  return false;
}

bool MainMenu::RewardScreen(int trophyId) {
  if (IMenuOverlays* o = Overlays(overlays)) return o->RewardScreen(trophyId);
  OverlayMissing("reward_screen");
  return false;
}

bool MainMenu::CupFinished(int finishCode) {
  if (IMenuOverlays* o = Overlays(overlays)) return o->CupFinished(finishCode);
  OverlayMissing("cup_finished");
  return false;
}

void MainMenu::SetTrophyMark(bool active) { pw::Trace::Write("menu_mark", {{"mark", "trophy"}, {"active", active}}); }

void MainMenu::SetCareerMark(bool active, bool updateCards) {
  pw::Trace::Write("menu_mark", {{"mark", "career"}, {"active", active}, {"cards", updateCards}});
}

void MainMenu::SetAchievementsMark(bool active) {
  pw::Trace::Write("menu_mark", {{"mark", "achievements"}, {"active", active}});
}

void MainMenu::HomeButtonMark() { pw::Trace::Write("menu_mark", {{"mark", "home"}}); }
