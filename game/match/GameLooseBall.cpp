// The match controller's loose-ball rule: a ball nobody holds is always wanted. The brains go for
// a ball on their grid; where they leave it lying or rolling (off the grid, a pass gone astray, a
// ball that stopped beside a footballer outside his pickup zone), the nearest field player of each
// side goes for it and takes it once it lies at his feet. A computer footballer stuck on the ball
// (nowhere his brain may carry it, nobody he may pass to) plays it on after a while.
#include <cmath>
#include <limits>

#include "engine/core/Time.h"
#include "game/match/Ball.h"
#include "game/match/BallBody.h"
#include "game/match/Game.h"
#include "game/match/GameSettings.h"
#include "game/match/Team.h"
#include "game/players/AbstractController.h"
#include "game/players/PassMeeting.h"
#include "game/players/SoccerPlayer.h"

using pw::Vector3;

namespace {
float Ground(const Vector3& a, const Vector3& b) { return pw::Vec3::Distance(Vector3(a.x, 0.0f, a.z), Vector3(b.x, 0.0f, b.z)); }
float Speed(Ball* b) { return b && b->body ? pw::Vec3::Magnitude(b->body->Velocity()) : 0.0f; }
}  // namespace

void Game::LooseBallStep() {
  Ball* b = TheBall();
  if (!b || b->HasOwner() || b->Parent() || BallIsLocked()) {
    _looseBallTime = _looseBallOrderTime = 0.0f;
    return;
  }
  const float dt = pw::Time::deltaTime();
  _looseBallTime += dt;
  const Vector3 at = b->Position();
  const bool slow = !b->IsMoving() || Speed(b) < LooseBallSlowSpeed;
  // A ball still rolling fast (a long pass nobody reached, a deflection) is wanted too: each side's
  // nearest goes to where he meets it, rather than waiting for it to come to rest.
  if (_looseBallTime < (slow ? LooseBallWantTime : LooseBallMovingWantTime)) return;
  _looseBallOrderTime -= dt;
  const bool order = _looseBallOrderTime <= 0.0f;
  if (order) _looseBallOrderTime = LooseBallOrderInterval;
  ::GameSettings* rules = GameSettings();
  const bool sprint = rules && rules->AllowSprint();
  SoccerPlayer* taker = nullptr;
  float takerDistance = std::numeric_limits<float>::max();
  for (Team* t : {teamA.Get(), teamB.Get()}) {
    if (!t) continue;
    SoccerPlayer* p = t->GetClosestPlayer(at, nullptr, false);
    if (!p || p->IsPlayerControlled() || p->IsLocked() || p->IsDummy()) continue;
    const float d = Ground(p->Position(), at);
    if (d < takerDistance) {
      takerDistance = d;
      taker = p;
    }
    if (order && d > LooseBallTakeReach)
      if (AbstractController* c = p->Controller()) {
        Vector3 to = at;
        if (!slow && b->body) {
          to = PassMeeting::MeetPoint(p->Position(), at, b->body->Velocity(), !b->CanBeFocused(), b->Target());
          to.y = at.y;
        }
        c->MovePlayerTo(to, sprint, false, nullptr);
      }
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
