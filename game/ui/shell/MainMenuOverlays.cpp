// The celebration overlays: starting each (loading its scene, which registers the window),
// ending each (where the menu goes next, which stored codes and flags change) and unloading it.
// The competition-finished window lives in the menu scene itself; the trophy room's scene stays.
#include "engine/core/SceneManager.h"
#include "engine/core/Trace.h"
#include "engine/platform/PlatformServices.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Canvas.h"
#include "game/core/Core.h"
#include "game/progress/CareerProgress.h"
#include "game/progress/CopaProgress.h"
#include "game/progress/Leveling.h"
#include "game/progress/SeasonProgress.h"
#include "game/progress/TournamentProgress.h"
#include "game/progress/VuDProgress.h"
#include "game/ui/screens/CupFinished.h"
#include "game/ui/screens/DivisionUp.h"
#include "game/ui/screens/LevelUp.h"
#include "game/ui/screens/RewardScreen.h"
#include "game/ui/shell/MainMenu.h"
#include "game/ui/shell/OverlayContracts.h"

namespace {
// Null when no such component is set. The overlay starts that ask for it then use the menu's own
// scenes and windows.
IMenuOverlays* Overlays(const pw::Ref<pw::Component>& c) { return dynamic_cast<IMenuOverlays*>(c.Get()); }

// Takes the fields by value, so the two common entries can be added without touching the caller's
// object.
void Ended(const char* overlay, nlohmann::json fields = nlohmann::json::object()) {
  fields["overlay"] = overlay;
  fields["state"] = "closed";
  pw::Trace::Write("menu_overlay", std::move(fields));
}

// An additive scene load polled once per frame.
pw::Routine LoadAdditive(int scene) {
  // A null operation ends the routine at once. Callers therefore check for the window itself
  // afterwards and do not take the end of the wait as success.
  auto op = pw::SceneManager::LoadSceneAsync(scene, pw::LoadSceneMode::Additive);
  while (op && !op->isDone()) co_await pw::NextFrame();
}
}  // namespace

// Called with the window once its scene is there, which fills the reference the loading routine
// reads after its wait. The leading :: is needed because inside MainMenu the plain name means the
// method that starts the overlay.
void MainMenu::SetupLevelUp(::LevelUp* u) { _levelUpWindow = pw::Ref<::LevelUp>(u); }
void MainMenu::SetupDivisionUp(::DivisionUp* d) { _divisionUp = pw::Ref<::DivisionUp>(d); }
void MainMenu::SetupRewardScreen(::RewardScreen* r) { _rewardScreenWindow = pw::Ref<::RewardScreen>(r); }

// Releases what starting the overlay had locked or hidden and then goes on with the given routing
// row, so a window that fails to appear does not leave the menu dead or hold up what was queued
// behind it.
pw::Routine MainMenu::OverlayMissing(const char* overlay, int row) {
  pw::Trace::Write("menu_overlay_missing", {{"overlay", overlay}});
  blockButtons = false;
  ToggleMainCanvases(true);
  if (mainMenuButtons) mainMenuButtons->SetEnabled(true);
  co_await Route(row);
}

pw::Routine MainMenu::UnloadOverlay(int scene) {
  auto op = pw::SceneManager::UnloadSceneAsync(scene);
  while (op && !op->isDone()) co_await pw::NextFrame();
  auto release = pw::PlatformServices::Get().app().UnloadUnusedAssets();
  while (release && !release->isDone) co_await pw::NextFrame();
}

// --- level-up

bool MainMenu::LevelUp(int claimed, int current) {
  // When this component exists it takes over the whole request, and its answer is returned as it
  // is.
  if (IMenuOverlays* o = Overlays(overlays)) return o->LevelUp(claimed, current);
  // A second request during the load counts as accepted, but its levels are dropped; the first
  // pair is the one shown.
  if (_levelUpIsLoading) return true;
  // Stays set beyond this method. LevelUpEnd or OverlayMissing clears it, so each way out of the
  // overlay has to pass through one of them.
  blockButtons = true;
  if (mainMenuButtons) mainMenuButtons->SetEnabled(false);
  if (mainButtonsWindow) mainButtonsWindow->Hide();
  if (topLeftMenuCanvas) topLeftMenuCanvas->SetEnabled(false);
  _levelUpIsLoading = true;
  StartRoutine(LoadLevelUp(claimed, current));
  return true;
}

pw::Routine MainMenu::LoadLevelUp(int from, int to) {
  if (!_levelUpWindow) co_await LoadAdditive(Core::SceneLevelUp);
  // Cleared before the window is checked, so a load that brought no window can be tried again.
  _levelUpIsLoading = false;
  ::LevelUp* w = _levelUpWindow.Get();
  if (!w) {
    // Skips only the level-up itself: the routing continues at the reward row, so a waiting trophy
    // is still shown.
    co_await OverlayMissing("level_up", RouteReward);
    co_return;
  }
  w->Setup(from, to);
  w->Show();
}

