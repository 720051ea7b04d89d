#pragma once
// The single controller of the menu scene (build index 1), made anew at start-up and after every
// game. Its start routine reads what the last game left behind, prepares every mode slot and
// progress holder, and shows exactly one thing: the level-up overlay, a trophy reward screen, the
// competition-finished overlay, the last mode's screen, or home with the cross-promotion check.
//
// The class is declared once here and its bodies are split by concern, so each file stays about
// one part of the hub's work:
//   MainMenuStart.cpp     creation, the start routine, routing, the back key and focus
//   MainMenuModes.cpp     mode slots, mode-screen loading and unloading, going home
//   MainMenuLeaving.cpp   leaving for a match or a practice level, the cycle deadline
//   MainMenuPrompts.cpp   the rating and cross-promotion pop-ups
//   MainMenuAchievements.cpp  achievement progress and the checks run at start
//   MainMenuSections.cpp  section openers, closing a section, the quit question, the flash
//   MainMenuBack.cpp      the on-screen back button and the device back key
//   MainMenuMarks.cpp     attention marks and the match preview
//   MainMenuOverlays.cpp  the overlays and the trophy room (their screens are elsewhere)
//   MainMenuTeams.cpp     the team picks of the maps, season and tournament creation and abandoning
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Singleton.h"
#include "game/content/GameType.h"
#include "game/core/LoadingAnimBase.h"
#include "game/progress/IGameModeProgress.h"
#include "game/ui/base/RateWindow.h"
#include "game/ui/shell/ConfirmWindow.h"
#include "game/ui/shell/GameMode.h"
#include "game/ui/shell/MenuContext.h"
#include "game/ui/shell/MenuContracts.h"

namespace pw::ui {
class Canvas;
class Image;
}  // namespace pw::ui
class AudioManager;
class AudioMusic;
class CrossPromo;
class GameInfo;
class Leveling;
class LevelUp;
class DivisionUp;
class RewardScreen;
class CupFinished;
class AchievementPopup;
enum class AchievementCategoryType;

class ConfirmWindow;
class HelpWindow;
class PlayerNameRender;
class MainMenuButton;
class MainMenuButtonsWindow;
class TopLeftMenu;

