/*
 * Keeps the match ball's state: who owns it, who is credited with a goal, and whether it has gone
 * into a goal or out of play. Trigger contacts and the line watch set flags, and in a match
 * LateUpdate turns at most one of them per frame into a call on the match controller. A kick runs
 * BeforeKick, which re-arms the flags, then the movement component, which launches the ball, then
 * AfterKick. GiveTo handles a change of owner, stopping the ball and clearing what the last kick
 * left behind.
 */
#include "game/match/Ball.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsTypes.h"
#include "game/match/BallBody.h"
#include "game/core/Core.h"
#include "game/match/BehindGoal.h"
#include "game/match/Branka.h"
#include "game/match/MatchContracts.h"
#include "game/match/PhysicsBallMovement.h"
#include "game/match/Stadium.h"
#include "game/match/TrajectorySample.h"
#include "game/match/ZadnaSiet.h"
#include "game/players/ai/RegionFactory.h"
#include "game/services/AudioManager.h"

using pw::Vector3;

namespace {

// Layers outside 0 to 31 are refused because shifting a 32-bit value that far is undefined. A mask
// of 8 accepts layer 3 alone.
bool InMask(uint32_t mask, const pw::GameObject* go) {
  return go && go->layer() >= 0 && go->layer() < 32 && (mask & (1u << go->layer())) != 0;
}
bool IsPenaltyState(GameState s) { return s == GameState::PenaltyAttacking || s == GameState::PenaltyDefending; }
bool IsPenaltyMode(PratciseGameMode m) {
  return m == PratciseGameMode::PenaltyAttacking || m == PratciseGameMode::PenaltyDefending;
}
const char* SideName(FieldSide s) { return s == FieldSide::Right ? "Right" : "Left"; }
const char* TeamName(const BallOwner* o) {
  const TeamBase* t = o ? o->ParentTeam() : nullptr;
  return !t ? "none" : t->Side() == TeamSide::Away ? "away" : "home";
}
}  // namespace

void Ball::Awake() {
  if (Instance()) return;  // a live ball is registered already
  RegisterInstance(this);
  _movement = GetComponent<PhysicsBallMovement>();
  if (_movement) {
    _movement->SetBody(body);
    _movement->Init(this);
  }
  if (ballTargetMarker) ballTargetMarker->SetActive(false);
}

std::shared_ptr<TrajectorySampleData> Ball::TrajectoryData() const {
  // The defaults are loaded on the first call that needs them. The flag is cleared either way, so
  // later calls return the stored pointer as it is, even when it is null.
  if (_defaultTrajectories && !trajectoryData) trajectoryData = TrajectorySampleData::LoadDefault();
  _defaultTrajectories = false;
  return trajectoryData;
}

bool Ball::IsMoving() const { return _movement && _movement->IsMoving(); }
// The limit is on the squared speed, so a ball slower than about 0.71 counts as still for the AI
// while IsMoving may remain true.
bool Ball::IsMovingAI() const { return IsMoving() && body && pw::Vec3::SqrMagnitude(body->Velocity()) > 0.5f; }
bool Ball::IsInAir() const { return _movement && _movement->InAir(); }
Vector3 Ball::Target() const { return _movement ? _movement->Target() : Vector3(0.0f); }
int Ball::PositionToIndex() const {
  IMatchController* g = IMatchController::Current();
  ::RegionFactory* f = g ? g->RegionFactory() : nullptr;
  // -1 stands for no match controller or no region factory, so test the result before using it as
  // an index.
  return f ? f->RawWorldPosToValidIndex(Position()) : -1;
}

float Ball::Radius() const { return body ? body->ObtainRadius() : 0.0f; }

// Without a match controller play counts as live, which lets practice and the sandbox register
// contacts. A penalty outside a shootout counts only if the controller itself reports that it is
// playing.
bool Ball::PlayIsLive() const {
  IMatchController* g = IMatchController::Current();
  if (!g) return true;
  GameState s = g->State();
  return g->IsPlaying() || (IsPenaltyState(s) && g->IsPenaltyShootout()) || s == GameState::Corner ||
         s == GameState::FreeKick;
}

