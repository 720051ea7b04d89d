// Mode slots: setting up each mode's progress, loading and unloading mode sub-scenes with their
// spinners, and going home.
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/platform/PlatformServices.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/core/Core.h"
#include "game/core/GameData.h"
#include "game/progress/CareerProgress.h"
#include "game/progress/CopaProgress.h"
#include "game/progress/DailyChallengeProgress.h"
#include "game/progress/Leveling.h"
#include "game/progress/SeasonProgress.h"
#include "game/progress/SeasonSchedule.h"
#include "game/progress/TournamentProgress.h"
#include "game/progress/VuDProgress.h"
#include "game/services/AudioManager.h"
#include "game/ui/shell/MainMenu.h"

namespace {
void SpinnerShow(LoadingAnimBase* a) {
  if (!a) return;
  a->Show();
  a->UpdateRotation();
}
void SpinnerHide(LoadingAnimBase* a) {
  if (a) a->Hide();
}
// Uses unscaled time, so the spinner keeps turning whatever the game's time scale is.
void SpinnerStep(LoadingAnimBase* a) {
  if (a) a->UpdateLoading(pw::Time::unscaledDeltaTime());
}
}  // namespace

// Null can mean that there is no slot for the type or that the slot's screen is not loaded.
// LoadGameMode needs to tell these apart and therefore searches the slots itself.
GameMode* MainMenu::GetBaseModeByType(GameModeType type) const {
  for (const auto& slot : gameModes)
    if (slot.Type() == type) return slot.Mode();
  return nullptr;
}

// Season and Tournament fall into the default and give null even while their progress is held in
// memory.
std::shared_ptr<IGameModeProgress> MainMenu::ModeProgress(GameModeType type) const {
  switch (type) {
    case GameModeType::Career_Basics: return _careerProgress;
    case GameModeType::DailyChallenges: return _dailyChallengeProgress;
    case GameModeType::Zeri: return _copaProgress;
    case GameModeType::VUD: return _vudProgress;
    default: return nullptr;
  }
}

// A type without a scene gives -1; both the loading and the unloading routine test for a negative
// index before they touch the scene manager.
int MainMenu::GetSubSceneByType(GameModeType type) {
  switch (type) {
    case GameModeType::Career_Basics: return Core::SubSceneCareerBasics;
    case GameModeType::DailyChallenges: return Core::SubSceneCareerDailyChallenge;
    case GameModeType::Zeri: return Core::SubSceneCareerCopa;
    case GameModeType::VUD: return Core::SubSceneCareerVuD;
    case GameModeType::Season: return Core::SubSceneSeason;
    case GameModeType::Tournament: return Core::SubSceneTournament;
    case GameModeType::QuickMatch: return Core::SubSceneQuickMatch;
    default: return -1;
  }
}

// Does nothing when the screen is already registered: no spinner and no click handling, even if
// clicked is true.
pw::Routine MainMenu::CheckGameModeLoad(GameModeType type, bool clicked) {
  if (!GetBaseModeByType(type)) co_await LoadGameMode(type, clicked);
}

