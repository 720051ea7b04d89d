// The match controller's start-up: the wake step, the start routine (mode rows, stadium, pad,
// clock, teams, line-up, crowd, weather), and what the stadium, crowd and teams report back.
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/platform/PlatformServices.h"
#include "engine/render/Camera.h"
#include "engine/storage/Prefs.h"
#include "game/content/CareerDatabase.h"
#include "game/content/CareerDefinition.h"
#include "game/content/CopaDatabase.h"
#include "game/content/CopaDefinition.h"
#include "game/content/DailyChallengeDatabase.h"
#include "game/content/DailyChallengeSpecialDefinition.h"
#include "game/content/Database.h"
#include "game/content/DescriptorArt.h"
#include "game/content/PratciseDatabase.h"
#include "game/content/StadiumDatabase.h"
#include "game/content/TeamDatabase.h"
#include "game/content/TeamDefinition.h"
#include "game/content/TeamPlayerDefinition.h"
#include "game/content/VuDDatabase.h"
#include "game/content/VuDDefinition.h"
#include "game/core/Core.h"
#include "game/core/Utils.h"
#include "game/match/Ball.h"
#include "game/match/BaseCrowd.h"
#include "game/match/CameraFollowTarget.h"
#include "game/match/Game.h"
#include "game/match/GameInfo.h"
#include "game/match/GameScore.h"
#include "game/match/GameStats.h"
#include "game/match/GameTime.h"
#include "game/match/MatchStats.h"
#include "game/match/Stadium.h"
#include "game/match/Weather.h"
#include "game/match/ui/PauseWindow.h"
#include "game/match/ui/GameResultWindow.h"
#include "game/match/ui/MatchDay.h"
#include "game/players/AbstractController.h"
#include "game/players/PenaltyArrow.h"
#include "game/players/PlayerInputManager.h"
#include "game/players/PlayerNameDisplay.h"
#include "game/players/PlayerNameRender.h"
#include "game/players/SoccerPlayer.h"
#include "game/progress/Leveling.h"
#include "game/services/AudioManager.h"

namespace {
// Shortens the call for the custom events of this file; level and tutorial events go to the
// service directly.
void Analytics(const std::string& name, const nlohmann::json& params) {
  pw::PlatformServices::Get().analytics().CustomEvent(name, params);
}
}  // namespace

// Turns a match length of 1 to 5 into a clock factor of 0 to 4. Values outside are clamped: 0
// gives 0 and 9 gives 4.
int Game::ClockFactorFromLength(int matchLength) { return std::clamp(matchLength, 1, 5) - 1; }
// A practice row's multiplier maps the same way: 3 gives 2, and zero or less gives 0.
int Game::ClockFactorFromMult(int gameTimeMult) { return gameTimeMult > 0 ? std::clamp(gameTimeMult, 1, 5) - 1 : 0; }
// Id 0 draws one of the indices 0 to 2, both ends included; other ids are one above their index,
// so 1 gives 0.
int Game::WeatherIndex(int weatherId) { return weatherId == 0 ? pw::Random::IntInclusive(0, 2) : weatherId - 1; }

// An id below 1 means no fixed stadium, and the choice then alternates through the stored last
// value. A fixed id without a row falls back to SceneStadionKingdom.
int Game::StadiumScene(int stadiumId, int lastStadiumScene) {
  if (stadiumId < 1) return lastStadiumScene == 1 ? Core::SceneStadionDruhy : Core::SceneStadionKingdom;
  StadiumDatabase* stadiums = Database::Stadiums();
  const StadiumDefinition* row = stadiums ? stadiums->GetLevelDataById(stadiumId) : nullptr;
  return row ? row->SceneId() : Core::SceneStadionKingdom;
}

bool Game::IsBouncyBallMode() const { return GameInfo::Instance()->SpecialMode() == SpecialMode::BouncyBall; }

// ---- wake and start ----

