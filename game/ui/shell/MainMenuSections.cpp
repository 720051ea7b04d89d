// Section openers, closing the open section, going home, the quit question and the coloured
// flash of the home tiles.
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/core/Core.h"
#include "game/match/GameInfo.h"
#include "game/progress/CopaProgress.h"
#include "game/progress/VuDProgress.h"
#include "game/services/AudioManager.h"
#include "game/services/Vud.h"
#include "game/ui/shell/ConfirmWindow.h"
#include "game/ui/shell/MainMenu.h"
#include "game/ui/shell/MainMenuButton.h"
#include "game/ui/shell/MainMenuButtonsWindow.h"
#include "game/ui/shell/TopLeftMenu.h"

namespace {
// Opens and closes the menu's sections through one shared sequence. A typical opener returns early
// while blockButtons is set, calls ResetContext to hide the section that _currentContext still
// names, then records the new one with Section and shows its windows. Calling Section first would
// make ResetContext hide the wrong page. _contextStack remembers pages that a back action reopens,
// while _isUp and _isClick tell Update whether the flash of a pressed tile may stay.
// BackClicked(false) is the way home: it restores the home buttons and empties the stack.
const char* ContextName(MenuContext c) {
  switch (c) {
    case MenuContext::None: return "None";
    case MenuContext::QuickMatch: return "QuickMatch";
    case MenuContext::Pratcise: return "Pratcise";
    case MenuContext::Trophies: return "Trophies";
    case MenuContext::UserProfile: return "UserProfile";
    case MenuContext::Settings: return "Settings";
    case MenuContext::Help: return "Help";
    case MenuContext::Career: return "Career";
    case MenuContext::GameMode: return "GameMode";
    case MenuContext::Achievements: return "Achievements";
    case MenuContext::Customization: return "Customization";
  }
  return "Unknown";
}
// Gives null both for an empty reference and for a window that does not implement I, so one check
// at the caller covers the two cases.
template <class I>
I* As(const pw::Ref<MenuWindow>& w) {
  return dynamic_cast<I*>(w.Get());
}
// Accepts null, which lets ResetContext pass on lookups that found no screen.
void HideWindow(MenuWindow* w) {
  if (w) w->Hide();
}
}  // namespace

TopLeftMenu* MainMenu::TopBar() const { return dynamic_cast<TopLeftMenu*>(topLeftMenu.Get()); }
MainMenuButtonsWindow* MainMenu::HomeWindow() const { return dynamic_cast<MainMenuButtonsWindow*>(mainButtonsWindow.Get()); }

// --- small steps every opener shares

void MainMenu::Section(MenuContext context, GameModeType mode) {
  // _currentGameMode is written just for the GameMode context and keeps its old value otherwise.
  // ResetContext reads it under that same context, so the leftover value does no harm there.
  _currentContext = context;
  if (context == MenuContext::GameMode) _currentGameMode = mode;
  nlohmann::json fields = {{"context", ContextName(context)},
                           {"mode", context == MenuContext::GameMode ? GameModeTypeName(mode) : ""}};
  // The levels-debug map opens after a debug level only once: the flag is gone by now.
  if (context == MenuContext::GameMode && mode == GameModeType::Debug)
    fields["levels_debug"] = _gameInfo && _gameInfo->IsLevelsDebug();
  pw::Trace::Write("menu_section", fields);
}

void MainMenu::Bar(bool home, bool settings, bool back) {
  if (TopLeftMenu* bar = TopBar()) bar->ButtonsActive(home, settings, back);
}

void MainMenu::Header(bool active, bool xpBar, const std::string& text) {
  if (TopLeftMenu* bar = TopBar()) bar->HeaderActive(active, xpBar, text);
}

void MainMenu::HeaderKey(const char* key, bool xpBar) { Header(true, xpBar, Vud::Get(key, Vud::NotTranslated)); }

void MainMenu::HomeButtonsOff() {
  if (mainMenuButtons) mainMenuButtons->SetEnabled(false);
  if (mainButtonsWindow) mainButtonsWindow->Hide();
}

void MainMenu::Sound(bool audio) {
  if (!audio) return;
  // Falls back to the singleton because _audio is filled by StartMenu and may still be empty when
  // a click arrives.
  if (AudioManager* a = _audio ? _audio.Get() : AudioManager::Instance()) a->PlayRandomSoundOfType(SoundType::ButtonClick, true);
}

