/*
 * Runs a drill in which the user must reach a goal zone while a wall zone advances and opponents
 * patrol between paired points, each carrying a zone along. Update moves the opponents, their
 * zones and the wall; UpdateProgress turns a zone the user enters into a win or a loss, and
 * CheckFlags turns ball flags into a loss. Both results go through Outcome, and blockAll gates
 * movement and results alike.
 */
#include "game/minigames/challenge/DeathOfWall.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/core/Core.h"
#include "game/match/Team.h"
#include "game/minigames/career/MiniGameTrace.h"
#include "game/players/AbstractController.h"
#include "game/players/SoccerPlayer.h"
#include "game/practice/PratciseCheckpoint.h"
#include "game/practice/PratciseGame.h"

namespace Steps = CareerDrillSteps;

void DeathOfWall::Init(const PratciseDefinition* def) {
  SetUp(def, Core::CameraModeDefaultNoTiltWithOffset, true, true);
  if (Team* a = teamA.Get()) a->Setup(1, TeamSide::Home, FieldSide::Left);
  // One opponent is requested per moving zone, because index i ties together badPlayers,
  // movingCheckpoints, fromPos and toPos; keep those lists in the same order.
  badPlayers = MakeOpponents(static_cast<int>(movingCheckpoints.size()));
}

void DeathOfWall::Restart(bool first) {
  if (first) WaitForFirstTap();
  else Play();
  // Runs on both branches, so a first attempt and a repeat begin from the same layout.
  RestartPlayerPosition();
  ResetObjects();
}

void DeathOfWall::Play() { PlayDrill(); }

void DeathOfWall::RestartPlayerPosition() { PutUserBack(); }

void DeathOfWall::ResetObjects() {
  if (PratciseCheckpoint* w = wall.Get()) {
    w->RedColors();
    w->transform().SetLocalPosition({WallStart, 0.0f, 0.0f});
  }
  for (size_t i = 0; i < badPlayers.size(); ++i) {
    SoccerPlayer* o = badPlayers[i].Get();
    if (!o) continue;
    o->StopAll(true);
    if (i < fromPos.size() && fromPos[i]) o->SetPosition(fromPos[i]->transform().position(), true);
    if (i < movingCheckpoints.size())
      if (PratciseCheckpoint* z = movingCheckpoints[i].Get()) {
        z->RedColors();
        // Read after the opponent has been put back, so the zone lands on its start point; the
        // zone keeps its own height.
        const pw::Vector3 p = o->transform().position();
        z->transform().SetPosition({p.x, z->transform().position().y, p.z});
      }
  }
  for (size_t i = 0; i < checkpoints.size(); ++i)
    if (PratciseCheckpoint* z = checkpoints[i].Get()) {
      // Index 0 only picks the colour. Winning is decided by the zone's tag in UpdateProgress, so
      // the goal zone has to be first here and also carry GoalTag.
      if (i == 0) z->GreenColors(false);
      else z->RedColors();
    }
}

// Picks the end farther from `at`. With ends at x 0 and 10, an opponent at 2 is sent to 10 and one
// at 9 to 0; a tie goes to the from point. If either end is missing it returns `at`.
pw::Vector3 DeathOfWall::PatrolDestination(size_t i, const pw::Vector3& at) const {
  const pw::GameObject* from = i < fromPos.size() ? fromPos[i].Get() : nullptr;
  const pw::GameObject* to = i < toPos.size() ? toPos[i].Get() : nullptr;
  if (!from || !to) return at;
  const pw::Vector3 a = from->transform().position(), b = to->transform().position();
  return pw::Vec3::Distance(at, a) < pw::Vec3::Distance(at, b) ? b : a;
}

void DeathOfWall::Update() {
  if (blockAll.IsSet()) return;
  UpdateObjects(pw::Time::deltaTime());
}

void DeathOfWall::UpdateObjects(float dt) {
  for (size_t i = 0; i < badPlayers.size(); ++i) {
    SoccerPlayer* o = badPlayers[i].Get();
    if (!o) continue;
    AbstractController* c = o->Controller();
    // A new order is given only once the last move has ended, which makes the opponent turn round
    // at each end.
    if (c && !c->IsMoving()) {
      o->MoveAndChangeState(PatrolDestination(i, o->transform().position()), false);
      c->SetMovementSpeed(MinPatrolSpeed, MaxPatrolSpeed, true);
    }
    if (i < movingCheckpoints.size())
      if (PratciseCheckpoint* z = movingCheckpoints[i].Get()) {
        const pw::Vector3 p = o->transform().position();
        z->transform().SetPosition({p.x, z->transform().position().y, p.z});
      }
  }
  if (PratciseCheckpoint* w = wall.Get()) {
    pw::Transform& t = w->transform();
    // Local x, so the parent's rotation sets the wall's direction in the world; scaling by dt
    // keeps its speed independent of frame rate.
    t.SetLocalPosition(t.localPosition() + pw::Vector3(WallSpeed * dt, 0.0f, 0.0f));
  }
}

void DeathOfWall::UpdateProgress(PratciseCheckpoint* checkpoint, pw::GameObject* body) {
  if (blockAll.IsSet() || !checkpoint || !IsPlayer(body)) return;
  // Any tag other than GoalTag loses, the wall's included; the wall test below only chooses the
  // trace label.
  const bool goal = checkpoint->IntData() == GoalTag;
  MiniGameTrace::Zone(Name, checkpoint, body, goal ? "goal" : checkpoint == wall.Get() ? "wall" : "fail");
  if (goal) Success();
  else Fail();
}

void DeathOfWall::CheckFlags(bool goal, bool behindGoal, bool aut) {
  // Even a ball in the goal loses here, since the win comes from the user's body entering the goal
  // zone.
  if (!goal && !behindGoal && !aut) return;
  if (!blockAll.IsSet()) MiniGameTrace::Event(Name, "ball_out", {{"goal", goal}, {"behindGoal", behindGoal}, {"aut", aut}});
  Fail();
}

void DeathOfWall::StopPlayers() {
  for (auto& o : badPlayers)
    if (o) o->StopMovement(false);
}

void DeathOfWall::Outcome(bool success) {
  if (blockAll.IsSet()) return;
  const PratciseCheckpoint* w = wall.Get();
  MiniGameTrace::Event(Name, "report",
                       {{"success", success},
                        {"wallX", w ? w->transform().localPosition().x : 0.0f},
                        {"wallWorldX", w ? w->transform().position().x : 0.0f}});
  if (SoccerPlayer* p = Player(); p && p->Controller()) p->Controller()->StopCharacterAfter(0.15f, true);
  Steps::Report(_pratcise.Get(), blockAll, DrillStop::S4, _player, false, success);
  StopPlayers();
}

void DeathOfWall::Success() { Outcome(true); }

void DeathOfWall::Fail() {
  // Outcome has the same guard, but without this one a late call could still recolour the goal
  // zone.
  if (blockAll.IsSet()) return;
  Outcome(false);
  if (!checkpoints.empty())
    if (PratciseCheckpoint* g = checkpoints[0].Get()) g->RedColors();
}