void Game::Awake() {
  // A second instance that wakes while another is live stops here, before it can replace the
  // registered one.
  if (Game* live = Instance(); live && live != this) return;
  GameBase::Awake();
  if (pw::GameObject* bg = bgEffect.Get()) bg->SetActive(true);
  pw::Scene* own = gameObject()->scene();
  if (!own) own = pw::SceneManager::GetActiveScene();
  // Without any scene the index is -1, which counts as not being the main scene, and StartUp then
  // does just the short set-up.
  const int index = own ? own->buildIndex() : -1;
  _isMainGameScene = index == Core::SceneMain || index == Core::SceneMainTest;
  RegisterInstance(this);
  IMatchController::Register(this, this);
  _isPlaying = false;
  _gameIsRunning = false;
  _isWaitingForTap = true;
  _camera = pw::Ref<pw::Camera>(pw::Camera::main());
}

void Game::Start() {
  LoadAchievements();
  StartRoutine(StartUp());
}

// Leaves the match when a needed row is absent. The flag is set before quitting because
// BeforeLoadingMenu reads it to leave out the quit event: a match that never started was not
// abandoned.
void Game::SetupFailedReturn(const std::string& reason) {
  _setupFailed = true;
  pw::Log::Error("the match cannot start: " + reason);
  pw::Trace::Write("match_setup_failed", {{"reason", reason}});
  QuitClicked(false);
}

// Sets clock and score for a match that does not begin at 0:00 and 0-0. A negative minute leaves
// the clock and secondHalf untouched, and without a score the bar and the shot counts stay as they
// are.
void Game::ApplyStartScore(int minute, bool hasScore, int home, int away, bool& secondHalf) {
  if (GameTime* t = uiGameTime.Get(); t && minute >= 0) {
    t->SetGameTime(minute, 0);
    secondHalf = !t->IsFirstHalf();
  }
  if (!hasScore) return;
  if (GameScore* s = uiGameScore.Get()) s->SetScore(home, away);
  // Each goal of the start score counts as a shot of its side.
  if (GameStats* st = _stats.Get()) {
    for (int i = 0; i < home; ++i) st->Stats(TeamSide::Home)->Shot(true);
    for (int i = 0; i < away; ++i) st->Stats(TeamSide::Away)->Shot(true);
  }
}

// A match that is only a shoot-out has no play to fill its statistics, so both sides get equal
// figures: six shots, six passes of which three are passed as true, and six times 5, or 30, of
// possession.
void Game::SeedShootoutStats() {
  GameStats* st = _stats.Get();
  if (!st) return;
  for (int i = 0; i < 6; ++i)
    for (TeamSide side : {TeamSide::Home, TeamSide::Away}) {
      GameTeamStats* s = st->Stats(side);
      s->Shot(true);
      s->Pass(i < 3);
      s->Posession(5.0f);
    }
}

