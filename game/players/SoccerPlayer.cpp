/*
 * Turns the regions handed to a footballer into runs, passes, shots and tackles. Setup resolves
 * his formation slot into regions of the grid and StartPlaying opens his play; after that
 * GiveNextRegion stores a region and raises _gotNextRegion, and UpdateAI, called from Update,
 * spends it once. Each frame a focus chase comes first and may end the frame, and a footballer
 * under the user's control never reaches the AI. Movement goes through the controller, and the
 * match, practice and ball are looked up when needed and may be absent.
 */
#include "game/players/SoccerPlayer.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/content/TeamPlayerDefinition.h"
#include "game/core/Core.h"
#include "game/core/Utils.h"
#include "game/match/Ball.h"
#include "game/match/Branka.h"
#include "game/match/GameSettings.h"
#include "game/match/MatchContracts.h"
#include "game/match/PhysicsBallMovement.h"
#include "game/match/Stadium.h"
#include "game/players/AbstractController.h"
#include "game/players/IBrankarController.h"
#include "game/players/PassMeeting.h"
#include "game/players/PlayerController.h"
#include "game/players/PlayerMovement.h"
#include "game/players/PenaltyArrow.h"
#include "game/players/TackleIndicators.h"
#include "game/players/TackleLine.h"
#include "game/players/ai/AIController.h"
#include "game/players/ai/RegionFactory.h"
#include "game/players/ai/Regions.h"

using pw::Vector3;


namespace {
IMatchController* Match() { return IMatchController::Current(); }
IPracticeController* Practice() { return IPracticeController::Current(); }

// A match rule; everything is allowed without a match or without its settings.
bool Rule(bool (GameSettings::*q)() const) {
  IMatchController* g = Match();
  GameSettings* s = g ? g->GameSettings() : nullptr;
  return !s || (s->*q)();
}

bool MatchStateIs(std::initializer_list<GameState> states) {
  IMatchController* g = Match();
  if (!g) return false;
  for (GameState s : states)
    if (g->State() == s) return true;
  return false;
}

bool PracticeModeIs(std::initializer_list<PratciseGameMode> modes) {
  IPracticeController* p = Practice();
  if (!p) return false;
  for (PratciseGameMode m : modes)
    if (p->Mode() == m) return true;
  return false;
}

Vector3 Flat(const Vector3& v) { return Vector3(v.x, 0.0f, v.z); }
void ShowTackleLines(bool on) {
  if (IMatchController* g = Match())
    if (TackleLine* l = g->TackleLine()) l->Show(on);
  if (IPracticeController* p = Practice())
    if (TackleLine* l = p->TackleLine()) l->Show(on);
}
}  // namespace

pw::Event<SoccerPlayer*>& SoccerPlayer::RegionsChanged() {
  static pw::Event<SoccerPlayer*> event;
  return event;
}

void SoccerPlayer::Awake() {
  BallOwner::Awake();
  _regions = GetComponent<::Regions>();
  _ai = GetComponent<AIController>();
  _aiNextRegion = &Region::InvalidRegion();
  SetIsPlayerControlled(false);
}

// ---- queries ----

int SoccerPlayer::ID() const { return _playerDef ? _playerDef->PlayerId() : BallOwner::ID(); }

// A goalkeeper defending a penalty is also held while he has the ball; elsewhere the lock alone
// decides.
bool SoccerPlayer::CanMove() const {
  bool keeperInPenaltyDefence = type == FieldObjectType::Goalkeeper &&
                                (MatchStateIs({GameState::PenaltyDefending}) ||
                                 PracticeModeIs({PratciseGameMode::PenaltyDefending}));
  if (keeperInPenaltyDefence) return !_isLocked && !HasBall();
  return !_isLocked;
}

Region& SoccerPlayer::RegionByPos() const { return RegionByPosition(Position()); }

Region& SoccerPlayer::RegionByPosition(const Vector3& pos) const {
  return _regions ? _regions->WorldPosToRegion(pos) : Region::InvalidRegion();
}

// Rule answers yes without a match, so the Match() test is what keeps sprinting off outside one.
bool SoccerPlayer::AllowSprint() const { return Match() && Rule(&GameSettings::AllowSprint); }

