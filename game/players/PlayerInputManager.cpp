/*
 * Turns touch buttons, the stick, keys and gamepad into orders for the current controller and its
 * footballer. The delegates bound in Start and the key reading run from Update call the same
 * button methods, so both kinds of input obey one set of rules. For a kick, Down marks the press
 * and shows the power bar, Held fills it, Up stores the power on the footballer, and Click kicks
 * and clears the mark, so Up must run before Click. Permission flags, the match or practice state
 * and possession of the ball decide what a press does. A change of ball owner settles queued
 * one-touch kicks.
 */
#include "game/players/PlayerInputManager.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameControls.h"
#include "game/match/Ball.h"
#include "game/match/GameInfo.h"
#include "game/match/GameSettings.h"
#include "game/match/MatchContracts.h"
#include "game/players/AbstractController.h"
#include "game/players/ControlButton.h"
#include "game/players/IBrankarController.h"
#include "game/players/JoystickEventHandler.h"
#include "game/players/PowerBooster.h"
#include "game/players/SoccerPlayer.h"

using pw::Vector3;

namespace {
IMatchController* Match() { return IMatchController::Current(); }
IPracticeController* Practice() { return IPracticeController::Current(); }
// False when there is no match, so a negated call holds in practice levels.
bool MatchIn(std::initializer_list<GameState> states) {
  IMatchController* g = Match();
  if (!g) return false;
  for (GameState s : states)
    if (g->State() == s) return true;
  return false;
}
bool PracticeIn(std::initializer_list<PratciseGameMode> modes) {
  IPracticeController* p = Practice();
  if (!p) return false;
  for (PratciseGameMode m : modes)
    if (p->Mode() == m) return true;
  return false;
}
// A null button is skipped, so a scene may leave out some of the buttons.
void Bind(ControlButton* b, ControlButton::Action click, ControlButton::Action down, ControlButton::Action up,
          ControlButton::Action hold, ControlButton::Action exit) {
  if (!b) return;
  b->SetClickDelegate(std::move(click));
  b->SetDownDelegate(std::move(down));
  b->SetUpDelegate(std::move(up));
  b->SetHoldDelegate(std::move(hold));
  b->SetExitDelegate(std::move(exit));
}
void ShowObject(pw::Component* c, bool on) {
  if (c) c->gameObject()->SetActive(on);
}
}  // namespace

// ---- lifecycle ----

void PlayerInputManager::Awake() {
  RegisterInstance(this);
  _oneTouchPassQueued = false;
}

// The ball may not exist yet; Start then tries again. The switch event does not depend on the
// ball, so it is subscribed either way.
void PlayerInputManager::OnEnable() {
  if (!_ball) _ball = Ball::Instance();
  if (Ball* b = _ball.Get()) _ownerSubscription = b->OwnerChanged.Subscribe([this](BallOwner* o) { OnBallOwnerChanged(o); });
  _switchSubscription = IMatchController::PlayerSwitched().Subscribe([this](BallOwner* o) { PlayerSwitched(o); });
}

// Both callbacks capture this, so the subscriptions last only while the component is enabled, and
// OnEnable makes them anew.
void PlayerInputManager::OnDisable() {
  _ownerSubscription.Reset();
  _switchSubscription.Reset();
}