// Builds the match in a fixed order: mode rows and team rows, then the stadium, then clock, score
// and names, then the players, and last the opening state. Later steps use what earlier ones set,
// so moving one can leave it with a null row or stadium. It ends early, through SetupFailedReturn,
// if a match or team row is absent.
pw::Routine Game::StartUp() {
  SetIsPaused(false);
  _audio = pw::Ref<AudioManager>(AudioManager::Instance());
  _leveling = pw::Ref<Leveling>(Leveling::Instance());
  if (!_isMainGameScene) {
    // Outside the main scene just a stadium is loaded and the pad wired; no teams, score or clock
    // are set up.
    co_await SetupZaciatok(0);
    co_return;
  }
  _stats = pw::Ref<GameStats>(GameStats::Instance());
  SwitchState(GameState::MatchPreview);
  GameInfo* info = GameInfo::Instance();
  bool secondHalf = false;
  _isPratciseShootout = false;
  int clockFactor = 0;
  TeamDatabase* teams = Database::Teams();
  // Leaves null where a row or the whole database is absent; the check after the switch turns that
  // into a failed start.
  auto resolveTeams = [&] {
    teamADef = teams ? teams->GetTeamById(info->HomeTeamId()) : nullptr;
    teamBDef = teams ? teams->GetTeamById(info->AwayTeamId()) : nullptr;
  };
  std::string missing;  // why the match cannot start, when it cannot
  switch (info->GameType()) {
    case GameType::QuickMatch:
    case GameType::Season:
    case GameType::Tournament:
      clockFactor = ClockFactorFromLength(info->MatchLength());
      resolveTeams();
      break;
    case GameType::DailyChallenge: {
      DailyChallengeDatabase* db = Database::DailyChallenges();
      auto* row = db ? db->GetSpecialModeById(info->PratciseId()) : nullptr;
      _currentCareer = row;
      PratciseDatabase* pd = Database::Pratcises();
      _currentPratciseMatch = row && row->MatchId() >= 1 && pd ? pd->GetPratciseMatchById(row->MatchId()) : nullptr;
      // An absent challenge row also leaves the match row null, so past this test the challenge
      // row can be used without checking it.
      if (!_currentPratciseMatch) {
        missing = "no special-mode match row for daily challenge " + std::to_string(info->PratciseId());
        break;
      }
      resolveTeams();
      clockFactor = ClockFactorFromLength(info->MatchLength());
      ApplyStartScore(_currentPratciseMatch->StartTime(), true, _currentPratciseMatch->HomeScore(), _currentPratciseMatch->AwayScore(), secondHalf);
      _pratciseInstanceId = Utils::UniqueID();
      Analytics("challenge_match_start", {{"instanceId", _pratciseInstanceId}, {"challenge_id", row->Id()}});
      break;
    }
    case GameType::Zeri:
    case GameType::VuD: {
      // Both types work alike and differ in the database that leads to the match row.
      const bool zeri = info->GameType() == GameType::Zeri;
      int matchId = 0;
      if (zeri) {
        CopaDatabase* db = Database::Zeri();
        const CopaDefinition* row = db ? db->GetLevelDataById(info->PratciseId()) : nullptr;
        _currentCareer = row;
        matchId = row ? row->MatchId() : 0;
      } else {
        VuDDatabase* db = Database::VuD();
        const VuDDefinition* row = db ? db->GetLevelDataById(info->PratciseId()) : nullptr;
        _currentCareer = row;
        matchId = row ? row->MatchId() : 0;
      }
      PratciseDatabase* pd = Database::Pratcises();
      _currentPratciseMatch = matchId >= 1 && pd ? pd->GetPratciseMatchById(matchId) : nullptr;
      if (!_currentPratciseMatch) {
        missing = std::string("no match row for ") + (zeri ? "Zeri" : "VuD") + " level " + std::to_string(info->PratciseId());
        break;
      }
      resolveTeams();
      clockFactor = ClockFactorFromLength(info->MatchLength());
      // Only VuD starts from the row's minute and score; a Zeri match takes neither.
      if (!zeri) ApplyStartScore(_currentPratciseMatch->StartTime(), true, _currentPratciseMatch->HomeScore(), _currentPratciseMatch->AwayScore(), secondHalf);
      Analytics(zeri ? "copa_match_start" : "vud_match_start", {{"challenge_id", _currentCareer ? _currentCareer->Id() : 0},
                                                                {"homeTeamId", info->HomeTeamId()},
                                                                {"awayTeamId", info->AwayTeamId()}});
      break;
    }
    case GameType::Pratcise: {
      CareerDatabase* cd = Database::Career();
      const CareerDefinition* row = cd ? cd->GetLevelDataById(info->PratciseId()) : nullptr;
      _currentCareer = row;
      PratciseDatabase* pd = Database::Pratcises();
      // Practice needs one step more than the other modes: the career row names a practice row,
      // which names the match row.
      _currentPratcise = row && pd ? pd->GetPratciseById(row->PratciseId()) : nullptr;
      if (_currentPratcise && _currentPratcise->MatchId() >= 1)
        _currentPratciseMatch = pd->GetPratciseMatchById(_currentPratcise->MatchId());
      if (!_currentPratciseMatch) {
        missing = "no practice match row for career level " + std::to_string(info->PratciseId());
        break;
      }
      resolveTeams();
      // The clock speed comes from the match row here, not from the match length the other modes
      // use.
      clockFactor = ClockFactorFromMult(_currentPratciseMatch->GameTimeMult());
      if (IMatchBubble* b = pratciseBubble.Get()) {
        b->Setup(_currentPratcise->DescriptionLong(), pratciseBubbleFocus);
        b->Hide();
      }
      ApplyStartScore(_currentPratciseMatch->StartTime(), true, _currentPratciseMatch->HomeScore(), _currentPratciseMatch->AwayScore(), secondHalf);
      _isPratciseMatch = true;
      // A start at minute 90 or later leaves no time to play, so the practice consists of the
      // shoot-out alone. At 89 it would still be an ordinary practice match.
      if (_currentPratciseMatch->StartTime() >= 90) {
        _isPratciseShootout = true;
        SeedShootoutStats();
      }
      _pratciseInstanceId = Utils::UniqueID();
      pw::PlatformServices::Get().analytics().TutorialStart(std::to_string(row->Id()),
                                                            {{"instanceId", _pratciseInstanceId}});
      break;
    }
    default:
      resolveTeams();
      break;
  }
  // An earlier reason is kept, since it says more than the missing teams that follow from it. If
  // both teams are absent, the home id is reported.
  if (missing.empty() && (!teamADef || !teamBDef))
    missing = "no team row for " + std::to_string(!teamADef ? info->HomeTeamId() : info->AwayTeamId());
  if (!missing.empty()) {
    SetupFailedReturn(missing);
    co_return;
  }
  // Comes after the switch so that its minute and score win over those of the mode's row. Once
  // applied, GameInfo is told that it was used.
  if (const MatchStartOverride start = info->MatchStart(); start.Any()) {
    ApplyStartScore(start.minute, start.hasScore, start.home, start.away, secondHalf);
    info->MatchStartUsed();
  }
  // The stadium has to be loaded before the teams are made, because their goals and entry points
  // are taken from it.
  co_await SetupZaciatok(info->StadiumID());
  if (GameTime* t = uiGameTime.Get()) {
    t->Setup(clockFactor);
    // A match that starts late shares the time it skips evenly (at this match's clock), so its
    // possession reads as a whole match's: about even at minute 90, not 0 and 100 after a few seconds.
    const float skipped = static_cast<float>(t->GameMinutes() * 60 + t->GameSeconds());
    // Starting at minute 80 skips 4800 clock seconds, so each side gets 2400 divided by the
    // clock's factor. A start at 0:00 adds nothing, and the test for a factor above zero keeps the
    // division valid.
    if (GameStats* st = _stats.Get(); st && skipped > 0 && t->ScaledSecondLengthInv() > 0)
      for (TeamSide side : {TeamSide::Home, TeamSide::Away}) st->Stats(side)->Posession(0.5f * skipped / t->ScaledSecondLengthInv());
  }
  // Has to follow the start score and the clock, because the board reads the goals and swaps its
  // halves in the second half.
  UpdateOverlayScore();
  if (GameScore* s = uiGameScore.Get()) {
    // Both rows can be dereferenced from here on, as a null one has already ended the routine.
    s->SetHomeTeam(*teamADef);
    s->SetAwayTeam(*teamBDef);
  }
  if (GameResultWindow* w = uiGameResultWindow.Get()) w->SetTeams(*teamADef, *teamBDef);
  if (Team* a = teamA.Get()) a->SetIsPlayerControlled(info->HomeTeamIsPc());
  if (Team* b = teamB.Get()) b->SetIsPlayerControlled(info->AwayTeamIsPc());
  if (info->GameType() == GameType::QuickMatch || info->GameType() == GameType::Season ||
      info->GameType() == GameType::Tournament) {
    const bool quick = info->GameType() == GameType::QuickMatch;
    const std::string level = quick ? "quickMatch" : info->GameType() == GameType::Tournament ? "tournament" : "season";
    // Quick matches have no round of their own and report 1. BeforeLoadingMenu uses the same names
    // and rounds, so a start and a quit can be matched.
    pw::PlatformServices::Get().analytics().LevelStart(level, quick ? 1 : info->Round(),
                                                       {{"homeTeamId", info->HomeTeamId()}, {"awayTeamId", info->AwayTeamId()}});
  }
  // SetupStadion may already have set the stadium while its scene loaded; this is the fallback.
  if (!_stadium) _stadium = pw::Ref<Stadium>(Stadium::Instance());
  if (Ball* b = TheBall()) b->Init();
  if (info->SpecialMode() == SpecialMode::FastPlayers) baseAnimSpeed *= 2.0f;
  if (::PlayerNameRender* r = playerNameRender.Get()) r->SetRenderCameraActive(true);
  // Set before the teams are made, since CreatingPlayersFinished counts it down and could report
  // while CreateTeam is still running.
  _teamsCreating = 2;
  // Two different goalkeeper shirts.
  std::shared_ptr<pw::Texture> jerseyA, jerseyB;
  if (teams) {
    int first = -1, second = -1;
    const PlayerGeneration gen = brankarTemplate.generation;
    jerseyA = DescriptorArt::Texture(teams->GetRandomGoalieJersey(first, -1, gen));
    // The first draw leaves its pick in first, which goes into this call as the shirt to avoid;
    // the first call passes -1 because there is nothing to avoid yet.
    jerseyB = DescriptorArt::Texture(teams->GetRandomGoalieJersey(second, first, gen));
    pw::Trace::Write("match_goalie_jerseys", {{"home", first}, {"away", second}});
  }
  Stadium* st = _stadium.Get();
  // A match that begins in the second half starts with the ends already changed: team A on the
  // right, team B on the left.
  const FieldSide aSide = secondHalf ? FieldSide::Right : FieldSide::Left;
  const FieldSide bSide = secondHalf ? FieldSide::Left : FieldSide::Right;
  // Prefers the stadium's entry for that side, then the field's entry, and uses the origin when
  // neither exists.
  auto entry = [st](FieldSide s) {
    pw::GameObject* e = st ? st->StadiumEntryPosition(s).Get() : nullptr;
    if (!e && st) e = st->FieldEntryPosition(s).Get();
    return e ? e->transform().position() : pw::Vector3(0.0f);
  };
  CreateTeam(teamA.Get(), TeamSide::Home, aSide, teamADef, entry(aSide), jerseyA, info->HomeTeamKitType());
  CreateTeam(teamB.Get(), TeamSide::Away, bSide, teamBDef, entry(bSide), jerseyB, info->AwayTeamKitType());
  // Waits until both teams have reported their players. Unscaled time keeps the loading animation
  // moving even if game time stands still.
  while (_teamsCreating > 0) {
    if (LoadingAnimBase* anim = loadingAnim()) anim->UpdateLoading(pw::Time::unscaledDeltaTime());
    co_await pw::NextFrame();
  }
  // The name camera is needed only while the players are being made, so it was switched on before
  // that and goes off here.
  if (::PlayerNameRender* r = playerNameRender.Get()) r->SetRenderCameraActive(false);
  if (pw::GameObject* bg = bgEffect.Get()) bg->SetActive(false);
  if (pw::GameObject* bg = bgCanvas.Get()) bg->SetActive(false);
  _matchStats = std::make_shared<MatchStats>();
  if (PauseWindow* p = pauseMenu.Get()) {
    p->SetTeams(*teamADef, *teamBDef);
    p->Setup();
  }
  if (st) ShowObject(st->FieldEntryBanner().Get(), false);
  if (PenaltyArrow* arrow = penaltyArrow.Get()) arrow->Hide();
  if (PauseWindow* p = pauseMenu.Get()) p->Hide();
  ScreenHideResult();
  ShowObject(tapToPlayUi.Get(), false);
  ShowObject(tapToContinueUi.Get(), false);
  ShowObject(finalKonfettiCanvas.Get(), false);
  ToggleGameUi(false);
  // Practice skips the line-up preview and goes straight to the kick-off or the shoot-out. Other
  // matches stay in MatchPreview until MatchPreviewFinished moves them on.
  if (_isPratciseMatch) {
    SwitchCamera(Core::CameraModeDefault);
    if (_isPratciseShootout) PenaltyShootout();
    else SwitchState(GameState::Kickoff);
  } else {
    SwitchCamera(Core::CameraModeMatchPreviewInit);
    StartRoutine(LoadMatchday());
  }
  // Started without waiting, so the match does not depend on the crowd scene having arrived.
  StartRoutine(LoadCrowd());
  if (st)
    if (auto* w = st->GetComponent<Weather>()) w->SetWeather(Weather::GetWeatherTypeByID(WeatherIndex(info->WeatherID())), false);
}

