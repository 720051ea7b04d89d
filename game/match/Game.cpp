// The match controller's frame step, state machine, transition protocol, control hand-over,
// events and pause.
#include "game/match/Game.h"

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/input/Input.h"
#include "engine/platform/PlatformServices.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiSystem.h"
#include "game/core/Core.h"
#include "game/core/GameControls.h"
#include "game/match/Ball.h"
#include "game/match/BaseCrowd.h"
#include "game/match/Branka.h"
#include "game/match/CameraFollowTarget.h"
#include "game/match/GameScore.h"
#include "game/match/GameStats.h"
#include "game/match/GameTime.h"
#include "game/match/Stadium.h"
#include "game/match/Weather.h"
#include "game/players/AbstractController.h"
#include "game/players/PlayerInputManager.h"
#include "game/players/PlayerSelector.h"
#include "game/players/PowerBooster.h"
#include "game/players/SoccerPlayer.h"
#include "game/players/TackleIndicators.h"
#include "game/players/ai/RegionFactory.h"
#include "game/players/ai/TeamAI.h"
#include "game/services/AudioManager.h"
#include "game/services/SoundSetting.h"
#include "game/match/ui/PauseWindow.h"

namespace {
// The table is indexed by the enum's value, so its order must follow GameState; a value outside 0
// to 7 reads as Unknown.
const char* StateName(GameState s) {
  static const char* const names[] = {"Unknown", "MatchPreview", "Kickoff", "Match", "PenaltyAttacking",
                                "PenaltyDefending", "Corner", "FreeKick"};
  const int i = static_cast<int>(s);
  return i >= 0 && i < 8 ? names[i] : "Unknown";
}
bool IsPenaltyState(GameState s) { return s == GameState::PenaltyAttacking || s == GameState::PenaltyDefending; }
}  // namespace

bool Game::SoundsOn() { return SoundSetting::Sounds(); }
bool Game::MusicOn() { return SoundSetting::Music(); }
void Game::ToggleSounds(bool on) { SoundSetting::ToggleSounds(on); }

// ---- queries ----

bool Game::IsPlaying() const { return _isPlaying && !TransitionAnimating(); }

// A corner locks the ball only until the wipe's peak has been handled, while the other cases hold
// for as long as their flag is set.
bool Game::BallIsLocked() const {
  return _isGoal || _isBeforeKickIn || _isKickIn || _isBeforeThrowIn || _isThrowIn ||
         (_gameState == GameState::Corner && _waitForTransitionPeak);
}

// Only teamA's side is tested; in every other case, a missing teamA included, the answer is teamB,
// which may be null.
Team* Game::HomeTeam() const {
  Team* a = teamA.Get();
  return a && a->Side() == TeamSide::Home ? a : teamB.Get();
}

Team* Game::AwayTeam() const {
  Team* a = teamA.Get();
  return a && a->Side() == TeamSide::Away ? a : teamB.Get();
}

TeamBase* Game::OtherTeam(TeamBase* t) const {
  if (!t) return nullptr;
  if (TeamBase::Same(t, teamA.Get())) return teamB.Get();
  if (TeamBase::Same(t, teamB.Get())) return teamA.Get();
  return nullptr;
}

Team* Game::TeamOf(const BallOwner* p) const {
  if (!p) return nullptr;
  for (Team* t : {teamA.Get(), teamB.Get()})
    if (t && TeamBase::Same(p->ParentTeam(), t)) return t;
  return nullptr;
}

TeamBase* Game::TeamDefending(FieldSide s) const {
  for (Team* t : {teamA.Get(), teamB.Get()})
    if (t && t->FieldSide() == s) return t;
  return nullptr;
}

pw::Camera* Game::Camera() const { return _camera.Get(); }

SoccerPlayer* Game::ControlledPlayer() const { return dynamic_cast<SoccerPlayer*>(_controlledPlayer.Get()); }

bool Game::IsStandardTaker(const BallOwner* p) const {
  SoccerPlayer* t = _standardTaker.Get();
  return t && p && BallOwner::Same(t, p);
}

void Game::SetupHrisko(::RegionFactory* f) { regionFactory = pw::Ref<::RegionFactory>(f); }