void PlayerInputManager::Start() {
  GameWindow::Start();
  // A booster set in the scene wins. Otherwise the match supplies it, and the practice is asked
  // only when there is no match.
  if (!powerBooster) {
    if (IMatchController* g = Match())
      powerBooster = g->PowerBooster();
    else if (IPracticeController* p = Practice())
      powerBooster = p->PowerBooster();
  }
  if (PowerBooster* bar = powerBooster.Get()) bar->Hide();
  // Runs only if OnEnable found no ball, so the owner event is not subscribed a second time.
  if (!_ball) {
    _ball = Ball::Instance();
    if (Ball* b = _ball.Get()) _ownerSubscription = b->OwnerChanged.Subscribe([this](BallOwner* o) { OnBallOwnerChanged(o); });
  }
  Bind(passButton.Get(), [this] { PassButtonClick(); }, [this] { PassButtonDown(); }, [this] { PassButtonUp(); },
       [this] { PassButtonHeld(); }, [this] { PassButtonExit(); });
  Bind(shootButton.Get(), [this] { ShootButtonClick(); }, [this] { ShootButtonDown(); }, [this] { ShootButtonUp(); },
       [this] { ShootButtonHeld(); }, [this] { ShootButtonExit(); });
  Bind(specialButton.Get(), [this] { SpecialButtonClick(); }, [this] { SpecialButtonDown(); },
       [this] { SpecialButtonUp(); }, [this] { SpecialButtonHeld(); }, [this] { SpecialButtonExit(); });
  if (ControlButton* b = jumpLeftButton.Get()) b->SetClickDelegate([this] { JumpLeftButtonClick(); });
  if (ControlButton* b = jumpRightButton.Get()) b->SetClickDelegate([this] { JumpRightButtonClick(); });
  _passDown = _shootDown = _specialDown = false;
  // Read once, here. Either flag makes PowerMode true, and shots then take their power without the
  // bar.
  SpecialMode mode = GameInfo::Instance()->SpecialMode();
  _maxPowerMode = mode == SpecialMode::MaxPower;
  _randomPowerMode = mode == SpecialMode::RandomPower;
  const pw::InputBindings& bindings = pw::Input::Bindings();
  _pass = bindings.FindButton(GameControls::Pass);
  _shoot = bindings.FindButton(GameControls::Shoot);
  _special = bindings.FindButton(GameControls::Special);
}

// ---- set-up ----

void PlayerInputManager::SetTeams(TeamBase* a, TeamBase* b) {
  teamA = a;
  teamB = b;
}

// Null for a null team and for one that is neither of the two set by SetTeams.
TeamBase* PlayerInputManager::OtherTeam(const TeamBase* t) const {
  if (!t) return nullptr;
  if (TeamBase::Same(t, teamA.Get())) return teamB.Get();
  if (TeamBase::Same(t, teamB.Get())) return teamA.Get();
  return nullptr;
}

void PlayerInputManager::SetupControls(bool pass, bool shoot, bool special, bool jumpLeft, bool jumpRight, bool move) {
  _canPressShootButton = shoot;
  _canPressPassButton = pass;
  _canPressSpecialButton = special;
  _canJumpLeft = jumpLeft;
  _canJumpRight = jumpRight;
  if (_buttonsHeld) {  // the new permissions apply once the hold ends
    // Clearing the mark gets HoldButtons past its no-change check. It then saves the new flags as
    // the held ones and turns the live ones off again.
    _buttonsHeld = false;
    HoldButtons(true);
  }
  // Visibility follows the requested values even during a hold, since a hold blocks only the
  // permission flags.
  ShowObject(passButton.Get(), pass);
  ShowObject(shootButton.Get(), shoot);
  ShowObject(specialButton.Get(), special);
  ShowObject(jumpLeftButton.Get(), jumpLeft);
  ShowObject(jumpRightButton.Get(), jumpRight);
  ShowObject(joystick.Get(), move);
}

// Open match play allows Pass, Shoot and Special, a set piece only Shoot, and PenaltyDefending
// only the two dives. Any other state leaves the stick alone. Corner, for example, gives pass
// false, shoot true, special false and both dives false.
void PlayerInputManager::SwitchByState(GameState s, bool hasBall) {
  const bool setPiece = s == GameState::PenaltyAttacking || s == GameState::Corner || s == GameState::FreeKick;
  SetupControls(s == GameState::Match, s == GameState::Match || setPiece, s == GameState::Match,
                s == GameState::PenaltyDefending, s == GameState::PenaltyDefending, true);
  // The mark is only ever turned on here; otherwise the button keeps the one it had.
  if (hasBall || setPiece)
    if (ControlButton* b = shootButton.Get()) b->SetHasBall(true);
}

void PlayerInputManager::CanPressButtons(bool active) {
  _canPressShootButton = _canPressPassButton = _canPressSpecialButton = _canJumpLeft = _canJumpRight = active;
}