bool SoccerPlayer::GameIsPlaying() const {
  IMatchController* g = Match();
  return !g || g->IsPlaying();
}

void SoccerPlayer::ChangeState(PlayerState s, bool force) {
  if (s == _state && !force) return;
  _state = s;
  LocalPlayerChanged.Invoke();
}

Vector3 SoccerPlayer::Facing() const { return transform().forward(); }

Vector3 SoccerPlayer::AtDefaultY(const Vector3& p) const {
  return Vector3(p.x, _controller ? _controller->DefaultY() : p.y, p.z);
}

float SoccerPlayer::GroundDistanceToBall() const {
  ::Ball* b = ::Ball::Instance();
  // Far enough that the "closer than" tests on this distance fail without a ball.
  if (!b) return 1e30f;
  return pw::Vec3::Magnitude(Flat(b->Position() - Position()));
}

// The target lies ahead of him by at least minDot (dot of the unit direction with his facing).
bool SoccerPlayer::ShotAngleAllowed(const Vector3& target, float minDot) const {
  // Straight ahead gives 1, sideways 0: a minDot of 0.15 allows about 81 degrees to either side,
  // 0.4 about 66.
  return glm::dot(pw::Vec3::Normalized(target - Position()), Facing()) >= minDot;
}

bool SoccerPlayer::InGoalRange(const Region& r) const {
  TeamBase* t = ParentTeam();
  if (!t || !r.IsValid()) return false;
  // A team on the left attacks toward high columns. Region (36, 12) is in range for it but not for
  // the team on the right, which needs column 7 or less; rows 4 and 20 still count.
  bool column = t->FieldSide() == FieldSide::Left ? r.x >= 35 : r.x <= 7;
  return column && r.y >= 4 && r.y <= 20;
}

// ---- set-up ----

void SoccerPlayer::SetupData(TeamBase* team, int number, const TeamPlayerDefinition* playerDef) {
  // From here on ID() gives the definition's PlayerId. Without a definition it stays BallOwner's
  // id, and the number argument becomes the shirt number.
  _playerDef = playerDef;
  parentTeam = team;
  if (_ai) _ai->Setup(this);
  SetPlayerNumber(playerDef ? playerDef->JerseyNumber() : number);
}

void SoccerPlayer::SetupDataPratcise(TeamBase* team, int number) {
  parentTeam = team;
  SetPlayerNumber(number);
}

void SoccerPlayer::Setup(RegionFactory* factory, const ::FormationPosition& position, bool resetPosition) {
  if (_regions) _regions->Setup(factory);
  _formationPosition = position;
  _hasFormationPosition = true;
  ResetRegions(resetPosition);
}

// Looks the slot's indexes up again for the side the team plays on now, so it must run after a
// change of sides. Before Setup it does nothing, and a goalkeeper's move area is left untouched.
void SoccerPlayer::ResetRegions(bool resetPosition) {
  if (!_hasFormationPosition || !_regions) return;
  TeamBase* t = ParentTeam();
  FieldSide side = t ? t->FieldSide() : FieldSide::Left;
  _defenseRegion = &_regions->IndexToRegion(_formationPosition.DefenseRegionIndex(), side);
  if (resetPosition && _defenseRegion->IsValid()) ResetPosition();
  _attackRegion = &_regions->IndexToRegion(_formationPosition.AttackRegionIndex(), side);
  if (type != FieldObjectType::Goalkeeper) {
    _moveAreaStart = &_regions->IndexToRegion(_formationPosition.MoveStartIndex(), side);
    _moveAreaEnd = &_regions->IndexToRegion(_formationPosition.MoveEndIndex(), side);
  }
}

void SoccerPlayer::ResetPosition() {
  StopMovement(false);
  if (_regions && _defenseRegion) SetPosition(AtDefaultY(_regions->RegionToWorldPos(*_defenseRegion)));
  _isPasee = false;
  _cannotTackleTime = 0.0f;
}

