#pragma once
// The practice scene's controller: plays one level (a career practice or special node, a daily
// challenge, a Zeri or a VuD qualifying level). It makes the row's mini-game, drives it through
// the mini-game contract, keeps the attempt, objective, time and score counters and their HUD,
// handles the tap that starts play or the next attempt, and hands a finished level to the
// completion writes and the result screen.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Singleton.h"
#include "game/content/GameType.h"
#include "game/match/GameBase.h"
#include "game/match/MatchContracts.h"
#include "game/match/Team.h"
#include "game/match/Weather.h"
#include "game/practice/PlayerHandOver.h"
#include "game/practice/PratciseWithEmotions.h"

namespace pw {
class GameObject;
class ParticleSystem;
namespace ui {
class Text;
}
}  // namespace pw
class AchievementProgress;
class AchievementWrapper;
class IMatchAchievementPopup;
class BaseCareerDefinition;
class IGameModeProgress;
class Leveling;
class BaseChallengeDefinition;
class PratciseBlock;
class PratciseChallengeStars;
class PratciseBubble;
class PratciseData;
class PratciseDefinition;
class PratciseTapToContinue;
class PracticeResultUI;
struct ResultUIData;
class PlayerInputManager;
class PlayerNameDisplayDC;
class PlayerSelector;
class CameraFollowTarget;
class PratciseScoreText;
class TeamDefinition;
class Ball;

class PratciseGame : public GameBase, public IPracticeController, public pw::SceneInstance<PratciseGame> {
 public:
  static PratciseGame* Instance() { return pw::SceneInstance<PratciseGame>::Instance(); }
  PratciseGame();
  ~PratciseGame() override;

  // Scene references (the scene builder sets them; each may be missing).
  pw::Ref<PratciseBlock> successBlock, failBlock;
  pw::Ref<PratciseTapToContinue> tapToContinue;
  pw::Ref<pw::ui::Text> successText;
  pw::Ref<PratciseBubble> bubble, hintBubble;
  pw::Ref<pw::GameObject> horneUi;
  pw::Ref<pw::GameObject> objectivesCanvas, objectivesGoalsCanvas, attemptsCanvas, timeCanvas, scoreCanvas;
  pw::Ref<pw::ui::Text> objectivesText, objectivesGoalsText, attemptsText, timerText, scoreText;
  pw::Ref<pw::GameObject> timerBg;
  pw::Ref<PlayerInputManager> gameControls;
  std::vector<pw::Ref<pw::ParticleSystem>> konfetti;
  pw::Ref<PracticeResultUI> resultUi;
  pw::Ref<PratciseChallengeStars> challengeStars;
  // The achievement banner, as the match drives it: each stage reached in practice queues there.
  pw::InterfaceRef<IMatchAchievementPopup> achievementPopup;
  WeatherType weatherType = WeatherType::None;  // None: a random one
  // For mini-games and footballers.
  pw::Ref<CameraFollowTarget> pratciseCamera;
  Team::PlayerTemplate playerTemplate, goalieTemplate;
  // Kit descriptors of field players; the selected team's kits replace them at start.
  std::string playerTexture = "kit/plain/1e5fb4/ffffff";
  std::string enemyPlayerTexture = "kit/plain/c62828/ffffff";
  pw::Ref<PlayerSelector> playerSelector, enemyPlayerSelector;
  pw::Ref<PlayerNameDisplayDC> playerNameDisplayDC;
  pw::Ref<PenaltyArrow> shootingArrow;
  pw::Ref<::TackleLine> tackleLine;
  pw::Ref<::PowerBooster> powerBooster;
  std::vector<pw::Ref<pw::GameObject>> pratciseFluff;
  ParticleTemplate celebrationParticlesTemplate;
  pw::Ref<::Ball> ball;

  // Read by mini-games, footballers and screens.
  const BaseCareerDefinition* CareerDef() const { return _careerDef; }
  const PratciseDefinition* Def() const { return _def; }
  ::GameType GameType() const { return _gameType; }
  PratciseData* Data() const { return data.Get(); }
  int ActualObjectives() const { return _actualObjectives; }
  int ActualAttempts() const { return _actualAttempts; }
  int NumObjectives() const { return _numObjectives; }
  int NumAttempts() const { return _numAttempts; }
  float ActualTime() const { return _actualTime; }
  int ActualScore() const { return _actualScore; }
  int64_t PratciseInstanceId() const { return _pratciseInstanceId; }
  bool IsPlaying() const { return _isPlaying; }
  bool IsSuccessOrFail() const override { return _isSuccessOrFail; }
  bool WaitForTap() const { return _waitForTap; }
  bool PratciseIsOver() const override { return _pratciseIsOver; }
  int XpFrom() const { return _xpFrom; }
  int XpTo() const { return _xpTo; }
  bool ShowHintPending() const { return _showHint; }
  // The level was completed (all objectives, or a reached challenge rank).
  bool Won() const { return _won; }
  const TeamDefinition* SelectedTeam() const { return _selectedTeam; }