void PlayerInputManager::HoldButtons(bool hold) {
  // The saved copy is matched by index, so this order must be the same for saving and restoring.
  bool* flags[5] = {&_canPressShootButton, &_canPressPassButton, &_canPressSpecialButton, &_canJumpLeft, &_canJumpRight};
  // Without this check a second hold would save the flags already cleared and lose the real ones,
  // and a release without a hold would bring back stale values.
  if (hold == _buttonsHeld) return;
  _buttonsHeld = hold;
  for (int i = 0; i < 5; ++i) {
    if (hold) {
      _heldButtons[i] = *flags[i];
      *flags[i] = false;
    } else {
      *flags[i] = _heldButtons[i];
    }
  }
}

void PlayerInputManager::LockJoystick(bool a) {
  if (JoystickEventHandler* j = joystick.Get()) j->snapsToFinger = !a;
}

void PlayerInputManager::KeepStickClearOf(const std::vector<pw::Vector2>& screenPoints) {
  JoystickEventHandler* j = joystick.Get();
  pw::ui::RectTransform* ring = j ? j->base.Get() : nullptr;
  // A stick under the user's finger is left where it is.
  if (!ring || j->IsHeld()) return;
  // Stored once, so that later calls measure their offsets from the original place and the stick
  // does not drift from attempt to attempt.
  if (!_stickHome) _stickHome = j->RestPosition();
  // Its own place, then lower (the ring's edge near the screen's), higher, and lower to the right.
  const pw::Vector2 home = *_stickHome;
  const pw::Vector2 low{home.x - 10.0f, home.y - 70.0f}, high{home.x, home.y + 150.0f}, right{home.x + 130.0f, home.y - 70.0f};
  float bestGap = -1e9f;
  pw::Vector2 best = home;
  // The ring is really moved to each place, because its screen box is worked out from its world
  // corners. The order is the preference: the first clear place ends the search.
  for (const pw::Vector2& at : {home, low, high, right}) {
    ring->SetAnchoredPosition(at);
    const auto c = ring->GetWorldCorners();
    const pw::Vector2 a = pw::ui::RectUtil::WorldToScreenPoint(*ring, c[0]), b = pw::ui::RectUtil::WorldToScreenPoint(*ring, c[2]);
    const pw::Vector2 lo = glm::min(a, b), hi = glm::max(a, b);
    // Below the screen's lower edge the ring would be cut.
    if (lo.y < -1.0f || lo.x < -1.0f) continue;
    // The smallest gap between the ring's box and any point (negative inside).
    float gap = 1e9f;
    // With a box from 100 to 300 on both axes, a point at (350, 200) gives dx 50 and dy -100, so
    // the gap is 50 and the place is clear. A point at (200, 200) gives -100, well inside. With no
    // points the gap stays at 1e9 and the first place not cut by the screen wins.
    for (const pw::Vector2& p : screenPoints) {
      const float dx = std::max(lo.x - p.x, p.x - hi.x), dy = std::max(lo.y - p.y, p.y - hi.y);
      gap = std::min(gap, std::max(dx, dy));
    }
    if (gap >= StickClearance) {
      best = at;
      break;
    }
    // Not clear enough, so only the widest gap so far is remembered. If the screen edge ruled out
    // all the places, best is still home.
    if (gap > bestGap) bestGap = gap, best = at;
  }
  j->SetRestPosition(best);
}

// Restarts the switch timer unless asked not to; Update counts it up again to
// ControllerSwitchTimeout.
void PlayerInputManager::SetCurrentController(AbstractController* c, bool ignoreTimer) {
  _currentController = c;
  if (!ignoreTimer) _controllerSwitchTimer = 0.0f;
}

// ---- predicates ----

SoccerPlayer* PlayerInputManager::Footballer() const {
  // Null when nobody is controlled or when the controlled player is not a SoccerPlayer, so callers
  // must check the result.
  AbstractController* c = _currentController.Get();
  return c ? dynamic_cast<SoccerPlayer*>(c->GetPlayerComponent()) : nullptr;
}

bool PlayerInputManager::GameIsPlaying() const {
  IMatchController* g = Match();
  // With no match, as in a practice level, play counts as running.
  if (!g) return true;
  // Penalties, corners and free kicks take input even while IsPlaying is false.
  return g->IsPlaying() ||
         MatchIn({GameState::PenaltyAttacking, GameState::PenaltyDefending, GameState::Corner, GameState::FreeKick});
}

