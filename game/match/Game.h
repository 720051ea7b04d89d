#pragma once
// The match controller: the one scene controller of the match scene. It builds the match from
// GameInfo, owns the GameState machine, runs one step of match logic a frame (taps, timers, the
// work pending at a wipe's peak), hands the user's control from footballer to footballer and
// raises the events the controls, labels and audio listen to.
//
// One class, split into files by concern:
//   Game.cpp          frame step, SwitchState, the transition protocol, hand-over, events, pause
//   GameRestarts.cpp  kick-off, throw-ins, goal kicks, the keeper's hold, corners, StopStandard
//   GameGoals.cpp     goals, the banner, the end of a half, the result step, the next half
//   GameShootout.cpp  the penalty shoot-out
//   GameStartup.cpp   wake step, start routine, stadium, teams, line-up, crowd and weather
//   GameScreens.cpp   what the controller asks of the match's windows, banner and wipe
//   GameFullTime.cpp  full time: the shoot-out decision of the competitions, the result writes
//                     of each mode, the celebration and the full-time analytics
//   GameAchievements.cpp  the achievements a match advances
//   GameLineUp.cpp    the line-up window of the preview
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Singleton.h"
#include "game/content/GameType.h"
#include "game/match/GameBase.h"
#include "game/match/KitType.h"
#include "game/match/MatchContracts.h"
#include "game/match/Team.h"

#include <nlohmann/json.hpp>

class AI;
class AchievementDefinition;
class AchievementProgress;
class AchievementProgressItem;
class AchievementWrapper;
class TournamentProgress;
class Ball;
class BaseCrowd;
class CameraFollowTarget;
class CameraMode;
class FieldCanvas;
class FormationSO;
class GameResultWindow;
class GameScore;
class GameStats;
class GameTime;
class GoalScorerCopa;
class Leveling;
class MatchDay;
class MatchStats;
class PauseWindow;
class PenaltyArrow;
class PlayerInputManager;
class PlayerNameDisplay;
class PlayerSelector;
class Team;
class TeamDefinition;
class TrophyDefinition;
class TransitionScreen;
class BaseCareerDefinition;
class PratciseDefinition;
class PratciseMatchDefinition;
namespace pw {
class Camera;
class Texture;
class Transform;
namespace ui {
class Canvas;
}
}  // namespace pw

// The practice bubble of a career practice match, as the match controller drives it. The bubble
// lives with the practice code above the match; the scene hands one in through this contract.
class IMatchBubble {
 public:
  virtual ~IMatchBubble() = default;
  virtual void Setup(const std::string& text, pw::Vector2 anchoredPos) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual bool IsShown() const = 0;
};

// The achievement pop-up as the match controller drives it.
class IMatchAchievementPopup {
 public:
  virtual ~IMatchAchievementPopup() = default;
  virtual void Queue(const AchievementDefinition* def, const std::shared_ptr<AchievementProgressItem>& item) = 0;
  virtual void PlaceBelowTopBar(bool below) = 0;
};

// The regular-time score kept while a shoot-out runs (home and away goals).
struct OriginalMatchResult {
  bool set = false;
  int homeGoals = 0;
  int awayGoals = 0;
};

