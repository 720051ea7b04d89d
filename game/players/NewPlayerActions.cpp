// Actions of the second-generation footballer: ball contact, kicks, passes, throw-in, set-piece
// run-up, tricks, tackles, staggers, celebrations, the state hooks, the animation events and the
// state queries on the per-frame cache.
#include <cstdio>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/core/Core.h"
#include "game/match/Ball.h"
#include "game/match/GameSettings.h"
#include "game/match/MatchContracts.h"
#include "game/players/NewPlayerController.h"
#include "game/players/NewPlayerVocabulary.h"
#include "game/players/SoccerPlayer.h"

using pw::Vector3;
using namespace NewPlayerVocabulary;

// ---- ball contact ---------------------------------------------------------------------------

void NewPlayerController::OnTriggerEnter(pw::Collider& other) {
  // The goalkeeper is left out because the ball hands itself to him, and a player who already has
  // the ball ignores further contacts.
  if (!_player || _player->HasBall() || Type() == FieldObjectType::Goalkeeper) return;
  Ball* b = ball();
  if (!b) return;
  IMatchController* g = game();
  if (g && g->State() == GameState::MatchPreview) return;
  if (!other.gameObject() || other.gameObject()->layer() != _ballLayer) return;
  if (other.gameObject()->GetComponentInParent<Ball>() != b) return;
  // Practice decides through CanAcceptBall alone and does not ask whether the ball is owned. In a
  // match the ball must be in play and free, so an owned ball gets past this point only in
  // practice.
  if (IPracticeController* pr = pratcise()) {
    if (!pr->CanAcceptBall()) return;
  } else if ((g && !g->IsPlaying()) || b->HasOwner()) {
    return;
  }
  if (!b->CanCatch(_player)) return;
  GameSettings* settings = g ? g->GameSettings() : nullptr;
  // Missing settings count as tackling allowed. Only an explicit ban refuses an owned ball here.
  if (settings && !settings->AllowTackle()) {
    if (b->HasOwner()) return;
    b->Stop();
  } else {
    // The ball is stopped and its holder releases it before the new player receives it, so two
    // players do not hold it at once.
    b->Stop();
    if (BallOwner* holder = b->Owner()) holder->GiveBall(nullptr);
  }
  _player->GiveBall(b);
}

// ---- action requests ------------------------------------------------------------------------

bool NewPlayerController::CanPass() const { return !_blockInput && _player && _player->CanPass(); }
bool NewPlayerController::CanShoot() const { return !_blockInput && _player && _player->CanShoot(); }
bool NewPlayerController::CanTackle() const { return !_blockInput && _player && _player->CanTackle(); }
// A running special move blocks another one, on top of the input block shared with passing,
// shooting and tackling.
bool NewPlayerController::CanSpecialMove() const {
  return !_blockInput && !_isSpecialMove && _player && _player->CanSpecialMove();
}
// The input block is not consulted: a player whose own input is blocked can still be tackled.
bool NewPlayerController::CanBeTackled() const { return _player && _player->CanBeTackled(); }

// Chooses the kick animation from the signed angle between his facing and the target, measured on
// the ground plane so that the target's height does not matter.
void NewPlayerController::ShootAnim(const Vector3& target) {
  _isShooting = true;
  const Vector3 facing = transform().forward();
  Vector3 to = target - transform().position();
  to.y = 0.0f;
  to = pw::Vec3::Normalized(to);
  float a = pw::Vec3::Angle(to, facing);
  if (glm::cross(to, facing).y > 0.0f) a = -a;  // positive: the target lies to his right
  // Pending stop requests are cleared before the kick is triggered, so that they do not cut into
  // it.
  Reset(kForcestop);
  Reset(kStop);
  // The starting value 4 also serves angles of -135 and below, which no branch matches, so both
  // sides behind him share one kick. A target 60 degrees to the right gives 2, one 60 degrees to
  // the left gives 3, and one straight ahead, at exactly 0, gives 1.
  int num = 4;
  if (a > 135.0f) num = 4;
  else if (a > 55.0f) num = 2;
  else if (a > 0.0f) num = 0;
  else if (a > -55.0f) num = 1;
  else if (a > -135.0f) num = 3;
  SetInt(kKicknum, num);
  Fire(kKick);
}