void Game::Phase(const char* phase, const nlohmann::json& extra) const {
  GameTime* t = uiGameTime.Get();
  nlohmann::json fields = {{"phase", phase},
                           {"half", t && t->IsSecondHalf() ? 2 : 1},
                           {"minute", t ? t->GameMinutes() : 0}};
  // Extra fields are merged last, so a key such as "minute" in extra replaces the value set above.
  if (extra.is_object())
    for (auto it = extra.begin(); it != extra.end(); ++it) fields[it.key()] = it.value();
  pw::Trace::Write("match_phase", fields);
}

// ---- lifecycle ----

void Game::OnEnable() {
  GameBase::OnEnable();
  _focusSub = pw::PlatformServices::Get().app().focusChanged.Subscribe([this](bool f) { OnApplicationFocus(f); });
  // Outside the main game scene only the focus subscription is made; the ball and camera events
  // are left alone there.
  if (!_isMainGameScene) return;
  if (Ball* b = Ball::Instance()) _ownerSub = b->OwnerChanged.Subscribe([this](BallOwner* p) { OnBallOwnerChanged(p); });
  _cameraSub = CameraFollowTarget::CameraChanged.Subscribe([this](const CameraMode& m, int i) { OnCameraChanged(m, i); });
}

void Game::OnDisable() {
  SaveAchievementsOnDisable();
  _ownerSub.Reset();
  _cameraSub.Reset();
  _focusSub.Reset();
  GameBase::OnDisable();
}

void Game::OnDestroy() {
  IMatchController::Unregister(this);
  ClearInstance(this);
}

// ---- the frame step ----

bool Game::KeyTapThisFrame() {
  // Keyboard and pad players give the tap with Pass or Shoot.
  return pw::Input::GetButtonDown(GameControls::Pass) || pw::Input::GetButtonDown(GameControls::Shoot);
}

// A key or pad tap counts wherever the pointer is; only a touch can be turned down for lying over
// the UI.
bool Game::TapThisFrame() const {
  if (KeyTapThisFrame()) return true;
  if (!pw::Input::touchBegan()) return false;
  if (checkPointerOverUi)
    if (pw::ui::UiSystem* ui = pw::ui::UiSystem::Find(); ui && ui->events().IsPointerOverGameObject()) return false;
  return true;
}

// Each early return claims the frame, so the order is a priority: the final tap, the back button,
// a key closing the result window, the finishing timer, and only then the step of the current
// state. One press therefore can't act twice in a frame.
void Game::Update() {
  if (_setupFailed) return;
  if (_waitingForTapFinal) {
    if (pw::Input::touchBegan() || pw::Input::backPressed()) {
      _waitingForTapFinal = false;
      StopConfetti();
      ShowObject(tapToContinueUi.Get(), false);
      ScreenShowResult(false, true, false, false);
    }
    return;
  }
  if (pw::Input::backPressed()) {
    DeviceBackClicked();
    return;
  }
  // The pause window is left out, so Pass or Shoot does not dismiss it as it does a result.
  if (KeyTapThisFrame() && ScreenResultShown() && !ScreenResultIsPause()) {
    ScreenContinue();
    return;
  }
  if (_isMatchFinishing) {
    _matchFinishingTimer += pw::Time::deltaTime();
    // A hair of tolerance, so 120 frames of 1/60 s make the 2 s.
    if (_matchFinishingTimer >= MatchFinishingTimeout - 1e-4f) ResultStep();
    return;
  }
  switch (_gameState) {
    case GameState::MatchPreview:
      if ((pw::Input::touchBegan() || KeyTapThisFrame()) && PreviewTapDone()) MatchPreviewFinished(true);
      break;
    case GameState::Kickoff:
    case GameState::Unknown:
      break;
    case GameState::PenaltyAttacking:
    case GameState::PenaltyDefending:
      PenaltyStep();
      break;
    case GameState::Corner:
      CornerStep();
      break;
    default:
      OpenPlayStep();
      break;
  }
}