class Game : public GameBase, public IMatchController, public pw::SceneInstance<Game> {
 public:
  static constexpr int NumPlayersPerTeam = 11;
  static constexpr float GoalKeeperTimeoutAI = 1.0f;
  static constexpr float GoalKeeperTimeout = 4.0f;
  // A keeper whose stance never settles still lets the ball go this long after his hold time.
  static constexpr float GoalKeeperNotReadyGrace = 2.0f;
  // The loose-ball rule: how long a slow ball may lie unwanted before the nearest footballers go
  // for it, and how near and slow it must be to be taken. They are sent every frame: a brain's
  // turn sends them to a cell of its own, and a ball outside every nearby footballer's movement
  // area would otherwise lie there while they come and go round it.
  static constexpr float LooseBallWantTime = 1.0f;
  // A ball still rolling faster than LooseBallSlowSpeed: a pass or a kick has had this long to
  // find its man first.
  static constexpr float LooseBallMovingWantTime = 2.0f;
  // A free ball no receiver is going to meet is wanted at once, after a moment to see it go.
  static constexpr float LooseBallFreeWantTime = 0.5f;
  static constexpr float LooseBallSlowSpeed = 4.0f;
  static constexpr float LooseBallTakeReach = 1.5f;
  static constexpr float LooseBallTakeSpeed = 2.0f;
  // Each side sends the footballer who gets to the ball's path first, where he meets it: the
  // path stepped on from the ball's flight, bounces and roll, the ball taken up to
  // LooseBallPath::TakeHeight, his run reckoned at his own pace, at least LooseBallChaseSpeed, after
  // LooseBallChaseReaction (under his sprint, so that he is there before it rather than after).
  // He keeps the chase until another gets there LooseBallChaseSwitch sooner, so two never take
  // turns turning back. He sprints while more than LooseBallSprintFrom from where he meets it,
  // unless his own run is quicker than the chase is reckoned at: a second-generation footballer
  // runs at about 4.4 m/s and sprints at 7.3; a first-generation one steers at 11, and sprinting
  // at 14 he took loose balls nobody else could reach and first-generation matches rose to more
  // than five goals.
  static constexpr float LooseBallChaseSpeed = 6.5f;
  static constexpr float LooseBallChaseReaction = 0.3f;
  static constexpr float LooseBallChaseSwitch = 0.5f;
  static constexpr float LooseBallSprintFrom = 4.0f;
  // A computer footballer holding the ball this long plays it on: a shot from within the range
  // of the attacked goal line (x = +-HeldBallGoalX) and width (after HeldBallShotLimit), else a
  // pass (after HeldBallLimit). The shot comes within a second: the brain rates the cells ahead of
  // any team-mate he sees above the goal's cells until he stands at the goal line, so a holder in
  // range would otherwise square it every time; sooner, with passes that reach their men, a
  // match held six or seven goals. Beyond about 27 m the quick shot clears the bar.
  static constexpr float HeldBallLimit = 4.0f;
  static constexpr float HeldBallShotLimit = 1.0f;
  // A kick that falls due is played once he can kick: a first-generation footballer turning with
  // the ball plays it at the turn's end. A shot or pass that did not come (a run ordered over it)
  // is tried again after this long, so the tries never cut off the kick they wait for.
  static constexpr float HeldBallKickRetry = 1.5f;
  static constexpr float HeldBallGoalX = 50.0f;
  static constexpr float HeldBallShotRange = 27.0f;
  // Within this far of his own goal line the held ball's pass goes to the nearest mate no nearer
  // that line than he is: the nearest one behind him, beside the post, let it roll in.
  static constexpr float HeldBallOwnEnd = 20.0f;
  static constexpr float HeldBallShotWidth = 20.0f;
  // A throw-in is taken 3 m beyond the touch line it crossed, at least this far inside the goal
  // lines (a pitch without a size keeps the x where it went out).
  static constexpr float ThrowInCornerMargin = 1.0f;
  static pw::Vector3 ThrowInSpot(const pw::Vector3& out, float halfLength, float halfWidth);
  // Where the throw-in camera stands for a throw from `spot`: just behind the thrower, over his
  // head, in front of the stands behind him.
  static pw::Vector3 ThrowInCameraSpot(const pw::Vector3& spot);
  static constexpr float MatchFinishingTimeout = 2.0f;
  static constexpr float KickoffDelay = 0.3f;
  static constexpr float OwnerChangeGrace = 0.5f;
  static constexpr const char* Peltar = "PELTAR";
  static constexpr int PeltarNumber = 9;
  // Seconds a shoot-out kick may fly or roll before it counts as missed.
  static constexpr float PenaltyFlightLimit = 5.0f;

  static Game* Instance() { return pw::SceneInstance<Game>::Instance(); }

