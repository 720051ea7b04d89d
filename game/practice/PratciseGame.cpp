/*
 * Runs a practice level from loading to leaving: it resolves the database row and mini-game, loads
 * the stadium, then alternates between waiting for a tap and letting the mini-game run. The
 * mini-game, built from a registry and reached through its base class, gets Init, Restart,
 * Prepare, Play and Next calls, and its attempts come back as success or fail reports. Three flags
 * carry the flow between frames: waiting for a tap, attempt ended, and level over. A report sets
 * them, and a tap or the one-second timer consumes them. Career levels are counted here by
 * objectives and attempts, while challenges go through ChallengeOver.
 */
#include "game/practice/PratciseGame.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/platform/PlatformServices.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "game/content/CareerDatabase.h"
#include "game/content/CopaDatabase.h"
#include "game/content/DailyChallengeDatabase.h"
#include "game/content/Database.h"
#include "game/content/PratciseDatabase.h"
#include "game/content/StadiumDatabase.h"
#include "game/content/TeamDatabase.h"
#include "game/content/VuDDatabase.h"
#include "game/core/Core.h"
#include "game/core/GameData.h"
#include "game/core/Utils.h"
#include "game/services/IAdFactory.h"
#include "game/services/IAdProvider.h"
#include "game/match/Ball.h"
#include "game/match/BaseCrowd.h"
#include "engine/render/Camera.h"
#include "game/match/CameraFollowTarget.h"
#include "game/match/Stadium.h"
#include "game/match/Weather.h"
#include "engine/core/Random.h"
#include "game/players/JoystickEventHandler.h"
#include "game/players/PlayerInputManager.h"
#include "game/players/SoccerPlayer.h"
#include "game/practice/MiniGameRegistry.h"
#include "game/practice/Bublinka.h"
#include "game/practice/PracticeResultUI.h"
#include "game/practice/PratciseBlock.h"
#include "game/practice/PratciseBubble.h"
#include "game/practice/PratciseBubbleDirection.h"
#include "game/practice/PratciseChallengeStars.h"
#include "game/content/BaseChallengeDefinition.h"
#include "game/practice/PratciseData.h"
#include "game/practice/PratciseTapToContinue.h"
#include "game/progress/AchievementProgress.h"
#include "game/progress/AchievementWrapper.h"
#include "game/progress/IGameModeProgress.h"
#include "game/progress/Leveling.h"
#include "game/services/AudioManager.h"
#include "game/services/SoundType.h"
#include "game/services/Vud.h"
#include "game/match/Game.h"
#include "game/match/GameInfo.h"

namespace {
// Builds the HUD counter text; two objectives out of five become "2/5".
std::string Fraction(int a, int b) { return std::to_string(a) + "/" + std::to_string(b); }
}  // namespace


PratciseGame::PratciseGame() = default;
PratciseGame::~PratciseGame() = default;

// ---- pure rules ----

bool PratciseGame::TimerWarning(float seconds) {
  int m = 0, s = 0;
  Utils::FormatTime(std::max(seconds, 0.0f), m, s);
  // True on even seconds from 10 down to 0, so a background switched by it blinks: shown at 10,
  // hidden at 9, shown at 8. Negative time is clamped to zero first and therefore counts as shown.
  return m == 0 && s <= 10 && s % 2 == 0;
}

// Scales a particle gravity modifier so particles fall at the same speed whatever the physics
// gravity is. With base 0.5 and gravity -19.62 the result is 0.25, and 0.25 * 19.62 gives the same
// 4.905 as 0.5 * 9.81.
float PratciseGame::GravityModifier(float base, float gravityY) {
  const float g = std::fabs(gravityY);
  if (g <= 0.0f) return base;  // no gravity: keep the look instead of dividing by zero
  return base / (g / 9.81f);
}

// Looks the row up in the database that belongs to the game type and returns null when that
// database is absent. A type without its own case is searched in the career.
const BaseCareerDefinition* PratciseGame::FindRow(::GameType type, int id) {
  switch (type) {
    case ::GameType::Zeri:
      return Database::Zeri() ? Database::Zeri()->GetLevelDataById(id) : nullptr;
    case ::GameType::VuD:
      return Database::VuD() ? Database::VuD()->GetLevelDataById(id) : nullptr;
    case ::GameType::DailyChallenge:
      return Database::DailyChallenges() ? Database::DailyChallenges()->GetLevelDataById(id) : nullptr;
    default: {
      const CareerDefinition* c = Database::Career() ? Database::Career()->GetLevelDataById(id) : nullptr;
      // Career nodes of other kinds share the same ids, so they are rejected here; callers can
      // take a non-null career row as a practice or special node.
      if (!c || (c->Type() != CareerNodeType::Pratcise && c->Type() != CareerNodeType::Special)) return nullptr;
      return c;
    }
  }
}

// ---- life ----

void PratciseGame::Awake() {
  // A second controller (a scene loaded over a live one) stays out of the way.
  if (Instance()) return;
  GameBase::Awake();
  RegisterInstance(this);
  IPracticeController::Register(this, this);
  // The later life-cycle methods and Update test this flag, so a controller that returned early
  // above stays inert through its whole life.
  _registered = true;
}

void PratciseGame::OnEnable() {
  // The second controller neither subscribes, nor loads a stadium, nor builds a mini-game.
  if (!_registered) return;
  GameBase::OnEnable();
  // The handlers capture this, so their subscriptions are held in members that OnDisable resets; a
  // new subscription added here needs its reset there.
  _focus = pw::PlatformServices::Get().app().focusChanged.Subscribe([this](bool f) { OnApplicationFocus(f); });
  if (!ball) ball = pw::Ref<::Ball>(::Ball::Instance());
  if (::Ball* b = ball.Get()) _ownerChanged = b->OwnerChanged.Subscribe([this](BallOwner* o) { OnOwnerChanged(o); });
  _cameraChanged = CameraFollowTarget::CameraChanged.Subscribe([this](const CameraMode&, int i) { OnCameraChanged(i); });
  auto& connectivity = pw::PlatformServices::Get().connectivity();
  connectivity.debugOutput = false;
  connectivity.checkInterval = 4.0f;
  _connectionDone = connectivity.checkFinished.Subscribe([this] { OnConnectionStatusDone(); });
  _connectionTimeout = connectivity.checkTimedOut.Subscribe([this] { OnConnectionStatusTimeout(); });
}