bool Ball::MatchMustFinish() const {
  IMatchController* g = IMatchController::Current();
  return g && g->GameShouldFinish();
}

void Ball::SetParent(pw::Transform* anchor) {
  if (anchor) {
    transform().SetParent(anchor, false);
    if (body) {
      // Physics is taken off the ball before it is centred on the anchor, so that neither the
      // solver nor interpolation draws it away from its carrier.
      body->Sleep();
      body->SetContinuousCollision(false);
      body->SetKinematic(true);
      body->SetInterpolate(false);
      body->SetUseGravity(false);
    }
    transform().SetLocalPosition(Vector3(0.0f));
    return;
  }
  transform().SetParent(nullptr, true);
  if (body) {
    // The body must be dynamic again before it is given a velocity. It starts from rest, so
    // nothing from before the carry is kept.
    body->SetKinematic(false);
    body->SetContinuousCollision(true);
    body->SetUseGravity(true);
    body->SetVelocity(Vector3(0.0f));
    body->SetInterpolate(true);
    body->WakeUp();
  }
}

// Hands the ball to newOwner, or frees it when that is null. The flags are reset even if the owner
// stays the same, but statistics, trace and OwnerChanged follow only a real change. Freeing the
// ball leaves _brankaHit and _isInGoal alone, so a goal waiting for LateUpdate is not lost.
void Ball::GiveTo(BallOwner* newOwner) {
  _inactiveTimer = 0.0f;
  Stop();
  _canChangeState = true;
  _locked = _hriskoHit = _brankarHit = _checkCollisions = _isBehindGoal = false;
  _behindGoalSpot = nullptr;
  if (newOwner) _brankaHit = _isInGoal = _isPassed = false;
  HideTargetMarker();
  if (body) body->SetObtainColliderEnabled(newOwner == nullptr);
  if (BallOwner::Same(newOwner, owner.Get())) return;
  // UpdateOwnership compares newOwner with the old owner, so it has to run before the owner field
  // is overwritten.
  UpdateOwnership(newOwner, false);
  owner = newOwner;
  if (IMatchController* g = IMatchController::Current()) {
    if (IMatchStats* stats = IMatchStats::Current(); stats && g->IsPlaying()) stats->UpdatePosession(newOwner);
    if (newOwner) {
      const Vector3 p = transform().position();
      pw::Trace::Write("ball_owner", {{"side", TeamName(newOwner)},
                                      {"shirt", newOwner->PlayerNumber()},
                                      {"keeper", newOwner->Type() == FieldObjectType::Goalkeeper},
                                      {"inHands", newOwner->BallInHands()},
                                      {"x", p.x},
                                      {"z", p.z}});
    }
  }
  OwnerChanged.Invoke(newOwner);
}

// Acts on the change between owned and free. Losing the ball records the owner as previousOwner
// and creditedToucher. Taking a free ball sets the scorer, and the assister too if the previous
// owner is a different player of the same team: after player 7 loses it and teammate 9 takes it,
// the scorer is 9 and the assister 7, while an opponent taking it leaves the assister at 0. With
// force the owner field is written here; otherwise that is left to the caller.
void Ball::UpdateOwnership(BallOwner* newOwner, bool force) {
  BallOwner* current = owner.Get();
  if (HasOwner() && !newOwner) {
    previousOwner = creditedToucher = current;
  } else if (!HasOwner() && newOwner) {
    _assisterId = 0;
    BallOwner* prev = previousOwner.Get();
    if (prev && TeamBase::Same(prev->ParentTeam(), newOwner->ParentTeam()) && !BallOwner::Same(prev, newOwner))
      _assisterId = prev->ID();
    _scorerId = newOwner->ID();
  }
  if (force) owner = newOwner;
}