// The caller has already worked out the angle, so the target is not used. The angle is written
// before the trigger, so it is in place when the pass begins. _isPassing stays set until
// PassingBall clears it.
void NewPlayerController::PassAnim(const Vector3&, float angle) {
  _isPassing = true;
  Reset(kForcestop);
  Reset(kStop);
  SetFloat(kPassangle, angle);
  Fire(kPass);
}

// He is turned to the target only when start is false; at the start his rotation is left alone.
void NewPlayerController::ThrowAnim(const Vector3& target, bool start) {
  if (!start) LookAt(target);
  Reset(kForcestop);
  Reset(kStop);
  Fire(kThrowin);
}

// The penalty borrows the right-hand roh animation. Its speed parameter has to be raised to 1
// here, because RohDone and the exit hook both leave it at 0.
void NewPlayerController::PenaltyAnim() {
  Reset(kForcestop);
  Reset(kStop);
  Fire(kRohr);
  SetFloat(kRohspeed, 1.0f);
}

// Draws from 0 to 4 until the result differs from the last trick, so the same one is not shown
// twice running. A lastTrick outside that range accepts the first draw.
int NewPlayerController::GetRandomTrick(int lastTrick) const {
  int n = lastTrick;
  while (n == lastTrick) n = pw::Random::IntExclusive(0, 5);
  return n;
}

// Returns false, changing nothing, while a trick runs or the cooldown lasts. Otherwise the pending
// stop timer is cancelled too, so that it does not run on into the trick.
bool NewPlayerController::SpecialMoveAnim() {
  if (_hasTrickCooldown || _isSpecialMove) return false;
  _wasStopped = false;
  _isSpecialMove = true;
  _stopTimerRunning = false;
  _stopTimer = 0.0f;
  _lastTrick = GetRandomTrick(_lastTrick);
  Reset(kForcestop);
  SetInt(kTricknum, _lastTrick);
  Fire(kTrick);
  return true;
}

// The early return keeps a second call from restarting the cooldown. Outside a match no cooldown
// is started, so tricks can follow one another directly.
void NewPlayerController::StopTrick() {
  if (!_isSpecialMove) return;
  _isSpecialMove = false;
  if (game()) _hasTrickCooldown = true;
  _trickCooldownTimer = 0.0f;
}

// Needs a call each frame to count down. The flag falls in the same call in which the timer
// reaches the limit, so a new trick is possible straight after it.
void NewPlayerController::HandleTrickCooldown() {
  if (!_hasTrickCooldown) return;
  if (_trickCooldownTimer < Core::TrickCooldown) {
    _trickCooldownTimer += pw::Time::deltaTime();
    if (_trickCooldownTimer >= Core::TrickCooldown) _hasTrickCooldown = false;
  }
}

void NewPlayerController::TackleAnim(bool slide) {
  Reset(kForcestop);
  Fire(slide ? kSlide : kTackle);
}

// The kind of tackle is remembered because HandleIsTackled picks its time limit from it. A slide
// stops him by force before he falls; a standing tackle only triggers the stagger and leaves his
// movement alone.
void NewPlayerController::Stagger(bool slide) {
  Reset(kForcestop);
  _tackleSlide = slide;
  if (slide) {
    StopCharacter(true, true);
    Fire(kFall);
  } else {
    Fire(kStagger);
  }
}

// Further tackles while he is already down do not restart the timer, so his collider cannot be
// kept off by repeated calls.
void NewPlayerController::SetIsTackled() {
  if (_isTackled) return;
  _isTackledTimer = 0.0f;
  _isTackled = true;
  ToggleColliders(false);
}

