// The match controller's loose-ball rule: a ball nobody holds is always wanted. The brains go for
// a ball on their grid; where they leave it lying or rolling (off the grid, a pass gone astray, a
// ball that stopped beside a footballer outside his pickup zone), the field player of each side
// who gets to its path first goes to meet it there, and the one at the ball takes it once it lies
// at his feet. A computer footballer stuck on the ball (nowhere his brain may carry it, nobody he
// may pass to) plays it on after a while.
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Time.h"
#include "game/match/Ball.h"
#include "game/match/BallBody.h"
#include "game/match/Game.h"
#include "game/match/GameSettings.h"
#include "game/match/LooseBallPath.h"
#include "game/match/Stadium.h"
#include "game/match/Team.h"
#include "game/players/AbstractController.h"
#include "game/players/SoccerPlayer.h"

using pw::Vector3;

namespace {
float Ground(const Vector3& a, const Vector3& b) { return pw::Vec3::Distance(Vector3(a.x, 0.0f, a.z), Vector3(b.x, 0.0f, b.z)); }
float Speed(Ball* b) { return b && b->body ? pw::Vec3::Magnitude(b->body->Velocity()) : 0.0f; }
}  // namespace

void Game::LooseBallStep() {
  Ball* b = TheBall();
  if (!b || b->HasOwner() || b->Parent() || BallIsLocked()) {
    _looseBallTime = 0.0f;
    _looseBallChasers[0] = _looseBallChasers[1] = nullptr;
    return;
  }
  const float dt = pw::Time::deltaTime();
  _looseBallTime += dt;
  const Vector3 at = b->Position();
  const bool slow = !b->IsMoving() || Speed(b) < LooseBallSlowSpeed;
  // A ball still rolling fast (a long pass nobody reached, a deflection) is wanted too: each side's
  // footballer goes to where he meets it, rather than waiting for it to come to rest. Only a pass
  // with its man still going to meet it is left to him a while; a ball knocked on by a tackle, a
  // shot or one off a body is nobody's.
  bool awaited = false;
  for (Team* t : {teamA.Get(), teamB.Get()})
    if (t)
      for (const auto& ref : t->Players())
        if (ref && ref->IsPasee()) awaited = true;
  const float want = !awaited ? LooseBallFreeWantTime : slow ? LooseBallWantTime : LooseBallMovingWantTime;
  if (_looseBallTime < want) return;
  ::GameSettings* rules = GameSettings();
  const bool sprint = rules && rules->AllowSprint();
  // Where it goes from here: from its own flight, not its kick's aim (a ball off a body flies
  // elsewhere), and nobody sent past a line.
  const std::vector<LooseBallPath::Sample> path = LooseBallPath::PathOf(*b, _stadium.Get());
  auto meet = [&](const SoccerPlayer* p) {
    return LooseBallPath::Meet(p->Position(), std::max(LooseBallChaseSpeed, p->RunSpeed()), LooseBallChaseReaction,
                               LooseBallPath::TakeHeight, path);
  };
  auto canChase = [](const SoccerPlayer* p) {
    return p && p->Type() == FieldObjectType::FieldPlayer && !p->IsPlayerControlled() && !p->IsLocked() &&
           !p->IsDummy() && p->Controller();
  };
  SoccerPlayer* taker = nullptr;
  float takerDistance = std::numeric_limits<float>::max();
  Team* teams[2] = {teamA.Get(), teamB.Get()};
  for (int side = 0; side < 2; ++side) {
    Team* t = teams[side];
    if (!t) continue;
    // The one at the ball takes it; the chase goes to whoever is first on its path.
    if (SoccerPlayer* p = t->GetClosestPlayer(at, nullptr, false); canChase(p)) {
      const float d = Ground(p->Position(), at);
      if (d < takerDistance) {
        takerDistance = d;
        taker = p;
      }
    }
    SoccerPlayer* chaser = _looseBallChasers[side].Get();
    if (chaser && (!canChase(chaser) || !t->Owns(chaser))) chaser = nullptr;
    LooseBallPath::Meeting chase{};
    if (chaser) chase = meet(chaser);
    for (const auto& ref : t->Players()) {
      SoccerPlayer* p = ref.Get();
      if (p == chaser || !canChase(p)) continue;
      const LooseBallPath::Meeting m = meet(p);
      if (!chaser || m.time < chase.time - LooseBallChaseSwitch) {
        chaser = p;
        chase = m;
      }
    }
    _looseBallChasers[side] = pw::Ref<SoccerPlayer>(chaser);
    if (!chaser) continue;
    const float toMeet = Ground(chaser->Position(), chase.at);
    if (Ground(chaser->Position(), at) <= LooseBallTakeReach && toMeet <= LooseBallTakeReach) continue;
    AbstractController* c = chaser->Controller();
    Vector3 to = chase.at;
    to.y = at.y;
    c->MovePlayerTo(to, sprint, false, nullptr);
    // A computer footballer runs unless asked to sprint; near the point he slows to take it. One
    // whose run is quicker than the chase is reckoned at needs no sprint.
    if (sprint && chaser->RunSpeed() < LooseBallChaseSpeed) c->UpdateSprint(toMeet > LooseBallSprintFrom);
  }
  // His pickup zone may never meet a ball that stopped just out of it while he stood still.
  if (taker && takerDistance <= LooseBallTakeReach && b->CanCatch(taker) && Speed(b) < LooseBallTakeSpeed) {
    b->Stop();
    taker->GiveBall(b);
    _looseBallTime = 0.0f;
  }
}

