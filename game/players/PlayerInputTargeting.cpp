// Where the user's passes and shots go and who takes over control.
#include "game/match/Ball.h"
#include "game/match/Branka.h"
#include "game/match/FootballMath.h"
#include "game/match/MatchContracts.h"
#include "game/match/PhysicsBallMovement.h"
#include "game/match/Stadium.h"
#include "game/players/AbstractController.h"
#include "game/players/PlayerInputManager.h"
#include "game/players/SoccerPlayer.h"

using pw::Vector3;

// Tries the pass in tiers: the team-mate in front whose pass point is closest, else whoever the
// team finds closest to a point 30 units ahead, else a ball into space. If CanPass refuses, the
// press is kept in _passQueued and nothing is kicked; without the ball it is simply dropped. A
// pass that goes ahead clears a queued shot, so an earlier press does not follow it.
void PlayerInputManager::PassToBest() {
  AbstractController* c = _currentController.Get();
  SoccerPlayer* p = Footballer();
  if (!c || !p || !p->HasBall()) return;
  if (!c->CanPass()) {
    _passQueued = true;
    return;
  }
  _shotQueued = false;
  const Vector3 pos = c->transform().position();
  const Vector3 look = c->LookDirection();
  TeamBase* team = p->ParentTeam();
  TeamBase* other = team ? OtherTeam(team) : nullptr;
  Vector3 g(0.0f);
  bool goalKnown = false;
  if (other && other->Branka()) {
    Vector3 spot = other->Branka()->BrankarSpot();
    g = Vector3(spot.x, c->DefaultY(), spot.z);
    goalKnown = true;
  }
  const Vector3 ahead = pos + look * 30.0f;
  if (!team) {
    p->PassBall(ahead);
    return;
  }
  // A second-generation keeper skips the search, so his pass goes straight to the fallbacks at the
  // bottom.
  const bool secondKeeper = c->Type() == FieldObjectType::Goalkeeper && p->Generation() == PlayerGeneration::Second;
  SoccerPlayer* best = nullptr;
  Vector3 bestPoint(0.0f);
  float bestSq = 0.0f;
  if (!secondKeeper) {
    for (const auto& ref : team->Players()) {
      SoccerPlayer* mate = ref.Get();
      if (!mate || mate == p) continue;
      const Vector3 mp = mate->Position();
      Vector3 point = mp;
      AbstractController* mc = mate->Controller();
      // A mate who stands still is led: his pass point is where the look line crosses his own line
      // to the goal. If no crossing is found he drops out of the search. A moving mate is judged
      // by his present position, as is everyone when the goal is unknown.
      if (goalKnown && !(mc && mc->IsMoving())) {
        Vector3 q;
        if (!FootballMath::LineLineIntersection(q, pos, look, mp, pw::Vec3::Normalized(g - mp))) continue;
        float d = pw::Vec3::Distance(q, pos);
        // Long leads are shortened: the factor falls from 1 at 4 units to 0.75 at 50 and beyond. A
        // crossing 27 units away gives (27 - 4) / 46 = 0.5, a factor of 0.875 and a point about
        // 23.6 units off.
        float f = pw::Mathf::Lerp(1.0f, 0.75f, (pw::Mathf::Clamp(d, 4.0f, 50.0f) - 4.0f) / 46.0f);
        point = pos + pw::Vec3::Normalized(q - pos) * d * f;
      }
      // The front test takes the mate's own position, but the range test below takes the pass
      // point, so a mate close by can still fail on a far point. Both range limits are exclusive.
      if (glm::dot(pw::Vec3::Normalized(mp - pos), look) <= 0.0f) continue;
      float s = pw::Vec3::SqrMagnitude(point - pos);
      if (!(s > MinPassDistance * MinPassDistance && s < MaxPassDistance * MaxPassDistance)) continue;
      if (!best || s < bestSq) {
        best = mate;
        bestSq = s;
        bestPoint = point;
      }
    }
  }
  if (best) {
    p->PassBall(best, true, bestPoint);
    return;
  }
  SoccerPlayer* m = team->GetClosestPlayer(ahead, nullptr, false);
  bool alone = true;
  // Empty slots and the passer himself do not count as company.
  for (const auto& ref : team->Players()) alone = alone && (!ref.Get() || ref.Get() == p);
  if (alone)
    p->PassBall(pos + look * (MaxFreePass * pw::Mathf::Clamp01(p->ShotPower())));  // nobody to find: the bar sets the length
  else if (!m || m == p)
    p->PassBall(ahead);
  else
    p->PassBall(m, true, ahead);
}

// Unlike PassToBest, this goes by the body's forward and not the look direction, sets no distance
// limit and queues nothing when the pass is refused. With nobody in the cone the ball stays where
// it is.
void PlayerInputManager::PassToNearest() {
  AbstractController* c = _currentController.Get();
  SoccerPlayer* p = Footballer();
  if (!c || !p || !c->CanPass() || !p->HasBall() || !p->ParentTeam()) return;
  const Vector3 pos = p->Position(), fwd = p->transform().forward();
  SoccerPlayer* best = nullptr;
  float bestSq = 0.0f;
  for (const auto& ref : p->ParentTeam()->Players()) {
    SoccerPlayer* mate = ref.Get();
    if (!mate || mate == p) continue;
    // A cosine of 0.6 is about 53 degrees, so mates further than that to either side are left out.
    if (glm::dot(pw::Vec3::Normalized(mate->Position() - pos), fwd) < 0.6f) continue;
    float s = pw::Vec3::SqrMagnitude(mate->Position() - pos);
    if (!best || s < bestSq) {
      best = mate;
      bestSq = s;
    }
  }
  if (best) p->PassBall(best, false, Vector3(0.0f));
}

