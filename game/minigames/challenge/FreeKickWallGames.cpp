/*
 * Runs free kicks against a sliding wall, with the keeper left to virtual hooks: one subclass
 * slides a dummy, the other creates and resets a real goalkeeper. Init stores the wall's default
 * place, and Restart lays out each kick at random from it and traces the layout. Update then moves
 * the props and looks for a dead or caught ball, while CheckFlags brings in goals and exits. Both
 * routes end in Report, whose block stops the motion and any further result for that kick.
 */
#include "game/minigames/challenge/FreeKickWallGames.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "game/match/Ball.h"
#include "game/match/Branka.h"
#include "game/match/Stadium.h"
#include "game/match/Team.h"
#include "game/minigames/career/CareerDrillSteps.h"
#include "game/minigames/career/CourseProps.h"
#include "game/minigames/career/MiniGameTrace.h"
#include "game/minigames/challenge/ChallengeSteps.h"
#include "game/players/AbstractController.h"
#include "game/players/IBrankarController.h"
#include "game/players/NewPlayerController.h"
#include "game/players/PlayerController.h"
#include "game/players/SoccerPlayer.h"
#include "game/practice/PratciseCheckpoint.h"
#include "game/practice/PratciseGame.h"

namespace Steps = CareerDrillSteps;

SlidingWallFreeKick::SlidingWallFreeKick() {
  kick.options.stop = SetPieceOptions::KickerStop::CutAnimations;
  // The wall and keeper move from the level's start, before the first tap too.
  kick.SetBlocked(false);
}

void SlidingWallFreeKick::Init(const PratciseDefinition* def) {
  PratciseGame* game = Steps::Controller();
  if (game) game->ShowPlayerArrow(!hidePlayerArrow);
  ChallengeSteps::ReadChallenge(*this);
  if (game) InitParticles(CourseProps::Transforms(sparks), game->celebrationParticlesTemplate);
  kick.Init(game);
  _player = kick.Players();
  InitKeeper();
  if (pw::GameObject* w = panaciPosition.Get()) {
    // Stored once, as the fixed base for the random placement in Restart.
    panaciDefaultPos = w->transform().localPosition();
    w->SetActive(withObstacles);
  }
  Steps::ShowBubbles(game, def, bubbleFocusPoint, true, true);
  if (game) game->PratciseFluff(0);
}

void SlidingWallFreeKick::Restart(bool first) {
  PratciseGame* game = kick.Game();
  if (first) {
    // The first start only waits for the tap, so Play is not called here, yet the kick, keeper and
    // wall below are still laid out.
    Steps::WaitForFirstTap(game, false, false, true);
    _objectives = 0;
  } else {
    Play();
  }
  const pw::Vector3 offset{pw::Random::Float(-SpotRange, SpotRange), 0.0f, pw::Random::Float(-SpotRange, SpotRange)};
  kick.BeginAttempt(offset);
  nlohmann::json layout{{"game", GameName()},
                        {"what", "kick"},
                        {"attempt", game ? game->ActualAttempts() : 0},
                        {"offsetX", offset.x},
                        {"offsetZ", offset.z}};
  ResetKeeper(layout);
  if (pw::GameObject* w = panaciPosition.Get()) {
    // Back to the default before the random shift. Without this the shifts would add up, and since
    // x only grows by 0 to 10, the wall would wander further off with every kick.
    w->transform().SetLocalPosition(panaciDefaultPos);
    w->transform().SetPosition(w->transform().position() +
                               pw::Vector3(pw::Random::Float(0.0f, 10.0f), 0.0f, pw::Random::Float(-2.5f, 2.5f)));
    // The slide turns about this point: with z at 1.5 the wall turns at 6.5 and at -3.5.
    panaciMoveDefault = w->transform().position();
    // The line takes the wall's x and z but keeps its own height.
    if (pw::GameObject* line = panaciLine.Get())
      line->transform().SetPosition({panaciMoveDefault.x, line->transform().position().y, panaciMoveDefault.z});
    panaciDirection = pw::Random::IntInclusive(0, 1) != 0;
    layout["wallX"] = panaciMoveDefault.x;
    layout["wallZ"] = panaciMoveDefault.z;
    layout["wallShown"] = withObstacles;
  }
  // Undoes the colour and particles that Report left from the kick before.
  if (PratciseCheckpoint* z = pc.Get()) {
    z->GreenColors(false);
    z->StopParticles();
  }
  pw::Trace::Write("minigame_layout", std::move(layout));
}