  // Services for mini-games.
  // Dresses a spawned footballer: the user's side (isPlayerTeam) in one kit, the other side in
  // the other, keepers in a random keeper kit, faces by the selected team.
  void SetPlayerTexture(SoccerPlayer* player, bool isPlayerTeam);
  void SetControlledPlayer(SoccerPlayer* p);
  void ShowPlayerArrow(bool show) { _handOver.showArrows = show; }
  void SetMode(PratciseGameMode mode) { _mode = mode; }
  void SetCanShoot(bool canShoot) { _canShoot = canShoot; }
  // The aim in degrees, clamped to the arrow's limits.
  void SetShootingArrow(float x = 0.0f, float y = 25.0f);
  float ShootingArrowX() const { return _shootingArrowX; }
  float ShootingArrowY() const { return _shootingArrowY; }
  void PratciseFluff(int index);
  // A score text floating up under the mini-game's object (null without a mini-game).
  PratciseScoreText* CreateScoreText(const pw::Vector3& position, const std::string& text, const pw::Color& color,
                                     int size = 144);
  PratciseScoreText* CreateScoreText(const pw::Vector3& position, int score, const pw::Color& color, int size = 144);
  void CreateSmile(const pw::Vector3& /*position*/, bool /*success*/, float /*duration*/, float /*scale*/ = 1.0f) {}
  // The ball's owner changed; the camera applied a preset.
  void OnOwnerChanged(BallOwner* owner);
  void OnCameraChanged(int presetIndex);

  // Reports and counter updates from the mini-game.
  void PratciseSuccess(float result = 0.0f, bool checkpoint = false, bool forceWin = false);
  void PratciseFailed(float reward = 0.0f, bool checkpoint = false, bool forceFail = false);
  void UpdateTimer(float timer);
  void UpdateScore(int score);
  void UpdateObjectives(int o);
  void HintClicked();

  // The level's run: restart an attempt (or the level, `first`), reset the counters, show the result.
  void Restart(bool first);
  void ResetAttempts();
  void PratciseFinished();
  // Retry from the result screen: the counters reset and the level waits for the first tap.
  void RetryLevel();

  // Challenges (daily, Zeri, VuD): every report is ranked here.
  const BaseChallengeDefinition* ChallengeDef() const;
  void ChallengeOver(bool success, float reward, bool checkpoint, bool forceFail, bool forceWin);
  int GetActualRank(float reward) const;
  void UpdateChallengeStars(bool fail);
  bool ChallengeSuccess() const { return _challengeSuccess; }
  // The last rank reached when walking the row's ranks with `v` (-1: none); `success` gates Time.
  static int WalkRanks(const BaseChallengeDefinition& row, int v, bool timeNeedsSuccess, bool success);
  bool IsChallenge() const;

  // Completion writes; true when the level was completed now for the first time.
  bool CompleteProgress(bool win);
  std::unique_ptr<AchievementWrapper> GetAchievWrapper(int achievId);
  void UpdateAchiev(AchievementWrapper* wrapper);
  void HandleRateDialog();

  // Pure rules of the HUD, shared with the tests.
  // The warning background of the timer is on in the last 10 s on even seconds.
  static bool TimerWarning(float seconds);
  // Gravity modifier for a particle system whose base look is `base` at standard gravity.
  static float GravityModifier(float base, float gravityY);
  // The row of the level for a game type and row id (null: none or of another kind).
  static const BaseCareerDefinition* FindRow(::GameType type, int id);