void PratciseGame::OnApplicationFocus(bool hasFocus) {
  // Losing focus pauses unconditionally. Coming back does not undo that in the middle of an
  // attempt, where the player resumes from the pause screen.
  if (!hasFocus) {
    SetIsPaused(true);
    return;
  }
  // Only a result on screen or the return from an ad gives the game back by itself.
  const bool resultShown = ResultVisible() && !resultUi->PauseMode();
  const bool unpause = resultShown || _waitingForAdFocus;
  if (unpause) SetIsPaused(false);
  // The ad flag is good for one return: it is cleared even when it was not what unpaused the game,
  // so a later switch to another app keeps its pause.
  _waitingForAdFocus = false;
  IAdProvider* ads = IAdFactory::Instance();
  // With no ad in progress, the connection is checked again so the result screen's rewarded offer
  // matches the current network state.
  if (unpause && ads && ads->CurrentAdState() == AdState::None) StartRoutine(SkipWaitForConnection());
}

void PratciseGame::OnDisable() {
  if (!_registered) return;
  _focus.Reset();
  _ownerChanged.Reset();
  _cameraChanged.Reset();
  _connectionDone.Reset();
  _connectionTimeout.Reset();
  // Null when loading the stored progress failed in StartRoutineBody, in which case nothing is
  // written back over it.
  if (_achievProgress) _achievProgress->SaveProgress();
  GameBase::OnDisable();
}

void PratciseGame::OnDestroy() {
  if (!_registered) return;
  IPracticeController::Unregister(this);
  ClearInstance(this);
}

void PratciseGame::Start() {
  if (_registered) StartRoutine(StartRoutineBody());
}

void PratciseGame::AssignCrowd(BaseCrowd* crowd) {
  _c = pw::Ref<BaseCrowd>(crowd);
  if (crowd) crowd->SetEnabled(true);
}

void PratciseGame::SetupCrowd() {
  if (BaseCrowd* c = _c.Get()) c->Show();
}

void PratciseGame::StopSounds() {
  if (BaseCrowd* c = _c.Get()) c->ToggleSounds(false);
}

void PratciseGame::SetState(const char* state) { pw::Trace::Write("practice_state", {{"state", state}}); }

void PratciseGame::PlaySound(int soundType) {
  if (AudioManager* a = AudioManager::Instance()) a->PlayRandomSoundOfType(static_cast<SoundType>(soundType));
}