// Keeps at most one recorded mode scene besides quick match: the previous one is unloaded, the new
// one loaded, and its screen is then looked up in the slot that GameModeLoaded filled. Main
// loading hides the menu behind its own spinner, while Overlay loading spins over the visible
// menu.
pw::Routine MainMenu::LoadGameMode(GameModeType type, bool clicked) {
  // Both are read once at the start, because the routine spans many frames and must end the same
  // spinner it began with, even if _currentLoadingType changes in between.
  const bool mainLoading = _currentLoadingType == LoadingType::Main;
  const bool modeLoading = _currentLoadingType == LoadingType::Overlay;
  if (modeLoading) SpinnerShow(gameModeLoadingAnim.Get());
  // With Season recorded, asking for Tournament unloads Season first, while asking for Season
  // again skips this. Quick match neither pushes a mode out nor gets recorded, so it can stay
  // loaded beside the mode whose match it previews.
  if (type != GameModeType::QuickMatch && _lastLoadedGameMode != GameModeType::Unknown && _lastLoadedGameMode != type)
    co_await UnloadGameMode_Coroutine(_lastLoadedGameMode);
  const GameModeWrapper* slot = nullptr;
  for (const auto& s : gameModes)
    if (s.Type() == type) {
      slot = &s;
      break;
    }
  // Shared by the exits that end an overlay load. It does nothing for other loading types, so it
  // can be called without a test.
  auto endOverlayLoad = [this, modeLoading] {
    if (!modeLoading) return;
    SpinnerHide(gameModeLoadingAnim.Get());
    _currentLoadingType = LoadingType::None;
  };
  if (!slot) {
    endOverlayLoad();
    co_return;
  }
  // The screen is already there, so the click is passed straight on and no scene is loaded.
  if (GameMode* m = slot->Mode()) {
    GameModeClicked(m, clicked);
    if (modeLoading) SpinnerHide(gameModeLoadingAnim.Get());
    co_return;
  }
  // No mode counts as loaded while its scene is still on the way; the type is recorded after the
  // loop below.
  if (type != GameModeType::QuickMatch) _lastLoadedGameMode = GameModeType::Unknown;
  const int index = GetSubSceneByType(type);
  if (index < 0) {
    // Nothing to load: the spinner must not stay up, nor the overlay loading type linger.
    endOverlayLoad();
    co_return;
  }
  // Holds off ResetWindows and ShowMatchPreview, which both return early while this is set, so the
  // menu cannot change section in the middle of a load.
  blockButtons = true;
  if (mainLoading) {
    ToggleMainCanvases(false);
    SpinnerShow(loadingAnim.Get());
  }
  pw::Trace::Write("menu_mode_load", {{"mode", GameModeTypeName(type)}, {"scene", index}, {"clicked", clicked}});
  auto op = pw::SceneManager::LoadSceneAsync(index, pw::LoadSceneMode::Additive);
  // A null operation skips the loop, and the routine goes on as if the load were done; the lookup
  // afterwards shows whether a screen really arrived.
  while (op && !op->isDone()) {
    if (mainLoading) SpinnerStep(loadingAnim.Get());
    else if (modeLoading) SpinnerStep(gameModeLoadingAnim.Get());
    co_await pw::NextFrame();
  }
  if (mainLoading) {
    ToggleMainCanvases(true);
    SpinnerHide(loadingAnim.Get());
  } else if (modeLoading) {
    endOverlayLoad();
  }
  if (type != GameModeType::QuickMatch) _lastLoadedGameMode = type;
  blockButtons = false;
  // The load operation does not hand over the screen. It has to have registered through
  // GameModeLoaded by now, so a null here means that the scene brought no screen for this slot.
  GameMode* screen = GetBaseModeByType(type);
  pw::Trace::Write("menu_mode_loaded", {{"mode", GameModeTypeName(type)}, {"registered", screen != nullptr}});
  if (screen) {
    // Hidden first, so that a load without a click leaves the screen ready but out of sight. Only
    // a click goes on to open it.
    screen->Hide();
    if (clicked) GameModeClicked(screen, false);
  }
}

// Waits for two operations in turn, the scene and then the unused assets, stepping the overlay
// spinner in both loops so that it does not freeze halfway.
pw::Routine MainMenu::UnloadGameMode_Coroutine(GameModeType type) {
  // The slot is emptied before the scene starts to go, so lookups during the following frames do
  // not hand out a screen that is being destroyed.
  UnloadGameMode(type);
  const int index = GetSubSceneByType(type);
  if (index < 0) co_return;
  const bool modeLoading = _currentLoadingType == LoadingType::Overlay;
  pw::Trace::Write("menu_mode_unload", {{"mode", GameModeTypeName(type)}, {"scene", index}});
  auto op = pw::SceneManager::UnloadSceneAsync(index);
  while (op && !op->isDone()) {
    if (modeLoading) SpinnerStep(gameModeLoadingAnim.Get());
    co_await pw::NextFrame();
  }
  // Asked for after the scene is gone, since assets it still used could not be released earlier.
  auto release = pw::PlatformServices::Get().app().UnloadUnusedAssets();
  while (release && !release->isDone) {
    if (modeLoading) SpinnerStep(gameModeLoadingAnim.Get());
    co_await pw::NextFrame();
  }
  _lastLoadedGameMode = GameModeType::Unknown;
}

void MainMenu::UnloadGameMode(GameModeType t) {
  for (auto& slot : gameModes)
    if (slot.Type() == t) {
      slot.SetMode(nullptr);
      return;
    }
}

// The way a loaded screen makes itself known to the menu. The slot is found by the screen's own
// type; a null screen, an Unknown type or a type without a slot is ignored.
void MainMenu::GameModeLoaded(GameMode* m) {
  if (!m || m->Type() == GameModeType::Unknown) return;
  for (auto& slot : gameModes)
    if (slot.Type() == m->Type()) {
      slot.SetMode(m);
      pw::Trace::Write("menu_mode_registered", {{"mode", GameModeTypeName(m->Type())}});
      return;
    }
}