// Walks the slots in their order and skips those without a mode. ResetContext uses the result to
// find the open screen of modes that have no case of their own.
GameMode* MainMenu::FirstVisibleMode() const {
  for (const auto& slot : gameModes)
    if (GameMode* m = slot.Mode(); m && !m->IsHidden()) return m;
  return nullptr;
}

bool MainMenu::TeamPickerVisible() const { return selectTeamWindow && !selectTeamWindow->IsHidden(); }

// --- openers

void MainMenu::CareerClicked(bool audio) {
  if (blockButtons) return;
  ResetContext();
  Section(MenuContext::Career);
  HomeButtonsOff();
  Bar(true, false, true);
  HeaderKey("label_career");
  if (gamemodesWindow) gamemodesWindow->Show();
  // Update hides the flash image when it sees _isUp without _isClick. Setting this marks the
  // release as a real click, so the colour stays behind the new section.
  _isClick = true;
  Sound(audio);
}

void MainMenu::QuickMatchClicked(bool audio) {
  if (blockButtons) return;
  GameMode* screen = GetBaseModeByType(GameModeType::QuickMatch);
  // Checked before ResetContext, so a missing screen leaves the current section open and
  // untouched.
  if (!screen) return;
  ResetContext();
  Section(MenuContext::GameMode, GameModeType::QuickMatch);
  HomeButtonsOff();
  Bar(true, false, true);
  HeaderKey("menu_quickmatch");
  if (auto* q = dynamic_cast<IQuickMatchScreen*>(screen)) q->SetupQuickMatch();
  screen->Show();
  _isClick = true;
  Sound(audio);
}

void MainMenu::SeasonClicked(bool level, bool audio) { CompetitionClicked(GameModeType::Season, level, audio); }

void MainMenu::TournamentClicked(bool level, bool audio) { CompetitionClicked(GameModeType::Tournament, level, audio); }

// A season (clubs) or a tournament (nations): the team picker until a team is chosen; then the
// competition's screen (`level`) or the chosen team's overview.
void MainMenu::CompetitionClicked(GameModeType mode, bool level, bool audio) {
  if (blockButtons) return;
  const bool season = mode == GameModeType::Season;
  ResetContext();
  Bar(true, false, true);
  Section(MenuContext::GameMode, mode);
  HomeButtonsOff();
  GameMode* screen = GetBaseModeByType(mode);
  auto* picker = As<ITeamSelection>(selectTeamWindow);
  // An id below 1 means no team is chosen. With _selectedSeasonTeamID at 0, a season click sets
  // the picker to European clubs, hides the season screen and uses the pick-a-team header,
  // whatever `level` says.
  if ((season ? _selectedSeasonTeamID : _selectedTournamentTeamID) < 1) {
    if (picker)
      picker->SetupTeamSelect(season ? SelectTeamContext::Season : SelectTeamContext::Tournament, TeamTypeFlag::Europe,
                              season ? TeamType::Club : TeamType::Nation);
    if (selectTeamWindow) selectTeamWindow->Show();
    if (screen) screen->Hide();
    HeaderKey("label_pickteam");
  } else {
    if (selectTeamWindow) selectTeamWindow->Hide();
    if (level && screen && season) {
      screen->Show();
    } else if (level && screen) {
      // The tournament screen is opened by a routine, unlike the season screen, so it may still be
      // on its way when this method returns.
      StartRoutine(ShowTournament(pw::Ref<GameMode>(screen)));
    } else if (!level) {
      // Here the selection window serves as the overview: the competition's own screen is hidden
      // and the same window is set up with mode info instead of a team list.
      if (screen) screen->Hide();
      if (picker) picker->SetupModeInfo(season ? Core::TypeSeason : Core::TypeTournament);
      if (selectTeamWindow) selectTeamWindow->Show();
    }
    HeaderKey(season ? "menu_season" : "menu_tournament");
  }
  _isClick = true;
  Sound(audio);
}