void SoccerPlayer::StartPlaying() {
  if (!_ai) return;
  _gotNextRegion = false;
  _aiNextRegion = &RegionByPos();
  // Set directly instead of through ChangeState, so the event fires even when he was Idle already.
  _state = PlayerState::Idle;
  LocalPlayerChanged.Invoke();
  _isPasee = false;
  PlayerStartedPlaying.Invoke();
}

// ---- movement ----

bool SoccerPlayer::MovePlayerTo(const Vector3& destination, bool allowSprint) {
  return _controller && _controller->MovePlayerTo(destination, allowSprint, false, nullptr);
}

void SoccerPlayer::MoveAndChangeState(const Vector3& destination, bool allowSprint) {
  if (MovePlayerTo(destination, allowSprint)) ChangeState(PlayerState::Moving);
}

bool SoccerPlayer::Walk() {
  if (HasBall()) GiveBall(nullptr);
  return _controller && _controller->Walk();
}

void SoccerPlayer::Vybeh(const Vector3& entry) {
  if (!_controller || !_regions || !_defenseRegion) return;
  std::vector<Vector3> path{AtDefaultY(entry), AtDefaultY(_regions->RegionToWorldPos(*_defenseRegion))};
  // The run may end after he is gone, so the callback holds a Ref and checks it instead of
  // capturing this.
  pw::Ref<SoccerPlayer> self(this);
  _isRunningOut = true;
  _controller->MovePlayerOnPath(path, false, [self] {
    if (SoccerPlayer* p = self.Get()) p->VybehFinished();
  });
}

void SoccerPlayer::EndVybeh() { _isRunningOut = false; }

void SoccerPlayer::VybehFinished() {
  // Stretching holds him on the spot until the team ends the run-out, so only a run-out still
  // under way ends in one: after the team ended it nothing would release him.
  if (!_isRunningOut) return;
  _isRunningOut = false;
  if (_controller) _controller->Stretch(true);
}

void SoccerPlayer::DoSatne() {
  Stadium* s = Stadium::Instance();
  TeamBase* t = ParentTeam();
  if (!s || !_controller) return;
  FieldSide side = t ? t->FieldSide() : FieldSide::Left;
  pw::GameObject* field = s->FieldEntryPosition(side).Get();
  pw::GameObject* stadium = s->StadiumEntryPosition(side).Get();
  if (!field || !stadium) return;
  Vector3 a = field->transform().position(), b = stadium->transform().position();
  _controller->LookAt(a);
  _controller->MovePlayerOnPath({a, b}, false, nullptr);
}

// Three strengths of stopping: this one keeps the waiting region, StopMovement also drops it, and
// StopAll ends the focus chase as well.
void SoccerPlayer::Stop(bool force) {
  if (_controller) _controller->StopCharacter(false, force);
}

void SoccerPlayer::StopMovement(bool force) {
  if (_controller) _controller->StopCharacter(true, force);
  _gotNextRegion = false;
}

void SoccerPlayer::StopAll(bool force) {
  StopMovement(force);
  ClearFocus();
}

void SoccerPlayer::SetIsTackled() {
  if (_controller) _controller->SetIsTackled();
}

// ---- focus chase ----

void SoccerPlayer::SetFocusTarget(FieldObject* target, bool indicators) {
  if (!target) return;
  // The old target's marks go off before _focusTarget changes, because ToggleFocusTarget acts on
  // the current target. Focusing the same target again restarts the timeout.
  if (FieldObject* old = _focusTarget.Get(); old && old != target) ToggleFocusTarget(false);
  _focusTarget = target;
  _focusTimer = 0.0f;
  if (!indicators) return;
  if (IMatchController* g = Match())
    if (TackleLine* l = g->TackleLine()) l->Setup(&transform(), &target->transform());
  if (IPracticeController* p = Practice())
    if (TackleLine* l = p->TackleLine()) l->Setup(&transform(), &target->transform());
  ToggleFocusTarget(true);
}