void MainMenu::ToggleMainCanvases(bool t) {
  if (topLeftMenuCanvas) topLeftMenuCanvas->SetEnabled(t);
  if (MenuWindow* w = mainButtonsWindow.Get()) t ? w->Show() : w->Hide();
}

void MainMenu::InitModesUI() {
  if (auto* w = dynamic_cast<IModesWindow*>(gamemodesWindow.Get())) w->Init();
}

void MainMenu::SetupGameModesUI() {
  if (auto* w = dynamic_cast<IModesWindow*>(gamemodesWindow.Get())) w->Setup();
}

// Prepares the progress object behind one mode card. Daily challenges and the two cups create a
// fresh saved state when none loads, whereas Season and Tournament start nothing by themselves and
// are skipped until a team id of 1 or more is selected.
void MainMenu::SetupWrappedMode(GameModeType type) {
  // Unlock flags mark a card's unlock animation as pending; written only once the career's last
  // trophy is claimed, and flushed straight after so a crash cannot lose them.
  auto markUnlock = [this](const char* key) {
    if (!LastTrophyClaimed()) return;
    pw::Prefs::Current().SetInt(key, 1);
    // During a pass over several slots the flush is left out, and this flag records that something
    // was written and still needs one.
    _unlockFlagsWritten = true;
    if (!_settingUpSlots) FlushPrefs();
  };
  // ProgressFile has already set a damaged file aside when LoadProgress fails, so saving the
  // fresh state over it loses nothing.
  auto loadOrCreate = [&](auto& progress, const char* unlockKey) {
    using P = typename std::decay_t<decltype(progress)>::element_type;
    // Progress already in memory is kept, so calling this again neither reloads the file nor drops
    // unsaved state.
    if (progress) return;
    // P is the class the shared_ptr member points to, which lets one lambda serve three unrelated
    // progress classes.
    progress = std::make_shared<P>();
    if (progress->LoadProgress(false)) return;
    // Reached only when nothing could be loaded, so an existing player's card does not get its
    // unlock flag set again on each start.
    markUnlock(unlockKey);
    progress->Create();
    progress->SaveProgress();
  };
  switch (type) {
    case GameModeType::Career_Basics:
      if (!_careerProgress) {
        _careerProgress = std::make_shared<CareerProgress>();
        // Every special mode has its node, closed until its division trophy opens it.
        if (_careerProgress->LoadProgress(false) && _careerProgress->AddSpecialModeNodes()) _careerProgress->SaveProgress();
      }
      break;
    case GameModeType::DailyChallenges: loadOrCreate(_dailyChallengeProgress, "unlockDailyChallenges"); break;
    case GameModeType::Zeri: loadOrCreate(_copaProgress, Core::UnlockCopaKey); break;
    case GameModeType::VUD: loadOrCreate(_vudProgress, Core::UnlockVuDKey); break;
    case GameModeType::Season:
      if (_selectedSeasonTeamID < 1) break;
      if (!_seasonProgress) _seasonProgress = std::make_shared<SeasonProgress>();
      if (!_seasonProgress->LoadProgress()) {
        markUnlock("unlockSeason");
        break;
      }
      if (!_seasonSchedule) _seasonSchedule = std::make_shared<SeasonSchedule>();
      // Progress without its schedule cannot be played, so the team choice is dropped in memory
      // and in storage. With the id at 0, the next call leaves at the check above.
      if (!_seasonSchedule->LoadGames()) {
        _selectedSeasonTeamID = 0;
        _seasonProgress.reset();
        GameData::SetInt(Core::SelectedSeasonTeamIDKey, 0);
      }
      break;
    case GameModeType::Tournament:
      if (_selectedTournamentTeamID < 1) break;
      if (!_tournamentProgress) _tournamentProgress = std::make_shared<TournamentProgress>();
      if (!_tournamentProgress->LoadProgress()) {
        markUnlock("unlockTournament");
        // The id, the progress object and the stored id are cleared together, so that no later
        // setup finds a team without a tournament behind it.
        _selectedTournamentTeamID = 0;
        _tournamentProgress.reset();
        GameData::SetInt(Core::SelectedTournamentTeamIDKey, 0);
      }
      break;
    default: break;
  }
}