bool PlayerInputManager::CanMove() const {
  SoccerPlayer* p = Footballer();
  return p && p->CanMove() && !p->IsFocusing();
}

bool PlayerInputManager::AllowSprint() const {
  IMatchController* g = Match();
  GameSettings* s = g ? g->GameSettings() : nullptr;
  // Without a match or its settings, the scene's default decides.
  return s ? s->AllowSprint() : allowSprintDefault;
}

bool PlayerInputManager::CanPressShootButton() const {
  if (!inputEnabled || !_canPressShootButton) return false;
  if (IMatchController* g = Match()) {
    GameState s = g->State();
    // Open play is enough by itself, while a set piece also needs the match to say that its kick
    // may be taken. The kickoff lock below overrides both.
    bool state = s == GameState::Match || (s == GameState::PenaltyAttacking && g->CanShootPenalty()) ||
                 (s == GameState::Corner && g->CanShootCorner()) || (s == GameState::FreeKick && g->CanShootFreeKick());
    if (!state || g->LockedByKickoff()) return false;
  }
  if (IPracticeController* p = Practice(); p && !p->CanShoot()) return false;
  return true;
}

bool PlayerInputManager::CanPressPassButton() const {
  IMatchController* g = Match();
  return _canPressPassButton && !(g && g->LockedByKickoff());
}

bool PlayerInputManager::HasBall() const {
  SoccerPlayer* p = Footballer();
  if (!p) return false;
  if (p->HasBall()) return true;
  // The taker of a set piece counts as having the ball even when the footballer himself does not
  // report it. Match() cannot be null here, because MatchIn has just returned true.
  if (MatchIn({GameState::PenaltyAttacking, GameState::Corner, GameState::FreeKick})) return Match()->IsStandardTaker(p);
  if (Practice()) {
    AbstractController* c = _currentController.Get();
    return c && c->CanShoot() &&
           PracticeIn({PratciseGameMode::Corner, PratciseGameMode::PenaltyAttacking, PratciseGameMode::FreeKick});
  }
  return false;
}

bool PlayerInputManager::CanTackle() const {
  AbstractController* c = _currentController.Get();
  SoccerPlayer* p = Footballer();
  Ball* b = _ball.Get();
  // A loose ball has nobody to tackle, and the owner must exist before the teams are compared
  // below.
  if (!c || !p || c->Type() != FieldObjectType::FieldPlayer || !b || !b->HasOwner()) return false;
  return !TeamBase::Same(b->Owner()->ParentTeam(), p->ParentTeam()) && c->CanTackle();
}

bool PlayerInputManager::SpecialGate() const {
  IMatchController* g = Match();
  // Penalties are ruled out by name, so they stay closed to Special even if the match reports that
  // it is playing.
  return !g || (g->IsPlaying() && !MatchIn({GameState::PenaltyAttacking, GameState::PenaltyDefending}));
}

bool PlayerInputManager::IsKeeper() const {
  AbstractController* c = _currentController.Get();
  return c && c->Type() == FieldObjectType::Goalkeeper;
}

void PlayerInputManager::HideBar() {
  if (PowerBooster* bar = powerBooster.Get(); bar && bar->HasTarget()) bar->Hide();
}

void PlayerInputManager::ShowBar() {
  if (PowerBooster* bar = powerBooster.Get()) {
    // The power is reset with each new target, so a press does not start from the charge of an
    // earlier one.
    bar->SetTarget(Footballer());
    bar->ResetShotPower();
  }
}

// ---- movement ----

void PlayerInputManager::JoyStickEvent() {
  // If this check fails, x and y keep their last values and no order goes out.
  if (!inputEnabled || !_currentController || !CanMove()) return;
  JoystickEventHandler* j = joystick.Get();
  x = j ? j->Axis(GameControls::Horizontal.data()) : 0.0f;
  y = j ? j->Axis(GameControls::Vertical.data()) : 0.0f;
  ProcessInputEvent(x, y);
}

void PlayerInputManager::GamepadEvent() {
  if (!inputEnabled || !_currentController || !CanMove()) return;
  x = pw::Input::GetAxis(GameControls::Horizontal);
  y = pw::Input::GetAxis(GameControls::Vertical);
  ProcessInputEvent(x, y);
}

