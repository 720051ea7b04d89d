// The footballer's ball actions: taking and releasing the ball, action starts and the finishing
// steps that launch the ball.
#include "engine/core/Random.h"
#include "engine/core/Trace.h"
#include "game/core/Core.h"
#include "game/core/Utils.h"
#include "game/match/Ball.h"
#include "game/match/MatchContracts.h"
#include "game/match/PhysicsBallMovement.h"
#include "game/match/Stadium.h"
#include "game/players/AbstractController.h"
#include "game/players/IBrankarController.h"
#include "game/players/PenaltyArrow.h"
#include "game/players/SoccerPlayer.h"
#include "game/players/TackleIndicators.h"
#include "game/players/TackleLine.h"

using pw::Vector3;

namespace {
IMatchController* Match() { return IMatchController::Current(); }
IPracticeController* Practice() { return IPracticeController::Current(); }
// Falls back to Unknown when there is no match, so callers can compare the state without testing
// for a controller first. PracticeMode does the same for practice levels.
GameState MatchState() { return Match() ? Match()->State() : GameState::Unknown; }
PratciseGameMode PracticeMode() { return Practice() ? Practice()->Mode() : PratciseGameMode::Unknown; }
// A true result also proves that Match() is not null. FinishShooting relies on this when it uses
// the controller without a check of its own, so keep the null test here.
bool IsMatchPenalty() {
  return Match() && (MatchState() == GameState::PenaltyAttacking || MatchState() == GameState::PenaltyDefending);
}
bool IsPracticePenalty() {
  PratciseGameMode m = PracticeMode();
  return Practice() && (m == PratciseGameMode::PenaltyAttacking || m == PratciseGameMode::PenaltyDefending);
}
// True implies a practice controller exists, on both sides of the "or". The set-piece branch of
// FinishShooting dereferences it on that strength.
bool IsPracticeSetPiece() {
  PratciseGameMode m = PracticeMode();
  return IsPracticePenalty() || (Practice() && (m == PratciseGameMode::Corner || m == PratciseGameMode::FreeKick));
}
bool IsMatchSetPiece() {
  GameState s = MatchState();
  return IsMatchPenalty() || (Match() && (s == GameState::Corner || s == GameState::FreeKick));
}
// Height given to pass and throw targets, so that a kick aims at the ball's resting level and not
// at the receiver's own height. Without a ball or its movement it falls back to 0.01.
float BallRestY() {
  Ball* b = Ball::Instance();
  return b && b->Movement() ? b->Movement()->DefaultY() : 0.01f;
}
// Drops the height so that distances and angles are measured along the pitch. A ball in the air
// above a footballer then counts as being close to him.
Vector3 Flat(const Vector3& v) { return Vector3(v.x, 0.0f, v.z); }
// The computer's set-piece aim: a miss in 24 of 100 draws (76 to 99), a power from 0.4 to 1.
struct ComputerKick {
  Vector3 angle;
  float power;
};
ComputerKick DrawComputerKick(bool corner) {
  int r = pw::Random::IntInclusive(0, 99);
  float power = pw::Random::Float(0.4f, 1.0f);
  const bool wide = Utils::ComputerKickMisses(r);
  // The same draw decides hit or miss for corners and penalties; the flag merely picks which set
  // of angles is used. The two components become x and y of the aim, and z stays zero.
  pw::Vector2 a = corner ? Utils::RandomCornerShootingAngle(wide) : Utils::RandomPenaltyShootingAngle(wide);
  return {Vector3(a.x, a.y, 0.0f), power};
}
// One line per launch: what kind of kick, by whom, how hard, where to and for whom.
void TraceKick(const char* kind, const SoccerPlayer* p, float power, const Vector3& at, const SoccerPlayer* receiver) {
  // A footballer without a team is logged as "none", and a kick without a receiver as shirt 0.
  // Callers that log _switchTarget must do so before HandleSwitchTarget, which clears it.
  const TeamBase* t = p->ParentTeam();
  const Vector3 from = p->Position();
  pw::Trace::Write("player_kick", {{"kind", kind},
                                   {"side", !t ? "none" : t->Side() == TeamSide::Away ? "away" : "home"},
                                   {"shirt", p->PlayerNumber()},
                                   {"px", from.x},
                                   {"pz", from.z},
                                   {"power", power},
                                   {"x", at.x},
                                   {"z", at.z},
                                   {"receiver", receiver ? receiver->PlayerNumber() : 0}});
}
// The match controller takes precedence; the practice one is consulted when no match exists. With
// neither, nothing happens.
void HideTackleLineOf(IMatchController* g, IPracticeController* p) {
  if (g) {
    if (TackleLine* l = g->TackleLine()) l->Show(false);
  } else if (p) {
    if (TackleLine* l = p->TackleLine()) l->Show(false);
  }
}
}  // namespace