// Aims at the opposing keeper on set pieces; otherwise shoots along the look direction, with a
// length taken from the distance to the keeper or goal. A press that CanShoot refuses waits in
// _shotQueued, and a shot that goes ahead clears a queued pass.
void PlayerInputManager::ShootBall(bool isOneTouch) {
  AbstractController* c = _currentController.Get();
  SoccerPlayer* p = Footballer();
  Ball* b = _ball.Get();
  if (!c || !p || !b || !CanPressShootButton() || !HasBall()) return;
  if (!c->CanShoot()) {
    _shotQueued = true;
    return;
  }
  _passQueued = false;
  IMatchController* g = IMatchController::Current();
  IPracticeController* pr = IPracticeController::Current();
  Stadium* stadium = Stadium::Instance();
  TeamBase* other = p->ParentTeam() ? OtherTeam(p->ParentTeam()) : nullptr;
  const float ballY = b->Movement() ? b->Movement()->DefaultY() : 0.01f;

  BallOwner* keeper = nullptr;
  const bool practicePenalty = pr && pr->Mode() == PratciseGameMode::PenaltyAttacking && stadium;
  // Practice penalties take the keeper from the right-hand goal, without asking for an opposing
  // team.
  if (practicePenalty) {
    Branka* right = stadium->Branka(FieldSide::Right);
    keeper = right ? right->Brankar() : nullptr;
  } else if (other) {
    keeper = other->Brankar();
  }
  Vector3 target;
  const GameState s = g ? g->State() : GameState::Unknown;
  const bool setPiece =
      (g && keeper && (s == GameState::PenaltyAttacking || s == GameState::Corner || s == GameState::FreeKick)) ||
      (practicePenalty && keeper);
  if (setPiece) {
    target = keeper->Position();
  } else {
    bool known = false;
    Vector3 t(0.0f);
    float base = 30.0f;
    if (keeper) {
      t = keeper->Position();
      base = pw::Vec3::Distance(p->Position(), t);
      known = true;
    } else {
      // The goal spot stands in for a missing keeper. In corner practice the goal is chosen by the
      // corner's side, otherwise by the opposing team's side. With neither, the base length stays
      // 30.
      Branka* goal = nullptr;
      if (stadium && g && other)
        goal = stadium->Branka(other->FieldSide());
      else if (stadium && pr)
        goal = pr->IsCornerPratcise() ? stadium->Branka(pr->CornerSide())
               : other               ? stadium->Branka(other->FieldSide())
                                     : nullptr;
      if (goal) {
        t = goal->BrankarSpot();
        base = pw::Vec3::Distance(p->Position(), t);
        known = true;
      }
    }
    const float distance = b->Movement() ? b->Movement()->ClampMultDistance(base) : base;
    Vector3 dir = c->LookDirection();
    if (isOneTouch && known) {
      Vector3 toT = pw::Vec3::Normalized(Vector3(t.x, ballY, t.z) - p->Position());
      // A one-touch shot is turned onto the target only if that lies within 90 degrees of the look
      // direction; a footballer looking away keeps his own direction.
      if (glm::dot(toT, dir) >= 0.0f) dir = toT;
    }
    target = p->Position() + dir * distance;
  }
  if (isOneTouch) p->SetShotPower(0.75f);
  p->ShootBall(Vector3(target.x, ballY, target.z));
}

// Hands control to the team-mate closest to the ball, leaving out goalkeepers and the current
// footballer. Without a ball nobody qualifies and slot 0 is used. Queued presses are cleared even
// if no one is found, since they belonged to the footballer being left.
void PlayerInputManager::ChangePlayer() {
  SoccerPlayer* p = Footballer();
  TeamBase* team = p ? p->ParentTeam() : nullptr;
  Ball* b = _ball.Get();
  if (!_currentController || !team) return;
  SoccerPlayer* chosen = nullptr;
  float bestSq = 0.0f;
  for (const auto& ref : team->Players()) {
    SoccerPlayer* m = ref.Get();
    if (!m || m == p || m->Type() == FieldObjectType::Goalkeeper || !b) continue;
    float s = pw::Vec3::SqrMagnitude(b->Position() - m->Position());
    if (!chosen || s < bestSq) {
      chosen = m;
      bestSq = s;
    }
  }
  // Slot 0 when nobody qualifies; an empty slot 0 changes nothing.
  if (!chosen && !team->Players().empty()) chosen = team->Players().front().Get();
  _shotQueued = _passQueued = false;
  if (!chosen) return;
  if (IMatchController* g = IMatchController::Current())
    g->SwitchControlledPlayer(chosen, false, false);
  else if (IPracticeController* pr = IPracticeController::Current())
    pr->SwitchControlledPlayer(chosen, false, false);
}

// The queued kicks are cleared only once there is an owner who can be focused; a refused tackle
// leaves them standing. FocusBall clears them in every case.
void PlayerInputManager::TacklePlayer() {
  Ball* b = _ball.Get();
  SoccerPlayer* p = Footballer();
  if (!CanTackle() || !b || !p) return;
  BallOwner* owner = b->Owner();
  if (!owner || !owner->CanBeFocused()) return;
  _shotQueued = _passQueued = false;
  p->SetFocusTarget(owner, true);
}

void PlayerInputManager::FocusBall() {
  _shotQueued = _passQueued = false;
  SoccerPlayer* p = Footballer();
  if (p && _ball) p->SetFocusTarget(_ball.Get(), true);
}