void PlayerInputManager::ProcessInputEvent(float ax, float ay) {
  if (IsHidden()) return;
  AbstractController* c = _currentController.Get();
  BallOwner* owner = c ? c->GetPlayerComponent() : nullptr;
  if (!c) return;
  const bool second = owner && owner->Generation() == PlayerGeneration::Second;
  // The first push must be firm: at a threshold of 0.5, (0.6, 0.6) gives 0.72 and passes, but
  // (0.5, 0.5) gives exactly 0.5 and does not. After a free move, weaker pushes count too, until
  // ControllerUp clears the mark.
  const bool over = ax * ax + ay * ay > speedMagThreshold || _wasOverThreshold;
  // Aiming comes before the threshold check, so even a slight push reaches the arrow.
  if (MatchIn({GameState::PenaltyAttacking, GameState::Corner, GameState::FreeKick})) {
    Match()->UpdateShootingArrow(ax, ay);
    return;
  }
  if (PracticeIn({PratciseGameMode::Corner, PratciseGameMode::PenaltyAttacking, PratciseGameMode::FreeKick})) {
    Practice()->UpdateShootingArrow(ax, ay);
    return;
  }
  if (!over) return;
  // Facing a penalty, the horizontal axis moves the player along z only. A Second generation
  // player skips this and moves freely below, even while play is stopped.
  if (MatchIn({GameState::PenaltyDefending}) && !second) {
    c->InputMovePlayerTo(Vector3(0.0f, 0.0f, ax), AllowSprint(), true);
    return;
  }
  if (IMatchController* g = Match(); g && !g->IsPlaying() && !(second && g->State() == GameState::PenaltyDefending))
    return;
  pw::Camera* cam = pw::Camera::main();
  // The push is turned by the camera, flattened onto the ground and normalized, so the order
  // carries a direction and not the strength of the push. Without a camera, a push of (0, 1)
  // becomes (0, 0, -1).
  Vector3 d = cam ? cam->transform().TransformDirection(Vector3(-ax, -ay, 0.0f)) : Vector3(-ax, 0.0f, -ay);
  d.y = 0.0f;
  d = pw::Vec3::Normalized(d);
  c->InputMovePlayerTo(d, AllowSprint(), true);
  _wasOverThreshold = true;
}

// ---- keys and gamepad ----

void PlayerInputManager::Update() {
  if (!GameIsPlaying()) return;
  // This return comes before the timer, so the switch timer also stands still during the kickoff
  // lock.
  if (IMatchController* g = Match(); g && g->LockedByKickoff()) return;
  if (_controllerSwitchTimer < ControllerSwitchTimeout) _controllerSwitchTimer += pw::Time::deltaTime();
  SoccerPlayer* p = Footballer();
  AbstractController* c = _currentController.Get();
  // A queued pass waits from frame to frame until CanPass allows it and is dropped once the ball
  // is lost. It goes before a queued shot, and acting on either skips the keys for that frame.
  if (_passQueued) {
    if (!c || !p || !p->HasBall()) {
      _passQueued = false;
    } else if (c->CanPass()) {
      _passQueued = false;
      PassToBest();
      return;
    }
  }
  if (_shotQueued) {
    if (!c || !p || !p->HasBall()) {
      _shotQueued = false;
    } else if (c->CanShoot()) {
      _shotQueued = false;
      ShootBall(false);
      return;
    }
  }
  ReadKeys();
}