// Counts the time since SetIsTackled and then switches the collider back on. The limit is read
// anew each call, so a Stagger of the other kind in the meantime changes how long he remains
// tackled.
void NewPlayerController::HandleIsTackled() {
  if (!_isTackled) return;
  const float limit = _tackleSlide ? IsFallenTimeout : IsTackledTimout;
  if (_isTackledTimer < limit) {
    _isTackledTimer += pw::Time::deltaTime();
    if (_isTackledTimer >= limit) {
      _isTackled = false;
      ToggleColliders(true);
    }
  }
}

void NewPlayerController::ToggleColliders(bool t) {
  if (pw::Collider* c = playerCollider.Get()) c->SetEnabled(t);
}

// Without a locator the trophy keeps its present parent.
void NewPlayerController::GiveTrophy(pw::Transform* t) {
  if (!t) return;
  if (pw::GameObject* locator = trophyLocator.Get()) t->SetParent(&locator->transform(), false);
}

// Crying, stretching and holding the trophy share one animator number: 0 to 2 stretch, 3 and 4
// cry, 5 holds the trophy and -1 is none. Starting one therefore replaces another, and ending any
// of them clears whichever is set.
void NewPlayerController::Cry(bool c, bool) {
  if (!animator) return;
  if (!c) {
    SetInt(kOther, -1);
    return;
  }
  if (_player && _player->HasBall()) _player->GiveBall(nullptr);
  // Weighted choice: a draw of 0.5 gives 3 and a draw of 0.2 gives 4, so 3 comes up about seven
  // times in ten.
  SetInt(kOther, pw::Random::Float(0.0f, 1.0f) > 0.3f ? 3 : 4);
}

void NewPlayerController::Stretch(bool s) { SetInt(kOther, s ? pw::Random::IntExclusive(0, 3) : -1); }

void NewPlayerController::HoldTrophy(bool s) { SetInt(kOther, s ? 5 : -1); }

void NewPlayerController::Celebrate(bool c, bool run, float offset) {
  if (!c) {
    if (!animator) return;
    SetBoolParam(kCelebration, false);
    SetInt(kCelebrationnum, -1);
    SetFloat(kAnimationOffset, 0.0f);
    return;
  }
  // The ball is released before the animator is checked, so he lets go of it even when there is
  // nothing to animate.
  if (_player && _player->HasBall()) _player->GiveBall(nullptr);
  if (!animator) return;
  // A standing celebration waits until a slide has ended, while a running one starts at once even
  // during a slide.
  if (!IsSlideFull() || run) {
    CelebrateNow(run, offset);
    return;
  }
  _waitToCelebrate = true;
  StartRoutine(WaitToCelebrate());
}

void NewPlayerController::CelebrateNow(bool run, float offset) {
  SetBoolParam(kCelebration, true);
  SetFloat(kAnimationOffset, offset);
  SetInt(kCelebrationnum, run ? 1 : 0);
}

// Polls once a frame until the slide and the transition into it are both over, then starts the
// standing celebration. Clearing _waitToCelebrate ends the routine without celebrating. The first
// wait means nothing is tested in the frame that started it.
pw::Routine NewPlayerController::WaitToCelebrate() {
  co_await pw::NextFrame();
  while (true) {
    if (!_waitToCelebrate) co_return;
    if (!IsSlideFull()) {
      CelebrateNow(false, 0.0f);
      _waitToCelebrate = false;
      co_return;
    }
    co_await pw::NextFrame();
  }
}

// Sprints along a path of one point and celebrates from the path's callback. Sprinting is switched
// off first there, and the run flag lets the celebration skip the wait for a slide. The callback
// holds this, so the controller has to outlive the move.
void NewPlayerController::CelebrateRun(const Vector3& target) {
  Sprint(true);
  MovePlayerOnPath({target}, true, [this] {
    UpdateSprint(false);
    Celebrate(true, true, 0.0f);
  });
}

