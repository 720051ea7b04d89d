// Creation, the start routine and its routing, the back key and focus.
#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/input/Input.h"
#include "engine/platform/PlatformServices.h"
#include "engine/storage/Prefs.h"
#include "game/content/Database.h"
#include "game/content/TrophyDatabase.h"
#include "game/content/DailyChallengeDatabase.h"
#include "game/core/Core.h"
#include "game/core/GameData.h"
#include "game/match/GameInfo.h"
#include "game/progress/CareerProgress.h"
#include "game/progress/DailyChallengeProgress.h"
#include "game/progress/CopaProgress.h"
#include "game/progress/VuDProgress.h"
#include "game/progress/Leveling.h"
#include "game/progress/ReminderSources.h"
#include "game/services/AudioManager.h"
#include "game/services/Notifications.h"
#include "game/ui/shell/MainMenu.h"

namespace {
// Brings the menu up and decides which section the player lands on. Start launches the StartMenu
// routine, which reads stored teams and codes, sets up the mode slots and progress, may wait for
// the rating prompt, and then hands over to Route. Route tries its rows in order (level-up,
// reward, finished competition, last played mode) and stops at the first that opens something.
// OpenMode turns the last game type into the matching click handler. The order in StartMenu
// matters, since later steps rely on the cleaned team ids and codes in the members.
int ReadHashed(const char* key) {
  int v = 0;
  return GameData::GetInt(key, v) ? v : 0;
}
}  // namespace

MainMenu::MainMenu() { _contextStack.reserve(2); }

void MainMenu::Awake() {
  RegisterInstance(this);
  Core::ResetConstants();
  _isUp = _isClick = false;
  _currentContext = MenuContext::None;
  _currentGameMode = GameModeType::Unknown;
  MenuWindow::Awake();
}

void MainMenu::Start() {
  // PreSetup may already have been run by the time Start is reached, so it is not repeated.
  if (!PresetupDone()) PreSetup();
  StartRoutine(StartMenu());
}

void MainMenu::OnEnable() {
  auto& app = pw::PlatformServices::Get().app();
  // Losing focus saves pending changes. Regaining it refreshes the career mark, but not before
  // _startDone, because until then StartMenu is still setting the marks itself.
  _focus = app.focusChanged.Subscribe([this](bool gained) {
    if (!gained) FlushPrefs();
    else if (_startDone) SetCareerMark(false, true);
  });
  _pause = app.pauseChanged.Subscribe([this](bool paused) {
    if (paused) FlushPrefs();
  });
}

// The handlers capture this, so they are dropped while the menu is disabled and subscribed again
// by OnEnable.
void MainMenu::OnDisable() {
  _focus.Reset();
  _pause.Reset();
}

void MainMenu::FlushPrefs() { GameData::ApplyChanges(); }

void MainMenu::Update() {
  // Runs before the flags are cleared on the next line. A release without a click hides the flash;
  // a release with a click in the same frame leaves it on.
  if (_isUp && !_isClick && bgEffectImage) bgEffectImage->gameObject()->SetActive(false);
  _isUp = _isClick = false;
  if (pw::Input::backPressed()) DeviceBackClicked();
}

// Needs the team ids already read and checked. A season reward with _selectedSeasonTeamID at 0
// gives 0, as does a code for anything but the two competitions.
int MainMenu::SanitizeRewardID(int reward) const {
  if (reward == Core::TypeTournament && _selectedTournamentTeamID > 0) return reward;
  if (reward == Core::TypeSeason && _selectedSeasonTeamID >= 1) return reward;
  return 0;
}

// Lets through known codes only. Route depends on this: its default case treats what is left as
// one of the two VuD codes.
int MainMenu::SanitizeFinishedID(int finished) const {
  switch (finished) {
    case Core::TypeTournament: case Core::TypeSeason: case Core::TypePratcise: case Core::TypeCopaQualify:
    case Core::TypeCopaPlayoff: case Core::TypeVuDQualify: case Core::TypeVuDPlayoff:
      return finished;
    default:
      return 0;
  }
}

bool MainMenu::LastTrophyClaimed() const { return _careerProgress && _careerProgress->LastTrophyIsClaimed(); }

void MainMenu::ClearCode(const char* key) {
  // Traced before the write, because the old value is read from the store here and is 0
  // afterwards.
  pw::Trace::Write("menu_code_cleared", {{"key", key}, {"value", pw::Prefs::Current().GetInt(key, 0)}});
  pw::Prefs::Current().SetInt(key, 0);
  FlushPrefs();
}