  // The user's sound setting ("app_sounds", absent counts as on) and music setting.
  static bool SoundsOn();
  static bool MusicOn();
  // Stores the setting and raises SoundSettingToggled when it changes.
  static void ToggleSounds(bool on);

  // A tap of the user is awaited (kick-off, throw-in, goal banner, keeper, window, preview).
  bool AwaitsTap() const;

  // Lifecycle.
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnApplicationFocus(bool focus);

  // IMatchController.
  GameState State() const override { return _gameState; }
  bool IsPlaying() const override;
  bool BallIsLocked() const override;
  bool IsPenaltyShootout() const override { return _isPenaltyShootout; }
  bool GameShouldFinish() const override;
  TeamBase* OtherTeam(TeamBase* t) const override;
  TeamBase* TeamDefending(FieldSide s) const override;
  void Goal(TeamBase* scoringTeam, bool ownGoal) override;
  void BehindGoal(::BehindGoal* spot, BallOwner* previousOwner) override;
  void Aut() override;
  void BallStopped() override;
  void SetupStadion(Stadium* s) override;
  bool IsBouncyBallMode() const override;
  void KickoffCameraFinished() override;
  void MatchPreviewFinished(bool tap) override;
  bool Sounds() const override { return SoundsOn(); }
  void SetupPlayer(BallOwner* parent, int teamId, const TeamPlayerDefinition* row) override;
  void CreatingPlayersFinished(TeamBase* team) override;
  ::PlayerNameRender* PlayerNameRender() const override { return playerNameRender.Get(); }
  pw::Camera* Camera() const override;
  bool PlayerCanControl() const override { return playerCanControl; }
  bool LockedByKickoff() const override { return _lockedByKickoff; }
  ::RegionFactory* RegionFactory() const override { return regionFactory.Get(); }
  void SetupHrisko(::RegionFactory* f) override;
  ::AI* AI() const override { return ai.Get(); }
  bool PauseOnAIUpdate() const override { return pauseOnAIUpdate; }
  bool IsPaused() const override { return GameBase::IsPaused(); }
  float BaseAnimSpeed() const override { return baseAnimSpeed; }
  float BaseSpeed() const override { return baseSpeed; }
  ::GameSettings* GameSettings() const override { return gameSettings.Get(); }
  ::TackleLine* TackleLine() const override { return tackleLine.Get(); }
  ::PowerBooster* PowerBooster() const override { return powerBooster.Get(); }
  void SwitchControlledPlayer(SoccerPlayer* p, bool ignoreTimer = false, bool force = false) override;
  SoccerPlayer* ControlledPlayer() const override;
  void SetGoalKeeperHasBall() override;
  bool CanShootPenalty() const override { return _canShootPenalty; }
  bool CanShootCorner() const override { return _canShootCorner; }
  bool CanShootFreeKick() const override { return _canShootFreeKick; }
  bool IsStandardTaker(const BallOwner* p) const override;
  void PenaltyShotStart(bool attacking) override;
  void CornerKickStart() override;
  pw::Vector3 ShootingAngle() const override { return pw::Vector3(_shootingArrowX, _shootingArrowY, 0.0f); }
  void UpdateShootingArrow(float x, float y) override;
  FieldSide StandardSide() const override { return _standardSide; }
  StadiumCornerSide CornerSide() const override { return _cornerSide; }
  void StatUpdated(TeamSide side, GameStatType type, bool complete) override;
  void StatUpdatedF(GameStatType type, float value) override;

  // The wipe, the result window and the line-up report back.
  void TransitionPeaked() override;
  void TransitionEnded() override;
  void NextHalf() override;
  void PenaltyShootout() override;
  void MatchPreviewResetPlayers();
  // The line-up window hands itself over when it starts; the controller fills and shows it.
  void SetupMatchDay(MatchDay* md);
  void FreeKickStart();