// The pad gets its teams only after the stadium scene has finished loading.
pw::Routine Game::SetupZaciatok(int stadiumId) {
  co_await StartStadium(stadiumId);
  if (PlayerInputManager* pad = ovladanie.Get()) pad->SetTeams(teamA.Get(), teamB.Get());
}

pw::Routine Game::StartStadium(int stadiumId) {
  pw::Prefs& prefs = pw::Prefs::Current();
  const int last = prefs.GetInt(LastStadiumSceneKey, 0);
  const int scene = StadiumScene(stadiumId, last);
  // Loaded additively, so the match scene that runs this routine stays in place.
  auto op = pw::SceneManager::LoadSceneAsync(scene, pw::LoadSceneMode::Additive);
  while (op && !op->isDone()) {
    if (LoadingAnimBase* anim = loadingAnim()) anim->UpdateLoading(pw::Time::unscaledDeltaTime());
    co_await pw::NextFrame();
  }
  // With no fixed stadium, a stored 0 loads SceneStadionKingdom and stores 1, and the next time 1
  // loads SceneStadionDruhy and stores 0. A fixed stadium also stores 1, so the next free choice
  // is SceneStadionDruhy.
  prefs.SetInt(LastStadiumSceneKey, stadiumId < 1 && last == 1 ? 0 : 1);
}