  // IPracticeController
  PratciseGameMode Mode() const override { return _mode; }
  bool CanAcceptBall() const override { return !_pratciseIsOver && !_isSuccessOrFail; }
  void UpdateBallFlags(bool goal, bool behindGoal, bool aut) override;
  bool CanShoot() const override { return _canShoot; }
  void NextStage() override;
  std::string HintBubbleDefaultText() const override;
  void SwitchControlledPlayer(SoccerPlayer* o, bool ignoreTimer = false, bool force = false) override {
    _handOver.Switch(o, ignoreTimer, force);
  }
  SoccerPlayer* ControlledPlayer() const override { return _handOver.Controlled(); }
  pw::Vector3 ShootingAngle() const override;
  void UpdateShootingArrow(float x, float y) override;
  PenaltyArrow* ShootingArrow() const override { return shootingArrow.Get(); }
  ::TackleLine* TackleLine() const override { return tackleLine.Get(); }
  ::PowerBooster* PowerBooster() const override { return powerBooster.Get(); }
  bool IsCornerPratcise() const override;
  FieldSide CornerSide() const override;
  StadiumCornerSide CornerSubSide() const override;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // GameBase
  void AssignCrowd(BaseCrowd* crowd) override;
  void SetupCrowd() override;
  void StopSounds() override;
  void ResumeClicked() override;
  void PauseClicked() override;
  void ShowPauseUi() override;
  // At an attempt's start: the on-screen stick rests where it does not hide his footballer.
  void KeepStickClearOfFootballer();
  // The application lost (false) or regained (true) its focus.
  void OnApplicationFocus(bool hasFocus);
  void QuitClicked(bool finished) override;
  pw::Routine BeforeLoadScene(bool finished) override;
  // Result actions: retry (quit false) or leave (quit true); continue to the next career level.
  void ResultClicked(bool quit);
  void RestartClicked();
  void ContinueClicked();
  // Skips a failed career level by a rewarded video; a second tap while one runs does nothing.
  void SkipClicked();
  bool SkipRunning() const { return _skipClicked; }
  // The connectivity check: its two events, and whether the last check found the internet.
  void OnConnectionStatusDone();
  void OnConnectionStatusTimeout();
  bool CanConnect() const { return _canConnect; }
  bool WaitingForConnectionCheck() const { return _waitingForConnectionCheck; }
  // The ad provider found a rewarded video (or none).
  void RewardBasedAdLoadFinished(bool available);
  // The result of a lost career practice node that is open and not yet completed offers a skip.
  bool SkipOffered();
  // The warning the skip left on the result screen ("label_nointernet", "pratcise_skip_noad", "label_error").
  const std::string& SkipWarning() const { return _skipWarning; }
  // The interstitial rule on leaving: true when an ad is due, with the count to store otherwise.
  static bool InterstitialDue(int64_t now, int64_t lastAd, int& count);

 private:
  pw::Routine StartRoutineBody();
  pw::Routine ResultAfter(float seconds);
  pw::Routine SkipRoutine();
  pw::Routine WaitForConnection();
  pw::Routine SkipWaitForConnection();
  bool ResultVisible() const;
  void ShowRankIcons(bool show);
  void HideResult();
  ResultUIData MakeResultData();
  // A daily challenge of a double-reward cycle.
  bool DoubleRewards();
  void DrawObjectives();
  void DrawAttempts();
  void OverAfterOneSecond();
  void SetState(const char* state);
  void PlaySound(int soundType);
  int ChallengeValue(float reward) const;
  void ChallengeFeedback(bool success, bool won, bool checkpoint, bool forced);
  bool CompleteCareer(bool win);
  bool CompleteDaily(bool win);
  bool CompleteCup(bool win, bool vud);
  void SetupTeamAndKits();
  void SetupCameraAndMarkers();
  void SetupNameLabel();

  const BaseCareerDefinition* _careerDef = nullptr;
  const PratciseDefinition* _def = nullptr;
  pw::Ref<PratciseData> data;
  PratciseGameMode _mode = PratciseGameMode::Normal;
  int _actualAttempts = 1;
  int _actualObjectives = 0;
  float _actualTime = 0.0f;
  int _actualScore = 0;
  int _numAttempts = 0;
  int _numObjectives = 0;
  pw::Ref<Leveling> _leveling;
  bool _isPlaying = false;
  bool _stickShown = false;  // the on-screen stick was up last frame
  bool _isSuccessOrFail = false;
  bool _waitForTap = false;
  bool _showHint = false;
  bool _canShoot = true;
  bool _won = false;
  ::GameType _gameType = ::GameType::Unknown;
  std::unique_ptr<AchievementProgress> _achievProgress;
  std::unique_ptr<IGameModeProgress> _progress;
  int64_t _pratciseInstanceId = 0;
  bool _challengeSuccess = false;
  bool _wasCheckpoint = false;
  bool _isGoalObjectiveMode = false;
  int _xpFrom = 0;
  int _xpTo = 0;
  bool _pratciseIsOver = false;
  bool _registered = false;
  bool _resultShown = false;
  int _leaveScene = 1;
  int64_t _retryFrame = -1;
  bool _skipClicked = false;
  pw::Subscription _focus;
  pw::Subscription _ownerChanged;
  pw::Subscription _connectionDone, _connectionTimeout;
  bool _canConnect = false;
  bool _waitingForConnectionCheck = false;
  bool _bubbleHiddenByPause = false;
  pw::Ref<BaseCrowd> _c;
  pw::Subscription _cameraChanged;
  PlayerHandOver _handOver;
  const TeamDefinition* _selectedTeam = nullptr;
  float _shootingArrowX = 0.0f;
  float _shootingArrowY = 25.0f;
  std::string _skipWarning;
};