void MainMenu::TrophiesClicked() {
  // The running flag is raised before loading starts, so a second click during the load cannot
  // start another LoadTrophyRoom. The context check ignores a click while the room is already the
  // open section.
  if (blockButtons || _trophyRoomIsRunning || _currentContext == MenuContext::Trophies) return;
  ResetContext();
  Section(MenuContext::Trophies);
  // Lets SettingsBackClicked return to the trophy room when settings were opened from it.
  _contextStack.push_back(MenuContext::Trophies);
  HomeButtonMark();
  Bar(true, false, true);
  HeaderKey("menu_trophyroom");
  _trophyRoomIsRunning = true;
  // The room is loaded the first time and kept in _trophyRoom; later visits show the held one.
  if (!_trophyRoom) StartRoutine(LoadTrophyRoom());
  else ShowTrophyRoom(false);
  _isClick = true;
  Sound(true);
}

void MainMenu::AchievementsClicked() {
  if (!achievementsWindow || blockButtons) return;
  ResetContext();
  Section(MenuContext::Achievements);
  HomeButtonsOff();
  Bar(true, false, true);
  HeaderKey("menu_achievements");
  HomeButtonMark();
  if (auto* a = As<IAchievementsScreen>(achievementsWindow)) a->SetupAchievements();
  achievementsWindow->Show();
  _isClick = true;
  Sound(true);
}

void MainMenu::TeamCustomizationClicked() {
  if (!teamCustomizationWindow || blockButtons) return;
  ResetContext();
  Section(MenuContext::Customization);
  HomeButtonsOff();
  Bar(true, false, true);
  HeaderKey("menu_userprofile");
  if (auto* t = As<ITeamCustomization>(teamCustomizationWindow)) t->Setup();
  teamCustomizationWindow->Show();
  _isClick = true;
  Sound(true);
}

void MainMenu::SettingsClicked() {
  if (blockButtons) return;
  ResetContext();
  Section(MenuContext::Settings);
  HomeButtonsOff();
  Bar(true, false, true);
  HeaderKey("menu_settings");
  if (settingsMenu) settingsMenu->SetEnabled(true);
  if (settingsWindow) settingsWindow->Show();
  _isClick = true;
  Sound(true);
}

void MainMenu::HelpClicked() {
  if (blockButtons) return;
  ResetContext();
  Section(MenuContext::Help);
  HomeButtonsOff();
  Bar(true, false, true);  // a back button as on every other page
  if (helpMenu) helpMenu->SetEnabled(true);
  _isClick = true;
  Sound(true);
}

void MainMenu::PratciseClicked(bool audio) {
  if (blockButtons) return;
  ResetContext();
  Section(MenuContext::Pratcise);
  HomeButtonsOff();
  // The one opener here that leaves the home button off and offers just the back button.
  Bar(false, false, true);
  if (GameMode* career = GetBaseModeByType(GameModeType::Career_Basics)) {
    career->Show();
    if (auto* c = dynamic_cast<ICareerScreen*>(career)) c->SetBlockAnimation(false);
  }
  _isClick = true;
  Sound(audio);
}

void MainMenu::GameModeClicked(int index, bool /*audio*/) {
  // With three slots, indexes 0 to 2 pass; -1 and 3 are ignored. The cast to size_t below relies
  // on the negative case being gone.
  if (blockButtons || gameModes.empty() || index < 0 || index >= static_cast<int>(gameModes.size())) return;
  const GameModeWrapper& slot = gameModes[static_cast<size_t>(index)];
  if (slot.Type() == GameModeType::Unknown) return;
  _currentLoadingType = LoadingType::Overlay;
  // Nothing is hidden or recorded here; the work is left to the loading routine, which runs under
  // the overlay loading type set just before.
  StartRoutine(LoadGameMode(slot.Type(), true));
}

void MainMenu::GameModeClicked(GameModeType type, bool audio) { GameModeClicked(GetBaseModeByType(type), audio); }