pw::Routine PratciseGame::StartRoutineBody() {
  GameInfo* info = GameInfo::Instance();
  // Type and row come from GameInfo first. A practice start given there then replaces type, row
  // and definition together, so the lookup by id below is skipped in that case.
  _gameType = info ? info->GameType() : ::GameType::Unknown;
  const int rowId = info ? info->PratciseId() : 0;
  _careerDef = FindRow(_gameType, rowId);
  int stadiumId = 0;
  if (const auto dev = info ? info->PracticeStart() : std::nullopt) {
    _gameType = dev->type;
    _careerDef = dev->row;
    _def = dev->def;
    stadiumId = _careerDef ? _careerDef->StadiumId() : 0;
  } else if (_careerDef && _careerDef->PratciseId() > 0) {
    _def = Database::Pratcises() ? Database::Pratcises()->GetPratciseById(_careerDef->PratciseId()) : nullptr;
    stadiumId = _careerDef->StadiumId();
  } else {
    // A row that names no practice is dropped, so the code below sees neither a row nor a
    // definition and falls back to id 0 and the default stadium.
    _careerDef = nullptr;
  }

  // The stadium, then its crowd.
  int stadiumScene = Core::SceneStadionKingdom;
  // A missing database or stadium row leaves the default scene chosen above in place.
  if (stadiumId > 0 && Database::Stadiums())
    if (const StadiumDefinition* s = Database::Stadiums()->GetLevelDataById(stadiumId)) stadiumScene = s->SceneId();
  if (pw::SceneManager::System().HasScene(stadiumScene)) {
    // Additive loading keeps this controller's own scene alive; the loop hands back a frame at a
    // time so the loading animation can move.
    auto op = pw::SceneManager::LoadSceneAsync(stadiumScene, pw::LoadSceneMode::Additive);
    while (op && !op->isDone()) {
      if (_loadingAnim) _loadingAnim->UpdateLoading(pw::Time::unscaledDeltaTime());
      co_await pw::NextFrame();
    }
    // The stadium object can be asked for its crowd scene only after its own scene has loaded,
    // hence two loads one after the other.
    if (Stadium* st = Stadium::Instance(); st && st->CrowdSceneId() >= 1 &&
                                           pw::SceneManager::System().HasScene(st->CrowdSceneId())) {
      auto crowd = pw::SceneManager::LoadSceneAsync(st->CrowdSceneId(), pw::LoadSceneMode::Additive);
      while (crowd && !crowd->isDone()) co_await pw::NextFrame();
      SetupCrowd();
    }
  }
  if (bgCanvas) bgCanvas->SetActive(false);
  _audio = pw::Ref<AudioManager>(AudioManager::Instance());
  _leveling = pw::Ref<Leveling>(Leveling::Instance());
  SetupCameraAndMarkers();
  SetupNameLabel();

  // Without a definition, or with one whose mini-game is not registered, no mini-game is built and
  // data stays empty. The rest of the class therefore tests data before each use.
  if (_def && MiniGameRegistry::Has(_def->Data())) {
    if (!IsChallenge()) {
      for (auto* c : {timeCanvas.Get(), scoreCanvas.Get(), objectivesGoalsCanvas.Get()})
        if (c) c->SetActive(false);
      _numObjectives = _def->NumObjectives();
      _numAttempts = _def->NumAttempts();
      if (challengeStars) challengeStars->gameObject()->SetActive(false);
    } else if (const BaseChallengeDefinition* row = ChallengeDef()) {
      using Flag = LevelChallengeTypeFlag;
      if (objectivesCanvas) objectivesCanvas->SetActive(row->HasType(Flag::Objectives));
      _isGoalObjectiveMode = row->HasType(Flag::Goals);
      // DrawObjectives picks its text by whether this canvas is active, so the canvases have to be
      // switched before ResetAttempts draws the counters.
      if (objectivesGoalsCanvas) objectivesGoalsCanvas->SetActive(_isGoalObjectiveMode);
      if (attemptsCanvas) attemptsCanvas->SetActive(row->HasType(Flag::Attempts));
      if (timeCanvas) timeCanvas->SetActive(row->HasType(Flag::Time));
      if (scoreCanvas) scoreCanvas->SetActive(row->HasType(Flag::Score));
      _numObjectives = row->NumObjectives();
      _numAttempts = row->NumAttempts();
      if (PratciseChallengeStars* stars = challengeStars.Get()) {
        stars->gameObject()->SetActive(true);
        stars->Init(_gameType, row->Type());
      }
    }
    HideResult();
    // Follows the reading of the totals, because it draws them: a level with five attempts shows
    // "1/5" at once.
    ResetAttempts();
    SetupTeamAndKits();
    _mode = PratciseGameMode::Normal;
    auto* go = pw::GameObject::Create("MiniGame");
    data = pw::Ref<PratciseData>(MiniGameRegistry::Build(_def->Data(), go));
    // Init hands over the definition before the first Restart, so a mini-game can rely on its
    // settings when it is told to lay out an attempt.
    if (PratciseData* d = data.Get()) d->Init(_def);
    // The hint starts with the level's long description, closed.
    if (PratciseBubble* h = hintBubble.Get()) {
      const std::string hint = HintBubbleDefaultText();
      // (20, -140) from the top left corner, in the bubble's centre-based layout.
      if (!hint.empty()) h->Setup(hint, {20.0f - 640.0f, 360.0f - 140.0f}, false, PratciseBubbleDirection::TopLeft, false);
    }
    Restart(true);
    // Made once per loaded level, not per try: RetryLevel keeps it, so the start, fail, complete
    // and quit events of repeated tries carry the same id.
    _pratciseInstanceId = Utils::UniqueID();
    auto& analytics = pw::PlatformServices::Get().analytics();
    const int id = _careerDef ? _careerDef->Id() : 0;
    if (_gameType == ::GameType::DailyChallenge)
      analytics.CustomEvent("challenge_start", {{"instanceId", _pratciseInstanceId}, {"challenge_id", id}});
    else if (_gameType == ::GameType::Zeri)
      analytics.CustomEvent("copa_challenge_start", {{"instanceId", _pratciseInstanceId}, {"challenge_id", id}});
    else if (_gameType == ::GameType::VuD)
      analytics.CustomEvent("vud_challenge_start", {{"instanceId", _pratciseInstanceId}, {"challenge_id", id}});
    else
      analytics.TutorialStart(std::to_string(id), {{"instanceId", _pratciseInstanceId}});
    if (Stadium* st = Stadium::Instance())
      if (auto* weather = st->GetComponent<Weather>())
        // A random weather draws sunny, rain and snow alike.
        weather->SetWeather(weatherType != WeatherType::None
                                ? weatherType
                                : Weather::GetWeatherTypeByID(pw::Random::IntInclusive(0, 2)),
                            true);
  }
  auto achievements = std::make_unique<AchievementProgress>();
  // Kept only after a successful load; otherwise the member stays null and OnDisable has nothing
  // to save.
  if (achievements->LoadProgress(false)) _achievProgress = std::move(achievements);
  // Practice has no match top bar: the banner takes its position without one.
  if (IMatchAchievementPopup* popup = achievementPopup.Get()) popup->PlaceBelowTopBar(false);
  SetState("ready");
}

// ---- the tap loop ----

void PratciseGame::Update() {
  if (!_registered) return;
  // The stick as it comes up for an attempt (the game or a mini-game shows it) is placed off him.
  const JoystickEventHandler* stick = gameControls ? gameControls->Joystick() : nullptr;
  const bool stickShown = stick && stick->gameObject()->activeInHierarchy();
  // Acts on the change from hidden to shown, not on each frame. Restart clears the remembered
  // state, so a stick that stays visible across attempts is placed again for the new one.
  if (stickShown && !_stickShown) KeepStickClearOfFootballer();
  _stickShown = stickShown;
  if (pw::Input::backPressed()) {
    // Back takes the whole frame, so a tap in the same frame neither starts an attempt nor closes
    // the hint.
    DeviceBackClicked();
    return;
  }
  // Read once before the taps are handled, so a result opened by this tap does not change how the
  // rest of the condition is judged.
  const bool resultUp = ResultVisible();
  // The tap that pressed a result button is not also the first tap of the level.
  if (_waitForTap && !resultUp && pw::Input::touchBegan() && pw::Time::frameCount() != _retryFrame) {
    if (_pratciseIsOver) {
      // A tap during the last second shows the result early; ResultAfter then finds it shown and
      // does nothing.
      _waitForTap = false;
      PratciseFinished();
    } else if (_isSuccessOrFail) {
      _isSuccessOrFail = false;
      // Has to be cleared before Restart, which may open the hint through HintClicked, and that
      // call refuses while a tap is awaited.
      _waitForTap = false;
      Restart(false);
      PlaySound(static_cast<int>(SoundType::WhistleShort));
      SetState("playing");
    } else if (!_isPlaying && (!data || data->Prepare())) {
      // Reached once per level try, when the mini-game's Prepare agrees. If it returns false, the
      // wait for a tap stands and the next tap asks again. Later attempts go through the branch
      // above and leave this flag set.
      _isPlaying = true;
      _waitForTap = false;
      if (PlayerInputManager* c = gameControls.Get()) {
        c->gameObject()->SetActive(true);
        c->LockJoystick(false);
        c->CanPressButtons(true);
      }
      if (PratciseData* d = data.Get()) d->Play();
      PlaySound(static_cast<int>(SoundType::WhistleShort));
      SetState("playing");
    }
  }
  if ((pw::Input::anyKeyDown() || pw::Input::touchBegan()) && hintBubble && hintBubble->gameObject()->activeSelf() &&
      !hintBubble->IsHidden())
    HintClicked();
}