void Game::OpenPlayStep() {
  // This comes before the test of _isPlaying, so a keeper's hold is stepped whether or not play is
  // live, and none of the steps below run in that frame.
  if (_goalkeeperHasBall && _isWaitingForTap) {
    // Time up while a keeper holds the ball ends the half at once.
    if (_isPlaying && GameShouldFinish()) {
      _goalkeeperHasBall = _isWaitingForTap = false;
      FinalWhistle();
      return;
    }
    KeeperHoldStep();
    return;
  }
  if (!_isPlaying) {
    if (_waitingForAI) {
      ThrowInDelayStep();
      return;
    }
    // The tap is handled before the peak work. A tap that starts a wipe clears _transitionPeaked,
    // so an older peak can't trigger the new wipe's re-arrangement.
    if (_isWaitingForTap && TapThisFrame() && _isMainGameScene && !IsPaused()) HandleTap();
    if (_transitionPeaked) RunPeakWork();
    return;
  }
  EndOfHalfCheck();
  // Read again because the check above may have stopped play; the ball steps must run only while
  // it is still live.
  if (_isPlaying) {
    LooseBallStep();
    HeldBallStep();
  }
}

// The flags tell which wait the tap ends, and the first match wins. A goal takes two taps: with
// _isGoal set, the first starts the reset wipe; TransitionEnded then trades _isGoal for _wasGoal,
// and the second tap starts the kickoff.
void Game::HandleTap() {
  if (!_gameIsRunning) {
    ScreenOverlayFade();
    if (IMatchBubble* b = pratciseBubble.Get(); b && b->IsShown()) b->Hide();
    _isGoal = _wasGoal = _isWaitingForTap = false;
    _gameIsRunning = true;
    StartKickoff();
  } else if (_isThrowIn) {
    _isWaitingForTap = false;
    TakeThrowIn();
  } else if (_isGoal) {
    // The first tap of a goal: the banner goes, the second wipe resets the teams.
    _isWaitingForTap = false;
    _bannerWaitsForTap = false;
    if (AudioManager* a = _audio.Get()) a->Stop();
    ScreenHideBanner();
    StartTransition();
  } else if (_wasGoal) {
    ScreenOverlayFade();
    _isGoal = _wasGoal = _isWaitingForTap = false;
    StartKickoff();
  }
}

void Game::RunPeakWork() {
  // One re-arrangement a peak, in this order.
  if (_isGoalCelebration) CelebrationPeak();
  else if (_isGoal) GoalResetPeak();
  else if (_isBeforeKickIn) GoalKickPeak();
  else if (_isBeforeThrowIn) ThrowInPeak();
  // Cleared whichever branch ran, so the work isn't repeated next frame. This also ends the ball
  // lock that a corner holds through _waitForTransitionPeak.
  _transitionPeaked = false;
  _waitForTransitionPeak = false;
}

// ---- state machine ----

void Game::SetStateDirect(GameState s) {
  if (s == _gameState) return;
  pw::Trace::Write("match_state", {{"from", StateName(_gameState)}, {"to", StateName(s)}});
  _gameState = s;
}

void Game::SwitchState(GameState newState) {
  if (newState == _gameState) return;
  // The state is stored before the setup runs, so code called from there, such as
  // SwitchControlledPlayer with its penalty test, already sees the new one.
  SetStateDirect(newState);
  switch (newState) {
    case GameState::Kickoff:
      KickoffSetup();
      break;
    case GameState::Match: {
      if (BaseCrowd* c = _c.Get()) c->StopParticles(true, true, true);
      if (::PowerBooster* p = powerBooster.Get()) p->SetMode(PratciseGameMode::Unknown, GameState::Match);
      IMatchBubble* bubble = pratciseBubble.Get();
      // The practice bubble takes the place of the tap-to-play hint, but only the first time;
      // later entries into Match show the hint.
      if (_isPratciseMatch && bubble && !_pratciseBubbleShown) {
        bubble->Show();
        _pratciseBubbleShown = true;
      } else {
        ShowObject(tapToPlayUi.Get(), true);
      }
      ToggleGameUi(true);
      if (PlayerInputManager* pad = ovladanie.Get()) pad->SwitchByState(GameState::Match);
      _isWaitingForTap = true;
      Ball* b = TheBall();
      BallOwner* owner = b ? b->Owner() : nullptr;
      Team* ownerTeam = TeamOf(owner);
      // Used when the computer's side has the ball and nobody is controlled yet: the user gets the
      // kickoff player of the other team. Without an owner, OtherTeam returns null and nothing is
      // switched.
      if (!_controlledPlayer && !(ownerTeam && ownerTeam->IsPlayerControlled()))
        if (auto* other = dynamic_cast<Team*>(OtherTeam(ownerTeam)))
          SwitchControlledPlayer(other->GetKickoffPlayer(), true, true);
      SwitchCamera(Core::CameraModeDefault);
      if (Stadium* s = _stadium.Get())
        if (auto* w = s->GetComponent<Weather>()) w->SetNightLights(false);
      break;
    }
    case GameState::Corner:
      CornerSetup();
      break;
    case GameState::PenaltyAttacking:
    case GameState::PenaltyDefending:
      PenaltyStateEntry();
      break;
    default:
      break;
  }
}