void PlayerInputManager::ReadKeys() {
  using pw::Input;
  // Here Pass and Shoot mean a dive to the left and to the right; the return keeps them from
  // acting as kicks too.
  if (MatchIn({GameState::PenaltyDefending}) || PracticeIn({PratciseGameMode::PenaltyDefending})) {
    if (Input::GetButtonDown(_pass)) JumpLeftButtonClick();
    if (Input::GetButtonDown(_shoot)) JumpRightButtonClick();
    return;
  }
  // Each button takes one branch a frame. On release, Up goes first because it stores the power
  // that Click then kicks with.
  if (Input::GetButtonDown(_shoot)) {
    ShootButtonDown();
  } else if (Input::GetButtonUp(_shoot)) {
    ShootButtonUp();
    ShootButtonClick();
  } else if (Input::GetButton(_shoot)) {
    ShootButtonHeld();
  }
  if (Input::GetButtonDown(_pass)) {
    PassButtonDown();
  } else if (Input::GetButtonUp(_pass)) {
    PassButtonUp();
    PassButtonClick();
  } else if (Input::GetButton(_pass)) {
    PassButtonHeld();
  }
  if (Input::GetButtonDown(_special)) {
    SpecialButtonDown();
  } else if (Input::GetButtonUp(_special)) {
    // SpecialButtonUp is empty, so a release goes straight to the click.
    SpecialButtonClick();
  } else if (Input::GetButton(_special)) {
    SpecialButtonHeld();
  }
}

// ---- Shoot ----

void PlayerInputManager::ShootButtonDown() {
  AbstractController* c = _currentController.Get();
  if (!GameIsPlaying() || !c) return;
  c->SuspendTurnTimer(false);
  if (!CanPressShootButton() || !HasBall()) return;
  if (c->CanShoot() && !PowerMode() && powerBooster) ShowBar();
  // Reached only with permission and the ball. A press begun without the ball therefore cannot
  // become an ordinary shot if the ball arrives before the release.
  _shootDown = true;
}

void PlayerInputManager::ShootButtonHeld() {
  AbstractController* c = _currentController.Get();
  if (!GameIsPlaying() || !c) return;
  c->SuspendTurnTimer(false);
  // When no shot is possible, holding the same button defends: it goes for the ball's owner, or
  // for a loose ball that is at rest or can be focused.
  if (!CanPressShootButton() || !HasBall()) {
    if (!PowerMode()) HideBar();
    const bool outsideKicks = !MatchIn({GameState::PenaltyAttacking, GameState::PenaltyDefending}) &&
                              !PracticeIn({PratciseGameMode::PenaltyAttacking, PratciseGameMode::FreeKick});
    Ball* b = _ball.Get();
    if (c->Type() == FieldObjectType::FieldPlayer && inputEnabled && outsideKicks && b) {
      if (b->HasOwner()) {
        BallOwner* o = b->Owner();
        // A goalkeeper with the ball in his hands is not tackled.
        if (!(o->Type() == FieldObjectType::Goalkeeper && o->BallInHands())) TacklePlayer();
      } else if (b->CanBeFocused() || !b->IsMoving()) {
        FocusBall();
      }
    }
    return;
  }
  // The call with false above clears this on each held frame, and only a hold that may shoot sets
  // it again. Losing the ball thus releases the timer on the next held frame.
  c->SuspendTurnTimer(true);
  if (!c->CanShoot()) return;
  float power;
  // Neither power mode waits for the bar, so the shot goes on the first held frame on which
  // CanShoot is true. The random power stays within shootMaxPower, while the maximum mode uses its
  // fixed value.
  if (_maxPowerMode) {
    power = ThunderKicksShotPower;
  } else if (_randomPowerMode) {
    power = pw::Mathf::Clamp(pw::Random::Value(), 0.0f, shootMaxPower);
  } else {
    PowerBooster* bar = powerBooster.Get();
    // While this returns false the hold goes on; once it returns true the shot goes without
    // waiting for the release.
    if (!bar || !bar->UpdateShotPower()) return;
    power = pw::Mathf::Clamp(bar->ShotPower(), 0.0f, shootMaxPower);
  }
  if (SoccerPlayer* p = Footballer()) p->SetShotPower(power);
  // Acts as a release. Click clears _shootDown, so the real release that follows does not shoot
  // again.
  ShootButtonUp();
  ShootButtonClick();
}

void PlayerInputManager::ShootButtonUp() {
  AbstractController* c = _currentController.Get();
  if (!c) return;
  c->SuspendTurnTimer(false);
  // In a power mode this return keeps the power that ShootButtonHeld has just set from being
  // overwritten.
  if (!CanPressShootButton() || !c->CanShoot() || PowerMode()) return;
  SoccerPlayer* p = Footballer();
  if (PowerBooster* bar = powerBooster.Get()) {
    // The bar's value is cut to the limit: 0.9 with shootMaxPower at 0.6 stores 0.6. With no bar,
    // the footballer gets the whole limit.
    if (p) p->SetShotPower(pw::Mathf::Clamp(bar->ShotPower(), 0.0f, shootMaxPower));
    bar->Hide();
  } else if (p) {
    p->SetShotPower(shootMaxPower);
  }
}