// Claims the experience, frees the screens for input and picks the next stop: a waiting reward or
// finished competition first, then the career map, and home if that map is not loaded.
void MainMenu::LevelUpEnd() {
  blockButtons = false;
  if (::LevelUp* w = _levelUpWindow.Get()) w->Hide();
  if (Leveling* l = _leveling.Get()) {
    // Has to come before the test below, which reads the claimed level. A player who claims level
    // 5 completes the achievement stage, while level 4 only updates it.
    l->ClaimXp();
    if (l->ClaimedLevel() >= 5) AchievementCompleteStage(Core::AchievementBasicsReachLevelId, true);
    else AchievementUpdate(Core::AchievementBasicsReachLevelId, true);
  }
  auto* buttons = dynamic_cast<IMainButtonsWindow*>(mainButtonsWindow.Get());
  // The career map (a screen that takes the career's progress); a stand-in screen counts as none.
  GameMode* careerScreen = GetBaseModeByType(GameModeType::Career_Basics);
  if (!dynamic_cast<ICareerScreen*>(careerScreen)) careerScreen = nullptr;
  if (auto* c = dynamic_cast<ICareerOverlayReturn*>(careerScreen)) c->OpenSpecialNode();
  if (auto* c = dynamic_cast<ICareerScreen*>(careerScreen)) c->SetBlockAnimation(false);
  if (buttons) buttons->SetBlockAnimation(false);
  if (topLeftMenuCanvas) topLeftMenuCanvas->SetEnabled(true);
  Ended("level_up", {{"claimed_level", _leveling ? _leveling->ClaimedLevel() : 0}});
  // A trophy or a finished competition waits behind the level-up: the routing goes on with it.
  if (_reward >= 1 || _finished >= 1) StartRoutine(Route(RouteReward));
  else if (careerScreen) GameModeClicked(careerScreen, false);
  else ResetWindows(false);
  // Dropped before the scene unloads, so a new level-up loads its scene afresh and does not pick
  // up a window that is going away.
  _levelUpWindow = nullptr;
  StartRoutine(UnloadOverlay(Core::SceneLevelUp));
}

// --- division-up

bool MainMenu::DivisionUp(bool division, int from, int to, bool doubleRewards) {
  // Unlike the level-up, this start neither asks the overlays component nor locks the menu. A
  // repeated request during the load returns true without starting a second one.
  if (_divisionUpIsLoading) return true;
  _divisionUpIsLoading = true;
  StartRoutine(LoadDivisionUp(division, from, to, doubleRewards));
  return true;
}

pw::Routine MainMenu::LoadDivisionUp(bool division, int from, int to, bool doubleRewards) {
  if (!_divisionUp) co_await LoadAdditive(Core::SceneDivisionUp);
  _divisionUpIsLoading = false;
  ::DivisionUp* w = _divisionUp.Get();
  // This start locked and hid nothing in the menu, so a trace entry is enough here and
  // OverlayMissing is not needed.
  if (!w) {
    pw::Trace::Write("menu_overlay_missing", {{"overlay", "division_up"}});
    co_return;
  }
  w->Setup(division, from, to, doubleRewards);
  w->Show();
}

void MainMenu::DivisionUpEnd(bool doubleRewards) {
  if (::DivisionUp* w = _divisionUp.Get()) w->Hide();
  // May be null if the daily challenge scene is no longer loaded; the casts below then give null
  // too, and the overlay still closes and unloads.
  GameMode* daily = GetBaseModeByType(GameModeType::DailyChallenges);
  // The screen finishes its cycle while its animation block is still on, and the block is lifted
  // afterwards.
  if (auto* d = dynamic_cast<IDailyChallengesCycleEnd*>(daily)) d->EndCycleEnd(doubleRewards);
  if (auto* d = dynamic_cast<IRewardScreenReturn*>(daily)) d->SetBlockAnimation(false);
  Ended("division_up", {{"double_rewards", doubleRewards}});
  _divisionUp = nullptr;
  StartRoutine(UnloadOverlay(Core::SceneDivisionUp));
}

// --- reward screen

bool MainMenu::RewardScreen(int trophyId) { return RewardScreen(trophyId, nullptr); }

bool MainMenu::RewardScreen(int type, std::function<void()> loadCallback) {
  if (IMenuOverlays* o = Overlays(overlays)) return o->RewardScreen(type);
  // Type 0 stands for no reward. False tells the caller that nothing was started, and the menu is
  // not touched.
  if (type == 0) return false;
  // The running request keeps its own type and callback; those of the repeated call are dropped.
  if (_rewardScreenIsRunning) return true;
  blockButtons = true;
  if (mainMenuButtons) mainMenuButtons->SetEnabled(false);
  if (topLeftMenuCanvas) topLeftMenuCanvas->SetEnabled(false);
  _rewardScreenIsRunning = true;
  _rewardScreenLoadCallback = std::move(loadCallback);
  StartRoutine(LoadRewardScreen(type));
  return true;
}