class MainMenu : public MenuWindow,
                 public pw::SceneInstance<MainMenu>,
                 public IRateWindowClient,
                 public IConfirmWindowClient {
 public:
  enum class LoadingType { None = 0, Main = 1, Overlay = 2 };
  static constexpr int SeasonMaxTeams = 10;
  static constexpr int TournamentMaxTeams = 16;
  static constexpr float FadeTime = 0.5f;
  // The rows of the start routine's routing, in the order they are tried.
  static constexpr int RouteLevelUp = 1, RouteReward = 2, RouteFinished = 3, RouteLastMode = 4;

  MainMenu();

  // --- creation, start routine, routing (MainMenuStart.cpp)
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;
  pw::Routine StartMenu();
  // Routing from the given row on; the overlays resume it after a level-up with the next row.
  pw::Routine Route(int firstRow);
  int SanitizeRewardID(int reward) const;
  int SanitizeFinishedID(int finished) const;
  void OpenMode(GameType type);
  bool StartDone() const { return _startDone; }

  // --- mode slots and loading (MainMenuModes.cpp)
  GameMode* GetBaseModeByType(GameModeType type) const;
  template <class T>
  T* GetModeByType(GameModeType type) const {
    return dynamic_cast<T*>(GetBaseModeByType(type));
  }
  template <class T>
  std::shared_ptr<T> GetGameModeProgress(GameModeType type) const {
    return std::dynamic_pointer_cast<T>(ModeProgress(type));
  }
  static int GetSubSceneByType(GameModeType type);
  pw::Routine CheckGameModeLoad(GameModeType type, bool clicked);
  pw::Routine LoadGameMode(GameModeType type, bool clicked);
  pw::Routine UnloadGameMode_Coroutine(GameModeType type);
  void UnloadGameMode(GameModeType t);
  void GameModeLoaded(GameMode* m);
  void ToggleMainCanvases(bool t);
  void InitModesUI();
  void SetupGameModesUI();
  void SetupWrappedMode(GameModeType type);
  void SetupCareerBasics(GameMode* mode);
  void SetupDailyChallenges(GameMode* mode);
  void SetupCopaMode(GameMode* mode);
  void SetupVuDMode(GameMode* mode);
  void SetupSeasonMode(GameMode* mode);
  void SetupTournamentMode(GameMode* mode);
  void SetupQuickMatchMode(GameMode* mode);
  void SetupLevelsDebugMode(GameMode* mode);
  void ReloadTournament();
  void ReloadSeason();
  void ResetWindows(bool sound);
  void ResetBgImage();

  // --- leaving for a game (MainMenuLeaving.cpp)
  void PlayClicked();
  void PlayPratciseClicked(bool isPratciseMatch);
  pw::Routine LoadScene(int scene, bool praktis);
  pw::Routine WaitForAd(bool rewarded);
  void CheckDailyChallengeCycleTime();

  // --- prompts (MainMenuPrompts.cpp)
  // Loads the window built at `address` (none held yet), spinning `anim` meanwhile.
  pw::Routine FetchPopupWindow(bool held, std::string address, pw::Ref<LoadingAnimBase> anim,
                               std::function<void(pw::Component*)> callback);
  pw::Routine RateDialogShow();
  void RateWindowLoaded(pw::Component* w);
  void CrossPromoLoaded(pw::Component* w);
  void DialogRatePopupHideCallback() override;
  pw::Routine ShowCrossPromo(bool force);
  void CloseCrossPromo();

  // --- achievements (MainMenuAchievements.cpp)
  void AchievementProgressSetup();
  void AchievementUpdate(int achievId, bool save);
  void AchievementCompleteStage(int achievId, bool save);
  void AchievementStageReset(int achievId, bool save);
  void CheckBasicsAchievements();
  void CheckAchievements();
  pw::Routine CheckBasicsAchievements_Coroutine();
  pw::Routine CheckAchievements_Coroutine();
  bool AchievementsInCategoryComplete(AchievementCategoryType categoryType);

  // --- celebration overlays (MainMenuOverlays.cpp); each start returns false when nothing shows
  bool DivisionUp(bool division, int from, int to, bool doubleRewards);
  bool RewardScreen(int type, std::function<void()> loadCallback);
  void LevelUpEnd();
  void DivisionUpEnd(bool doubleRewards);
  void RewardScreenEnd(int rewardId);
  void CupFinishedEnd();
  void SetupLevelUp(::LevelUp* u);
  void SetupDivisionUp(::DivisionUp* d);
  void SetupRewardScreen(::RewardScreen* r);
  ::LevelUp* LevelUpWindow() const { return _levelUpWindow.Get(); }
  ::DivisionUp* DivisionUpWindow() const { return _divisionUp.Get(); }
  ::RewardScreen* RewardScreenWindow() const { return _rewardScreenWindow.Get(); }

  // --- sections (MainMenuSections.cpp)
  void BackClicked() override { BackClicked(false); }
  // false: home; true: the on-screen back button hands the back to the open window.
  void BackClicked(bool button);
  void DeviceBackClicked();
  void ResetContext();
  void CareerClicked(bool audio);
  void QuickMatchClicked(bool audio);
  void SeasonClicked(bool level, bool audio);
  void SeasonClicked(bool audio) { SeasonClicked(false, audio); }
  void TournamentClicked(bool level, bool audio);
  void TournamentClicked(bool audio) { TournamentClicked(false, audio); }
  void TrophiesClicked();
  void AchievementsClicked();
  void TeamCustomizationClicked();
  void SettingsClicked();
  void HelpClicked();
  void PratciseClicked(bool audio);
  void GameModeClicked(GameMode* mode, bool audio);
  void GameModeClicked(int index, bool audio);
  void GameModeClicked(GameModeType type, bool audio);
  void SeasonModeClicked(bool) { GameModeClicked(4, false); }
  void TournamentModeClicked(bool) { GameModeClicked(5, false); }
  void QuickMatchModeClicked(bool) { GameModeClicked(6, false); }
  void GameModeBackClicked(GameModeType mode, bool audio);
  void SettingsBackClicked();
  void ShowQuitConfirmWindow();
  void DialogCancel() override {}
  void DialogConfirm() override;
  void DialogHideCallback() override;
  void MainMenuButtonDown(MainMenuButton* b);
  void MainMenuButtonUp(MainMenuButton* b);
  pw::Routine BgEffectOn_Coroutine(pw::Color targetColor);
  void TopLeftMenuClose() {}
  void UpdateTopHeaderText();

  // --- marks and the match preview (MainMenuMarks.cpp)
  void ShowMatchPreview(GameType type, int homeID, int awayID, const std::string& titleText, int stadiumID);
  void CancelMatchPreview();
  void SetCareerMark(bool active, bool updateModesUI);
  void SetAchievementsMark(bool updateHome);
  bool AnyTrophyNotSeen();
  void SetTrophyMark(bool updateHome);
  void HomeButtonMark();
  static bool HomePointShown(MenuContext section, bool achievementsMark, bool trophyMark);
  bool AchievementsMarkActive() const { return _achievementsMarkActive; }
  bool TrophyMarkActive() const { return _trophyMarkActive; }

  // --- team picks and competitions (MainMenuTeams.cpp)
  void SelectCareerTeam();
  void SelectCopaTeam();
  void SelectVuDTeam();
  // The picker's answers: accept passes the picked id; its back the current one (backClicked).
  void SelectCareerTeamByID(int id, bool onlyOverride);
  void SelectCopaTeamByID(int id, bool onlyOverride, bool backClicked);
  void SelectVuDTeamByID(int id, bool onlyOverride, bool backClicked);
  void SelectTeamByID(int id, TeamType teamType);
  void SelectSeasonTeamByID(int id);
  void SelectTournamentTeamByID(int id);
  void CancelSeason();
  void CancelTournament();
  void CancelUserProfileDetail();

  // --- overlays and the trophy room (MainMenuOverlays.cpp)
  bool LevelUp(int claimed, int current);
  bool RewardScreen(int trophyId);
  bool CupFinished(int finishCode);
  void SetupTrophyRoom(MenuWindow* room);
  pw::Routine LoadTrophyRoom();
  void ShowTrophyRoom(bool async);
  // The knock-out tree lays itself out first: it shows at the end of the frame.
  pw::Routine ShowTournament(pw::Ref<GameMode> tree);

  // Accessors.
  bool BlockButtons() const { return blockButtons; }
  void BlockButtons(bool b) { blockButtons = b; }
  int SelectedSeasonTeamID() const { return _selectedSeasonTeamID; }
  int SelectedTournamentTeamID() const { return _selectedTournamentTeamID; }
  int SelectedCareerTeamID() const { return _selectedCareerTeamID; }
  int SelectedCopaTeamID() const { return _selectedCopaTeamID; }
  int SelectedVuDTeamID() const { return _selectedVuDTeamID; }
  const std::shared_ptr<TournamentProgress>& GetTournamentProgress() const { return _tournamentProgress; }
  const std::shared_ptr<SeasonProgress>& GetSeasonProgress() const { return _seasonProgress; }
  const std::shared_ptr<SeasonSchedule>& GetSeasonSchedule() const { return _seasonSchedule; }
  const std::shared_ptr<CareerProgress>& CareerProgressHeld() const { return _careerProgress; }
  const std::shared_ptr<AchievementProgress>& AchievementProgressHeld() const { return _achievementProgress; }
  MenuContext CurrentContext() const { return _currentContext; }
  TopLeftMenu* TopBar() const;
  MainMenuButtonsWindow* HomeWindow() const;
  MenuWindow* TrophyRoom() const { return _trophyRoom.Get(); }
  const std::vector<MenuContext>& ContextStack() const { return _contextStack; }
  GameModeType CurrentGameMode() const { return _currentGameMode; }
  LoadingType CurrentLoadingType() const { return _currentLoadingType; }
  void SetLoadingType(LoadingType t) { _currentLoadingType = t; }
  GameModeType LastLoadedGameMode() const { return _lastLoadedGameMode; }
  bool WaitForRateDialog() const { return _waitForRateDialog; }
  RateWindow* HeldRateWindow() const { return rateWindow.Get(); }
  CrossPromo* HeldCrossPromo() const;
  void ShowMediationTestSuiteClicked() {}
  // Prints footballers' names on the menu's shirts (the team screens point it at their textures).
  ::PlayerNameRender* PlayerNameRender() const { return playerNameRender.Get(); }

  // Scene settings.
  pw::Ref<MenuWindow> topLeftMenu;
  pw::Ref<MenuWindow> mainButtonsWindow;  // an IMainButtonsWindow when built
  pw::Ref<MenuWindow> selectTeamWindow;
  pw::Ref<GameWindow> cupFinishedWindow;
  pw::Ref<MenuWindow> settingsWindow;
  pw::Ref<MenuWindow> helpWindow;
  pw::Ref<MenuWindow> achievementsWindow;  // an IAchievementsWindow when built
  pw::Ref<MenuWindow> teamCustomizationWindow;
  pw::Ref<MenuWindow> gamemodesWindow;  // an IModesWindow when built
  pw::Ref<pw::Component> overlays;      // an IMenuOverlays when built
  // Makes the achievement banner kept across scenes when the first menu starts without one.
  std::function<AchievementPopup*()> achievementsPopup;
  std::vector<GameModeWrapper> gameModes;
  pw::Ref<LoadingAnimBase> loadingAnim;
  pw::Ref<LoadingAnimBase> gameModeLoadingAnim;
  pw::Ref<pw::ui::Image> bgEffectImage;
  pw::Ref<pw::ui::Canvas> topLeftMenuCanvas;
  pw::Ref<pw::ui::Canvas> mainMenuButtons;
  pw::Ref<pw::ui::Canvas> settingsMenu;
  pw::Ref<pw::ui::Canvas> helpMenu;
  pw::Ref<ConfirmWindow> confirmWindow;
  pw::Ref<HelpWindow> helpPopupWindow;
  pw::Ref<::PlayerNameRender> playerNameRender;
  pw::Ref<AudioMusic> bgMusic;
  std::string rateWindowAddress = "Prompts/RateWindow";
  std::string crossPromoAddress = "Prompts/CrossPromo";

 private:
  std::shared_ptr<IGameModeProgress> ModeProgress(GameModeType type) const;
  void ClearCode(const char* key);
  bool LastTrophyClaimed() const;
  void FlushPrefs();
  void OpenTeamPicker(GameModeType map, SelectTeamContext context, TeamTypeFlag filter, TeamType type);
  void CompetitionClicked(GameModeType mode, bool level, bool audio);
  void Section(MenuContext context, GameModeType mode = GameModeType::Unknown);
  void Bar(bool home, bool settings, bool back);
  void Header(bool active, bool xpBar, const std::string& text);
  void HeaderKey(const char* key, bool xpBar = false);
  void HomeButtonsOff();
  void Sound(bool audio);
  GameMode* FirstVisibleMode() const;
  bool PreviewUp() const;
  bool ConfirmUp() const;
  bool HelpPopupUp() const;
  bool TeamPickerVisible() const;
  void OnScreenBack();

  pw::Ref<RateWindow> rateWindow;
  pw::Ref<MenuWindow> _trophyRoom;
  bool _trophyRoomIsRunning = false;
  bool _achievementsMarkActive = false, _trophyMarkActive = false;
  pw::Ref<pw::Component> crossPromoWindow;
  pw::Ref<AudioManager> _audio;
  pw::Ref<Leveling> _leveling;
  pw::Ref<GameInfo> _gameInfo;
  MenuContext _currentContext = MenuContext::None;
  GameModeType _currentGameMode = GameModeType::Unknown;
  int _selectedSeasonTeamID = 0, _selectedTournamentTeamID = 0, _selectedCareerTeamID = 0;
  int _selectedCopaTeamID = 0, _selectedVuDTeamID = 0;
  std::shared_ptr<SeasonProgress> _seasonProgress;
  std::shared_ptr<SeasonSchedule> _seasonSchedule;
  std::shared_ptr<TournamentProgress> _tournamentProgress;
  std::shared_ptr<CareerProgress> _careerProgress;
  std::shared_ptr<DailyChallengeProgress> _dailyChallengeProgress;
  std::shared_ptr<CopaProgress> _copaProgress;
  std::shared_ptr<VuDProgress> _vudProgress;
  std::shared_ptr<AchievementProgress> _achievementProgress;
  float baseAlpha = 1.0f;
  bool _isUp = false, _isClick = false;
  bool blockButtons = false;
  bool _startDone = false;
  bool _waitForRateDialog = false;
  LoadingType _currentLoadingType = LoadingType::None;
  GameModeType _lastLoadedGameMode = GameModeType::Unknown;
  std::vector<MenuContext> _contextStack;
  // The start routine's sanitised codes, kept for routing resumed later.
  int _reward = 0, _finished = 0;
  // While the start routine sets up every slot, unlock flags are flushed once after the last.
  bool _settingUpSlots = false, _unlockFlagsWritten = false;
  pw::Subscription _focus, _pause, _crossPromoReleased;
  // The overlays' windows, registered by their scenes, and their busy flags.
  pw::Routine LoadLevelUp(int from, int to);
  pw::Routine LoadDivisionUp(bool division, int from, int to, bool doubleRewards);
  pw::Routine LoadRewardScreen(int type);
  pw::Routine UnloadOverlay(int scene);
  // An overlay scene that brought no window: the menu comes back and routing goes on at `row`.
  pw::Routine OverlayMissing(const char* overlay, int row);
  pw::Ref<::LevelUp> _levelUpWindow;
  pw::Ref<::DivisionUp> _divisionUp;
  pw::Ref<::RewardScreen> _rewardScreenWindow;
  bool _levelUpIsLoading = false, _divisionUpIsLoading = false, _rewardScreenIsRunning = false;
  std::function<void()> _rewardScreenLoadCallback;
};