// Shows or hides the marks of a chase. The casts rely on Type(), and a goalkeeper with the ball in
// his hands gets no ring.
void SoccerPlayer::ToggleFocusTarget(bool on) {
  FieldObject* t = _focusTarget.Get();
  if (!t) return;
  ShowTackleLines(on);
  if (t->Type() == FieldObjectType::FieldPlayer || t->Type() == FieldObjectType::Goalkeeper) {
    auto* p = static_cast<BallOwner*>(t);
    bool ring = t->Type() == FieldObjectType::FieldPlayer || !p->BallInHands();
    if (ring && p->Controller())
      if (TackleIndicators* i = p->Controller()->Indicators()) i->SetIsTacklee(on);
  } else if (t->Type() == FieldObjectType::Ball) {
    static_cast<::Ball*>(t)->IsFocused(on);
  }
}

void SoccerPlayer::DropFocus() {
  // Must come before the pointer is cleared, or the marks would stay on.
  ToggleFocusTarget(false);
  _focusTarget = nullptr;
}

void SoccerPlayer::ClearFocus() {
  if (type == FieldObjectType::Goalkeeper) return;
  if (_focusTarget) DropFocus();
}

// ---- region hand-over ----

void SoccerPlayer::GiveNextRegion(Region* nextRegion) {
  if (!nextRegion || _isPlayerControlled || _isLocked || _isPasee) return;
  Region& cur = RegionByPos();
  // Handed the cell he already stands in and was last given, he stays and turns to the ball if his
  // team has it or it lies free elsewhere. With an opponent on the ball, or a free ball in this
  // very cell, the region is taken again so that UpdateAI can tackle or fetch it.
  bool insists = _aiNextRegion && *nextRegion == *_aiNextRegion && *nextRegion == cur;
  if (insists) {
    ::Ball* b = ::Ball::Instance();
    TeamBase* t = ParentTeam();
    bool ourBall = t && t->HasBall();
    bool freeBallElsewhere = b && !b->HasOwner() && b->PositionToIndex() != nextRegion->Index;
    if (ourBall || freeBallElsewhere) {
      if (_controller && b && !_controller->IsMoving() && !HasBall()) _controller->LookAt(b->Position());
      return;
    }
  }
  _aiNextRegion = nextRegion;
  _gotNextRegion = true;
}

// ---- per frame ----

void SoccerPlayer::Update() {
  if (!GameIsPlaying()) return;
  const float dt = pw::Time::deltaTime();
  // Counts up and stops once past TackleTimeout; ResetPosition starts it again from 0.
  if (_cannotTackleTime < TackleTimeout) _cannotTackleTime += dt;
  if (_isPasee) {
    ::Ball* b = ::Ball::Instance();
    // Over when the ball lies still and can be caught, or once anybody but the passer has it
    // (he himself, or whoever won it): a receiver left marked stood out of play.
    const bool takenOver = b && b->HasOwner() && !BallOwner::Same(b->Owner(), _paseeFrom.Get());
    if (b && ((!b->IsMoving() && b->CanCatch(this)) || takenOver)) {
      _isPasee = false;
      _paseeFrom = nullptr;
    }
  }
  bool frameEnds = false;
  UpdateFocusChase(frameEnds);
  // A chase that ended or became a tackle uses up the frame, so the AI cannot override its last
  // order at once. A chase still going does not, and Update carries on below.
  if (frameEnds) return;

  if (_isPlayerControlled) {
    if (Match() && HasBall()) {
      Vector3 p = Position();
      Match()->StatUpdatedF(GameStatType::Distance, pw::Vec3::Distance(_lastPosWithBall, p));
      _lastPosWithBall = p;
    }
    return;
  }
  UpdateAI();
}