// ---- reports ----

void PratciseGame::PratciseSuccess(float result, bool checkpoint, bool forceWin) {
  if (_pratciseIsOver || _isSuccessOrFail) return;  // one report per attempt
  _challengeSuccess = false;
  pw::Trace::Write("practice_report", {{"report", "success"}, {"checkpoint", checkpoint}, {"value", result}, {"force", forceWin}});
  if (IsChallenge()) {
    ChallengeOver(true, result, checkpoint, false, forceWin);
    return;
  }
  ++_actualObjectives;
  DrawObjectives();
  // A career level is won at the moment the count meets the target, even with attempts left: with
  // three objectives and five attempts, three successes in a row end it on the third.
  if (_actualObjectives == _numObjectives) {
    for (auto& k : konfetti)
      if (pw::ParticleSystem* p = k.Get()) {
        p->gravityModifier = GravityModifier(0.5f, pw::Physics::gravity().y);
        p->Play();
      }
    PlaySound(static_cast<int>(SoundType::PratciseSuccess));
    _xpFrom = _xpTo = 0;
    _won = true;
    // The return value tells whether this was the first completion; it goes into the analytics and
    // the trace below.
    const bool firstRun = CompleteProgress(true);
    pw::PlatformServices::Get().analytics().TutorialComplete(
        std::to_string(_careerDef ? _careerDef->Id() : 0),
        {{"attempts", _actualAttempts}, {"objectives", _actualObjectives}, {"firstRun", firstRun},
         {"instanceId", _pratciseInstanceId}});
    pw::Trace::Write("practice_complete", {{"type", static_cast<int>(_gameType)},
                                           {"row", _careerDef ? _careerDef->Id() : 0},
                                           {"win", true},
                                           {"firstRun", firstRun},
                                           {"rank", 0}});
    HandleRateDialog();
    OverAfterOneSecond();
    PlaySound(static_cast<int>(SoundType::WhistleShortLong));
    PlaySound(static_cast<int>(SoundType::GoalCheer));
  } else if (_actualAttempts == _numAttempts) {
    OverAfterOneSecond();
  } else {
    // Closes the attempt: more reports are ignored until the next tap clears this flag in Update
    // and restarts.
    _isSuccessOrFail = true;
    PlaySound(static_cast<int>(SoundType::PratciseCheckpoint));
    SetState("attempt_ended");
  }
  if (PratciseData* d = data.Get()) d->StartEmocie(true);
  if (PratciseBlock* b = successBlock.Get()) b->CanvasActive(true);
  if (pw::ui::Text* t = successText.Get())
    t->SetText(Vud::Get("pratcise_success") + "   " + Fraction(_actualObjectives, _numObjectives));
  // Set for an ended level too, where the tap skips the rest of the one-second delay.
  _waitForTap = true;
  if (PratciseTapToContinue* t = tapToContinue.Get()) t->CanvasActive(true);
}

void PratciseGame::PratciseFailed(float reward, bool checkpoint, bool forceFail) {
  if (_pratciseIsOver || _isSuccessOrFail) return;
  _challengeSuccess = false;
  pw::Trace::Write("practice_report", {{"report", "fail"}, {"checkpoint", checkpoint}, {"value", reward}, {"force", forceFail}});
  if (IsChallenge()) {
    ChallengeOver(false, reward, checkpoint, forceFail, false);
    return;
  }
  // The level also ends early once the remaining attempts cannot cover the missing objectives.
  // With n = 5, three objectives and one reached, failing attempt 3 leaves 2 for 2 and play goes
  // on; failing attempt 4 leaves 1 for 2 and the level is over.
  const int a = _actualAttempts, n = _numAttempts;
  // Without an attempt limit the level never runs out of attempts.
  const bool over = n > 0 && (a >= n || n - a < _numObjectives - _actualObjectives);
  if (over) {
    OverAfterOneSecond();
    pw::PlatformServices::Get().analytics().CustomEvent(
        "tutorial_fail", {{"tutorial_id", _careerDef ? _careerDef->Id() : 0},
                          {"attempts", _actualAttempts},
                          {"objectives", _actualObjectives},
                          {"instanceId", _pratciseInstanceId}});
    pw::Trace::Write("practice_complete", {{"type", static_cast<int>(_gameType)},
                                           {"row", _careerDef ? _careerDef->Id() : 0},
                                           {"win", false},
                                           {"firstRun", false},
                                           {"rank", 0}});
  } else {
    _isSuccessOrFail = true;
    const int row = _careerDef ? _careerDef->Id() : 0;
    // Attempts minus objectives counts the failures including this one, so the hint is requested
    // on the second failure: attempt 2 with none reached, or attempt 4 with two reached. Restart
    // opens the bubble when the next attempt begins. Rows 25 and 26 are excluded.
    if (_gameType == ::GameType::Pratcise && a == _actualObjectives + 2 && row != 25 && row != 26) _showHint = true;
    SetState("attempt_ended");
  }
  PlaySound(static_cast<int>(SoundType::PratciseCheckpointFail));
  if (PratciseData* d = data.Get()) d->StartEmocie(false);
  if (PratciseBlock* b = failBlock.Get()) b->CanvasActive(true);
  _waitForTap = true;
  if (PratciseTapToContinue* t = tapToContinue.Get()) t->CanvasActive(true);
}