void MainMenu::GameModeClicked(GameMode* mode, bool audio) {
  // Callers pass lookup results straight in, so a mode that was not found ends here without
  // touching the open section.
  if (!mode) return;
  // These three modes have openers of their own, which do their own blockButtons check. Season and
  // tournament go in with level false, so a chosen team leads to its overview rather than the
  // competition screen.
  switch (mode->Type()) {
    case GameModeType::QuickMatch: QuickMatchClicked(audio); return;
    case GameModeType::Season: SeasonClicked(false, audio); return;
    case GameModeType::Tournament: TournamentClicked(false, audio); return;
    default: break;
  }
  if (blockButtons) return;
  ResetContext();
  Section(MenuContext::GameMode, mode->Type());
  HomeButtonsOff();
  Bar(true, false, true);
  // Must come after ResetContext. That call may hide the first visible mode, which could be this
  // one if it were shown earlier.
  mode->Show();
  // Null for modes without a map screen, hence the checks in the cases below.
  auto* map = dynamic_cast<IMapScreen*>(mode);
  switch (mode->Type()) {
    case GameModeType::Career_Basics:
      if (bgImage) bgImage->SetEnabled(false);
      if (auto* c = dynamic_cast<ICareerScreen*>(mode)) c->SetBlockAnimation(false);
      HeaderKey("gamemode_basics", true);
      break;
    case GameModeType::DailyChallenges:
      HeaderKey("gamemode_challenges");
      if (map) map->SetBlockAnimation(false);
      break;
    case GameModeType::Zeri:
    case GameModeType::VUD: {
      const bool zeri = mode->Type() == GameModeType::Zeri;
      if (bgImage) bgImage->SetEnabled(false);
      HeaderKey(zeri ? "gamemode_copa" : "gamemode_vud");
      if (map) map->SetBlockAnimation(false);
      // The two cups share this case and differ in team, progress and achievement ids. Without a
      // team, neither achievement is reported.
      const int team = zeri ? _selectedCopaTeamID : _selectedVuDTeamID;
      if (team >= 1) {
        AchievementUpdate(zeri ? Core::AchievementCopaEnterId : Core::AchievementChampionsEnterId, true);
        // A missing progress object counts as not full. With 30 stars as the maximum, 29 reports
        // the enter achievement alone and 30 reports the maximum-stars one as well.
        auto full = [](const auto& p) { return p && p->TotalStars() >= p->MaxStars(); };
        if (zeri ? full(_copaProgress) : full(_vudProgress))
          AchievementUpdate(zeri ? Core::AchievementCopaMaxStarsId : Core::AchievementChampionsMaxStarsId, true);
      }
      break;
    }
    case GameModeType::Debug: Header(true, false, "Levels Debug"); break;
    default: break;
  }
  _currentGameMode = mode->Type();
  _isClick = true;
  Sound(audio);
}

// --- closing and going home

void MainMenu::ResetContext() {
  ResetBgImage();
  switch (_currentContext) {
    case MenuContext::Trophies: HideWindow(_trophyRoom.Get()); break;
    case MenuContext::Settings:
      HideWindow(settingsWindow.Get());
      if (settingsMenu) settingsMenu->SetEnabled(false);
      break;
    case MenuContext::Help:
      if (helpMenu) helpMenu->SetEnabled(false);
      break;
    case MenuContext::Achievements: HideWindow(achievementsWindow.Get()); break;
    case MenuContext::Customization: HideWindow(teamCustomizationWindow.Get()); break;
    case MenuContext::Pratcise:
      // This section borrows the Career_Basics screen, so that screen is hidden along with the
      // team picker.
      HideWindow(GetBaseModeByType(GameModeType::Career_Basics));
      HideWindow(selectTeamWindow.Get());
      break;
    case MenuContext::Career: HideWindow(gamemodesWindow.Get()); break;
    case MenuContext::GameMode:
      switch (_currentGameMode) {
        case GameModeType::Season:
        // A competition may have either its picker or its own screen open, depending on the team
        // and `level`, so both are hidden.
        case GameModeType::Tournament:
          HideWindow(selectTeamWindow.Get());
          HideWindow(GetBaseModeByType(_currentGameMode));
          break;
        case GameModeType::QuickMatch: HideWindow(GetBaseModeByType(GameModeType::QuickMatch)); break;
        // Hides one screen only, which relies on a single mode being visible at a time.
        default: HideWindow(FirstVisibleMode()); break;
      }
      break;
    default: break;
  }
  _currentContext = MenuContext::None;
}

// With button true the press is passed to OnScreenBack and nothing else happens here. With false
// the menu goes home at once, even while blockButtons is set.
void MainMenu::BackClicked(bool button) {
  if (button) {
    OnScreenBack();
    return;
  }
  pw::Trace::Write("menu_section", {{"context", "None"}, {"mode", ""}});
  if (pw::ui::Image* fx = bgEffectImage.Get()) fx->gameObject()->SetActive(false);
  if (mainMenuButtons) mainMenuButtons->SetEnabled(true);
  if (mainButtonsWindow) mainButtonsWindow->Show();
  // Home is the reverse of a section's bar: settings on, home and back off.
  Bar(false, true, false);
  Header(false, false, "");
  ResetContext();
  // Emptied so that a later back press cannot reopen a page from before the return home.
  _contextStack.clear();
  Sound(true);
}