// ---- taking the ball ----

void SoccerPlayer::GiveBall(::Ball* b, bool toHands, bool changeParent, bool callback) {
  if (type == FieldObjectType::Goalkeeper) {
    // Read before the base class takes the ball, so that GrabBall learns how high the ball was
    // before it changed hands.
    float heightBefore = b ? b->Position().y : 0.0f;
    BallOwner::GiveBall(b, toHands, changeParent, true);
    if (b && changeParent && _controller) _controller->ChangeBallAnchor(toHands);
    if (_controller) _controller->GiveBall(HasBall(), toHands);
    if (b && MatchState() == GameState::PenaltyDefending && _controller && !_controller->IsAnimating())
      if (auto* k = dynamic_cast<IBrankarController*>(_controller.Get())) k->GrabBall(heightBefore);
    // The callback flag gates this notice alone: the base call above is given true whatever the
    // caller passed. HasBall is tested again because this method also runs with a null ball, when
    // the keeper lets go.
    if (callback && HasBall())
      if (IMatchController* g = Match()) {
        // Either side's keeper: the hold lets the person's keeper go after its own time or a tap,
        // as it does the computer's, so a catch never leaves play waiting on the person.
        if (g->IsPlaying() || IsMatchPenalty()) g->SetGoalKeeperHasBall();
      }
  } else {
    // Runs on release as well as on receipt. Clearing _isThrowIn makes a thrower eligible again
    // for tackles and focus, and the zeroed timer makes CanBeTackled refuse until it has reached
    // TackleTimeout, 0.3.
    _isThrowIn = false;
    _cannotTackleTime = 0.0f;
    _canDoOneTimeShot = false;
    // The switch target is dropped on receipt but not on release. FinishPassing and FinishThrowing
    // release the ball first and still need the target afterwards, so clearing it for a null ball
    // would lose the receiver.
    if (!_isPlayerControlled && b) {
      _switchTarget = nullptr;
      // Judged before the base call, while the ball still carries the state in which it arrived.
      // It must also stay below the reset of the flag above.
      if (b->IsPassed() && !b->CanBeFocused()) _canDoOneTimeShot = true;
    }
    BallOwner::GiveBall(b, toHands, changeParent, true);
    if (b && changeParent && _controller) _controller->ChangeBallAnchor(toHands);
    if (_controller) _controller->GiveBall(b != nullptr, toHands);
  }
  _lastPosWithBall = Position();
}

// Releases a footballer whose action will not reach its finishing step. Doing nothing when he is
// not locked makes repeated calls harmless, and the ball is unlocked only if he still holds it.
void SoccerPlayer::SafeUnlock() {
  if (!_isLocked) return;
  _isLocked = false;
  if (::Ball* b = Ball()) b->Unlock(this);
}

// ---- action starts ----