void PlayerInputManager::ShootButtonClick() {
  if (!GameIsPlaying()) return;
  AbstractController* c = _currentController.Get();
  if (CanPressShootButton() && c) {
    if (HasBall()) {
      if (_shootDown && c->CanShoot()) ShootBall(false);
    } else if (Ball* b = _ball.Get()) {
      IMatchController* g = Match();
      bool openPlay = !g || (g->State() == GameState::Match && g->IsPlaying());
      // Keeps the click as a one-touch shot while a loose ball is still travelling in open play.
      // The time noted here lets OnBallOwnerChanged drop a click that has become too old.
      if (!b->HasOwner() && c->Type() == FieldObjectType::FieldPlayer && openPlay && !b->CanBeFocused() && b->IsMoving()) {
        _oneTouchShotQueued = true;
        _oneTouchTimer = pw::Time::time();
      }
    }
  }
  // Cleared even when no shot went out, so the next one needs a new press.
  _shootDown = false;
}

void PlayerInputManager::ShootButtonExit() { HideBar(); }

// ---- Pass ----

void PlayerInputManager::PassButtonDown() {
  AbstractController* c = _currentController.Get();
  if (!inputEnabled || !CanPressPassButton() || !GameIsPlaying() || !c) return;
  c->SuspendTurnTimer(false);
  // As with Shoot, the press is marked only when it begins with the ball.
  if (!HasBall()) return;
  if (c->CanPass() && powerBooster) ShowBar();
  _passDown = true;
}

void PlayerInputManager::PassButtonHeld() {
  AbstractController* c = _currentController.Get();
  if (!GameIsPlaying() || !c) return;
  c->SuspendTurnTimer(false);
  if (CanPressPassButton() && HasBall()) {
    c->SuspendTurnTimer(true);
    PowerBooster* bar = powerBooster.Get();
    if (c->CanPass() && bar && bar->UpdateShotPower()) {
      // Unlike a shot, a pass is not limited by shootMaxPower.
      if (SoccerPlayer* p = Footballer()) p->SetShotPower(bar->ShotPower());
      PassButtonUp();
      PassButtonClick();
    }
  } else {
    HideBar();
  }
}

void PlayerInputManager::PassButtonUp() {
  AbstractController* c = _currentController.Get();
  if (!inputEnabled || !CanPressPassButton() || !GameIsPlaying() || !c) return;
  c->SuspendTurnTimer(false);
  if (!c->CanPass()) return;
  SoccerPlayer* p = Footballer();
  if (PowerBooster* bar = powerBooster.Get()) {
    if (p) p->SetShotPower(bar->ShotPower());
    bar->Hide();
  } else if (p) {
    // With no bar to read, the pass gets full power.
    p->SetShotPower(1.0f);
  }
}

void PlayerInputManager::PassButtonClick() {
  AbstractController* c = _currentController.Get();
  if (!inputEnabled || !CanPressPassButton() || !GameIsPlaying() || !c) return;
  SoccerPlayer* p = Footballer();
  // Without the ball, Pass hands control to a team-mate and needs no earlier Down. With it, the
  // press must also have begun with the ball.
  if (!p || !p->HasBall())
    ChangePlayer();
  else if (_passDown && c->CanPass())
    PassToBest();
  _passDown = false;
}

void PlayerInputManager::PassButtonExit() { HideBar(); }

// ---- Special ----

void PlayerInputManager::SpecialButtonDown() {
  // Marks a press that began while Special was allowed; Held and Click do nothing without the
  // mark.
  if (inputEnabled && _canPressSpecialButton && SpecialGate()) _specialDown = true;
}

void PlayerInputManager::SpecialButtonHeld() {
  AbstractController* c = _currentController.Get();
  if (_specialDown && inputEnabled && _canPressSpecialButton && c && SpecialGate() && !IsKeeper()) c->UpdateSprint(true);
}