void Game::KickoffCameraFinished() {
  // The state test ignores a camera that finishes after the kickoff has already been left.
  if (_gameState == GameState::Kickoff) SwitchState(GameState::Match);
}

void Game::SwitchCamera(int preset) {
  if (CameraFollowTarget* c = cameraFollow.Get()) c->SwitchCameraMode(preset);
}

// ---- the transition protocol ----

void Game::StartTransition() {
  _waitForTransitionPeak = true;
  _transitionPeaked = false;
  ScreenPlayTransition();
}

void Game::TransitionPeaked() {
  Phase("wipe_peak");
  // A wipe that nobody asked to re-arrange anything passes without effect.
  if (_waitForTransitionPeak) _transitionPeaked = true;
}

void Game::TransitionEnded() {
  Phase("wipe_end");
  switch (_gameState) {
    case GameState::PenaltyAttacking:
      _canShootPenalty = true;
      return;
    case GameState::PenaltyDefending:
    case GameState::Corner: {
      if (_gameState == GameState::PenaltyDefending) _canShootPenalty = true;
      else _canShootCorner = true;
      SoccerPlayer* taker = _standardTaker.Get();
      // When the taker's team isn't the user's, the delay before the computer's kick starts from
      // zero here. Throw-ins below use the same timer and flag.
      Team* t = TeamOf(taker);
      if (t && !t->IsPlayerControlled()) {
        _aiPenaltyTimer = 0.0f;
        _waitingForAI = true;
      }
      return;
    }
    default:
      break;
  }
  // The celebration must be tested first: its wipe ends with the banner and a tap, and _isGoal has
  // to survive it for HandleTap to start the second wipe.
  if (_isGoalCelebration) {
    ShowGoalInfo();
    _isWaitingForTap = true;
    _bannerWaitsForTap = true;
    _isGoalCelebration = false;
  } else if (_isGoal) {
    _wasGoal = true;
    _isWaitingForTap = true;
    _isGoal = _wasOwnGoal = false;
  } else if (_isKickIn) {
    _isKickIn = false;
    SetGoalKeeperHasBall();
  } else if (_isThrowIn && !_isWaitingForTap && !_waitingForAI) {
    Ball* b = TheBall();
    Team* t = TeamOf(b ? b->Owner() : nullptr);
    if (!t || t->IsPlayerControlled()) {
      _isWaitingForTap = true;
    } else {
      _aiPenaltyTimer = 0.0f;
      _waitingForAI = true;
    }
  }
}

// ---- play ----

void Game::StartPlaying(bool startTime) {
  SetIsPlaying(true);
  ShowObject(tapToPlayUi.Get(), false);
  if (startTime)
    if (GameTime* t = uiGameTime.Get()) t->StartPlaying();
  for (Team* t : {teamA.Get(), teamB.Get()})
    if (t)
      if (auto* brain = dynamic_cast<TeamAI*>(t->TeamAI())) brain->StartPlaying();
}

void Game::SetIsPlaying(bool p) {
  // An unchanged value does nothing, so repeated calls neither restart the statistics log nor wipe
  // the hold and loose-ball timers.
  if (p == _isPlaying) return;
  _isPlaying = p;
  pw::Trace::Write("match_play", {{"live", p}});
  _heldBy = nullptr;
  _heldTime = _looseBallTime = 0.0f;
  GameStats* s = _stats.Get();
  if (!s) return;
  if (!p) {
    s->StopLogging();
    return;
  }
  // The current owner is handed to the statistics before logging starts; with a loose ball this is
  // left out.
  if (Ball* b = TheBall(); b && b->Owner()) s->UpdatePosession(b->Owner());
  s->StartLogging();
}