pw::Routine MainMenu::LoadRewardScreen(int type) {
  if (!_rewardScreenWindow) co_await LoadAdditive(Core::SceneMainMenuRewardScreen);
  ::RewardScreen* w = _rewardScreenWindow.Get();
  if (!w) {
    _rewardScreenIsRunning = false;
    // The callback is thrown away without being called, so it cannot run later for a different
    // reward.
    _rewardScreenLoadCallback = nullptr;
    co_await OverlayMissing("reward_screen", RouteFinished);
    co_return;
  }
  // Moved into a local and the member set to null before the call, so it runs once, and a callback
  // that stores a new one does not have it wiped. The explicit null matters because a moved-from
  // std::function is not guaranteed to be empty.
  if (auto callback = std::move(_rewardScreenLoadCallback)) {
    _rewardScreenLoadCallback = nullptr;
    callback();
  }
  // The menu is hidden only now that the window is known to exist, so a failed load does not leave
  // an empty screen.
  Hide();
  w->Show();
  w->TriggerShow(type);
  _rewardScreenIsRunning = false;
}

// Decides by section where the user lands. An open mode gets its screen back, while from the other
// sections the stored reward and finished codes choose between the finished window, the
// competition's own screen and home.
void MainMenu::RewardScreenEnd(int rewardId) {
  blockButtons = false;
  if (::RewardScreen* w = _rewardScreenWindow.Get()) w->Hide();
  Show();
  if (topLeftMenuCanvas) topLeftMenuCanvas->SetEnabled(true);
  pw::Prefs& prefs = pw::Prefs::Current();
  // Both codes are read up front, because the steps below open other screens and clear the reward
  // code.
  const int storedReward = prefs.GetInt(Core::RewardKey, 0), storedFinished = prefs.GetInt(Core::FinishedKey, 0);
  Ended("reward_screen", {{"trophy", rewardId}, {"context", static_cast<int>(_currentContext)}});
  switch (_currentContext) {
    case MenuContext::Pratcise: break;
    case MenuContext::GameMode: {
      GameMode* screen = GetBaseModeByType(_currentGameMode);
      if (_currentGameMode == GameModeType::Career_Basics) {
        // A finished career shows its closing window first, in place of the return to the map.
        if (storedFinished == Core::TypePratcise) CupFinished(Core::TypePratcise);
        else if (auto* r = dynamic_cast<IRewardScreenReturn*>(screen)) r->BackFromRewardScreen();
        if (auto* c = dynamic_cast<ICareerScreen*>(screen)) c->SetBlockAnimation(false);
        if (auto* c = dynamic_cast<ICareerOverlayReturn*>(screen)) c->SetDelayReward(false);
      } else if (_currentGameMode == GameModeType::DailyChallenges || _currentGameMode == GameModeType::Zeri ||
                 _currentGameMode == GameModeType::VUD) {
        if (auto* r = dynamic_cast<IRewardScreenReturn*>(screen)) {
          r->BackFromRewardScreen();
          r->SetBlockAnimation(false);
        }
      }
      break;
    }
    default:
      // With the tournament stored under both codes the finished window comes next; with only the
      // reward code set, the tournament screen opens directly.
      if (storedReward == Core::TypeTournament) {
        if (storedFinished == Core::TypeTournament) CupFinished(Core::TypeTournament);
        else TournamentClicked(true, false);
      } else if (storedReward == Core::TypeSeason || storedReward == 2) {
        if (storedFinished == Core::TypeSeason) CupFinished(Core::TypeSeason);
        else SeasonClicked(true, false);
      } else {
        ResetWindows(false);
      }
      break;
  }
  _reward = 0;
  // Only the reward code is cleared. The finished code has to survive, as CupFinishedEnd reads it
  // to choose where to go.
  ClearCode(Core::RewardKey);
  SetTrophyMark(true);
  _rewardScreenWindow = nullptr;
  StartRoutine(UnloadOverlay(Core::SceneMainMenuRewardScreen));
}

// --- competition finished