// Takes over the loaded stadium, which must not be null. The goals given here follow the sides the
// teams have at this moment; CreateTeam assigns them again once the real sides are known.
void Game::SetupStadion(Stadium* s) {
  _stadium = pw::Ref<Stadium>(s);
  if (CameraFollowTarget* cam = cameraFollow.Get())
    if (StadiumField* f = s->Field()) cam->SetupClampByField(f->CameraClampMin(), f->CameraClampMax());
  for (Team* t : {teamA.Get(), teamB.Get()})
    if (t) t->SetBranka(s->Branka(t->FieldSide()));
}

// Gives the team its side, goal and AI before its players are made. Without a team or a row
// nothing is created.
void Game::CreateTeam(Team* team, TeamSide side, FieldSide fieldSide, const TeamDefinition* def,
                      const pw::Vector3& entry, std::shared_ptr<pw::Texture> goalieJersey, KitType kit) {
  if (!team || !def) return;
  team->Setup(def->ID(), side, fieldSide);
  if (Stadium* s = _stadium.Get()) team->SetBranka(s->Branka(fieldSide));
  team->SetAI(ai.Get());
  const bool noGoalies = GameInfo::Instance()->SpecialMode() == SpecialMode::NoGoalies;
  // The NoGoalies mode still passes a goalkeeper template, but the dummy one.
  team->CreatePlayers(selectedFormation, playerTemplate, noGoalies ? dummyBrankarTemplate : brankarTemplate,
                      regionFactory.Get(), def, entry, std::move(goalieJersey), kit);
}