void SlidingWallFreeKick::Next() {
  if (!kick.Next()) return;
  PratciseGame* game = kick.Game();
  MiniGameTrace::Event(GameName(), "next", {{"mode", game && game->Mode() == PratciseGameMode::Normal ? "Normal" : "FreeKick"}});
}

void SlidingWallFreeKick::CheckFlags(bool goal, bool behindGoal, bool aut) {
  // A goal is tested first, so it wins if the ball is also flagged behind the goal or out.
  if (goal) Success();
  else if (behindGoal || aut) Fail();
}

void SlidingWallFreeKick::Update() { Step(pw::Time::deltaTime()); }

void SlidingWallFreeKick::Step(float dt) {
  // A blocked kick freezes wall and keeper as well as the end test.
  if (kick.Blocked()) return;
  MoveKeeper(dt);
  if (pw::GameObject* w = panaciPosition.Get()) {
    // The wall slides whether it is shown or not, about this kick's start.
    pw::Vector3 p = w->transform().position();
    p.z += (panaciDirection ? 1.0f : -1.0f) * WallSpeed * dt;
    w->transform().SetPosition(p);
    // The direction is set, not toggled, because a step can overshoot the limit. After a frame of
    // 0.1 s the wall may be 0.3 past it, and a next frame of 0.01 s brings it back by only 0.03; a
    // toggle would then send it outwards again.
    if (p.z >= panaciMoveDefault.z + WallSlide) panaciDirection = false;
    else if (p.z <= panaciMoveDefault.z - WallSlide) panaciDirection = true;
  }
  // A ball at rest fails the kick in either game; a held ball counts only once the controller is
  // in Normal mode.
  if (kick.BallStoppedInPlay() || (FailsInFlight() && kick.Game() && kick.Game()->Mode() == PratciseGameMode::Normal))
    Fail();
}

void SlidingWallFreeKick::Report(bool success) {
  // One report per kick: after a goal, a later Fail from Step or CheckFlags finds the block and
  // does nothing.
  if (kick.Blocked()) return;
  PratciseGame* game = kick.Game();
  // Goals and misses both count, and the count rises before GetReward is called so that the value
  // includes this kick.
  ++_objectives;
  Steps::InputOff(game, false);
  if (game) {
    if (success) game->PratciseSuccess(GetReward(), false, false);
    else game->PratciseFailed(GetReward(), false, false);
  }
  if (PratciseCheckpoint* z = pc.Get()) {
    if (success) {
      z->GreenColors(false);
      z->PlayParticles();
    } else {
      z->RedColors();
    }
  }
  kick.Block();
}

// ---- FreeKickMovingGK ----

void FreeKickMovingGK::ResetKeeper(nlohmann::json& layout) {
  pw::GameObject* k = gkPanak.Get();
  if (!k) return;
  pw::Vector3 p = k->transform().localPosition();
  // Only z is drawn, in the parent's space. The start range of 6 lies inside the turning points at
  // 9.5, so the keeper begins within his run whichever way he is sent.
  p.z = pw::Random::Float(-KeeperStart, KeeperStart);
  k->transform().SetLocalPosition(p);
  gkPanakDirection = pw::Random::IntInclusive(0, 1) != 0;
  layout["keeperZ"] = p.z;
}