void PratciseGame::OverAfterOneSecond() {
  _pratciseIsOver = true;
  SetState("over");
  StartRoutine(ResultAfter(1.0f));
}

pw::Routine PratciseGame::ResultAfter(float seconds) {
  co_await pw::Seconds(seconds);
  // The state is tested again after the wait, because a tap may already have shown the result or a
  // retry may have cleared the over flag. If the pause screen is up, nothing is shown and the
  // pending tap brings the result after resuming.
  if (_pratciseIsOver && !(ResultVisible()) && !_resultShown) {
    _waitForTap = false;
    PratciseFinished();
  }
}

void PratciseGame::PratciseFinished() {
  if (_resultShown) return;  // a tap in the last second and the timer both ask
  _resultShown = true;
  if (PratciseBlock* b = successBlock.Get()) b->CanvasActive(false);
  if (PratciseBlock* b = failBlock.Get()) b->CanvasActive(false);
  if (PratciseTapToContinue* t = tapToContinue.Get()) t->CanvasActive(false);
  if (horneUi) horneUi->SetActive(false);
  ShowRankIcons(false);
  if (PlayerInputManager* c = gameControls.Get()) c->gameObject()->SetActive(false);
  SetState("result");
  if (PracticeResultUI* r = resultUi.Get()) {
    r->Show();
    r->SetTrigger("show", "hide");
    // The last argument marks this as a result; ShowPauseUi fills the same screen with true there.
    r->SetValues(_gameType, _careerDef, MakeResultData(), _won, _xpFrom, _xpTo, false);
  }
}

// The live rank icons of a challenge go with the top HUD; career levels never show them.
void PratciseGame::ShowRankIcons(bool show) {
  if (PratciseChallengeStars* stars = challengeStars.Get()) stars->gameObject()->SetActive(show && IsChallenge() && ChallengeDef());
}

// Pause and result share one screen, so this is also true while paused. Code that must tell them
// apart asks PauseMode, as OnApplicationFocus does.
bool PratciseGame::ResultVisible() const { return resultUi && !resultUi->IsHidden(); }

void PratciseGame::HideResult() {
  if (PracticeResultUI* r = resultUi.Get(); r && !r->IsHidden()) r->Hide();
}

ResultUIData PratciseGame::MakeResultData() {
  ResultUIData d;
  d.doubleRewards = DoubleRewards();
  d.score = _actualScore;
  d.time = _actualTime;
  d.objectives = _actualObjectives;
  d.attempts = _actualAttempts;
  d.allObjectives = _numObjectives;
  d.allAttempts = _numAttempts;
  return d;
}

void PratciseGame::RetryLevel() {
  for (auto& k : konfetti)
    if (pw::ParticleSystem* p = k.Get()) {
      p->Stop();
      p->Clear();
    }
  // Lets PratciseFinished run again; while it is set, a second result for the level is refused.
  _resultShown = false;
  _won = false;
  _retryFrame = pw::Time::frameCount();
  HideResult();
  if (horneUi) horneUi->SetActive(true);
  ShowRankIcons(true);
  // Comes before Restart, which refreshes the challenge stars from the score and time reset here.
  ResetAttempts();
  Restart(true);
  SetState("ready");
}

// ---- restart and counters ----

void PratciseGame::Restart(bool first) {
  // The argument separates a fresh try at the level, which waits for a tap and leaves the counters
  // alone, from the next attempt within it. ResetAttempts already starts at 1, so only a next
  // attempt adds one: the first tap plays attempt 1, the tap after its end makes it 2.
  _pratciseIsOver = false;
  _stickShown = false;  // a new attempt: the footballer is back at his start
  if (first) {
    _isPlaying = false;
    _waitForTap = true;
  } else {
    ++_actualAttempts;
    DrawAttempts();
  }
  UpdateChallengeStars(false);
  _wasCheckpoint = false;
  if (PratciseBlock* b = successBlock.Get()) b->CanvasActive(false);
  if (PratciseBlock* b = failBlock.Get()) b->CanvasActive(false);
  if (PratciseTapToContinue* t = tapToContinue.Get()) t->CanvasActive(false);
  if (_showHint) {
    _showHint = false;
    HintClicked();
  } else if (PratciseBubble* h = hintBubble.Get()) {
    // Read before DefaultState, which puts the bubble back to hidden and would lose the answer.
    const bool wasOpen = !h->IsHidden();
    h->DefaultState();
    // An open hint holds game time; closing it without its animation must give it back.
    if (wasOpen && !IsPaused()) pw::Time::SetTimeScale(Core::BaseTimeScale);
  }
  if (PratciseData* d = data.Get()) {
    d->StopEmocie();
    d->Restart(first);
  }
}

void PratciseGame::ResetAttempts() {
  _actualAttempts = 1;
  _actualObjectives = 0;
  _actualTime = 0.0f;
  _actualScore = 0;
  DrawObjectives();
  DrawAttempts();
}