// Hands the career to its map screen. Any other kind of screen leaves everything untouched,
// including the progress.
void MainMenu::SetupCareerBasics(GameMode* mode) {
  auto* screen = dynamic_cast<ICareerScreen*>(mode);
  if (!screen) return;
  // Covers a screen that arrives before SetupWrappedMode has made the career. The load result is
  // ignored because the screen gets the object either way.
  if (!_careerProgress) {
    _careerProgress = std::make_shared<CareerProgress>();
    (void)_careerProgress->LoadProgress(false);
  }
  int rate = 0;
  // Current level 4 with claimed level 3 means that a level-up is still to be shown, which the
  // screen is told through the second argument. The stored rate flag raises the same argument, and
  // is not even read when the level already did.
  const bool levelChanged = _leveling && _leveling->CurrentLevel() != _leveling->ClaimedLevel();
  screen->Setup(_careerProgress, levelChanged || (GameData::GetInt(Core::ShowRateDialogKey, rate) && rate == 1));
}

// The screen is handed a non-null progress object. One made here is empty, as loading belongs to
// SetupWrappedMode; the copa and VuD setups follow the same pattern.
void MainMenu::SetupDailyChallenges(GameMode* mode) {
  auto* screen = dynamic_cast<IDailyChallengesScreen*>(mode);
  if (!screen) return;
  if (!_dailyChallengeProgress) _dailyChallengeProgress = std::make_shared<DailyChallengeProgress>();
  mode->SetBgImage(bgImage.Get());
  screen->Setup(_dailyChallengeProgress);
}

void MainMenu::SetupCopaMode(GameMode* mode) {
  auto* screen = dynamic_cast<ICopaScreen*>(mode);
  if (!screen) return;
  if (!_copaProgress) _copaProgress = std::make_shared<CopaProgress>();
  screen->Setup(_copaProgress);
}

void MainMenu::SetupVuDMode(GameMode* mode) {
  auto* screen = dynamic_cast<IVuDScreen*>(mode);
  if (!screen) return;
  if (!_vudProgress) _vudProgress = std::make_shared<VuDProgress>();
  screen->Setup(_vudProgress);
}

// Loads progress and schedule from storage on each call, and sets the screen up only when both
// succeed. If either fails, the team choice goes back to 0 in memory and in storage, so the mode
// opens as if no team had been picked.
void MainMenu::SetupSeasonMode(GameMode* mode) {
  if (_selectedSeasonTeamID > 0) {
    if (!_seasonProgress) _seasonProgress = std::make_shared<SeasonProgress>();
    if (_seasonProgress->LoadProgress()) {
      if (!_seasonSchedule) _seasonSchedule = std::make_shared<SeasonSchedule>();
      if (_seasonSchedule->LoadGames()) {
        if (auto* screen = dynamic_cast<ISeasonScreen*>(mode))
          screen->Setup(_selectedSeasonTeamID, _seasonProgress, _seasonSchedule);
      } else {
        _seasonProgress.reset();
        _selectedSeasonTeamID = 0;
        GameData::SetInt(Core::SelectedSeasonTeamIDKey, 0);
      }
    } else {
      _selectedSeasonTeamID = 0;
      GameData::SetInt(Core::SelectedSeasonTeamIDKey, 0);
    }
  }
  // Outside the team check, because the screen needs the background even when there is no season
  // to show.
  if (mode) mode->SetBgImage(bgImage.Get());
}

// Like the season setup, but with no schedule to load: the progress alone decides whether the
// stored team is kept.
void MainMenu::SetupTournamentMode(GameMode* mode) {
  if (_selectedTournamentTeamID > 0) {
    if (!_tournamentProgress) _tournamentProgress = std::make_shared<TournamentProgress>();
    if (_tournamentProgress->LoadProgress()) {
      if (auto* screen = dynamic_cast<ITournamentScreen*>(mode)) screen->Setup(_tournamentProgress, _selectedTournamentTeamID);
    } else {
      _selectedTournamentTeamID = 0;
      GameData::SetInt(Core::SelectedTournamentTeamIDKey, 0);
    }
  }
  if (mode) mode->SetBgImage(bgImage.Get());
}

void MainMenu::SetupQuickMatchMode(GameMode* mode) {
  if (mode) mode->SetBgImage(bgImage.Get());
}

void MainMenu::SetupLevelsDebugMode(GameMode* mode) {
  if (auto* screen = dynamic_cast<ILevelsDebugScreen*>(mode)) screen->Setup();
}

// Passes on the tournament as it is in memory, without reading storage. ReloadSeason differs in
// that it loads its progress again.
void MainMenu::ReloadTournament() {
  auto* screen = GetModeByType<ITournamentScreen>(GameModeType::Tournament);
  if (!screen) return;
  screen->Clear();
  screen->Setup(_tournamentProgress, _selectedTournamentTeamID);
}