void SoccerPlayer::UpdateFocusChase(bool& frameEnds) {
  FieldObject* target = _focusTarget.Get();
  if (!target) return;
  const bool isFootballer = target->Type() == FieldObjectType::FieldPlayer || target->Type() == FieldObjectType::Goalkeeper;
  // Chasing a footballer makes sense while he has the ball, chasing the ball while nobody has it;
  // once that changes the focus is dropped.
  if (isFootballer && !static_cast<BallOwner*>(target)->HasBall()) {
    DropFocus();
    frameEnds = true;
    return;
  }
  ::Ball* ball = ::Ball::Instance();
  if (target->Type() == FieldObjectType::Ball && ball && ball->HasOwner()) {
    DropFocus();
    frameEnds = true;
    return;
  }
  _focusTimer += pw::Time::deltaTime();
  // Follows the target each frame. Only a footballer can end the chase in a tackle, measured by
  // the distance to the ball he carries rather than to him.
  if (!_isLocked && MovePlayerTo(target->Position(), AllowSprint()) && isFootballer) {
    float reach = generation == PlayerGeneration::Second ? TackleDistStart : Core::TackleDist;
    if (GroundDistanceToBall() < reach) {
      _tackleTarget = dynamic_cast<SoccerPlayer*>(target);
      DropFocus();
      TacklePlayer(false);
      frameEnds = true;
      return;
    }
  }
  if (_focusTimer >= FocusTimeout) {
    // Gives up by moving away: with the target (3, 0, 4) off, reversed is (-0.6, 0, -0.8), a unit
    // direction handed over with the third argument true, where MovePlayerTo passes false for a
    // destination.
    Vector3 reversed = -pw::Vec3::Normalized(Flat(target->Position() - Position()));
    if (_controller) _controller->MovePlayerTo(reversed, AllowSprint(), true, nullptr);
    DropFocus();
    frameEnds = true;
  }
}

float SoccerPlayer::RunSpeed() const {
  auto* c = dynamic_cast<PlayerController*>(_controller.Get());
  const PlayerMovement* m = c ? c->Agent() : nullptr;
  // Without a usable agent the constant pace from PassMeeting is used. The negated comparison also
  // catches NaN.
  if (!m || m->IsInert() || !(m->movementSpeed > 0.0f)) return PassMeeting::RunSpeed;
  IMatchController* g = Match();
  return m->movementSpeed * (g ? g->BaseSpeed() : 1.0f);
}

bool SoccerPlayer::PassIsOn(const Vector3& mate, const Vector3& target) const {
  IMatchController* g = Match();
  TeamBase* team = ParentTeam();
  TeamBase* other = g && team ? g->OtherTeam(team) : nullptr;
  std::vector<Vector3> opponents;
  std::vector<float> paces;
  if (other)
    for (const auto& ref : other->Players())
      if (SoccerPlayer* o = ref.Get()) {
        // The lists run in parallel, so a position and its pace must be added together.
        // Goalkeepers are included.
        opponents.push_back(o->Position());
        paces.push_back(o->RunSpeed());
      }
  return PassMeeting::PassIsOn(Position(), mate, target, opponents, paces);
}

// Runs each frame he is the marked receiver: toward the computed meeting point while the ball
// moves, toward the ball itself once it lies still. Height is ignored, and within 1 unit he gets
// no more run orders and, when standing, turns to the ball.
void SoccerPlayer::MeetPass() {
  ::Ball* b = ::Ball::Instance();
  if (!b || b->HasOwner() || !_controller || _isLocked || !Match()) return;
  const Vector3 pos = Position();
  Vector3 meet = b->Position();
  if (b->IsMoving() && b->body)
    meet = PassMeeting::MeetPoint(pos, b->Position(), b->body->Velocity(), !b->CanBeFocused(), b->Target(), RunSpeed());
  meet = AtDefaultY(meet);
  if (pw::Vec3::Magnitude(Flat(meet - pos)) > 1.0f) {
    MoveAndChangeState(meet, AllowSprint());
  } else if (!_controller->IsMoving()) {
    _controller->LookAt(b->Position());
  }
}