void PratciseGame::DrawObjectives() {
  // Goal mode shows a bare count, "3", since its canvas has no target beside it; otherwise the
  // same count is drawn as "3/5".
  if (objectivesGoalsCanvas && objectivesGoalsCanvas->activeInHierarchy()) {
    if (pw::ui::Text* t = objectivesGoalsText.Get()) t->SetText(std::to_string(_actualObjectives));
  } else if (pw::ui::Text* t = objectivesText.Get()) {
    t->SetText(Fraction(_actualObjectives, _numObjectives));
  }
}

void PratciseGame::DrawAttempts() {
  if (pw::ui::Text* t = attemptsText.Get()) t->SetText(Fraction(_actualAttempts, _numAttempts));
}

void PratciseGame::UpdateObjectives(int o) {
  _actualObjectives = o;
  DrawObjectives();
}

void PratciseGame::UpdateTimer(float timer) {
  // Clamped so that a countdown overshooting in its last frame shows and stores zero, which also
  // reaches the result screen through MakeResultData.
  _actualTime = std::max(timer, 0.0f);
  int m = 0, s = 0;
  const std::string shown = Utils::FormatTime(_actualTime, m, s);
  if (pw::ui::Text* t = timerText.Get()) t->SetText(shown);
  if (timerBg) timerBg->SetActive(TimerWarning(_actualTime));
  UpdateChallengeStars(false);
}

void PratciseGame::UpdateScore(int score) {
  _actualScore = score;
  if (pw::ui::Text* t = scoreText.Get()) t->SetText(std::to_string(score));
  UpdateChallengeStars(false);
}

// ---- hint ----

void PratciseGame::HintClicked() {
  // The hint stays shut between attempts and under a result or pause screen, where a tap already
  // has another meaning.
  if ((ResultVisible()) || _waitForTap) return;
  PratciseBubble* h = hintBubble.Get();
  if (!h) return;
  // Opening plays the click. Closing instead holds the buttons, so the tap that dismisses the
  // bubble does not also kick; HintBubbleDefaultText releases them when the hide animation asks
  // for the text.
  if (h->IsHidden()) PlaySound(static_cast<int>(SoundType::ButtonClick));
  else if (PlayerInputManager* c = gameControls.Get()) c->HoldButtons(true);
  h->Clicked();
}

std::string PratciseGame::HintBubbleDefaultText() const {
  // The hint's hide animation asks for its text: the buttons its closing tap held come back.
  if (PlayerInputManager* c = gameControls.Get()) c->HoldButtons(false);
  std::string text = IsChallenge() ? (_careerDef ? _careerDef->LocalizedLongDescription() : std::string())
                               : (_def ? _def->DescriptionLong() : std::string());
  std::string out;
  // A bar in the text marks a line break chosen by its writer: "Run|Shoot" becomes "Run", a space,
  // a new line and "Shoot". Such a text is not wrapped any further.
  if (text.find('|') != std::string::npos) {
    for (char c : text) {
      if (c == '|') out += " \n";
      else out += c;
    }
    return out;
  }
  // A text without breaks is wrapped at word ends so the bubble stays on screen.
  size_t lineStart = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    out += text[i];
    // The length includes the space just added, so a space in position 39 or later breaks the line
    // and one in position 38 does not. A line can therefore run past 38 by the length of its last
    // word, and words are never split.
    if (text[i] == ' ' && out.size() - lineStart > 38) {
      out += "\n";
      lineStart = out.size();
    }
  }
  return out;
}

// ---- contract calls from the ball and footballers ----

void PratciseGame::UpdateBallFlags(bool goal, bool behindGoal, bool aut) {
  if (PratciseData* d = data.Get()) d->CheckFlags(goal, behindGoal, aut);
}

// The mini-game decides what the kick leaves: play on (free kicks), or the kick mode kept
// (penalties, whose strike comes after this first call).
void PratciseGame::NextStage() {
  if (PratciseData* d = data.Get()) d->Next();
}

// ---- pause and leaving ----

void PratciseGame::PauseClicked() {
  if (ResultVisible()) return;  // a result on screen is not paused over
  PlaySound(static_cast<int>(SoundType::ButtonClick));
  GameBase::PauseClicked();
}

void PratciseGame::KeepStickClearOfFootballer() {
  PlayerInputManager* c = gameControls.Get();
  SoccerPlayer* p = ControlledPlayer();
  pw::Camera* cam = pw::Camera::main();
  if (!c || !p || !cam) return;
  // His feet, waist and head as the camera shows them.
  std::vector<pw::Vector2> points;
  for (float h : {0.0f, 0.9f, 1.8f}) {
    const pw::Vector3 s = cam->WorldToScreenPoint(p->transform().position() + pw::Vector3(0.0f, h, 0.0f));
    // A point behind the camera has no positive depth and its screen position would be
    // meaningless, so it is left out; with no point left the stick keeps its place.
    if (s.z > 0.0f) points.emplace_back(s.x, s.y);
  }
  if (!points.empty()) c->KeepStickClearOf(points);
}

void PratciseGame::ShowPauseUi() {
  PracticeResultUI* r = resultUi.Get();
  // Also stops a second call while the screen is already up, which would overwrite the remembered
  // bubble state below with false.
  if (!r || !IsPaused() || ResultVisible()) return;
  if (horneUi) horneUi->SetActive(false);
  ShowRankIcons(false);
  if (PlayerInputManager* c = gameControls.Get()) c->gameObject()->SetActive(false);
  for (auto* b : {successBlock.Get(), failBlock.Get()})
    if (b) b->Active(false);
  if (PratciseTapToContinue* t = tapToContinue.Get()) t->Active(false);
  if (PratciseBubble* b = bubble.Get()) {
    // Remembered so ResumeClicked brings back only a bubble that was showing when the pause began.
    _bubbleHiddenByPause = b->gameObject()->activeSelf();
    b->gameObject()->SetActive(false);
  }
  if (PratciseBubble* h = hintBubble.Get()) h->DefaultState();
  if (PlayerInputManager* c = gameControls.Get()) c->CanPressButtons(true);  // a hint may have blocked them
  r->Show();
  r->SetTrigger("showInstant", "hideInstant");
  // A pause passes no win and no XP change, whatever the level has earned so far.
  r->SetValues(_gameType, _careerDef, MakeResultData(), false, 0, 0, true);
  SetState("paused");
}