// Records the player under his team's id and registers his name. A null row is ignored, and a
// repeated call would list the player twice.
void Game::SetupPlayer(BallOwner*, int teamId, const TeamPlayerDefinition* row) {
  if (!row) return;
  _hraciVZapase[teamId].push_back(row->PlayerId());
  if (PlayerNameDisplay* names = playerNames.Get()) names->RegisterPlayer(row);
}

// Held at zero, so an extra report cannot push the count negative; StartUp's waiting loop ends at
// zero.
void Game::CreatingPlayersFinished(TeamBase*) { _teamsCreating = std::max(0, _teamsCreating - 1); }

// ---- the line-up preview ----

pw::Routine Game::LoadMatchday() {
  // If the build lacks the line-up scene, the preview runs without it.
  if (pw::SceneManager::System().HasScene(Core::SceneMatchDay)) {
    auto op = pw::SceneManager::LoadSceneAsync(Core::SceneMatchDay, pw::LoadSceneMode::Additive);
    while (op && !op->isDone()) co_await pw::NextFrame();
  }
  // Taps end the preview only from here: one before the line-up arrived would start the kick-off
  // under a line-up still to come.
  _previewReady = true;
  // The state can change while the scene loads; camera and players are then left to the new state.
  if (_gameState != GameState::MatchPreview) co_return;
  SwitchCamera(Core::CameraModeMatchPreview);
  Stadium* st = _stadium.Get();
  for (Team* t : {teamA.Get(), teamB.Get()}) {
    pw::GameObject* e = st ? st->FieldEntryPosition(t == teamA.Get() ? FieldSide::Left : FieldSide::Right).Get() : nullptr;
    if (t && e) t->Vybeh(e->transform().position());
  }
}