  // GameBase.
  void AssignCrowd(BaseCrowd* c) override;
  void SetupCrowd() override;
  void PauseClicked() override;
  void ShowPauseUi() override;
  void PauseTimeUi() override;
  void ResumeClicked() override;
  void DeviceBackClicked() override;
  void BeforeLoadingMenu(bool finished) override;
  pw::Routine BeforeLoadScene(bool finished) override;

  // Queries.
  Team* HomeTeam() const;
  Team* AwayTeam() const;
  Team* TeamA() const { return teamA.Get(); }
  Team* TeamB() const { return teamB.Get(); }
  bool IsThrowIn() const { return _isThrowIn; }
  bool GameIsRunning() const override { return _gameIsRunning; }
  bool IsWaitingForTap() const { return _isWaitingForTap; }
  bool GoalkeeperHasBall() const { return _goalkeeperHasBall; }
  bool IsGoal() const { return _isGoal; }
  bool WasGoal() const { return _wasGoal; }
  bool IsMatchFinishing() const { return _isMatchFinishing; }
  bool WaitingForAI() const { return _waitingForAI; }
  bool IsPratciseMatch() const { return _isPratciseMatch; }
  bool IsPratciseShootout() const { return _isPratciseShootout; }
  int CurrentPenaltyAttempt() const { return _currentPenaltyAttempt; }
  const OriginalMatchResult& OriginalResult() const { return originalMatchResult; }
  bool TransitionAnimating() const;
  // The start routine gave up (a missing team or level row); the match goes back to the menu.
  bool SetupFailed() const { return _setupFailed; }
  // The shoot-out decision on the current tallies (home and away shoot-out goals, the round and
  // whether both sides have kicked equally often); a pure rule, shared with the tests.
  enum class ShootoutStep { Continue, NextRound, ClearAndNextRound, End };
  static ShootoutStep DecideShootout(int home, int away, int round, bool roundComplete);
  // Start-up rules, shared with the tests.
  static int ClockFactorFromLength(int matchLength);
  static int ClockFactorFromMult(int gameTimeMult);
  static int WeatherIndex(int weatherId);
  static int StadiumScene(int stadiumId, int lastStadiumScene);

  // What full time decided and wrote, for the window, the analytics and the tests.
  struct FullTimeOutcome {
    bool won = false;
    bool firstCompletion = false;
    bool success = false;
    bool trophy = false;
    int xpFrom = 0;
    int xpTo = 0;
    int my = 0;
    int their = 0;
  };
  const FullTimeOutcome& LastFullTime() const { return _fullTime; }