void SoccerPlayer::PassBall(const Vector3& position) {
  _isLocked = true;
  _passPosition = position;
  if (::Ball* b = Ball()) {
    b->Lock(this);
    b->SetIsPassed(true);
  }
  // Both directions are flattened, so the angle is purely his turn on the pitch: zero when he
  // already faces the target. The controller receives it along with the target for the pass
  // animation.
  float angle = pw::Vec3::SignedAngle(pw::Vec3::Normalized(Flat(position - Position())), Flat(transform().forward()),
                                      pw::Vec3::Down);
  if (_controller) _controller->PassAnim(position, angle);
  ChangeState(PlayerState::Passing);
}

void SoccerPlayer::PassBall(SoccerPlayer* receiver, bool overridePassPosition, const Vector3& pass) {
  // Tested before anything is marked, so a refused pass leaves no footballer flagged as receiver
  // and no stale switch target.
  if (!HasBall() || !receiver) return;
  _switchTarget = receiver;
  receiver->_isPasee = true;
  receiver->_paseeFrom = this;
  // The receiver's place is sampled now, not when the ball leaves. Only x and z are kept: with a
  // rest height of 0.01, a receiver at (12, 1.8, -5) gives the target (12, 0.01, -5).
  Vector3 at = overridePassPosition ? pass : receiver->Position();
  PassBall(Vector3(at.x, BallRestY(), at.z));
}

void SoccerPlayer::ThrowBall(const Vector3& position) {
  _isLocked = true;
  // While this is set he cannot tackle, be tackled or be focused. For a field player it ends in
  // GiveBall, which FinishThrowing calls with null to release the ball.
  _isThrowIn = true;
  _passPosition = position;
  if (::Ball* b = Ball()) b->Lock(this);
  if (_controller) _controller->ThrowAnim(position, false);
  ChangeState(PlayerState::Passing);
}

void SoccerPlayer::ThrowBall(SoccerPlayer* receiver) {
  if (!HasBall() || !receiver) return;
  _switchTarget = receiver;
  receiver->_isPasee = true;
  receiver->_paseeFrom = this;
  Vector3 at = receiver->Position();
  ThrowBall(Vector3(at.x, BallRestY(), at.z));
}

void SoccerPlayer::ShootBall(const Vector3& position) {
  // Takers of set pieces may shoot without holding the ball, which is why the lock below uses
  // Ball::Instance() and not his own Ball().
  if (!HasBall() && !IsMatchSetPiece() && !IsPracticeSetPiece()) return;
  _shootPosition = position;
  IMatchController* g = Match();
  IPracticeController* p = Practice();
  GameState s = MatchState();
  PratciseGameMode m = PracticeMode();
  if (IsMatchPenalty() || IsPracticePenalty()) {
    // Refusal comes before the lock, so he stays free to act. Locking first would leave him locked
    // with no animation started to bring on the finishing step.
    if ((g && IsMatchPenalty() && !g->CanShootPenalty()) || (p && IsPracticePenalty() && !p->CanShoot())) return;
    if (_controller) _controller->PenaltyAnim();
    // A practice penalty advances its stage here and once more in FinishShooting. A practice
    // corner or free kick advances only at the finish.
    if (IsPracticePenalty()) p->NextStage();
  } else if ((g && (s == GameState::Corner || s == GameState::FreeKick)) ||
             (p && (m == PratciseGameMode::Corner || m == PratciseGameMode::FreeKick))) {
    if (p && (m == PratciseGameMode::Corner || m == PratciseGameMode::FreeKick) && !p->CanShoot()) return;
    if (::Ball* b = Ball::Instance()) b->SetIsPassed(true);
    if (_controller) _controller->PenaltyAnim();
  } else if (_controller) {
    _controller->ShootAnim(position);
  }
  _isLocked = true;
  if (::Ball* b = Ball::Instance()) b->Lock(this);
  ChangeState(PlayerState::Shooting);
}