pw::Routine MainMenu::StartMenu() {
  // 1.
  _gameInfo = pw::Ref<GameInfo>(GameInfo::Instance());
  _audio = pw::Ref<AudioManager>(AudioManager::Instance());
  _leveling = pw::Ref<Leveling>(Leveling::Instance());
  // 2. A chosen competition team counts only while its competition's version entry is set.
  const int tournamentVersion = ReadHashed(Core::TournamentVersionKey);
  const int seasonVersion = ReadHashed(Core::SeasonVersionKey);
  _selectedSeasonTeamID = ReadHashed(Core::SelectedSeasonTeamIDKey);
  _selectedTournamentTeamID = ReadHashed(Core::SelectedTournamentTeamIDKey);
  _selectedCareerTeamID = ReadHashed(Core::SelectedCareerTeamIDKey);
  _selectedCopaTeamID = ReadHashed(Core::SelectedCopaTeamIDKey);
  _selectedVuDTeamID = ReadHashed(Core::SelectedVuDTeamIDKey);
  // Dropped in memory only; the stored id stays. With tournament team 7 stored and version 0, the
  // member becomes 0, and a stored tournament reward is then refused and cleared below.
  if (_selectedTournamentTeamID > 0 && tournamentVersion == 0) _selectedTournamentTeamID = 0;
  if (_selectedSeasonTeamID > 0 && seasonVersion == 0) _selectedSeasonTeamID = 0;
  // 3. A reward whose competition has no team can never be honoured: clear it rather than keep
  // skipping it at every start.
  const int storedReward = pw::Prefs::Current().GetInt(Core::RewardKey, 0);
  // _reward holds the checked value while storedReward keeps the raw one; comparing them shows
  // whether a code was refused. Other unknown codes are ignored but left in the store.
  _reward = SanitizeRewardID(storedReward);
  if (storedReward != 0 && _reward == 0 && (storedReward == Core::TypeTournament || storedReward == Core::TypeSeason))
    ClearCode(Core::RewardKey);
  _finished = SanitizeFinishedID(pw::Prefs::Current().GetInt(Core::FinishedKey, 0));
  // Without Leveling both levels are 0 and therefore equal, so no level-up is started.
  const int current = _leveling ? _leveling->CurrentLevel() : 0;
  const int claimed = _leveling ? _leveling->ClaimedLevel() : 0;
  const GameType lastType = _gameInfo ? _gameInfo->GameType() : GameType::Unknown;
  pw::Trace::Write("menu_start", {{"game_type", static_cast<int>(lastType)},
                                  {"reward", _reward},
                                  {"finished", _finished},
                                  {"level", current},
                                  {"claimed_level", claimed}});
  // 4.
  _settingUpSlots = true;
  for (auto& slot : gameModes) slot.Setup();
  _settingUpSlots = false;
  // One flush after the loop, and only if a flag was written, rather than saving on each start.
  if (_unlockFlagsWritten) FlushPrefs();
  // 5.
  bool lastTrophyOpen = false;
  if (_careerProgress) {
    // The mark is set when a reward node or a special node is open; either is enough.
    SetCareerMark(_careerProgress->IsNodeOfTypeOpen(CareerNodeType::Reward, -1, true) ||
                      _careerProgress->IsNodeOfTypeOpen(CareerNodeType::Special, -1, true),
                  true);
    std::shared_ptr<CareerProgressNode> node;
    // The lookup can fail or leave the node empty, so both are tested before Open is asked. The
    // result decides whether quick match is loaded ahead below.
    lastTrophyOpen = _careerProgress->GetProgressById(Core::BasicsLastTrophyNodeId, node) && node && node->Open();
    // A special node that the division-4 trophy should have opened.
    TrophyDatabase* trophies = Database::Trophies();
    DailyChallengeDatabase* challenges = Database::DailyChallenges();
    const TrophyDefinition* trophy = trophies ? trophies->GetTrophyByChallengeDivision(4) : nullptr;
    std::shared_ptr<CareerProgressNode> trophyNode, specialNode;
    // Acts only when the trophy node is completed and the special node exists but is still closed.
    // Progress is saved just in that case, so a normal start writes nothing here.
    if (trophy && _careerProgress->GetProgressById(trophy->CareerId(), trophyNode) && trophyNode &&
        trophyNode->Completed()) {
      const auto* special = challenges ? challenges->SpecialModeByDivision(4) : nullptr;
      if (special && special->ModeType() != SpecialMode::None &&
          _careerProgress->GetProgressById(special->UniqueID(), specialNode) && specialNode && !specialNode->Open()) {
        _careerProgress->OpenNode(special->UniqueID());
        _careerProgress->SaveProgress();
      }
    }
  }
  // 6.
  InitModesUI();
  if (auto* buttons = dynamic_cast<IMainButtonsWindow*>(mainButtonsWindow.Get()); buttons && _careerProgress)
    buttons->Setup(_careerProgress);
  AchievementProgressSetup();
  // 7.
  _currentLoadingType = LoadingType::Main;
  // 8.
  if (claimed != current || _finished == Core::TypePratcise)
    if (auto* buttons = dynamic_cast<IMainButtonsWindow*>(mainButtonsWindow.Get())) buttons->SetBlockAnimation(true);
  // 9.
  ResetWindows(false);
  // 10. 11.
  if (lastTrophyOpen) co_await CheckGameModeLoad(GameModeType::QuickMatch, false);
  // A pending level-up is the first row of Route, so the career screen is loaded before Route
  // calls LevelUp.
  if (claimed != current) co_await CheckGameModeLoad(GameModeType::Career_Basics, false);
  // 12.
  if (ReadHashed(Core::ShowRateDialogKey) == 1) {
    // The home buttons are put away while the prompt is up; both branches below call ResetWindows
    // once it is settled.
    if (mainMenuButtons) mainMenuButtons->SetEnabled(false);
    if (mainButtonsWindow) mainButtonsWindow->Hide();
    co_await RateDialogShow();
    // True only if RateDialogShow really showed a window. The loop then holds the start, and with
    // it the routing, until DialogRatePopupHideCallback clears the flag.
    if (_waitForRateDialog) {
      while (_waitForRateDialog) co_await pw::NextFrame();
      ResetWindows(false);
      // The block is set again after the reset: on while a level-up is pending, off when claimed
      // and current match.
      if (auto* career = GetModeByType<ICareerScreen>(GameModeType::Career_Basics))
        career->SetBlockAnimation(claimed != current);
    } else {
      // The prompt could not be loaded: bring the home buttons back.
      ResetWindows(false);
    }
  } else if (rateWindow) {
    rateWindow->Hide();
  }
  // 13.
  SetTrophyMark(false);
  SetAchievementsMark(false);
  // 14.
  co_await Route(RouteLevelUp);
  // 15.
  _currentLoadingType = LoadingType::None;
  HomeButtonMark();
  // Comes after routing, and each source is given the progress object it reports on.
  if (Notifications* n = Notifications::Instance())
    n->Setup(std::make_shared<CareerReminderSource>(_careerProgress),
             std::make_shared<DailyChallengeReminderSource>(_dailyChallengeProgress),
             std::make_shared<CupReminderSource<CopaProgress>>(_copaProgress),
             std::make_shared<CupReminderSource<VuDProgress>>(_vudProgress));
  CheckDailyChallengeCycleTime();
  CheckBasicsAchievements();
  CheckAchievements();
  co_await pw::NextFrame();
  // Set a frame after the checks. From here on, the focus handler may refresh the career mark.
  _startDone = true;
  // A fresh install's first home screen walks through the onboarding.
  if (_currentContext == MenuContext::None)
    if (auto* home = dynamic_cast<IMainButtonsWindow*>(mainButtonsWindow.Get())) home->StartOnboarding();
  pw::Trace::Write("menu_start_done", {{"context", static_cast<int>(_currentContext)},
                                       {"mode", GameModeTypeName(_currentGameMode)}});
}

