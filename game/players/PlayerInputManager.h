#pragma once
// The user's controls on the pitch, in the match and in every practice level: the movement stick,
// Pass, Shoot and Special, two goalkeeper dives, and the same on keys and gamepad. Every input
// becomes an order for the controller of the footballer the user controls; in set pieces the
// stick aims the arrow instead. Targeting picks the pass receiver, the shot's target and the
// team-mate who takes over control.
#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/input/InputBindings.h"
#include "engine/core/Singleton.h"
#include "game/match/MatchEnums.h"
#include "game/players/IPlayerInputManager.h"
#include "game/ui/base/GameWindow.h"

class AbstractController;
class Ball;
class BallOwner;
class ControlButton;
class JoystickEventHandler;
class PowerBooster;
class SoccerPlayer;
class TeamBase;

class PlayerInputManager : public GameWindow, public IPlayerInputManager, public pw::SceneInstance<PlayerInputManager> {
 public:
  static constexpr float ShootDefaultMaxPower = 1.0f;
  static constexpr float ControllerSwitchTimeout = 0.5f;
  static constexpr float OneTouchTimeout = 0.75f;
  static constexpr float ThunderKicksShotPower = 0.8f;
  static constexpr float MinPassDistance = 4.0f;
  static constexpr float MaxPassDistance = 60.0f;
  static constexpr float MaxFreePass = 30.0f;  // a pass with nobody to find, at a full bar

  // The controls window of the current scene.
  static PlayerInputManager* instance() { return pw::SceneInstance<PlayerInputManager>::Instance(); }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

  // IPlayerInputManager.
  void JoyStickEvent() override;
  void GamepadEvent() override;
  AbstractController* CurrentController() const override { return _currentController.Get(); }
  void ControllerUp() override { _wasOverThreshold = false; }

  // Set-up by the match, the practice and the mini-games.
  void SetTeams(TeamBase* a, TeamBase* b);
  TeamBase* OtherTeam(const TeamBase* t) const;
  void SetupControls(bool pass, bool shoot, bool special, bool jumpLeft = false, bool jumpRight = false,
                     bool move = true);
  void SwitchByState(GameState s, bool hasBall = false);
  void CanPressButtons(bool active);
  // The five action inputs held off (the tap that closes a hint must not act) and given back
  // as they were when the hold ends.
  void HoldButtons(bool hold);
  void LockJoystick(bool a);
  // Rests the stick, inside its zone, where its ring covers none of these screen points (the
  // footballer the user steers, at an attempt's start): its own place when that is clear, else
  // the first clear one of a few, else the one farthest from them.
  void KeepStickClearOf(const std::vector<pw::Vector2>& screenPoints);
  static constexpr float StickClearance = 24.0f;  // pixels between the ring and the footballer
  void SetShootMaxPower(float p) { shootMaxPower = pw::Mathf::Clamp01(p); }
  void ResetShootMaxPower() { SetShootMaxPower(ShootDefaultMaxPower); }
  void SetCurrentController(AbstractController* c, bool ignoreTimer);
  JoystickEventHandler* Joystick() const { return joystick.Get(); }
  float ShootMaxPower() const { return shootMaxPower; }

  // Button notices (also from keys and gamepad).
  void PassButtonDown();
  void PassButtonUp();
  void PassButtonClick();
  void PassButtonHeld();
  void PassButtonExit();
  void ShootButtonDown();
  void ShootButtonUp();
  void ShootButtonClick();
  void ShootButtonHeld();
  void ShootButtonExit();
  void SpecialButtonDown();
  void SpecialButtonUp() {}
  void SpecialButtonClick();
  void SpecialButtonHeld();
  void SpecialButtonExit();
  void JumpLeftButtonClick();
  void JumpRightButtonClick();

  // Targeting.
  void PassToBest();
  void PassToNearest();
  void ShootBall(bool isOneTouch = false);
  void ChangePlayer();
  void TacklePlayer();
  void FocusBall();

  void OnBallOwnerChanged(BallOwner* o);
  void PlayerSwitched(BallOwner* o);

  // Scene settings.
  bool inputEnabled = true;
  pw::Ref<ControlButton> passButton, shootButton, specialButton, jumpLeftButton, jumpRightButton;
  pw::Ref<JoystickEventHandler> joystick;
  pw::Ref<PowerBooster> powerBooster;
  pw::Ref<TeamBase> teamA, teamB;
  bool allowSprintDefault = true;
  float speedMagThreshold = 0.5f;
  float shootMaxPower = 1.0f;

 private:
  void ProcessInputEvent(float x, float y);
  std::optional<pw::Vector2> _stickHome;  // the stick's own rest place, before any move
  SoccerPlayer* Footballer() const;
  bool GameIsPlaying() const;
  bool CanMove() const;
  bool AllowSprint() const;
  bool CanPressShootButton() const;
  bool CanPressPassButton() const;
  bool HasBall() const;
  bool CanTackle() const;
  bool PowerMode() const { return _maxPowerMode || _randomPowerMode; }
  bool SpecialGate() const;
  bool IsKeeper() const;
  void HideBar();
  void ShowBar();
  void ReadKeys();

  pw::Ref<AbstractController> _currentController;
  pw::Ref<::Ball> _ball;
  bool _oneTouchPassQueued = false;
  float _controllerSwitchTimer = ControllerSwitchTimeout;
  float x = 0.0f, y = 0.0f;
  bool _maxPowerMode = false, _randomPowerMode = false;
  bool _shootDown = false, _specialDown = false, _passDown = false;
  bool _canJumpLeft = false, _canJumpRight = false;
  bool _wasOverThreshold = false;
  bool _canPressSpecialButton = true;
  float _oneTouchTimer = 0.0f;
  bool _oneTouchShotQueued = false;
  bool _shotQueued = false;
  bool _canPressPassButton = true;
  bool _canPressShootButton = true;
  bool _passQueued = false;
  bool _buttonsHeld = false;
  bool _heldButtons[5] = {};
  pw::Subscription _ownerSubscription, _switchSubscription;
  pw::VirtualButton _pass, _shoot, _special;
};