// ---- state hooks ----------------------------------------------------------------------------

void NewPlayerController::AnimatorStateEntered(int32_t hash, AnimatorDispatcher*) {
  // With his collider off, the ball leaving his foot or hands does not strike it.
  // AnimatorStateExited must cover the same states, or the collider would stay off after one of
  // them.
  if (IsShooting(hash) || IsInRoh(hash) || IsPassing(hash) || IsPassingTransition(hash) || IsInThrowinFull(hash))
    ToggleColliders(false);
}

void NewPlayerController::AnimatorStateUpdate(int32_t, float, AnimatorDispatcher*) {}

void NewPlayerController::AnimatorStateExited(int32_t hash, AnimatorDispatcher*) {
  // The turn is finished, so the cached angle and direction are cleared together with their
  // animator parameters; a leftover angle could otherwise ask for another turn.
  if (IsInLocomotionPivot(hash) || IsInIdlePivot(hash)) {
    _angle = _direction = 0.0f;
    SetFloat(kAngle, 0.0f);
    SetFloat(kDirection, 0.0f);
    SetBoolParam(kWaitForTurn, false);
  } else if (IsShooting(hash) || IsPassing(hash) || IsPassingTransition(hash) || IsInThrowinFull(hash)) {
    ToggleColliders(true);
  } else if (IsInRoh(hash)) {
    ToggleColliders(true);
    // Cleared so that the next run-up does not inherit this one's speed.
    SetFloat(kRohspeed, 0.0f);
  }
}

// ---- animation events -----------------------------------------------------------------------

bool NewPlayerController::ReceiveMessage(std::string_view name, const pw::MessageArg&) {
  // Maps animation event names to methods. The call goes through a member pointer, which still
  // dispatches virtually, so the goalkeeper's own PenaltyDoneEvent runs for him. A name that is
  // neither in the table nor ThrowinDone returns false, which tells the caller it was not handled.
  struct Handler {
    std::string_view name;
    void (NewPlayerController::*fn)();
  };
  static constexpr Handler handlers[] = {
      {"Pass", &NewPlayerController::Pass},
      {"PassingBall", &NewPlayerController::PassingBall},
      {"Shoot", &NewPlayerController::Shoot},
      {"ShootingDoneEvent", &NewPlayerController::ShootingDoneEvent},
      {"DoPenaltyKick", &NewPlayerController::DoPenaltyKick},
      {"PenaltyDoneEvent", &NewPlayerController::PenaltyDoneEvent},
      {"Tackle", &NewPlayerController::Tackle},
      {"TackleDoneEvent", &NewPlayerController::TackleDoneEvent},
      {"SlideTackle", &NewPlayerController::SlideTackle},
      {"SlideDoneEvent", &NewPlayerController::SlideDoneEvent},
      {"Throw", &NewPlayerController::Throw},
      {"ThrowinDoneEvent", &NewPlayerController::ThrowinDoneEvent},
      {"RohDone", &NewPlayerController::RohDone},
      {"StoppingDone", &NewPlayerController::StoppingDone},
      {"TrickDoneEvent", &NewPlayerController::TrickDoneEvent},
      {"Trick", &NewPlayerController::Trick},
  };
  for (const Handler& h : handlers)
    if (h.name == name) {
      (this->*h.fn)();
      return true;
    }
  // The throw-in clip also ends the throw for the animator test harness; here "ThrowinDoneEvent"
  // has done that already.
  return name == "ThrowinDone";
}

// Leaves _isPassing set; PassingBall is the event that clears it.
void NewPlayerController::Pass() {
  StopCharacter();
  if (_player) _player->FinishPassing();
}

void NewPlayerController::PassingBall() {
  _isPassing = false;
  if (_player) _player->FinishPassing();
}