// firstRow lets a caller skip rows: each is tried only if firstRow is not beyond it. A row that
// opens its screen ends the routine, and one whose opener returns false falls through to the next.
pw::Routine MainMenu::Route(int firstRow) {
  const int current = _leveling ? _leveling->CurrentLevel() : 0;
  const int claimed = _leveling ? _leveling->ClaimedLevel() : 0;
  if (firstRow <= RouteLevelUp && claimed != current) {
    pw::Trace::Write("menu_route", {{"row", RouteLevelUp}, {"claimed", claimed}, {"current", current}});
    if (LevelUp(claimed, current)) co_return;
  }
  if (firstRow <= RouteReward && _reward >= 1) {
    TrophyDatabase* trophies = Database::Trophies();
    // SanitizeRewardID leaves only the tournament and season codes, so anything that is not a
    // tournament is a season here.
    const GameType type = _reward == Core::TypeTournament ? GameType::Tournament : GameType::Season;
    const TrophyDefinition* trophy = trophies ? trophies->GetTrophyByType(type) : nullptr;
    if (!trophy) {
      // Nothing to award: drop the code instead of meeting it at every start.
      ClearCode(Core::RewardKey);
      // The member is cleared along with the stored code, so the rest of this session agrees with
      // the store.
      _reward = 0;
    } else {
      pw::Trace::Write("menu_route", {{"row", RouteReward}, {"reward", _reward}, {"trophy", trophy->ID()}});
      co_await CheckGameModeLoad(type == GameType::Tournament ? GameModeType::Tournament : GameModeType::Season, false);
      const int trophyId = trophy->ID(), careerId = trophy->CareerId();
      if (RewardScreen(trophyId)) {
        // The career node is completed only once the reward screen has opened, and only for a
        // trophy with a career id of 1 or more.
        if (careerId >= 1 && _careerProgress) _careerProgress->AddAndCompleteNode(careerId);
        co_return;
      }
    }
  }
  if (firstRow <= RouteFinished && _finished >= 1) {
    GameModeType mode = GameModeType::Unknown;
    // Stays true for TypePratcise, which needs no chosen team; the competition cases replace it
    // with their own check.
    bool teamChosen = true;
    switch (_finished) {
      case Core::TypeTournament: mode = GameModeType::Tournament; teamChosen = _selectedTournamentTeamID > 0; break;
      case Core::TypeSeason: mode = GameModeType::Season; teamChosen = _selectedSeasonTeamID > 0; break;
      case Core::TypePratcise: mode = GameModeType::Career_Basics; break;
      case Core::TypeCopaQualify: case Core::TypeCopaPlayoff: mode = GameModeType::Zeri; teamChosen = _selectedCopaTeamID > 0; break;
      default: mode = GameModeType::VUD; teamChosen = _selectedVuDTeamID > 0; break;
    }
    if (!teamChosen) {
      // The result belongs to a team that is no longer selected. Dropping the code lets this start
      // go on to the last mode and keeps later starts from meeting it again.
      ClearCode(Core::FinishedKey);
      _finished = 0;
    } else {
      pw::Trace::Write("menu_route", {{"row", RouteFinished}, {"finished", _finished}, {"mode", GameModeTypeName(mode)}});
      co_await CheckGameModeLoad(mode, false);
      // Lifts the block StartMenu placed on the home buttons for this code, now that the screen is
      // loaded.
      if (_finished == Core::TypePratcise)
        if (auto* buttons = dynamic_cast<IMainButtonsWindow*>(mainButtonsWindow.Get())) buttons->SetBlockAnimation(false);
      if (CupFinished(_finished)) co_return;
    }
  }
  if (firstRow <= RouteLastMode) {
    const GameType type = _gameInfo ? _gameInfo->GameType() : GameType::Unknown;
    pw::Trace::Write("menu_route", {{"row", RouteLastMode}, {"game_type", static_cast<int>(type)}});
    // Loads the screen first, because OpenMode looks modes up and ignores one that is not found. A
    // levels-debug game skips the daily challenge load, since OpenMode will open the Debug mode
    // instead.
    switch (type) {
      case GameType::Season: co_await CheckGameModeLoad(GameModeType::Season, false); break;
      case GameType::Tournament: co_await CheckGameModeLoad(GameModeType::Tournament, false); break;
      case GameType::Pratcise: co_await CheckGameModeLoad(GameModeType::Career_Basics, false); break;
      case GameType::Zeri: co_await CheckGameModeLoad(GameModeType::Zeri, false); break;
      case GameType::VuD: co_await CheckGameModeLoad(GameModeType::VUD, false); break;
      case GameType::DailyChallenge:
        if (!(_gameInfo && _gameInfo->IsLevelsDebug())) co_await CheckGameModeLoad(GameModeType::DailyChallenges, false);
        break;
      default: break;
    }
    // No previous game means staying on the home screen, the one place in the start where the
    // cross-promotion may appear.
    if (type == GameType::Unknown) co_await ShowCrossPromo(false);
    else OpenMode(type);
  }
}

// Handlers are called without sound, as no button was pressed. Season and tournament pass level
// true, so the player returns to the competition's screen and not to the team overview.
void MainMenu::OpenMode(GameType type) {
  switch (type) {
    case GameType::QuickMatch: QuickMatchClicked(false); break;
    case GameType::Season: SeasonClicked(true, false); break;
    case GameType::Tournament: TournamentClicked(true, false); break;
    case GameType::Pratcise: GameModeClicked(GetBaseModeByType(GameModeType::Career_Basics), false); break;
    case GameType::DailyChallenge:
      if (_gameInfo && _gameInfo->IsLevelsDebug()) {
        // Cleared before opening, so the flag counts once: this start opens Debug, and the next
        // one with the same game type opens the daily challenges.
        _gameInfo->SetIsLevelsDebug(false);
        GameModeClicked(GetBaseModeByType(GameModeType::Debug), false);
      } else {
        GameModeClicked(GetBaseModeByType(GameModeType::DailyChallenges), false);
      }
      break;
    case GameType::Zeri: GameModeClicked(GetBaseModeByType(GameModeType::Zeri), false); break;
    case GameType::VuD: GameModeClicked(GetBaseModeByType(GameModeType::VUD), false); break;
    default: break;
  }
}