  // Achievements (GameAchievements.cpp). A wrapper of the row and the user's item, none without.
  std::shared_ptr<AchievementWrapper> GetAchievWrapper(int achievId) const;
  void UpdateAchiev(const std::shared_ptr<AchievementWrapper>& w);
  void UpdateAchiev(const std::shared_ptr<AchievementWrapper>& w, float value);
  // Scene references (set by the match scene's builder).
  // The achievement pop-up lives with the menu's screens; the scene hands one in. It queues each
  // stage reached and sits below the top bar while the bar shows, above it otherwise.
  pw::InterfaceRef<IMatchAchievementPopup> achievementPopup;
  // The cup the carrier of a won competition lifts: the cups are drawn by the screens above the
  // match, so the scene that has them makes one for a trophy row (null for none).
  std::function<pw::Transform*(const TrophyDefinition&)> TrophyFactory;
  pw::Ref<PlayerSelector> playerSelector;
  pw::Ref<PlayerSelector> enemyPlayerSelector;
  pw::Ref<pw::Camera> uiCamera;
  bool playerCanControl = true;
  float baseSpeed = 1.0f;
  float baseAnimSpeed = 1.0f;
  pw::Ref<Team> teamA;
  pw::Ref<Team> teamB;
  pw::Ref<PenaltyArrow> penaltyArrow;
  bool checkPointerOverUi = true;
  pw::Ref<GameStats> _stats;
  Team::PlayerTemplate playerTemplate;
  Team::PlayerTemplate brankarTemplate;
  Team::PlayerTemplate dummyBrankarTemplate;
  pw::Ref<::RegionFactory> regionFactory;
  pw::Ref<CameraFollowTarget> cameraFollow;
  std::shared_ptr<FormationSO> selectedFormation;
  pw::Ref<::GameSettings> gameSettings;
  pw::Ref<::AI> ai;
  bool pauseOnAIUpdate = false;
  pw::Ref<GameResultWindow> uiGameResultWindow;
  pw::Ref<MatchDay> uiMatchDayWindow;
  pw::Ref<GameScore> uiGameScore;
  pw::Ref<GameTime> uiGameTime;
  pw::Ref<FieldCanvas> fieldOverlay;
  pw::Ref<pw::GameObject> tapToPlayUi;
  pw::Ref<pw::GameObject> tapToContinueUi;
  pw::Ref<PlayerInputManager> ovladanie;
  pw::Ref<pw::GameObject> horneUi;
  pw::Ref<PauseWindow> pauseMenu;
  pw::Ref<GoalScorerCopa> goalScorerUi;
  pw::Ref<TransitionScreen> transitionScreen;
  pw::Ref<pw::GameObject> finalKonfettiCanvas;
  pw::Ref<::TackleLine> tackleLine;
  pw::Ref<PlayerNameDisplay> playerNames;
  pw::InterfaceRef<IMatchBubble> pratciseBubble;
  pw::Vector2 pratciseBubbleFocus{0.0f};
  pw::Ref<::PowerBooster> powerBooster;
  pw::Ref<::PlayerNameRender> playerNameRender;
  pw::Ref<Leveling> _leveling;
  // The stadium scene used by the last match, for the alternation of the two default stadiums.
  static constexpr const char* LastStadiumSceneKey = "lastStadiumScene";

 private:
  friend class GameTestAccess;
  static Ball* TheBall();
  // One "ball_out" line: where the ball left play, how it was seen and the restart given.
  void TraceBallOut(const char* line, const char* restart) const;
  // Frame step parts.
  void OpenPlayStep();
  bool TapThisFrame() const;
  static bool KeyTapThisFrame();
  void ScreenContinue();
  void HandleTap();
  void RunPeakWork();
  void EndOfHalfCheck();
  void KeeperHoldStep();
  void LooseBallStep();
  void HeldBallStep();
  void ThrowInDelayStep();
  void ThrowInCamera(bool farSide);
  void CornerStep();
  void PenaltyStep();

  // State machine and protocol.
  void SwitchState(GameState s);
  void SetStateDirect(GameState s);
  void StartTransition();
  void StartPlaying(bool startTime);
  void SetIsPlaying(bool p);
  void TurnOffControlledPlayer();
  void OnBallOwnerChanged(BallOwner* p);
  void OnCameraChanged(const CameraMode& mode, int index);
  void ToggleGameUi(bool on);
  void SwitchCamera(int preset);
  void Phase(const char* phase, const nlohmann::json& extra = nullptr) const;

  // Restarts.
  void KickoffSetup();
  pw::Routine KickoffRoutine();
  void StartKickoff();
  void ResetTeams(Team* previousOwner, bool moveToKickOffPosition);
  void ThrowInPeak();
  void TakeThrowIn();
  void GoalkeeperKickin(SoccerPlayer* brankar);
  void GoalKickPeak();
  void ReleaseKeeper();
  void CornerSetup();
  void CornerPeak();
  void StopStandard(GameState newState);
  void SetShootingAngle(float x, float y);
  void ResetGrace();
  void ValidateOwnerChange();
  void StopBothTeams(bool force, bool includeGoalkeeper);
  void StopGoalkeepers(bool force);

  // Goals and halves.
  void ShowGoalInfo();
  void CelebrationPeak();
  void GoalResetPeak();
  bool GameCanFinish();
  void FinalWhistle();
  void ResultStep();
  pw::Routine NextHalfRoutine();
  void UpdateOverlayScore();
  bool ShootoutFollows() const;
  void TraceGoal(TeamBase* scorer, bool ownGoal) const;