void Game::HeldBallStep() {
  Ball* b = TheBall();
  auto* holder = b ? dynamic_cast<SoccerPlayer*>(b->Owner()) : nullptr;
  if (!holder || holder != _heldBy.Get()) {
    _heldBy = pw::Ref<SoccerPlayer>(holder);
    _heldTime = 0.0f;
    _heldKickTried = false;
    return;
  }
  _heldTime += pw::Time::deltaTime();
  // The user plays his own ball; a keeper's hold in his hands has its own timer.
  if (holder->IsPlayerControlled() || holder->IsLocked() || holder->IsDummy()) return;
  if (holder->Type() == FieldObjectType::Goalkeeper && _goalkeeperHasBall) return;
  Team* t = TeamOf(holder);
  if (!t) return;
  const Vector3 p = holder->Position();
  // Within shooting range of the goal he attacks he shoots soon; elsewhere he passes to the
  // nearest mate after a longer while.
  const float goalX = t->FieldSide() == FieldSide::Left ? HeldBallGoalX : -HeldBallGoalX;
  const bool inRange = holder->Type() == FieldObjectType::FieldPlayer && std::fabs(p.z) < HeldBallShotWidth &&
                       (goalX > 0.0f ? p.x > goalX - HeldBallShotRange : p.x < goalX + HeldBallShotRange);
  if (_heldTime < (_heldKickTried ? HeldBallKickRetry : inRange ? HeldBallShotLimit : HeldBallLimit)) return;
  // A first-generation footballer turning with the ball can neither shoot nor pass, and his own
  // decisions wait for the turn's end: so does this kick, instead of cutting into the turn.
  if (holder->Type() == FieldObjectType::FieldPlayer)
    if (const AbstractController* c = holder->Controller(); !c || !(inRange ? c->CanShoot() : c->CanPass())) return;
  _heldTime = 0.0f;  // tried; again after another while if his kick did not come
  if (holder->Type() == FieldObjectType::Goalkeeper) {
    holder->ShootBall(Vector3(t->FieldSide() == FieldSide::Right ? 25.0f : -25.0f, 0.0f, 0.0f), false);
    return;
  }
  _heldKickTried = true;
  if (inRange) {
    holder->ShootBall();
    return;
  }
  // Named as the receiver: he goes to meet it.
  SoccerPlayer* mate = t->GetClosestPlayer(p, holder, false);
  const float ownLine = -goalX;
  const float fromLine = std::fabs(p.x - ownLine);
  if (fromLine < HeldBallOwnEnd)
    if (SoccerPlayer* ahead = t->GetClosestPlayerWhere(p, holder, false, [&](const SoccerPlayer& m) {
          return std::fabs(m.Position().x - ownLine) >= fromLine;
        }))
      mate = ahead;
  if (mate) holder->PassBall(mate, false, Vector3(0.0f));
}