// The present owner comes first, then the credited player, then previousOwner. A keeper's parry
// changes only previousOwner, so a shot that goes in off him still names the shooter.
BallOwner* Ball::GoalToucher() const {
  if (HasOwner()) return Owner();
  return creditedToucher.Get() ? creditedToucher.Get() : previousOwner.Get();
}

void Ball::Lock(BallOwner* p) {
  // An owned ball can be locked only by its owner, a free one by whoever asks. Unlock keeps the
  // same rule.
  if (!HasOwner() || BallOwner::Same(p, owner.Get())) _locked = true;
}

void Ball::Unlock(BallOwner* p) {
  if (_locked && (!HasOwner() || BallOwner::Same(p, owner.Get()))) _locked = false;
}

bool Ball::CanCatch(BallOwner*) const {
  if (_locked) return false;
  // A resting ball can be taken at once. A moving one has to outlast the timeout first, which
  // keeps a fresh kick from being caught as it leaves.
  return !IsMoving() || cannotCatchTimer > CannotCatchTimeout;
}

void Ball::IsFocused(bool b) {
  if (koliesko) koliesko->SetActive(b);
}

void Ball::HideTargetMarker() {
  if (ballTargetMarker) ballTargetMarker->SetActive(false);
}

void Ball::ShowTargetMarker() {
  if (!ballTargetMarker) return;
  Vector3 t = Target();
  ballTargetMarker->SetActive(true);
  // The marker lies just above y = 0 so that it does not flicker against the ground.
  ballTargetMarker->transform().SetPosition({t.x, 0.01f, t.z});
}

void Ball::Stop() {
  if (_movement) _movement->Stop();
}

void Ball::SetPosition(const Vector3& newPosition, bool useDefaultY) {
  Vector3 p = newPosition;
  if (useDefaultY && _movement) p.y = _movement->DefaultY();
  FieldObject::SetPosition(p);
}

void Ball::Init() {
  _stadium = Stadium::Instance();
  SetPhysicMaterial();
}

void Ball::SetPhysicMaterial() {
  // The flag is set only once a material is there, so an early call can be repeated. After that
  // the bounce stays as chosen, whatever the mode becomes.
  if (_physicMaterialSet || !body || !body->HasPhysicMaterial()) return;
  _physicMaterialSet = true;
  IMatchController* g = IMatchController::Current();
  if (g && g->IsBouncyBallMode()) body->SetBounciness(1.0f, true);
  else body->SetBounciness(0.9f, false);
}

void Ball::UpdateMovementRotation(float amount, const Vector3& direction) {
  if (!HasOwner()) return;
  _moveRot += amount * BaseRotationSpeed * rotationSpeed;
  // Keeps the angle from growing without limit: 355 plus a step of 10 becomes 5.
  if (_moveRot > 360.0f) _moveRot -= 360.0f;
  transform().SetRotation(pw::Quat::AngleAxis(_moveRot, direction));
}

void Ball::ResetFlags(bool all) {
  _canChangeState = true;
  _locked = _hriskoHit = _brankarHit = _checkCollisions = _isBehindGoal = false;
  _behindGoalSpot = nullptr;
  if (all) _brankaHit = _isInGoal = false;
}

// Has to come before the launch, since flags left from the previous phase would make the contact
// handlers ignore the new kick's contacts.
void Ball::BeforeKick() {
  ResetFlags(true);
  _checkCollisions = true;
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayRandomSoundOfType(SoundType::Kick, true);
}

static TeamSide KickerSide(const BallOwner* previous) {
  const TeamBase* t = previous ? previous->ParentTeam() : nullptr;
  return t ? t->Side() : TeamSide::Home;
}