void MainMenu::ReloadSeason() {
  auto* screen = GetModeByType<ISeasonScreen>(GameModeType::Season);
  if (!screen) return;
  screen->Clear();
  // A new object instead of a second load into the old one, so nothing held in memory survives the
  // reload. The schedule is passed on as it was.
  _seasonProgress = std::make_shared<SeasonProgress>();
  (void)_seasonProgress->LoadProgress();
  screen->Setup(_selectedSeasonTeamID, _seasonProgress, _seasonSchedule);
}

// Goes home from any section: first the checks that may refuse, then the work owed to the section
// being left, then the state is cleared and the windows switched. The section's work needs
// _currentContext and _currentGameMode, so both must keep their values until the switch below has
// run.
void MainMenu::ResetWindows(bool sound) {
  if (blockButtons) return;
  if (_currentContext == MenuContext::Career)
    if (auto* cards = dynamic_cast<IModesWindow*>(gamemodesWindow.Get()); cards && cards->BlockInput()) return;
  if (_currentContext == MenuContext::Achievements)
    if (auto* w = dynamic_cast<IAchievementsWindow*>(achievementsWindow.Get()); w && w->BlockInput()) return;
  // The mode screens can refuse only when sound is true. Calls such as ResetWindows(false) at the
  // end of an overlay get through even while a screen still blocks for its animation.
  if (sound && _currentContext == MenuContext::GameMode) {
    if (_currentGameMode == GameModeType::Career_Basics)
      if (auto* c = GetModeByType<ICareerScreen>(GameModeType::Career_Basics); c && (c->BlockAnimation() || c->DelayReward()))
        return;
    if (_currentGameMode == GameModeType::DailyChallenges)
      if (auto* d = GetModeByType<IDailyChallengesScreen>(GameModeType::DailyChallenges); d && d->BlockAnimation()) return;
  }
  ResetBgImage();
  pw::Trace::Write("menu_section", {{"context", "None"}, {"mode", ""}});
  switch (_currentContext) {
    case MenuContext::Trophies: HomeButtonMark(); break;
    case MenuContext::GameMode:
      // A last call to the open mode before it is hidden along with the others further down.
      if (GameMode* m = GetBaseModeByType(_currentGameMode)) m->ResetWindow();
      break;
    case MenuContext::Achievements: SetAchievementsMark(true); break;
    case MenuContext::Customization:
      if (auto* t = dynamic_cast<ITeamCustomization*>(teamCustomizationWindow.Get())) t->RefreshTeam();
      break;
    default: break;
  }
  _contextStack.clear();
  Bar(false, true, false);
  Header(false, false, "");
  _isUp = _isClick = false;
  _currentContext = MenuContext::None;
  _currentGameMode = GameModeType::Unknown;
  if (pw::ui::Image* fx = bgEffectImage.Get()) {
    // The alpha is noted before the effect is switched off.
    baseAlpha = fx->color().a;
    fx->gameObject()->SetActive(false);
  }
  if (mainMenuButtons) mainMenuButtons->SetEnabled(true);
  if (mainButtonsWindow) mainButtonsWindow->Show();
  if (topLeftMenu) topLeftMenu->SetEnabled(true);
  if (topLeftMenuCanvas) topLeftMenuCanvas->SetEnabled(true);
  // The casts give the list one common pointer type. Windows that are not present appear as null
  // and are skipped.
  for (GameWindow* w : {static_cast<GameWindow*>(selectTeamWindow.Get()), static_cast<GameWindow*>(teamCustomizationWindow.Get()),
                        static_cast<GameWindow*>(_trophyRoom.Get()), cupFinishedWindow.Get()})
    if (w) w->Hide();
  if (settingsMenu) settingsMenu->SetEnabled(false);
  if (settingsWindow) settingsWindow->Hide();
  if (achievementsWindow) achievementsWindow->Hide();
  if (helpMenu) helpMenu->SetEnabled(false);
  if (gamemodesWindow) gamemodesWindow->Hide();
  // Goes through all the slots and not just the current mode, because quick match may be showing
  // as a preview over another screen.
  for (auto& slot : gameModes)
    if (GameMode* m = slot.Mode()) m->Hide();
  if (sound && _audio) _audio->PlayRandomSoundOfType(SoundType::ButtonClick);
}

// Mode screens are given this same image through SetBgImage, so going home restores its state,
// type and sprite. Without a stored sprite the current one stays.
void MainMenu::ResetBgImage() {
  pw::ui::Image* bg = bgImage.Get();
  if (!bg) return;
  bg->SetEnabled(true);
  bg->SetType(pw::ui::Image::Type::Simple);
  if (bgSprite) bg->SetSprite(bgSprite);
}