// ---- control hand-over ----

void Game::SwitchControlledPlayer(SoccerPlayer* o, bool ignoreTimer, bool force) {
  Team* t = TeamOf(o);
  if (playerCanControl && o && t && t->IsPlayerControlled()) {
    // Force allows the same player to be set up again, but a dummy is refused even then, and the
    // present player keeps control.
    if ((!force && BallOwner::Same(_controlledPlayer.Get(), o)) || o->IsDummy()) return;
    // The old player is switched off before the new one is switched on. With force both can be the
    // same man, and the reverse order would leave him without control and arrow.
    TurnOffControlledPlayer();
    o->SetIsPlayerControlled(true);
    AbstractController* c = o->Controller();
    if (c) {
      c->EnableArrow(true);
      if (TackleIndicators* i = c->Indicators()) i->SetIsTackler(true);
    }
    if (PlayerSelector* sel = playerSelector.Get(); sel && !IsPenaltyState(_gameState))
      sel->SetAnchor(c ? c->SelectorTransform() : &o->transform());
    if (PlayerInputManager* pad = ovladanie.Get()) pad->SetCurrentController(c, ignoreTimer);
    _controlledPlayer = pw::Ref<BallOwner>(o);
    PlayerSwitched().Invoke(o);
    return;
  }
  // Reached for a null player, one outside the user's team, or while control is barred: the marker
  // goes, but _controlledPlayer keeps its value.
  if (PlayerSelector* sel = playerSelector.Get()) sel->SetAnchor(nullptr);
}

// Takes away control, arrow and indicators but leaves _controlledPlayer set;
// SwitchControlledPlayer overwrites it afterwards.
void Game::TurnOffControlledPlayer() {
  BallOwner* p = _controlledPlayer.Get();
  if (!p) return;
  p->ClearFocus();
  p->SetIsPlayerControlled(false);
  if (AbstractController* c = p->Controller()) {
    c->EnableArrow(false);
    if (TackleIndicators* i = c->Indicators()) i->Hide();
  }
}

void Game::OnBallOwnerChanged(BallOwner* p) {
  // Only a real new owner ends this wait; the ball coming loose leaves it running.
  if (_waitForBallOwnerChange && p) {
    _waitForBallOwnerChange = false;
    _ballOwnerChanged = true;
    _ballChangeTimer = 0.0f;
  }
  if (_goalkeeperHasBall && !p) _goalkeeperHasBall = false;
  PlayerSelector* enemy = enemyPlayerSelector.Get();
  if (!p) {
    if (enemy) enemy->SetAnchor(nullptr);
    return;
  }
  if (_gameState == GameState::MatchPreview) return;
  Team* t = TeamOf(p);
  if (t && !t->IsPlayerControlled()) {
    if (enemy) {
      AbstractController* c = p->Controller();
      const bool keeper = p->Type() == FieldObjectType::Goalkeeper;
      // The opponent's marker follows whoever has the ball, except a goalkeeper, who gets none.
      enemy->SetAnchor(keeper ? nullptr : (c ? c->SelectorTransform() : &p->transform()));
    }
  } else if (t) {
    if (enemy) enemy->SetAnchor(nullptr);
    // Without force, the controlled player touching the ball again changes nothing. An owner who
    // is no SoccerPlayer becomes null here, which only clears the marker.
    SwitchControlledPlayer(dynamic_cast<SoccerPlayer*>(p), true, false);
  }
}

void Game::OnCameraChanged(const CameraMode&, int index) {
  const bool show = index == Core::CameraModeDefault;
  for (PlayerSelector* s : {playerSelector.Get(), enemyPlayerSelector.Get()})
    if (s) s->Show(show);
}

void Game::ToggleGameUi(bool on) {
  if (PlayerInputManager* pad = ovladanie.Get()) {
    // A pad that was already hidden when the pause began stays hidden on resuming. The memory
    // lasts for one call, as it is cleared at the end.
    if (on && !_ovladanieWasHidden) pad->Show();
    else if (!on) pad->Hide();
  }
  ShowObject(horneUi.Get(), on);
  if (IMatchAchievementPopup* p = achievementPopup.Get()) p->PlaceBelowTopBar(on);
  _ovladanieWasHidden = false;
}