void Ball::PassTo(const Vector3& target, float passPower, bool isThrow, bool updateMarker, bool updateStats) {
  BeforeKick();
  // A throw is not counted as a pass, even when updateStats is true.
  if (updateStats && !isThrow)
    if (IMatchStats* stats = IMatchStats::Current(); stats && PreviousOwner() && PreviousOwner()->ParentTeam())
      stats->PassStart(KickerSide(PreviousOwner()));
  if (_movement) {
    if (isThrow) _movement->ThrowTo(target);
    else _movement->PassTo(target, passPower);
  }
  if (updateMarker) ShowTargetMarker();
  AfterKick();
}

void Ball::ShootTo(const Vector3& target, float shotPower) {
  BeforeKick();
  if (IMatchStats* stats = IMatchStats::Current(); stats && PreviousOwner() && PreviousOwner()->ParentTeam())
    stats->ShotStart(KickerSide(PreviousOwner()));
  if (_movement) _movement->ShootTo(target, shotPower);
  ShowTargetMarker();
  AfterKick();
}

void Ball::PenaltyShoot(const Vector3& angle, float shotPower, bool left) {
  BeforeKick();
  if (_movement) _movement->ShootByAngle(angle, shotPower, left);
  AfterKick();
}

void Ball::CornerShoot(const Vector3& angle, float shotPower, bool left, bool top) {
  BeforeKick();
  float offset = left ? Core::CornerKickLeftAngle : Core::CornerKickRightAngle;
  // The same left or right choice takes the opposite offset when top is set.
  if (top) offset = -offset;
  if (_movement) _movement->ShootByAngle(angle, shotPower, offset, false);
  ShowTargetMarker();
  AfterKick();
}

void Ball::FreeKickShoot(const Vector3& angle, float shotPower) {
  BeforeKick();
  if (_movement) _movement->ShootByAngle(angle, shotPower, 0.0f, true);
  ShowTargetMarker();
  AfterKick();
}

void Ball::OnTriggerEnter(pw::Collider& other) { HandleTriggerEnter(other.gameObject()); }

void Ball::OnCollisionEnter(const pw::Collision& collision) { HandleCollision(collision.gameObject()); }

// Only the pitch is read here: a contact that began at the launch counts once the kick is old enough.
void Ball::OnCollisionStay(const pw::Collision& collision) {
  pw::GameObject* other = collision.gameObject();
  if (!_hriskoHit && other && other->CompareTag(Core::HriskoTag)) HandleCollision(other);
}