// He is stopped only if he still has the ball, and this is asked before FinishShooting, which may
// take it from him.
void NewPlayerController::Shoot() {
  if (_player && _player->HasBall()) StopCharacter();
  if (_player) _player->FinishShooting();
}

// The flag raised by ShootAnim falls here and not in Shoot, so he counts as shooting until the
// kick animation reports its end.
void NewPlayerController::ShootingDoneEvent() {
  _isShooting = false;
  if (_player) _player->FinishShooting();
}

// No shooting flag to clear, since PenaltyAnim does not raise one.
void NewPlayerController::DoPenaltyKick() {
  if (_player) _player->FinishShooting();
}

void NewPlayerController::PenaltyDoneEvent() {
  if (_player) _player->FinishShooting();
}

// False marks a standing tackle and true, in SlideTackle, a sliding one. Each done event repeats
// the call of its contact event.
void NewPlayerController::Tackle() {
  if (_player) _player->FinishTackling(false);
}
void NewPlayerController::TackleDoneEvent() { Tackle(); }

void NewPlayerController::SlideTackle() {
  if (_player) _player->FinishTackling(true);
}
void NewPlayerController::SlideDoneEvent() { SlideTackle(); }

void NewPlayerController::Throw() {
  if (_player) _player->FinishThrowing();
}
void NewPlayerController::ThrowinDoneEvent() { Throw(); }

void NewPlayerController::RohDone() { SetFloat(kRohspeed, 0.0f); }

// Both the cached speed and the animator's copy are cleared, so the next movement builds up from
// rest and not from the speed before the stop.
void NewPlayerController::StoppingDone() {
  _speed = 0.0f;
  SetFloat(kSpeed, 0.0f);
}

// Unlocks the player even when no special move is active, because StopTrick's early return comes
// only after the unlock.
void NewPlayerController::TrickDoneEvent() {
  if (_player) _player->Lock(false);
  StopTrick();
}

// Credits a trick to the team's statistics only when a user-controlled player has the ball and an
// opponent is closer than the tackling distance. Distances are compared squared, which saves a
// square root per opponent.
void NewPlayerController::Trick() {
  IMatchController* g = game();
  if (!g || !_player || !_player->IsPlayerControlled() || !_player->HasBall()) return;
  TeamBase* mine = _player->ParentTeam();
  TeamBase* other = mine ? g->OtherTeam(mine) : nullptr;
  if (!other) return;
  const float reach2 = Core::TackleDist * Core::TackleDist;
  for (int i = 0; i < other->PlayerSlotCount(); ++i) {
    BallOwner* p = other->GetPlayer(i);
    // A slot may be empty, hence the null test. The return after the first opponent found keeps
    // one trick from counting several times.
    if (p && pw::Vec3::SqrMagnitude(p->Position() - _player->Position()) < reach2) {
      g->StatUpdated(mine->Side(), GameStatType::Trick, true);
      return;
    }
  }
}

// ---- state queries --------------------------------------------------------------------------