bool MainMenu::CupFinished(int type) {
  if (IMenuOverlays* o = Overlays(overlays)) return o->CupFinished(type);
  // A range test, so it depends on the competition codes lying together between these two
  // constants. A new code outside them would be refused here.
  if (type < Core::TypeTournament || type > Core::TypeVuDPlayoff) return false;
  // Refuses a competition whose progress is not in memory, before the window is asked to present
  // it.
  if ((type == Core::TypeTournament && !_tournamentProgress) || (type == Core::TypeSeason && !_seasonProgress) ||
      ((type == Core::TypeCopaQualify || type == Core::TypeCopaPlayoff) && !_copaProgress) ||
      ((type == Core::TypeVuDQualify || type == Core::TypeVuDPlayoff) && !_vudProgress))
    return false;
  auto* window = dynamic_cast<::CupFinished*>(cupFinishedWindow.Get());
  if (!window) {
    pw::Trace::Write("menu_overlay_missing", {{"overlay", "cup_finished"}});
    return false;
  }
  // The menu is changed only from here on, after all the checks, so a false return leaves it as it
  // was.
  if (mainMenuButtons) mainMenuButtons->SetEnabled(false);
  if (mainButtonsWindow) mainButtonsWindow->Hide();
  Bar(false, true, false);
  Header(false, false, "");
  if (topLeftMenuCanvas) topLeftMenuCanvas->SetEnabled(false);
  window->Show();
  window->OpenWindow(type);
  return true;
}

// Goes by the stored finished code and not by _finished, so the path is the same whether the
// window was opened by routing or after a reward screen.
void MainMenu::CupFinishedEnd() {
  if (GameWindow* w = cupFinishedWindow.Get()) w->Hide();
  if (topLeftMenuCanvas) topLeftMenuCanvas->SetEnabled(true);
  pw::Prefs& prefs = pw::Prefs::Current();
  const int finished = prefs.GetInt(Core::FinishedKey, 0);
  Ended("cup_finished", {{"finished", finished}});
  if (finished == Core::TypeTournament) {
    TournamentClicked(true, false);
  } else if (finished == Core::TypeSeason || prefs.GetInt(Core::RewardKey, 0) == 2) {
    SeasonClicked(true, false);
  } else if (finished == Core::TypePratcise) {
    // The career is behind the user: every other mode's card plays its unlock next time.
    for (const char* key : {"unlockDailyChallenges", Core::UnlockCopaKey, Core::UnlockVuDKey, "unlockTournament", "unlockSeason"})
      prefs.SetInt(key, 1);
    // Comes after the unlock flags are written, because it also sets the mode cards up again.
    SetCareerMark(true, true);
    ResetWindows(false);
  } else if (finished == Core::TypeCopaQualify || finished == Core::TypeCopaPlayoff) {
    SetCareerMark(true, true);
    GameModeClicked(GetBaseModeByType(GameModeType::Zeri), false);
  } else if (finished == Core::TypeVuDQualify || finished == Core::TypeVuDPlayoff) {
    SetCareerMark(true, true);
    GameModeClicked(GetBaseModeByType(GameModeType::VUD), false);
  } else {
    // No competition matches, so no other screen will open; the buttons that CupFinished switched
    // off have to be brought back here.
    if (mainMenuButtons) mainMenuButtons->SetEnabled(true);
    if (mainButtonsWindow) mainButtonsWindow->Show();
  }
  _finished = 0;
  ClearCode(Core::FinishedKey);
}

// --- trophy room

void MainMenu::SetupTrophyRoom(MenuWindow* room) {
  // Called with the room when its scene is loaded. The reference is kept afterwards, so later
  // visits find the room and skip the load.
  _trophyRoom = pw::Ref<MenuWindow>(room);
  if (room) room->SetBgImage(bgImage.Get());
}

pw::Routine MainMenu::LoadTrophyRoom() {
  if (!_trophyRoom) {
    pw::Trace::Write("menu_trophy_room_load", {{"scene", Core::SceneTrophyRoom}});
    co_await LoadAdditive(Core::SceneTrophyRoom);
  }
  if (_trophyRoom) ShowTrophyRoom(true);
  else _trophyRoomIsRunning = false;
}

// With async set, the call comes at the end of a load during which the user may have moved on, so
// the room is shown only if Trophies is still the open section. A direct call shows it regardless.
void MainMenu::ShowTrophyRoom(bool async) {
  if (blockButtons) return;
  MenuWindow* room = _trophyRoom.Get();
  if (!room) return;
  // Done even if the room is not shown this time, so it already holds the career's progress.
  if (auto* t = dynamic_cast<ITrophyRoom*>(room)) t->Setup(_careerProgress);
  _trophyRoomIsRunning = false;
  if (!async || _currentContext == MenuContext::Trophies) {
    HomeButtonsOff();
    room->Show();
  }
}

// --- knock-out tree

pw::Routine MainMenu::ShowTournament(pw::Ref<GameMode> tree) {
  // The reference is passed by value, so the routine owns its copy across the wait, and it is
  // looked up again afterwards in case the tree is gone by then.
  co_await pw::EndOfFrame();
  if (GameMode* t = tree.Get()) t->Show();
}