// Sorts a contact by layer in a fixed order: keeper, goal mouth, behind the goal, touch line. Each
// of the first three returns once its test matches, so one contact is handled as one kind. The
// line and goal cases only leave flags for LateUpdate, while a catch hands the ball over at once.
void Ball::HandleTriggerEnter(pw::GameObject* other) {
  if (!other) return;
  IMatchController* g = IMatchController::Current();
  IPracticeController* pr = IPracticeController::Current();

  // Goalkeeper catch.
  if (!_brankarHit && InMask(brankarMask, other) && !HasOwner()) {
    // A ball already in or behind the goal can no longer be caught, so a late touch by the keeper
    // does not undo the call.
    if (_isInGoal || _isBehindGoal || (g && g->BallIsLocked())) return;
    HideTargetMarker();
    if (!PlayIsLive()) return;
    BallOwner* keeper = other->GetComponentInParent<BallOwner>();
    if (!keeper || keeper->Type() != FieldObjectType::Goalkeeper || keeper->IsDummy()) return;
    if (pr && !pr->CanAcceptBall()) return;
    TeamBase* keeperTeam = keeper->ParentTeam();
    if (IMatchStats* stats = IMatchStats::Current(); stats && keeperTeam) stats->ShotOnTarget(keeperTeam->Side());
    _brankarHit = true;
    Stop();
    bool inHands;
    BallOwner* prev = PreviousOwner();
    Stadium* stadium = _stadium.Get();
    if (prev && TeamBase::Same(prev->ParentTeam(), keeperTeam) && keeperTeam) {
      inHands = false;  // a back-pass
    } else if (g && IsPenaltyState(g->State())) {
      inHands = true;
    } else {
      // Outside match penalties, hands are allowed only in the keeper's own penalty area. A
      // practice penalty, or a missing stadium or team, allows them without that check.
      inHands = (pr && IsPenaltyMode(pr->Mode())) || !stadium || !keeperTeam ||
                stadium->IsInPenaltyArea(transform().position(), keeperTeam->FieldSide());
    }
    keeper->GiveBall(this, inHands, true, true);
    return;
  }

  // Goal mouth.
  if (!_isInGoal && InMask(vBrankeMask, other)) {
    if (!_canChangeState || (g && g->BallIsLocked())) return;
    HideTargetMarker();
    if (!PlayIsLive()) return;
    bool penalty = (g && IsPenaltyState(g->State())) || (pr && IsPenaltyMode(pr->Mode()));
    // In a penalty, a keeper who owns the ball may take it over his own line without a goal.
    if (penalty && Owner() && Owner()->Type() == FieldObjectType::Goalkeeper) return;
    _isInGoal = true;
    // A match goal is reported from _brankaHit, so returning before it is set means that a ball
    // the keeper has stopped does not score.
    if (_brankarHit) return;
    if (Branka* goal = other->GetComponent<Branka>()) {
      _trafenaBrana = goal;
      if (ZadnaSiet* net = goal->ZadnaSiet()) net->AfterGoal();
      _brankaHit = true;
    }
    return;
  }

  // Behind a goal.
  if (!_isBehindGoal && InMask(zaBrankouMask, other) && !MatchMustFinish()) {
    if (!_canChangeState || (g && g->BallIsLocked())) return;
    HideTargetMarker();
    if (PlayIsLive()) {
      _behindGoalSpot = other->GetComponent<::BehindGoal>();
      _isBehindGoal = true;
      _outPoint = transform().position();
      _outHow = "line";
    }
    return;
  }

  // Touch line.
  if (!_isInAut && _canBeAut && InMask(autMask, other) && !MatchMustFinish()) {
    HideTargetMarker();
    if (PlayIsLive()) {
      _isInAut = true;
      _outPoint = transform().position();
      _outHow = "line";
    }
  }
}

void Ball::HandleCollision(pw::GameObject* other) {
  // Contacts count only for a moving ball with no goal or behind-goal call waiting. A rebound
  // after the ball has gone in therefore changes nobody's credit.
  if (!other || !_checkCollisions || _brankaHit || _isBehindGoal || !PlayIsLive() || !IsMoving()) return;
  if (InMask(fieldPlayerMask, other)) {
    BallOwner* p = other->GetComponentInParent<BallOwner>();
    if (!p) return;
    if (p->Type() == FieldObjectType::Goalkeeper) {
      // A keeper's body is his side's last touch for the restart (a parry over the line is a
      // corner), but a shot that comes off him into the net stays the shooter's goal.
      previousOwner = p;
    } else {
      // A touch: he becomes the previous owner and the scorer candidate without owning the ball.
      UpdateOwnership(p, true);
      // Freeing him at once is what records him as previousOwner and creditedToucher. Going
      // through UpdateOwnership instead of GiveTo leaves the ball rolling and raises no
      // OwnerChanged.
      UpdateOwnership(nullptr, true);
    }
    HideTargetMarker();
    return;
  }
  if (!_hriskoHit && other->CompareTag(Core::HriskoTag) && cannotCatchTimer >= LaunchContactTime) {
    _hriskoHit = true;
    HideTargetMarker();
    // Where a kick first comes down: how far set pieces carry.
    if (IMatchController::Current()) {
      const Vector3 p = transform().position();
      pw::Trace::Write("ball_land", {{"x", p.x}, {"z", p.z}});
    }
  }
}