bool NewPlayerController::IsInIdle() const { return _stateHash[0] == 0 || _stateHash[0] == kIdle; }
// Full idle also needs the two upper layers at rest. A hash of 0 counts as rest, so a cache that
// holds no state yet reads as idle.
bool NewPlayerController::IsInIdleFull() const {
  auto idle = [](int32_t h) { return h == 0 || h == kNone; };
  return IsInIdle() && idle(_stateHash[1]) && idle(_stateHash[2]);
}
bool NewPlayerController::IsInLocomotion() const { return _stateHash[0] == kLocomotion; }
bool NewPlayerController::IsInDefending() const { return _stateHash[0] == kDefendingState; }
bool NewPlayerController::IsInStrafing() const { return _stateHash[0] == kStrafingState; }
bool NewPlayerController::IsStopping() const { return _stateHash[0] == kStopping; }
bool NewPlayerController::IsInIdlePivot(int32_t h) { return kIdlePivots.Contains(h); }
bool NewPlayerController::IsInLocomotionPivot(int32_t h) { return kLocomotionPivots.Contains(h); }
bool NewPlayerController::IsInIdlePivot() const { return IsInIdlePivot(_stateHash[0]); }
bool NewPlayerController::IsInLocomotionPivot() const { return IsInLocomotionPivot(_stateHash[0]); }
bool NewPlayerController::IsInIdleTransitionFrom() const { return kIdleFrom.Contains(_transitionHash[0]); }
bool NewPlayerController::IsInIdleTransitionBack() const { return kIdleBack.Contains(_transitionHash[0]); }
bool NewPlayerController::IsInLocomotionTransitionFrom() const { return kLocomotionFrom.Contains(_transitionHash[0]); }
bool NewPlayerController::IsInLocomotionTransitionBack() const { return kLocomotionBack.Contains(_transitionHash[0]); }
bool NewPlayerController::IsInTransition() const {
  return IsInIdleTransitionFrom() || IsInIdleTransitionBack() || IsInLocomotionTransitionBack() ||
         IsInLocomotionTransitionFrom();
}
bool NewPlayerController::IsInIdleTransition() const { return IsInIdleTransitionFrom() || IsInIdleTransitionBack(); }
bool NewPlayerController::IsInLocomotionTransition() const {
  return IsInLocomotionTransitionFrom() || IsInLocomotionTransitionBack();
}
bool NewPlayerController::IsInTransitionFrom() const {
  return IsInIdleTransitionFrom() || IsInLocomotionTransitionFrom();
}
// The full form also holds during the transitions back, whereas IsInPivot covers only the pivot
// states and the transitions from. Code that must wait for the whole turn to blend out needs this
// one.
bool NewPlayerController::IsInPivotFull() const { return IsInIdlePivot() || IsInLocomotionPivot() || IsInTransition(); }
bool NewPlayerController::IsInPivot() const {
  return IsInIdlePivot() || IsInLocomotionPivot() || IsInTransitionFrom();
}
bool NewPlayerController::IsStoppingTransition() const { return kStoppingTransitions.Contains(_transitionHash[0]); }
bool NewPlayerController::IsFullStopping() const { return IsStopping() || IsStoppingTransition(); }
bool NewPlayerController::IsInRoh(int32_t h) { return kRoh.Contains(h); }
bool NewPlayerController::IsInRoh() const { return IsInRoh(_stateHash[0]); }
bool NewPlayerController::IsInThrowin(int32_t h) { return kThrowinStates.Contains(h); }
bool NewPlayerController::IsInThrowin() const { return IsInThrowin(_stateHash[0]); }
bool NewPlayerController::IsThrowinTransition(int32_t h) { return kThrowinTransitions.Contains(h); }
bool NewPlayerController::IsThrowinTransition() const { return IsThrowinTransition(_transitionHash[1]); }
bool NewPlayerController::IsInThrowinFull() const { return IsInThrowin() || IsThrowinTransition(); }
// Not static, unlike the kick and trick tests, because the goalkeeper overrides it and its
// transition counterpart with his own. The state hooks therefore recognise his passes too.
bool NewPlayerController::IsPassing(int32_t h) const { return kPassStates.Contains(h); }
bool NewPlayerController::IsPassingTransition(int32_t h) const { return kPassTransitions.Contains(h); }
bool NewPlayerController::IsPassing() const { return IsPassing(_stateHash[1]); }
bool NewPlayerController::IsPassingTransition() const { return IsPassingTransition(_transitionHash[1]); }
bool NewPlayerController::IsPassingFull() const { return IsPassing() || IsPassingTransition(); }
bool NewPlayerController::IsShooting(int32_t h) { return kKickStates.Contains(h); }
bool NewPlayerController::IsShootingTransition(int32_t h) { return kKickTransitions.Contains(h); }
// Passes, kicks and tricks are read from layer 1, so they can hold while layer 0 still reports
// locomotion. Tackles and slides are read from layer 2 in the same way.
bool NewPlayerController::IsShooting() const { return IsShooting(_stateHash[1]); }
bool NewPlayerController::IsShootingTransition() const { return IsShootingTransition(_transitionHash[1]); }
bool NewPlayerController::IsShootingFull() const { return IsShooting() || IsShootingTransition(); }
bool NewPlayerController::IsTrick(int32_t h) { return kTrickStates.Contains(h); }
bool NewPlayerController::IsTrickTransition(int32_t h) { return kTrickTransitions.Contains(h); }
bool NewPlayerController::IsTrick() const { return IsTrick(_stateHash[1]); }
bool NewPlayerController::IsTrickTransition() const { return IsTrickTransition(_transitionHash[1]); }
bool NewPlayerController::IsTrickFull() const { return IsTrick() || IsTrickTransition(); }
bool NewPlayerController::IsTackling(int32_t h) { return kTackleStates.Contains(h); }
bool NewPlayerController::IsTackling() const { return IsTackling(_stateHash[2]); }
// The explicit zero test keeps an empty cache entry from matching, whatever the constant holds.
bool NewPlayerController::IsSlide(int32_t h) { return h != 0 && h == kSlideState; }
bool NewPlayerController::IsSlideTransition(int32_t h) { return h != 0 && h == kNoneToSlide; }
bool NewPlayerController::IsSlide() const { return IsSlide(_stateHash[2]); }
bool NewPlayerController::IsSlideTransition() const { return IsSlideTransition(_transitionHash[2]); }
bool NewPlayerController::IsSlideFull() const { return IsSlide() || IsSlideTransition(); }
// Looks at the three layers an outfield footballer uses. The goalkeeper has a fourth and overrides
// this.
bool NewPlayerController::IsAnyTransition() const {
  return _transitionHash[0] != 0 || _transitionHash[1] != 0 || _transitionHash[2] != 0;
}