void Game::ShowObject(pw::GameObject* go, bool on) {
  if (go) go->SetActive(on);
}

// ---- pause ----

void Game::PauseClicked() {
  if (!IsPaused())
    if (AudioManager* a = _audio.Get()) a->PlayRandomSoundOfType(SoundType::ButtonClick);
  GameBase::PauseClicked();
}

void Game::ShowPauseUi() {
  const bool windowFree = !ScreenResultShown() || ScreenResultIsPause();
  // The pause must be set before this call, or nothing is shown. A result window, a running wipe
  // or an unfinished ad also keeps the menu away.
  if (!windowFree || TransitionAnimating() || !adFinished() || !IsPaused()) return;
  if (PlayerInputManager* pad = ovladanie.Get()) {
    // Read before Hide, since afterwards the pad would always count as hidden and ToggleGameUi
    // would not bring it back.
    _ovladanieWasHidden = pad->IsHidden();
    pad->Hide();
  }
  ShowObject(horneUi.Get(), false);
  if (IMatchAchievementPopup* p = achievementPopup.Get()) p->PlaceBelowTopBar(false);
  if (GameStats* s = _stats.Get()) s->AddPossessionOnPause();
  ScreenShowResult(false, false, false, true);
  if (PauseWindow* p = pauseMenu.Get()) {
    p->UpdateSoundsLabel();
    p->Show();
  }
  ScreenHideBanner();
  if (IMatchBubble* b = pratciseBubble.Get()) b->Hide();
}

void Game::PauseTimeUi() {
  if (!_isPlaying) return;
  if (GameTime* t = uiGameTime.Get()) {
    if (IsPaused()) t->PausePlaying();
    else t->StartPlaying();
  }
}

void Game::ResumeClicked() {
  const bool windowFree = !ScreenResultShown() || ScreenResultIsPause();
  if (windowFree && !TransitionAnimating() && adFinished()) {
    if (GameStats* s = _stats.Get()) s->StartLogging();
    ScreenHideResult();
    if (PauseWindow* p = pauseMenu.Get()) p->Hide();
    // Pausing hid the goal banner; it returns only if its tap is still owed.
    if (_bannerWaitsForTap) ScreenShowBannerCanvas();
    ToggleGameUi(true);
    if (AudioManager* a = _audio.Get()) a->PlayRandomSoundOfType(SoundType::ButtonClick);
  }
  // The base class is told in every case, even when the window could not be changed above.
  GameBase::ResumeClicked();
}

void Game::OnApplicationFocus(bool focus) {
  if (!focus) {
    SetIsPaused(true);
    return;
  }
  const bool resultUp = ScreenResultShown() && !ScreenResultIsPause();
  // Losing focus always pauses. On return the pause is lifted where ShowPauseUi would refuse its
  // menu, since the user would have no button to resume with, and once after an ad; otherwise the
  // game stays paused.
  if (resultUp || TransitionAnimating() || !adFinished() || _waitingForAdFocus) SetIsPaused(false);
  _waitingForAdFocus = false;
}

void Game::DeviceBackClicked() {
  if (_gameState == GameState::MatchPreview) {
    if (PreviewTapDone()) MatchPreviewFinished(true);
    return;
  }
  if (!TransitionAnimating() && adFinished()) GameBase::DeviceBackClicked();
}

// Tells whether the match is standing still until the user taps, and changes nothing. Wipes and
// the finishing delay go on by themselves, so they answer false before any waiting flag is read.
bool Game::AwaitsTap() const {
  if (_setupFailed || _isMatchFinishing || TransitionAnimating()) return false;
  if (_waitingForTapFinal || ScreenResultShown()) return true;
  switch (_gameState) {
    case GameState::MatchPreview:
      return _previewReady;
    case GameState::PenaltyAttacking:
    case GameState::PenaltyDefending:
      return _isGoal && _isWaitingForTap;
    case GameState::Match: {
      if (_isPlaying || _waitingForAI || !_isWaitingForTap) return false;
      if (_goalkeeperHasBall) {
        // A keeper of the user's side waits for a tap; the computer's releases by himself.
        Ball* b = TheBall();
        Team* t = TeamOf(b ? b->Owner() : nullptr);
        return t && t->IsPlayerControlled();
      }
      return true;
    }
    default:
      return false;
  }
}