pw::Routine Game::UnloadMatchday() {
  // The window is hidden and the reference dropped before the scene that holds it goes away.
  if (MatchDay* md = uiMatchDayWindow.Get()) md->HideWindow();
  uiMatchDayWindow = nullptr;
  if (!pw::SceneManager::GetSceneByBuildIndex(Core::SceneMatchDay)) co_return;
  auto op = pw::SceneManager::UnloadSceneAsync(Core::SceneMatchDay);
  while (op && !op->isDone()) co_await pw::NextFrame();
  // Waits for the scene to be gone first, because assets it still uses would not be released.
  auto clear = pw::PlatformServices::Get().app().UnloadUnusedAssets();
  while (clear && !clear->isDone) co_await pw::NextFrame();
}

void Game::MatchPreviewFinished(bool tap) {
  // The preview ends only once it shows: both teams made and the line-up started.
  if (!_previewReady) return;
  // Also accepted in the kick-off state, while calls from later states are ignored and cannot
  // restart the kick-off.
  if (_gameState != GameState::MatchPreview && _gameState != GameState::Kickoff) return;
  // A tap can come while the players are still running in, so their run is stopped and they are
  // reset before the state changes.
  if (tap)
    for (Team* t : {teamA.Get(), teamB.Get()})
      if (t) {
        t->StopVybeh();
        t->ResetAllPlayers();
      }
  SwitchState(GameState::Kickoff);
}

// Lines both teams up for the kick-off. The run-in stops first, then the players are reset and put
// in formation, and the kicker is placed last so that his spot overrides the one from the
// formation.
void Game::MatchPreviewResetPlayers() {
  Stadium* st = _stadium.Get();
  for (Team* t : {teamA.Get(), teamB.Get()})
    if (t) {
      t->StopVybeh();
      t->ResetAllPlayers();
      t->StartPlaying();
    }
  if (st) ShowObject(st->FieldEntryBanner().Get(), true);
  GameTime* clock = uiGameTime.Get();
  // Team A kicks off in the first half and also when there is no clock; team B kicks off in the
  // second.
  Team* kicking = !clock || clock->IsFirstHalf() ? teamA.Get() : teamB.Get();
  if (st)
    for (Team* t : {teamA.Get(), teamB.Get()})
      if (t) st->ApplyKickOffPositions(t, t == kicking);
  if (SoccerPlayer* k = kicking ? kicking->GetKickoffPlayer() : nullptr) {
    if (st && st->KickoffPosition()) k->SetPosition(st->KickoffPosition()->transform().position(), true);
    if (AbstractController* c = k->Controller()) c->SetRotation(0.0f);
  }
}