// Decides in a fixed order: first-time shot, pass to meet, then the waiting region, tried as a
// shot, a pass to a standing team-mate or a tackle, then a pass into space and last a run.
void SoccerPlayer::UpdateAI() {
  IMatchController* g = Match();
  TeamBase* team = ParentTeam();
  ::Ball* ball = ::Ball::Instance();
  const Vector3 pos = Position();

  // A pass received in the air may be shot first time.
  if (_canDoOneTimeShot && HasBall() && _controller && _controller->CanShoot()) {
    // Cleared before the remaining checks, so the chance is used up even when no shot follows.
    _canDoOneTimeShot = false;
    Stadium* s = Stadium::Instance();
    if (g && team && s && Rule(&GameSettings::AllowShooting) && InGoalRange(RegionByPos())) {
      Branka* goal = s->Branka(team->FieldSide() == FieldSide::Left ? FieldSide::Right : FieldSide::Left);
      if (goal) {
        Vector3 target = AtDefaultY(goal->BrankarSpot());
        if (glm::dot(pw::Vec3::Normalized(target - pos), Facing()) > 0.0f) {
          _shotPower = 0.8f;
          ShootBall(target);
          return;
        }
      }
    }
  }

  if (_isPasee) {
    MeetPass();
    return;
  }
  if (!_gotNextRegion || !_regions || !_aiNextRegion) return;
  // Spent here: until GiveNextRegion stores another, later frames leave the current move running.
  _gotNextRegion = false;
  _shouldBeTackling = false;
  Region& cur = RegionByPos();
  Region& next = *_aiNextRegion;
  const float defaultY = _controller ? _controller->DefaultY() : pos.y;
  auto centre = [&](const Region& r) {
    Vector3 c = _regions->RegionToWorldPos(r);
    return Vector3(c.x, defaultY, c.z);
  };
  TeamBase* other = g && team ? g->OtherTeam(team) : nullptr;

  bool pressed = false;
  if (cur.IsValid() && _regions->CheckFlag(cur.Index, RegionFlags::ENEMYON_FLAG)) {
    // An opponent in his cell presses him. With the ball, the first field opponent found there
    // decides, and counts when ahead within about 75 degrees: one behind his back leaves him free
    // to shoot or pass.
    pressed = true;
    if (HasBall() && other) {
      for (const auto& ref : other->Players()) {
        SoccerPlayer* o = ref.Get();
        if (!o || o->Type() == FieldObjectType::Goalkeeper || !(o->RegionByPosition(o->Position()) == cur)) continue;
        pressed = glm::dot(pw::Vec3::Normalized(o->Position() - pos), Facing()) >= 0.25f;
        break;
      }
    }
  }

  bool runAtGoal = false;
  SoccerPlayer* receiver = nullptr;
  if (HasBall()) {
    if (Rule(&GameSettings::AllowShooting) && _controller && _controller->CanShoot() && InGoalRange(next) && !pressed &&
        _regions->IsAwayGoal(team, next)) {
      std::array<Region*, 4> trajectory{};
      int n = _regions->Trajectory(cur, next, trajectory);
      // The n test goes first, since with no cells on the way trajectory[0] is still null.
      // Otherwise just the first cell is checked for an opponent.
      if (n == 0 || !_regions->CheckFlag(trajectory[0]->Index, RegionFlags::ENEMYON_FLAG)) {
        float w = _regions->Factory() ? _regions->Factory()->RegionWidth() : 0.0f;
        // Aims one region width beyond the cell, toward the goal attacked: centre x 50 and width 2
        // give 52 for the left side, 48 for the right.
        Vector3 target = centre(next) + Vector3(team->FieldSide() == FieldSide::Left ? w : -w, 0.0f, 0.0f);
        if (ShotAngleAllowed(target, 0.15f)) {
          _shotPower = 0.7f;
          ShootBall(target);
          return;
        }
        MoveAndChangeState(target, AllowSprint());
        // He turns toward goal by running; the flag keeps the end of this method from stopping
        // him. The code below may still find a pass this frame.
        runAtGoal = true;
      }
    }
    if (Rule(&GameSettings::AllowShortPass) && _controller && _controller->CanPass() &&
        _regions->CheckFlag(next.Index, RegionFlags::TEAMON_FLAG)) {
      bool inRange = true;
      if (Rule(&GameSettings::UseShortPassMaxRange)) {
        GameSettings* s = g ? g->GameSettings() : nullptr;
        int mn = s ? s->ShortPassMinRange() : 1, mx = s ? s->ShortPassMaxRange() : 12;
        int dx = std::abs(next.x - cur.x), dy = std::abs(next.y - cur.y);
        // Both bounds are exclusive and apply to each axis: with 1 and 12, dx 3 and dy 2 pass, dx
        // 12 does not.
        inRange = dx > mn && dx < mx && dy > mn && dy < mx;
      }
      if (inRange && ShotAngleAllowed(centre(next), 0.4f) && team) {
        for (const auto& ref : team->Players()) {
          SoccerPlayer* m = ref.Get();
          if (!m || m == this || m->Type() == FieldObjectType::Goalkeeper) continue;
          if (!(m->RegionByPosition(m->Position()) == next)) continue;
          // A team-mate on the move may leave the cell before the ball comes, so this pass is for
          // standing ones.
          if (m->Controller() && m->Controller()->IsMoving()) continue;
          receiver = m;
          break;
        }
      }
    }
  } else if (Rule(&GameSettings::AllowTackle) && _controller && _controller->CanTackle() && ball &&
             _regions->CheckFlag(next.Index, RegionFlags::ENEMYWITHBALL_FLAG) && ball->HasOwner()) {
    BallOwner* owner = ball->Owner();
    bool tackleable = (owner->Type() == FieldObjectType::FieldPlayer || !owner->BallInHands()) && team &&
                      owner->ParentTeam() && owner->ParentTeam()->Side() != team->Side() && owner->CanBeTackled();
    // True for 51 to 99 out of 0 to 99, so he goes in 49 times in 100 on average.
    if (tackleable && pw::Random::IntInclusive(0, 99) > 50) {
      RegionFactory* f = _regions->Factory();
      if (f && GroundDistanceToBall() < f->TackleSafeDistance()) {
        _shouldBeTackling = true;
        _tackleTarget = dynamic_cast<SoccerPlayer*>(owner);
        TacklePlayer(false);
        return;
      }
    }
  }

  {
    if (receiver) {
      PassBall(receiver, false, Vector3(0.0f));
      return;
    }
    const bool freeBall = ball && !ball->HasOwner();
    const int ballIndex = ball ? ball->PositionToIndex() : -1;
    // Ball held by anyone, or free outside the next cell: the cell itself is what he plays for.
    // Free inside the next cell: he runs to the ball below. Without a ball neither branch applies
    // and he ends up stopping.
    if (HasBall() || (ball && ball->HasOwner()) || (freeBall && ballIndex != next.Index)) {
      if (HasBall() && Rule(&GameSettings::AllowDirectPass) && _controller && _controller->CanPass() && !pressed &&
          _regions->CheckFlag(next.Index, RegionFlags::TEAMFOV_FLAG)) {
        Vector3 c = centre(next);
        // The cell lies ahead of a team-mate: the pass is his, aimed where he can meet it, and
        // played only when it gets there.
        SoccerPlayer* mate = team ? team->GetClosestPlayer(c, this, false) : nullptr;
        const Vector3 lead = mate ? AtDefaultY(PassMeeting::LeadPoint(pos, mate->Position(), c, mate->RunSpeed())) : c;
        // Too far to the side for a pass, so he runs to the cell with the ball instead.
        if (!ShotAngleAllowed(c, 0.1f)) {
          MoveAndChangeState(c, AllowSprint());
          return;
        }
        if (!mate) {
          PassBall(c);
          return;
        }
        // If refused, control falls through to the run below and he keeps the ball.
        if (PassIsOn(mate->Position(), lead)) {
          PassBall(mate, true, lead);
          return;
        }
      }
      if (Rule(&GameSettings::AllowMovement) && _regions->CheckFlag(next.Index, RegionFlags::MOVERANGE_FLAG)) {
        MoveAndChangeState(centre(next), AllowSprint());
        return;
      }
    } else if (freeBall && ballIndex == next.Index) {
      if (Rule(&GameSettings::AllowMovement) && _regions->CheckFlag(ballIndex, RegionFlags::MOVERANGE_FLAG)) {
        MoveAndChangeState(AtDefaultY(ball->Position()), AllowSprint());
        return;
      }
    }
  }

  if (!runAtGoal) {
    // Reached when nothing above took the cell. next refers to the handed region itself, so the
    // offset stays on it after this call.
    next.AddOffset(-10, 2);
    if (_controller && _controller->IsMoving()) StopMovement(false);
  }
}