void SoccerPlayer::ShootBall() {
  _shotPower = 0.65f;
  Stadium* s = Stadium::Instance();
  TeamBase* t = ParentTeam();
  if (!s || !t) return;
  // The goal he attacks lies opposite his team's field side: a team on the Right shoots at the
  // Left goal.
  pw::GameObject* point =
      s->GoalShootPoint(t->FieldSide() == FieldSide::Right ? FieldSide::Left : FieldSide::Right).Get();
  if (point) ShootBall(point->transform().position());
}

void SoccerPlayer::ShootBall(const Vector3& position, bool fromGround) {
  if (!HasBall() && !fromGround) return;
  // Splits two kinds of kick. A person's footballer, a kick without possession or a ball in the
  // hands goes to the controller's own kick, which leaves the state unchanged and is completed by
  // ShootFinished. A computer footballer with the ball at his feet falls through to an ordinary
  // shot at full power, completed by FinishShooting.
  if (_isPlayerControlled || !HasBall() || BallInHands()) {
    _isLocked = true;
    _shootPosition = position;
    if (::Ball* b = Ball::Instance()) b->Lock(this);
    if (_controller) _controller->ShootBall(fromGround);
    return;
  }
  if (_controller) _controller->ResetRotation();
  _shotPower = 1.0f;
  ShootBall(position);
}

void SoccerPlayer::TacklePlayer(bool slide) {
  // A slide needs no chosen target, because FinishSlideTackle looks up the ball's owner when it
  // lands. A standing tackle works on _tackleTarget and is refused without one.
  if (!slide && !_tackleTarget) return;
  _isLocked = true;
  if (_controller) _controller->TackleAnim(slide);
  ChangeState(PlayerState::Tackling);
}

void SoccerPlayer::SpecialMove() {
  // Locks only when the controller reports that the move began; otherwise he would be locked for a
  // move that is not running.
  if (_controller && _controller->SpecialMoveAnim()) _isLocked = true;
}

// ---- finishing steps ----

bool SoccerPlayer::HandleSwitchTarget() {
  SoccerPlayer* target = _switchTarget.Get();
  if (!target) return false;
  // A computer side's receiver takes no control: handing it over would only take the person's
  // marker off his own footballer.
  const TeamBase* side = target->ParentTeam();
  const bool persons = side && side->IsPlayerControlled();
  if (IMatchController* g = Match()) {
    if (persons) g->SwitchControlledPlayer(target, false, false);
  } else if (IPracticeController* p = Practice()) {
    if (persons) p->SwitchControlledPlayer(target, false, false);
  } else {
    _switchTarget = nullptr;
    return false;
  }
  // A computer footballer in a match meets the pass himself, each frame (SoccerPlayer::MeetPass):
  // chasing the ball or its landing point left him trailing it, and stopped him short of it.
  AbstractController* c = target->Controller();
  if (c && Match() && target->AI() && !target->IsPlayerControlled()) c = nullptr;
  if (c) {
    ::Ball* b = Ball::Instance();
    if (b) {
      // A ball that can be focused is met where it is now; otherwise the receiver runs to its
      // target point. The ball must therefore be launched before this method is called.
      Vector3 meet = b->CanBeFocused() ? b->Position() : b->Target();
      c->MovePlayerTo(meet, target->AllowSprint(), false, nullptr);
    }
    c->LockOnBall(true);
  }
  _switchTarget = nullptr;
  return true;
}

void SoccerPlayer::FinishPassing() {
  _isLocked = false;
  // The pointer is kept in a local because GiveBall(nullptr) empties Ball(), and the launch still
  // needs it. If he lost the ball during the animation, nothing is launched and he just returns to
  // Idle.
  if (::Ball* b = Ball()) {
    b->Unlock(this);
    GiveBall(nullptr);
    // A person's pass uses the power set through SetShotPower, while a computer's is fixed at
    // 0.85.
    const float power = _isPlayerControlled ? _shotPower : 0.85f;
    b->PassTo(_passPosition, power, false, true, true);
    TraceKick("pass", this, power, _passPosition, _switchTarget.Get());
    HandleSwitchTarget();
  }
  ChangeState(PlayerState::Idle);
}