// Awards the goal to the opponents of the team defending it, whoever touched the ball last. The
// toucher only decides ownGoal: a defender's deflection into his own net gives the goal to the
// other side with ownGoal true.
void Ball::ReportGoal() {
  IMatchController* g = IMatchController::Current();
  Branka* goal = _trafenaBrana.Get();
  BallOwner* keeper = goal ? goal->Brankar() : nullptr;
  // The goal's own team: the keeper's, or, with no keeper (or a keeper without a team), the team
  // defending the goal's half.
  TeamBase* defending = keeper ? keeper->ParentTeam() : nullptr;
  if (!defending && goal && g) defending = g->TeamDefending(goal->Side());
  if (IMatchStats* stats = IMatchStats::Current()) {
    // A ball that still has an owner was carried in, so no kick has counted the shot and it is
    // counted here.
    if (Owner() && Owner()->ParentTeam()) stats->ShotStart(Owner()->ParentTeam()->Side());
    if (defending) stats->ShotOnTarget(defending->Side());
  }
  if (goal && g) {
    // With no defending team found, the controller receives a null scoring team and the trace
    // shows -1.
    TeamBase* scoring = defending ? g->OtherTeam(defending) : nullptr;
    BallOwner* toucher = GoalToucher();
    bool ownGoal = toucher && defending && TeamBase::Same(toucher->ParentTeam(), defending);
    pw::Trace::Write("ball_goal", {{"goal", SideName(goal->Side())},
                                   {"scoring", scoring ? static_cast<int>(scoring->Side()) : -1},
                                   {"ownGoal", ownGoal}});
    g->Goal(scoring, ownGoal);
    _trafenaBrana = nullptr;
  }
}

void Ball::LateUpdate() {
  if (Instance() != this) return;
  IMatchController* g = IMatchController::Current();
  if (!g) {
    if (IPracticeController* pr = IPracticeController::Current()) {
      if (_isInAut || _isBehindGoal || _isInGoal) {
        // Practice receives the three flags in one call, and clearing them afterwards means a
        // contact is reported once.
        pr->UpdateBallFlags(_isInGoal, _isBehindGoal, _isInAut);
        _isInAut = _isBehindGoal = _isInGoal = false;
        return;
      }
    } else if (_brankaHit || _isBehindGoal || _isInAut) {
      // No scene controller (the developer sandbox): record the contact once and re-arm.
      if (_brankaHit) {
        Branka* goal = _trafenaBrana.Get();
        pw::Trace::Write("ball_goal", {{"goal", goal ? SideName(goal->Side()) : "?"}});
      } else if (_isBehindGoal) {
        pw::Trace::Write("ball_behind_goal", {});
      } else {
        pw::Trace::Write("ball_aut", {});
      }
      _brankaHit = _isBehindGoal = _isInAut = false;
      _canChangeState = false;
      _trafenaBrana = nullptr;
      return;
    }
  }
  if (g) {
    GameState s = g->State();
    if (g->IsPlaying() || IsPenaltyState(s) || s == GameState::Corner || s == GameState::FreeKick) {
      if (_brankaHit) {
        _watch.Called();
        ReportGoal();
        // Shuts out new goal-mouth and behind-goal contacts until GiveTo or ResetFlags opens them
        // again, so the same ball is not called twice.
        _canChangeState = false;
        _brankaHit = false;
        _isInAut = false;  // one restart per ball out: see below
        return;
      }
      if (_isBehindGoal) {
        ::BehindGoal* spot = _behindGoalSpot.Get();
        if (IMatchStats* stats = IMatchStats::Current()) {
          Branka* goal = spot ? spot->GetBranka() : nullptr;
          BallOwner* keeper = goal ? goal->Brankar() : nullptr;
          if (keeper && keeper->ParentTeam()) stats->ShotOffTarget(keeper->ParentTeam()->Side());
        }
        pw::Trace::Write("ball_behind_goal", {});
        _watch.Called();
        // An owner who took the ball out himself is passed as the last to touch it; for a free
        // ball it is the previous owner.
        g->BehindGoal(spot, HasOwner() ? Owner() : PreviousOwner());
        _canChangeState = false;
        _isBehindGoal = false;
        // A ball out past the corner meets the touch-line zone in the same step. Left set, that
        // flag would call a throw-in as soon as the goal kick or corner put the ball back in play.
        _isInAut = false;
        return;
      }
    }
    if (g->IsPlaying() && _isInAut) {
      pw::Trace::Write("ball_aut", {});
      _watch.Called();
      g->Aut();
      // While this is false, HandleTriggerEnter ignores touch-line contacts.
      _canBeAut = false;
      _isInAut = false;
      return;
    }
  }
  if (IsMoving()) {
    // Count until past the timeout: a timer that lands exactly on it would never allow a catch.
    if (cannotCatchTimer <= CannotCatchTimeout) cannotCatchTimer += pw::Time::deltaTime();
    _checkCollisions = true;
  }
}