  // Shoot-out.
  void PenaltyStateEntry();
  void SetupPenaltyKick();
  void SetupPenalty(SoccerPlayer* p, FieldSide s);
  void ShootoutNext();
  void PenaltyGoal(TeamBase* scorer);
  Team* TeamOf(const BallOwner* p) const;

  // Start-up.
  pw::Routine StartUp();
  pw::Routine SetupZaciatok(int stadiumId);
  pw::Routine StartStadium(int stadiumId);
  pw::Routine LoadMatchday();
  pw::Routine LoadCrowd();
  pw::Routine UnloadMatchday();
  void CreateTeam(Team* team, TeamSide side, FieldSide fieldSide, const TeamDefinition* def, const pw::Vector3& entry,
                  std::shared_ptr<pw::Texture> goalieJersey, KitType kit);
  void SetupFailedReturn(const std::string& reason);
  void ApplyStartScore(int minute, bool hasScore, int home, int away, bool& secondHalf);
  void SeedShootoutStats();

  // Screens (GameScreens.cpp): each skips quietly without its widget.
  void ScreenShowResult(bool halfTime, bool fullTime, bool shootoutFollows, bool pause);
  void ScreenHideResult();
  bool ScreenResultShown() const;
  bool ScreenResultIsPause() const;
  void ScreenPlayTransition();
  void ScreenShowBanner(bool own, const TeamDefinition* team, const TeamPlayerDefinition* scorer, int goals,
                        const TeamPlayerDefinition* assister, const TeamDefinition* assisterTeam);
  void ScreenHideBanner();
  void ScreenShowBannerCanvas();
  bool ScreenBannerShowing() const;
  void ScreenOverlayShow();
  void ScreenOverlayFade();
  void ScreenSetupPenaltyTally(bool on);
  void ScreenAddPenaltyAttempt(bool home, bool scored);
  void ScreenClearPenaltyAttempts();
  void ShowObject(pw::GameObject* go, bool on);
  pw::Routine BareWipe();
  pw::Routine BareResultWindow(bool halfTime, bool shootoutFollows);

  // Full time (GameFullTime.cpp).
  struct UserGoals {
    int my = 0;
    int their = 0;
  };
  // Home and away goals (team A's, team B's) seen from the user's side.
  UserGoals UserSide(int h, int w) const;
  bool CompetitionShootoutFollows(int h, int w);
  FullTimeOutcome FullTimeWrites(int h, int w);
  void FullTimeAnalytics(const FullTimeOutcome& o);
  void FullTimeSequence(int h, int w);
  void TrophyCelebration();
  // The confetti effects played.
  int PlayConfetti();
  void StopConfetti();
  int UserTeamIdFor(GameType type) const;
  std::shared_ptr<TournamentProgress> LoadedTournament();
  // Achievements (GameAchievements.cpp).
  void LoadAchievements();
  bool PreviewTapDone();
  void LoadShootoutAchievements();
  void SaveAchievementsOnDisable();
  void AchievementGoal(TeamBase* scorer, bool ownGoal);
  void AchievementShootoutKick(bool userKicked, bool scored);
  void AchievementShootoutEnd(bool userWon);

  FullTimeOutcome _fullTime;
  std::shared_ptr<TournamentProgress> _tournament;
  std::shared_ptr<AchievementProgress> _achievProgress;
  std::shared_ptr<AchievementWrapper> _goalsAchiev, _goalsCopaAchiev, _goalsChampionsAchiev, _passesAchiev,
      _tackleAchiev, _slideAchiev, _distanceAchiev, _trickAchiev, _autAchiev, _cornersAchiev;
  std::shared_ptr<AchievementWrapper> _penaltyGoalsAchiev, _penaltyCatchesAchiev, _shootoutWinAchiev,
      _shootoutLostAchiev;
  pw::Subscription _statSub;