void SoccerPlayer::FinishThrowing() {
  // The lock doubles as a guard: a second animation event, or one arriving after SafeUnlock, finds
  // it open and launches nothing.
  if (_isLocked) {
    _isLocked = false;
    ::Ball* b = Ball::Instance();
    if (b) {
      b->Unlock(this);
      b->BlockAut(false);
    }
    GiveBall(nullptr);
    if (b) {
      b->PassTo(_passPosition, 1.0f, true, true, true);
      TraceKick("throw", this, 1.0f, _passPosition, _switchTarget.Get());
    }
    if (IMatchController* g = Match()) {
      TeamBase* t = ParentTeam();
      if (_isPlayerControlled && t) g->StatUpdated(t->Side(), GameStatType::Aut, true);
      // Here the thrower's team decides whether control moves, and the receiver is not sent
      // running as HandleSwitchTarget would do.
      if (SoccerPlayer* target = _switchTarget.Get()) {
        if (t && t->IsPlayerControlled()) g->SwitchControlledPlayer(target, false, false);  // see HandleSwitchTarget
        _switchTarget = nullptr;
      }
    }
  }
  ChangeState(PlayerState::Idle);
}

void SoccerPlayer::FinishTackling(bool slide) {
  _isLocked = false;
  ::Ball* b = Ball::Instance();
  // Captured before the finishing step, which may take the ball off its holder; afterwards the old
  // owner could no longer be compared.
  const BallOwner* before = b ? b->Owner() : nullptr;
  if (slide)
    FinishSlideTackle();
  else
    FinishNormalTackle();
  if (Match()) {
    // Won: the ball left its holder and came off this footballer.
    const bool won = before && b && !b->HasOwner() && BallOwner::Same(b->PreviousOwner(), this);
    const TeamBase* t = ParentTeam();
    pw::Trace::Write("tackle", {{"side", !t ? "none" : t->Side() == TeamSide::Away ? "away" : "home"},
                                {"shirt", PlayerNumber()},
                                {"slide", slide},
                                {"won", won}});
  }
  ChangeState(PlayerState::Idle);
}

void SoccerPlayer::FinishNormalTackle() {
  SoccerPlayer* target = _tackleTarget.Get();
  if (!target) return;
  IMatchController* g = Match();
  ::Ball* b = Ball::Instance();
  TeamBase* t = ParentTeam();
  // Everything is checked again at the moment of contact, since the target may have released the
  // ball or moved out of reach during the animation.
  if (b && target->HasBall() && pw::Vec3::Magnitude(Flat(b->Position() - Position())) < Core::TackleDist) {
    AbstractController* tc = target->Controller();
    if (tc && tc->CanBeTackled()) {
      HideTackleLineOf(g, Practice());
      if (g && _isPlayerControlled && t) g->StatUpdated(t->Side(), GameStatType::Tackle, true);
      if (TackleIndicators* i = tc->Indicators()) i->SetIsTacklee(false);
      tc->SetIsTackled();
      target->GiveBall(nullptr);
      tc->Stagger(false);
      // Ownership passes through the tackler and then to nobody. That leaves the ball loose with
      // him as the previous owner, which is what FinishTackling tests to call the tackle won.
      b->UpdateOwnership(this, true);
      b->UpdateOwnership(nullptr, true);
      // The ball is knocked 10 units along the tackler's facing: from (3, 0, 4) while facing +x,
      // the target is (13, 0, 4).
      b->PassTo(b->Position() + transform().forward() * 10.0f, _shotPower, false, true, false);
    } else if (g && t && target->IsPlayerControlled() && tc && tc->IsSpecialMove()) {
      g->StatUpdated(t->Side(), GameStatType::TrickTackle, true);
    }
  }
  // Cleared whether the tackle succeeded or not, because SetTackleTarget accepts a new target only
  // while this one is empty.
  _tackleTarget = nullptr;
}