void PratciseGame::ResumeClicked() {
  // Covers a running level and one still waiting for its first tap, so the HUD and controls return
  // in both.
  if (_isPlaying || _waitForTap) {
    if (horneUi) horneUi->SetActive(true);
    ShowRankIcons(true);
    if (PlayerInputManager* c = gameControls.Get()) c->gameObject()->SetActive(true);
  }
  if (ResultVisible()) {
    resultUi->SetTrigger("hideInstant");
    HideResult();
    for (auto* b : {successBlock.Get(), failBlock.Get()})
      if (b) b->Active(true);
    if (PratciseTapToContinue* t = tapToContinue.Get()) t->Active(true);
    if (PratciseBubble* b = bubble.Get(); b && _bubbleHiddenByPause) b->gameObject()->SetActive(true);
    // Cleared whether or not the bubble was restored, so the next pause starts from a clean state.
    _bubbleHiddenByPause = false;
  }
  PlaySound(static_cast<int>(SoundType::ButtonClick));
  GameBase::ResumeClicked();
  SetState(_pratciseIsOver ? "over" : _isPlaying ? "playing" : "ready");
}

void PratciseGame::QuitClicked(bool /*finished*/) {
  if (_isLoading) return;
  HideResult();
  // A level that is over has already reported its outcome, so leaving it sends no quit event.
  if (!_pratciseIsOver && _careerDef) {
    auto& analytics = pw::PlatformServices::Get().analytics();
    const int id = _careerDef->Id();
    const nlohmann::json challenge = {{"instanceId", _pratciseInstanceId}, {"challenge_id", id}};
    if (_gameType == ::GameType::DailyChallenge) analytics.CustomEvent("challenge_quit", challenge);
    else if (_gameType == ::GameType::Zeri) analytics.CustomEvent("copa_challenge_quit", challenge);
    else if (_gameType == ::GameType::VuD) analytics.CustomEvent("vud_challenge_quit", challenge);
    else
      analytics.CustomEvent("tutorial_quit", {{"instanceId", _pratciseInstanceId}, {"tutorial_id", id},
                                              {"attempts", _actualAttempts}, {"objectives", _actualObjectives}});
  }
  // Noted for the trace in BeforeLoadScene, which does not receive the target scene.
  _leaveScene = Core::SceneMainMenu;
  if (IsPaused()) SetIsPaused(false);
  GameBase::QuitClicked(_pratciseIsOver);
}

void PratciseGame::ResultClicked(bool quit) {
  // The screen's hide clip ends in ResultEventOut, which quits or restarts.
  if (PracticeResultUI* r = resultUi.Get()) {
    // The choice is stored before the hide clip starts, since the end of that clip acts on it.
    r->SetQuitClicked(quit);
    r->SetTrigger("hide");
  }
  if (!quit)
    for (auto& k : konfetti)
      if (pw::ParticleSystem* p = k.Get()) {
        p->Stop();
        p->Clear();
      }
  PlaySound(static_cast<int>(SoundType::ButtonClick));
  // Without a screen there is no clip to wait for.
  if (!resultUi) {
    if (quit) QuitClicked(false);
    else RestartClicked();
  }
}

void PratciseGame::RestartClicked() {
  if (PlayerInputManager* c = gameControls.Get()) c->gameObject()->SetActive(true);
  RetryLevel();
}

void PratciseGame::ContinueClicked() {
  if (_isLoading) return;
  HideResult();
  GameInfo* info = GameInfo::Instance();
  const CareerDefinition* row =
      info && Database::Career() ? Database::Career()->GetLevelDataById(info->PratciseId()) : nullptr;
  // FindRow returns null for a next node that is not a practice, and with null the chain below
  // ends in QuitClicked.
  const auto* next = row && row->NextNodeId() > 0 ? FindRow(::GameType::Pratcise, row->NextNodeId()) : nullptr;
  const PratciseDefinition* def =
      next && Database::Pratcises() ? Database::Pratcises()->GetPratciseById(next->PratciseId()) : nullptr;
  const PratciseMatchDefinition* match =
      def && def->MatchId() >= 1 ? Database::Pratcises()->GetPratciseMatchById(def->MatchId()) : nullptr;
  if (match) {
    // A practice match needs the user's club; without a valid stored one the career map (in the
    // menu) asks for it rather than the match starting with team 0.
    int team = 0;
    if (!GameData::GetInt(Core::SelectedCareerTeamIDKey, team)) team = 0;
    if (team > 0 && Database::Teams() && Database::Teams()->GetTeamById(team)) {
      // The reset comes first so that the level and teams set after it are the ones that stand.
      info->ResetGame();
      info->SetPratciseGame(next->Id());
      // The user plays the home club; the opponent is the computer's.
      info->SetHomeTeamId(team, true, KitType::Home);
      // Keeps a club from playing itself: if the stored team is 7 and the match also names 7 as
      // its away team, the alternative team is used.
      info->SetAwayTeamId(team == match->AwayTeam() ? match->AwayTeamAlt() : match->AwayTeam(), false, KitType::Away);
      _leaveScene = Core::SceneMain;
      StartRoutine(LoadScene(_pratciseIsOver, Core::SceneMain));
      return;
    }
  } else if (def && MiniGameRegistry::Has(def->Data())) {
    info->ResetGame();
    info->SetPratciseGame(next->Id());
    _leaveScene = Core::ScenePratcise;
    StartRoutine(LoadScene(_pratciseIsOver, Core::ScenePratcise));
    return;
  }
  // The fallback to the main menu: no next practice, no valid club for a match, or a mini-game
  // that is not registered.
  QuitClicked(true);
}