void FreeKickMovingGK::MoveKeeper(float dt) {
  pw::GameObject* k = gkPanak.Get();
  if (!k) return;
  pw::Vector3 p = k->transform().localPosition();
  // At 10 a second, the 19 between the turning points takes about 1.9 s; as with the wall, the
  // direction is set outright so an overshoot cannot trap him at the end.
  p.z += (gkPanakDirection ? 1.0f : -1.0f) * KeeperSpeed * dt;
  k->transform().SetLocalPosition(p);
  if (p.z >= KeeperTurn) gkPanakDirection = false;
  else if (p.z <= -KeeperTurn) gkPanakDirection = true;
}

// ---- FreeKickRealGK ----

SoccerPlayer* FreeKickRealGK::Keeper() const { return _enemyPlayer.empty() ? nullptr : _enemyPlayer[0].Get(); }

void FreeKickRealGK::InitKeeper() {
  PratciseGame* game = kick.Game();
  Team* dfn = kick.defendingTeam.Get();
  // Leaving early keeps `_enemyPlayer` empty, so Keeper returns null and the kicks run with no
  // goalkeeper.
  if (!game || !dfn || !game->goalieTemplate) return;
  SoccerPlayer* k = game->goalieTemplate.create(&dfn->transform());
  if (!k) return;
  k->SetupDataPratcise(dfn, 1);
  game->SetPlayerTexture(k, false);
  _enemyPlayer = {pw::Ref<SoccerPlayer>(k)};
  dfn->players = _enemyPlayer;
  dfn->Setup(1, TeamSide::Away, FieldSide::Right);
  Stadium* s = Stadium::Instance();
  if (Branka* goal = s ? s->Branka(FieldSide::Right) : nullptr) {
    dfn->SetBranka(goal);
    dfn->SetBrankar(k);
    k->SetPosition(goal->BrankarSpot(), true);
    k->SetAngle(goal->BrankarAngle());
    if (AbstractController* c = k->Controller()) {
      c->UpdateBasePosition();
      c->UpdateBaseRotation();
    }
    // The keeper is registered with both the team and the goal; ResetKeeper later finds the goal
    // again through the team.
    goal->SetBrankar(k);
  }
}

// Ownership goes back to the kicker before the keeper is looked up, so it happens even without
// one. It also replaces a keeper who caught the last ball, whom FailsInFlight would otherwise
// still see as the owner.
void FreeKickRealGK::ResetKeeper(nlohmann::json& layout) {
  // The ball records the kicker as its owner and scorer without his holding it.
  if (Ball* b = kick.TheBall(); b && kick.Kicker()) b->UpdateOwnership(kick.Kicker(), true);
  SoccerPlayer* k = Keeper();
  Team* dfn = kick.defendingTeam.Get();
  Branka* goal = dfn ? dfn->Branka() : nullptr;
  if (!k) return;
  // He is stopped before being moved, then his base position and rotation are refreshed from the
  // restored spot.
  k->StopAll(true);
  AbstractController* c = k->Controller();
  if (c) c->StopCharacter(true, false);
  if (goal) {
    k->SetPosition(goal->BrankarSpot(), true);
    k->SetAngle(goal->BrankarAngle());
  }
  if (c) {
    c->UpdateBasePosition();
    c->UpdateBaseRotation();
    c->LockMovement(false);
    if (auto* keeper = dynamic_cast<IBrankarController*>(c)) keeper->SetCompleteBlock(false);
    // His standing collider back after a dive in the kick before (both generations).
    if (auto* n = dynamic_cast<NewPlayerController*>(c)) n->ToggleColliders(true);
    else if (auto* o = dynamic_cast<PlayerController*>(c)) o->ToggleColliders(true);
  }
  layout["keeperX"] = k->transform().position().x;
}

bool FreeKickRealGK::FailsInFlight() const {
  const Ball* b = kick.TheBall();
  const SoccerPlayer* k = Keeper();
  // False when ball, keeper or owner is missing, so a loose ball in flight never fails the kick
  // here.
  return b && k && b->Owner() && BallOwner::Same(b->Owner(), k);
}