// The caller's type, not the parameter, decides the text: Passing asked for as a float gives 0.00,
// and Speed asked for as a bool gives the No text. A float of 1.236 comes out as 1.24. With any
// other type the caller's own text is handed back unchanged.
std::string NewPlayerController::UpdateDebugParam(DebugAnimatorParam param, DebugAnimatorParamType type,
                                                  std::string target) const {
  pw::Animator* a = animator.Get();
  bool b = false;
  float f = 0.0f;
  switch (param) {
    // Without an animator the three values read from it show as zero, while the queries and dots
    // below come from the controller's own fields.
    case DebugAnimatorParam::Direction: f = a ? a->GetFloat(kDirection) : 0.0f; break;
    case DebugAnimatorParam::Speed: f = a ? a->GetFloat(kSpeed) : 0.0f; break;
    case DebugAnimatorParam::Angle: f = a ? a->GetFloat(kAngle) : 0.0f; break;
    case DebugAnimatorParam::Passing: b = IsPassingFull(); break;
    case DebugAnimatorParam::Shooting: b = IsShootingFull(); break;
    case DebugAnimatorParam::Trick: b = IsTrickFull(); break;
    case DebugAnimatorParam::IdlePivot: b = IsInIdlePivot() || IsInIdleTransition(); break;
    case DebugAnimatorParam::LocomotionPivot: b = IsInLocomotionPivot() || IsInLocomotionTransition(); break;
    case DebugAnimatorParam::TurnDot: f = _turnDot; break;
    case DebugAnimatorParam::XDot: f = _xDot; break;
    case DebugAnimatorParam::ZDot: f = _zDot; break;
    case DebugAnimatorParam::Vybeh: b = IsInVybehFull(); break;
    // A parameter with no case here keeps the false and zero set at the top.
    default: break;
  }
  if (type == DebugAnimatorParamType::Bool) return b ? Yes : No;
  if (type == DebugAnimatorParamType::Float) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", f);
    return buf;
  }
  return target;
}