// Judges the lines from the ball's position at each fixed step, alongside the trigger zones, so a
// ball that slips past a zone is still called. It sets the same flags as the zones, and LateUpdate
// treats both alike.
void Ball::WatchLines() {
  IMatchController* g = IMatchController::Current();
  if (!g || !g->IsPlaying() || MatchMustFinish()) {
    _watch.Reset();
    return;
  }
  if (_isInAut || _isBehindGoal || _brankaHit) return;  // a zone has called it already
  if (Stadium* s = _stadium.Get(); s && s->Field() && s->Field()->Width() > 0.0f) {
    PitchBounds b = _watch.Bounds();
    b.halfLength = s->Field()->Width();
    b.halfWidth = s->Field()->Height();
    b.ballRadius = Radius() > 0.0f ? Radius() : b.ballRadius;
    _watch.SetBounds(b);
  }
  const Vector3 p = transform().position();
  const bool belowFloor = p.y < -1.0f;
  const auto c = _watch.Step(p, pw::Time::fixedDeltaTime(), !HasOwner(), belowFloor);
  if (!c) return;
  const PitchBounds& b = _watch.Bounds();
  // Takes the larger overshoot of the two axes: with half sizes of 50 and 30, a ball at x = 53, z
  // = 31 gives 3. The result only chooses the word kept in _outHow.
  const float out = std::max(std::fabs(p.x) - b.halfLength, std::fabs(p.z) - b.halfWidth);
  _outPoint = c->at;
  _outHow = belowFloor ? "floor" : out >= OutOfPlayWatch::FarOut ? "stadium" : "over";
  if (c->line == OutLine::Touch) {
    _isInAut = true;
  } else {
    _isBehindGoal = true;
    _behindGoalSpot = nullptr;  // the controller finds the goal from the point
  }
}

void Ball::FixedUpdate() {
  if (Instance() != this) return;
  // Runs before the reset below, so a ball that fell through the floor is judged where it went and
  // not where it is put back.
  WatchLines();
  if (!IsMoving()) {
    // Measures how long the ball has not been moving; GiveTo sets it back to zero.
    _inactiveTimer += pw::Time::fixedDeltaTime();
    return;
  }
  if (!body) return;
  Vector3 p = transform().position();
  if (body->IsSleeping()) {
    // A sleeping body with ground within 0.5 below it has come to rest, so the movement ends and
    // the controller is told. With nothing beneath, no stop is reported.
    if (body->RaycastDown(p, 0.5f, inAirRaycastMask)) {
      Stop();
      if (IMatchController* g = IMatchController::Current()) g->BallStopped();
    }
    return;
  }
  if (p.y < -1.0f) {
    Stop();
    // Only the height is restored. The ball keeps its x and z and returns above the spot where it
    // fell.
    SetPosition(p, true);
    pw::Trace::Write("ball_reset", {{"x", p.x}, {"z", p.z}});
    if (IMatchController* g = IMatchController::Current()) g->BallStopped();
  }
}