// Goes back to the career page unless the top of the stack is QuickMatch. In that case the entry
// is used up and quick match reopens on its customization view.
void MainMenu::GameModeBackClicked(GameModeType /*mode*/, bool audio) {
  if (!_contextStack.empty() && _contextStack.back() == MenuContext::QuickMatch) {
    _contextStack.pop_back();
    QuickMatchClicked(audio);
    if (auto* q = GetModeByType<IQuickMatchScreen>(GameModeType::QuickMatch)) q->ShowCustomization();
    return;
  }
  CareerClicked(audio);
}

void MainMenu::SettingsBackClicked() {
  if (!_contextStack.empty()) {
    const MenuContext top = _contextStack.back();
    // Popped before reopening. With Trophies alone on the stack, the pop empties it and
    // TrophiesClicked pushes it back, so the depth stays at one instead of growing with each visit
    // to settings.
    _contextStack.pop_back();
    if (top == MenuContext::Trophies) {
      // Reopening pushes the entry again.
      TrophiesClicked();
      return;
    }
    if (top == MenuContext::QuickMatch) {
      QuickMatchClicked(false);
      return;
    }
  }
  // Reached with an empty stack or with a top entry that has no page to reopen here; both go home.
  BackClicked(false);
}

void MainMenu::UpdateTopHeaderText() { Header(true, false, Vud::Get("menu_settings", Vud::NotTranslated)); }

// --- the quit question

void MainMenu::ShowQuitConfirmWindow() {
  ConfirmWindow* w = confirmWindow.Get();
  if (!w) return;
  pw::Trace::Write("menu_quit_question", {});
  w->Show();
  // The window is given this menu to answer to: DialogConfirm quits, and DialogHideCallback just
  // closes the question.
  w->Setup(this, ConfirmWindowContext::QuitGame);
}

void MainMenu::DialogConfirm() {
  pw::Trace::Write("menu_quit", {});
  // Saved before the quit request, so pending changes do not depend on what happens during
  // shutdown.
  FlushPrefs();
  pw::Engine::Current().RequestQuit(0);
}

void MainMenu::DialogHideCallback() {
  if (ConfirmWindow* w = confirmWindow.Get()) w->Hide();
}

// --- the flash behind a pressed home tile

void MainMenu::MainMenuButtonDown(MainMenuButton* b) {
  // A tile whose section is already open gets no flash, and MainMenuButtonUp applies the same test
  // so that its release is ignored too.
  if (!b || _currentContext == b->Context() || !bgEffectImage) return;
  StartRoutine(BgEffectOn_Coroutine(b->BaseColor()));
}

void MainMenu::MainMenuButtonUp(MainMenuButton* b) {
  if (b && _currentContext != b->Context()) _isUp = true;
}

pw::Routine MainMenu::BgEffectOn_Coroutine(pw::Color target) {
  // The routine keeps its own reference and asks it for the image at each step, because the image
  // may be gone after a wait.
  pw::Ref<pw::ui::Image> image = bgEffectImage;
  auto alpha = [&image, target](float a) {
    if (pw::ui::Image* i = image.Get()) i->SetColor(pw::Color(target.r, target.g, target.b, a));
  };
  if (pw::ui::Image* i = image.Get()) i->gameObject()->SetActive(true);
  // Made transparent right after activation, so the colour of the previous flash is not seen for a
  // frame.
  alpha(0.0f);
  co_await pw::NextFrame();
  // Dividing by FadeTime makes it a speed in alpha per second, not a length. With baseAlpha 0.5
  // and FadeTime 2 the fade lasts 0.25 seconds; a frame of 0.05 seconds adds 0.2 to t and 0.1 to
  // alpha.
  const float duration = baseAlpha / FadeTime;
  // A baseAlpha of 0 gives no duration; leaving here avoids dividing by it in the loop.
  if (duration <= 0.0f) {
    alpha(0.0f);
    co_return;
  }
  for (float t = 0.0f;;) {
    t += pw::Time::deltaTime() / duration;
    if (t >= 1.0f) {
      // The last step sets the exact target, so a long frame cannot overshoot it.
      alpha(baseAlpha);
      co_return;
    }
    alpha(std::lerp(0.0f, baseAlpha, t));
    co_await pw::NextFrame();
  }
}