void SoccerPlayer::FinishSlideTackle() {
  ::Ball* b = Ball::Instance();
  if (!b || !b->HasOwner()) return;
  BallOwner* owner = b->Owner();
  TeamBase* t = ParentTeam();
  // The owner is whoever has the ball now, so a team-mate must be ruled out here. The following
  // tests spare a keeper with the ball in his hands and anyone locked, throwing in or still in the
  // tackle cooldown.
  if (t && t->Owns(owner)) return;
  if (owner->Type() != FieldObjectType::FieldPlayer && owner->BallInHands()) return;
  if (!owner->CanBeTackled()) return;
  auto* victim = dynamic_cast<SoccerPlayer*>(owner);
  if (!victim) return;
  // Squares are compared to avoid a root. With SlideDist 4 the limit is 16: offsets of 3 and 2
  // give 13 and reach the ball, while 3 and 3 give 18 and miss.
  if (pw::Vec3::SqrMagnitude(Flat(b->Position() - Position())) >= SlideDist * SlideDist) return;
  IMatchController* g = Match();
  if (g && _isPlayerControlled && t) g->StatUpdated(t->Side(), GameStatType::SlideTackle, true);
  AbstractController* vc = victim->Controller();
  if (vc) vc->SetIsTackled();
  victim->GiveBall(nullptr);
  if (vc) vc->Stagger(true);
  // The victim has already let go above, so this repeats the standing tackle's hand-over to him
  // and then to nobody. The knock below carries twice as far, 20 units.
  b->UpdateOwnership(this, true);
  b->UpdateOwnership(nullptr, true);
  b->PassTo(b->Position() + transform().forward() * 20.0f, _shotPower, false, true, false);
}