  GameState _gameState = GameState::Unknown;
  bool _isThrowIn = false;
  bool _isBeforeThrowIn = false;
  bool _isGoal = false;
  bool _isBeforeKickIn = false;
  bool _isKickIn = false;
  bool _waitForTransitionPeak = false;
  bool _transitionPeaked = false;
  bool _isPlaying = false;
  bool _gameIsRunning = false;
  bool _isWaitingForTap = false;
  pw::Ref<pw::Camera> _camera;
  pw::Ref<BallOwner> _controlledPlayer;
  const TeamDefinition* teamADef = nullptr;
  const TeamDefinition* teamBDef = nullptr;
  const BaseCareerDefinition* _currentCareer = nullptr;
  const PratciseDefinition* _currentPratcise = nullptr;
  const PratciseMatchDefinition* _currentPratciseMatch = nullptr;
  bool _isPratciseMatch = false;
  bool _isPratciseShootout = false;
  bool _pratciseBubbleShown = false;
  int _teamsCreating = 0;
  pw::Ref<Stadium> _stadium;
  StadiumCornerSide _cornerSide = StadiumCornerSide::Bottom;
  FieldSide _standardSide = FieldSide::Left;
  bool _canShootPenalty = false;
  bool _canShootCorner = false;
  bool _canShootFreeKick = false;
  int _currentPenaltyAttempt = 0;
  pw::Ref<BaseCrowd> _c;
  float _shootingArrowX = 0.0f;
  float _shootingArrowY = 25.0f;
  bool _waitingForAI = false;
  pw::Ref<SoccerPlayer> _standardTaker;
  OriginalMatchResult originalMatchResult;
  bool _waitForGoalkeeper = false;
  float _goalkeeperTime = 0.0f;
  float _goalkeeperHeldTime = 0.0f;  // all of the hold, ready or not
  float _looseBallTime = 0.0f;
  pw::Ref<SoccerPlayer> _looseBallChasers[2];
  pw::Ref<SoccerPlayer> _heldBy;
  float _heldTime = 0.0f;
  bool _heldKickTried = false;
  bool _goalkeeperHasBall = false;
  pw::Ref<SoccerPlayer> _tenCoVhadzuje;
  pw::Ref<SoccerPlayer> _tenCoSposobilAut;
  pw::Vector3 _autPosition{0.0f};
  pw::Ref<SoccerPlayer> _ktoRozohrava;
  bool _wasGoal = false;
  bool _wasOwnGoal = false;
  bool _isGoalCelebration = false;
  int _goalScorerId = 0;
  int _assisterId = 0;
  std::shared_ptr<MatchStats> _matchStats;
  pw::Ref<BallOwner> _goalScorer;
  pw::Ref<TeamBase> _goalCredited;
  bool _canWaitForOwnerChange = false;
  bool _waitForBallOwnerChange = false;
  bool _ballOwnerChanged = false;
  float _ballChangeTimer = 0.0f;
  float _matchFinishingTimer = 0.0f;
  bool _isMatchFinishing = false;
  float _aiPenaltyTimer = 0.0f;
  bool _wasFirstShootoutTransition = false;
  bool _waitingForTapFinal = false;
  bool _isKickInFromGround = false;
  bool _lockedByKickoff = false;
  bool _isPenaltyShootout = false;
  bool _ovladanieWasHidden = false;
  bool _isMainGameScene = false;
  bool _setupFailed = false;
  bool _bannerWaitsForTap = false;
  bool _bareWipe = false;
  bool _previewReady = false;
  bool _matchOver = false;  // the full-time window is up and no shoot-out follows
  bool _bareResultShown = false;
  int _homeKicks = 0;
  bool _penaltyKicked = false;
  float _penaltyFlight = 0.0f;
  int _awayKicks = 0;
  int64_t _pratciseInstanceId = 0;
  std::map<int, std::vector<int>> _hraciVZapase;
  pw::Subscription _ownerSub, _cameraSub, _focusSub;
};