// An ad is due when enough time has passed since the last one or enough levels were left since.
// The count grows only if the clock has moved past the last ad, so a clock set back adds nothing.
// A count one below the limit is raised by this call and is due at once.
bool PratciseGame::InterstitialDue(int64_t now, int64_t lastAd, int& count) {
  if (now - lastAd > Core::AdTimeout) return true;
  if (now - lastAd > 0) ++count;
  return count >= Core::PratciseCountSinceLastAd;
}

pw::Routine PratciseGame::BeforeLoadScene(bool /*finished*/) {
  int64_t last = 0;
  int count = 0;
  if (!GameData::GetInt64(Core::LastAdTimeKey, last)) last = 0;
  if (!GameData::GetInt(Core::PratciseCountSinceLastAdKey, count)) count = 0;
  const int64_t now = static_cast<int64_t>(Utils::TimeInSeconds());
  const bool due = InterstitialDue(now, last, count);
  pw::Trace::Write("practice_leave", {{"scene", _leaveScene}, {"ad", due}, {"count", count}});
  if (!due) {
    // The raised count is stored only when no ad is due; the awaited ad below otherwise delays the
    // scene load until it is done.
    GameData::SetInt(Core::PratciseCountSinceLastAdKey, count);
    co_return;
  }
  co_await WaitForAd(false);
}

void PratciseGame::SkipClicked() {
  if (_skipClicked || _waitingForConnectionCheck) return;
  // Cleared before the check because a timeout ends the wait without touching it, and must then
  // read as offline.
  _canConnect = false;
  _skipClicked = true;  // set before the routine's first wait, so a double tap starts one skip
  StartRoutine(SkipRoutine());
}

// ---- connectivity ----

void PratciseGame::OnConnectionStatusDone() {
  _canConnect = pw::PlatformServices::Get().connectivity().status() == pw::ConnectivityStatus::Connected;
  _waitingForConnectionCheck = false;
}

void PratciseGame::OnConnectionStatusTimeout() { _waitingForConnectionCheck = false; }

pw::Routine PratciseGame::WaitForConnection() {
  // Raised before the check starts, so a check that finishes immediately clears it and the loop
  // below ends instead of waiting for an answer already given.
  _waitingForConnectionCheck = true;
  auto& c = pw::PlatformServices::Get().connectivity();
  c.StartCheck(true, true);
  while (_waitingForConnectionCheck) co_await pw::NextFrame();
  c.StopCheck();
}

pw::Routine PratciseGame::SkipWaitForConnection() {
  if (_waitingForConnectionCheck) co_return;
  // Withdraws the rewarded offer while the connection is unknown; it returns below if an ad is
  // ready, or through RewardBasedAdLoadFinished once a requested one has loaded.
  if (PracticeResultUI* r = resultUi.Get()) r->RefreshValues(false);
  _canConnect = false;
  co_await WaitForConnection();
  IAdProvider* ads = IAdFactory::Instance();
  if (!_canConnect || !ads) co_return;
  if (ads->IsRewardedLoaded()) {
    if (PracticeResultUI* r = resultUi.Get()) r->RefreshValues(true);
  } else {
    ads->RequestRewardBasedVideo();
  }
}

void PratciseGame::RewardBasedAdLoadFinished(bool available) {
  if (PracticeResultUI* r = resultUi.Get()) r->RefreshValues(available);
}

pw::Routine PratciseGame::SkipRoutine() {
  _skipWarning.clear();
  co_await WaitForConnection();
  const bool online = _canConnect;
  IAdProvider* ads = IAdFactory::Instance();
  if (!online) {
    _skipWarning = "label_nointernet";
  } else if (!ads) {
    // No ad service on this device: nothing to offer and nothing to warn about.
  } else if (!ads->IsRewardedLoaded()) {
    _skipWarning = "pratcise_skip_noad";
    ads->RequestRewardBasedVideo();
  } else {
    co_await WaitForAd(true);
    // Fetched again because many frames may have passed while the ad was on screen.
    ads = IAdFactory::Instance();
    if (ads && ads->CurrentAdState() == AdState::Closed) {
      Utils::HandleAdShowResult();
      // An ad closed without earning the reward gives no progress and sets no warning, so the
      // player just returns to the screen.
      if (ads->RewardedGiveReward()) {
        HandleRateDialog();
        pw::PlatformServices::Get().analytics().CustomEvent(
            "ad_complete", {{"rewarded", true}, {"placement", Core::RewardAdPlacementId}, {"type", 1}});
        _xpFrom = _xpTo = 0;
        if (CompleteProgress(true) && !IsChallenge()) {
          pw::Trace::Write("practice_skip", {{"row", _careerDef ? _careerDef->Id() : 0}});
          // Marks the level as finished so that QuitClicked does not also report it as abandoned.
          // The flag and ad reset are repeated in this branch because co_return bypasses the ones
          // at the end.
          _pratciseIsOver = true;
          _skipClicked = false;
          if (ads) ads->ResetValues();
          QuitClicked(true);
          co_return;
        }
      }
    } else {
      _skipWarning = "label_error";
    }
    if (ads) ads->ResetValues();
  }
  if (!_skipWarning.empty()) {
    pw::Trace::Write("practice_skip_warning", {{"text", _skipWarning}});
    if (PracticeResultUI* r = resultUi.Get(); r && r->bublinka)
      r->bublinka->ShowBublinka(true, 5.0f, _skipWarning == "pratcise_skip_noad", _skipWarning == "label_error",
                                PratciseBubbleDirection::BottomRight);
  }
  // Allows another skip after a warning or an unrewarded ad; until here SkipClicked ignores
  // further taps.
  _skipClicked = false;
}