// ---- crowd ----

pw::Routine Game::LoadCrowd() {
  Stadium* st = _stadium.Get();
  // A stadium without a crowd scene, or one whose scene is not in the build, simply has no crowd.
  if (!st || st->CrowdSceneId() < 1 || !pw::SceneManager::System().HasScene(st->CrowdSceneId())) co_return;
  auto op = pw::SceneManager::LoadSceneAsync(st->CrowdSceneId(), pw::LoadSceneMode::Additive);
  while (op && !op->isDone()) co_await pw::NextFrame();
}

// Takes over the loaded crowd and enables it; the argument must not be null.
void Game::AssignCrowd(BaseCrowd* c) {
  _c = pw::Ref<BaseCrowd>(c);
  c->SetEnabled(true);
}

void Game::SetupCrowd() {
  BaseCrowd* c = _c.Get();
  if (!c) return;
  c->Show();
  // A practice shoot-out shows the crowd but plays no particles.
  if (_isPratciseShootout) return;
  // A team without a row is shown in white.
  c->SetupParticles(teamADef ? teamADef->FlagColor() : pw::Color::White(),
                    teamBDef ? teamBDef->FlagColor() : pw::Color::White());
  c->PlayParticles(true, true, true);
}

// ---- leaving ----

void Game::BeforeLoadingMenu(bool finished) {
  ShowObject(tapToPlayUi.Get(), false);
  if (PauseWindow* p = pauseMenu.Get()) p->Hide();
  ScreenHideResult();
  for (Team* t : {teamA.Get(), teamB.Get()})
    if (t) t->ForceStopAllPlayers();
  // The events below report an abandoned match, so a finished one, or one that never got through
  // its set-up, sends none.
  if (finished || _setupFailed) return;
  GameInfo* info = GameInfo::Instance();
  GameScore* s = uiGameScore.Get();
  GameTime* t = uiGameTime.Get();
  nlohmann::json p = {{"playerScore", s ? s->HomeScore() : 0},
                      {"enemyScore", s ? s->AwayScore() : 0},
                      {"gameTime", t ? t->GameMinutes() : 0}};
  auto& analytics = pw::PlatformServices::Get().analytics();
  const int rowId = _currentCareer ? _currentCareer->Id() : 0;
  switch (info->GameType()) {
    case GameType::VuD:
    case GameType::Zeri:
      // Without a row there is no id to report, so no event is sent; the 0 in rowId never leaves
      // this method.
      if (!_currentCareer) return;
      p["challenge_id"] = rowId;
      analytics.CustomEvent(info->GameType() == GameType::VuD ? "vud_challenge_quit" : "copa_challenge_quit", p);
      return;
    case GameType::DailyChallenge:
      if (!_currentCareer) return;
      p["challenge_id"] = rowId;
      p["instanceId"] = _pratciseInstanceId;
      analytics.CustomEvent("daily_challenge_quit", p);
      return;
    case GameType::Pratcise:
      if (!_currentCareer) return;
      p["tutorial_id"] = rowId;
      p["instanceId"] = _pratciseInstanceId;
      analytics.CustomEvent("tutorial_quit", p);
      return;
    case GameType::QuickMatch:
    case GameType::Tournament:
    case GameType::Season: {
      p["homeTeamId"] = info->HomeTeamId();
      p["awayTeamId"] = info->AwayTeamId();
      const bool quick = info->GameType() == GameType::QuickMatch;
      analytics.LevelQuit(quick ? "quickMatch" : info->GameType() == GameType::Tournament ? "tournament" : "season",
                          quick ? 1 : info->Round(), p);
      return;
    }
    default:
      return;
  }
}

pw::Routine Game::BeforeLoadScene(bool finished) {
  // The crowd goes quiet before the wait, so it is not heard during the ad. Only a finished match
  // waits for one; an abandoned match moves on directly.
  if (BaseCrowd* c = _c.Get()) c->ToggleSounds(false);
  if (finished) co_await WaitForAd(false);
}