void SoccerPlayer::FinishShooting() {
  _isLocked = false;
  IMatchController* g = Match();
  IPracticeController* p = Practice();
  ::Ball* b = Ball::Instance();
  TeamBase* t = ParentTeam();
  const bool userTeam = t && t->IsPlayerControlled();
  // The order of the branches picks the kick: match penalty, match corner, practice set piece,
  // then an ordinary shot. The first three use the shared ball, which the taker need not own; the
  // last needs him to hold it.
  if (b && IsMatchPenalty()) {
    g->PenaltyShotStart(MatchState() == GameState::PenaltyAttacking);
    b->Unlock(this);
    b->UpdateOwnership(nullptr, true);
    // A person's team shoots with the aim and power chosen by the player; a computer side draws
    // both at random.
    ComputerKick k = userTeam ? ComputerKick{g->ShootingAngle(), _shotPower} : DrawComputerKick(false);
    b->PenaltyShoot(k.angle, k.power, g->StandardSide() == FieldSide::Left);
    TraceKick("penalty", this, k.power, b->Target(), nullptr);
  } else if (b && g && MatchState() == GameState::Corner) {
    // A kick begun in open play can land after the ball went out: only the taker, once the corner
    // is set, takes it. Anyone else's kick is void and leaves the set-up alone.
    if (!g->IsStandardTaker(this) || !g->CanShootCorner()) {
      b->Unlock(this);
      ChangeState(PlayerState::Idle);
      return;
    }
    b->Unlock(this);
    b->UpdateOwnership(nullptr, true);
    const bool left = g->StandardSide() == FieldSide::Left, top = g->CornerSide() == StadiumCornerSide::Top;
    float power = _shotPower;
    if (userTeam) {
      g->StatUpdated(t->Side(), GameStatType::Corner, true);
      b->CornerShoot(g->ShootingAngle(), _shotPower, left, top);
      // Must follow CornerShoot, since it reads where the launched ball is heading. The taker is
      // excluded, so control goes to the team-mate nearest that point.
      if (SoccerPlayer* mate = t->GetClosestPlayer(b->Target(), this, false)) g->SwitchControlledPlayer(mate, false, false);
    } else {
      ComputerKick k = DrawComputerKick(true);
      b->CornerShoot(k.angle, k.power, left, top);
      power = k.power;
    }
    TraceKick("corner", this, power, b->Target(), nullptr);
    g->CornerKickStart();
  } else if (b && IsPracticeSetPiece()) {
    b->Unlock(this);
    b->UpdateOwnership(nullptr, true);
    switch (p->Mode()) {
      case PratciseGameMode::Corner:
        if (p->IsCornerPratcise()) {
          // The practice aim carries the arrow's yaw, which CornerShoot adds again from the corner.
          Vector3 aim = p->ShootingAngle();
          // Takes the yaw out once so that it is not counted twice: an aim of 50 with the arrow
          // turned by 40 leaves 10.
          if (const PenaltyArrow* a = p->ShootingArrow()) aim.x -= a->transform().eulerAngles().y;
          b->CornerShoot(aim, _shotPower, p->CornerSide() == FieldSide::Left,
                         p->CornerSubSide() == StadiumCornerSide::Top);
        }
        break;
      case PratciseGameMode::PenaltyAttacking:
        b->PenaltyShoot(p->ShootingAngle(), _shotPower, false);
        break;
      case PratciseGameMode::PenaltyDefending: {
        ComputerKick k = DrawComputerKick(false);
        b->PenaltyShoot(k.angle, k.power, false);
        break;
      }
      default:  // free kick
        b->FreeKickShoot(p->ShootingAngle(), _shotPower);
        if (PenaltyArrow* a = p->ShootingArrow()) a->Hide();
        break;
    }
    TraceKick("set_piece", this, _shotPower, b->Target(), nullptr);
    p->NextStage();
  } else if (::Ball* held = Ball()) {
    // Unlock and release come before the launch, and the local pointer outlives GiveBall(nullptr),
    // after which Ball() is empty.
    held->Unlock(this);
    GiveBall(nullptr);
    held->ShootTo(_shootPosition, _shotPower);
    TraceKick("shot", this, _shotPower, _shootPosition, nullptr);
  }
  ChangeState(PlayerState::Idle);
}

void SoccerPlayer::ShootFinished(bool fromGround, bool pass) {
  _isLocked = false;
  ::Ball* b = Ball::Instance();
  if (!b) return;
  b->Unlock(this);
  // From the ground the ball is simply made ownerless, since the kicker may not have held it.
  // Otherwise it leaves his possession through GiveBall, which also updates his controller.
  if (fromGround) {
    b->UpdateOwnership(nullptr, true);
    b->PassTo(_shootPosition, 1.0f, false, true, true);
    if (pass) {
      HandleSwitchTarget();
      return;
    }
  } else {
    GiveBall(nullptr);
    if (_isPlayerControlled) {
      // When the kick is a pass, HandleSwitchTarget settles who takes control, so the method
      // returns before the nearest-mate switch at the end could override that choice.
      if (pass) {
        b->PassTo(_shootPosition, _shotPower, false, true, true);
        HandleSwitchTarget();
        return;
      }
      b->ShootTo(_shootPosition, _shotPower);
    } else {
      b->PassTo(_shootPosition, 1.0f, false, true, true);
      if (pass) {
        HandleSwitchTarget();
        return;
      }
    }
  }
  TraceKick("kick_out", this, _shotPower, _shootPosition, _switchTarget.Get());
  TeamBase* t = ParentTeam();
  // Nobody is excluded here, unlike at a corner, so the kicker himself may be the one nearest to
  // where the ball is heading.
  if (IMatchController* g = Match(); g && t && t->IsPlayerControlled())
    if (SoccerPlayer* mate = t->GetClosestPlayer(b->Target(), nullptr, false)) g->SwitchControlledPlayer(mate, false, false);
}