void PlayerInputManager::SpecialButtonClick() {
  AbstractController* c = _currentController.Get();
  if (!inputEnabled || !_canPressSpecialButton || !_specialDown || !c || !GameIsPlaying()) return;
  _specialDown = false;
  // The sprint tells a tap from a hold. A press that has not become a sprint makes the special
  // move with the ball, or a tackle without it, while releasing a sprint only ends it.
  if (!c->IsSprinting()) {
    c->UpdateSprint(false);
    SoccerPlayer* p = Footballer();
    if (!p) return;
    if (p->HasBall() && c->CanSpecialMove())
      p->SpecialMove();
    else if (!p->HasBall() && CanTackle())
      p->TacklePlayer(true);
  } else if (!IsKeeper()) {
    c->UpdateSprint(false);
  }
}

void PlayerInputManager::SpecialButtonExit() {
  AbstractController* c = _currentController.Get();
  // Leaving the button ends the sprint at once, without waiting for a click.
  if (c && !IsKeeper() && c->IsSprinting()) c->UpdateSprint(false);
}

// ---- dives ----

void PlayerInputManager::JumpLeftButtonClick() {
  AbstractController* c = _currentController.Get();
  if (!inputEnabled || !_canJumpLeft || !c || !IsKeeper()) return;
  // The match and the practice are each checked only if they exist, so with neither of them the
  // dive is allowed.
  if ((Match() && !MatchIn({GameState::PenaltyDefending})) || (Practice() && !PracticeIn({PratciseGameMode::PenaltyDefending})))
    return;
  // The cast gives null for a controller without the goalkeeper interface, and the click then does
  // nothing.
  if (auto* k = dynamic_cast<IBrankarController*>(c)) k->JumpLeft();
}

// Follows the same rules as the left dive, written out again, so a change to them belongs in both
// methods.
void PlayerInputManager::JumpRightButtonClick() {
  AbstractController* c = _currentController.Get();
  if (!inputEnabled || !_canJumpRight || !c || !IsKeeper()) return;
  if ((Match() && !MatchIn({GameState::PenaltyDefending})) || (Practice() && !PracticeIn({PratciseGameMode::PenaltyDefending})))
    return;
  if (auto* k = dynamic_cast<IBrankarController*>(c)) k->JumpRight();
}

// ---- events ----

void PlayerInputManager::OnBallOwnerChanged(BallOwner* o) {
  // A change of owner ends any charge that is still showing.
  HideBar();
  IMatchController* g = Match();
  Ball* b = _ball.Get();
  const bool openPlay = !g || (g->State() == GameState::Match && g->IsPlaying());
  if ((_oneTouchPassQueued || _oneTouchShotQueued) && openPlay && b && !b->CanBeFocused()) {
    // With a timeout of 0.75, a click at 10.0 still counts for a ball received at 10.5, but not
    // for one received at 10.8.
    const bool inTime = pw::Time::time() - _oneTouchTimer < OneTouchTimeout;
    TeamBase* t = o ? o->ParentTeam() : nullptr;
    // An opponent who reaches the ball first, or a change to no owner, gives no kick.
    if (inTime && t && t->IsPlayerControlled()) {
      // A queued pass goes before a queued shot. The shot also needs a field player, so a
      // goalkeeper who collects the ball does not shoot.
      if (_oneTouchPassQueued)
        PassToBest();
      else if (o->Type() == FieldObjectType::FieldPlayer)
        ShootBall(true);
    }
  }
  // Cleared on each change of owner, whether or not a kick followed, so an old click cannot act on
  // a later one.
  _oneTouchPassQueued = _oneTouchShotQueued = false;
  if (AbstractController* c = _currentController.Get(); c && c->Type() == FieldObjectType::FieldPlayer) c->LockOnBall(false);
}

void PlayerInputManager::PlayerSwitched(BallOwner* o) {
  if (!MatchIn({GameState::Match})) return;
  // Special is hidden for a goalkeeper and also when there is no owner. Outside the Match state
  // the return above leaves the button as it was.
  ShowObject(specialButton.Get(), o && o->Type() != FieldObjectType::Goalkeeper);
}
