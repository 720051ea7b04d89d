/*
 * Runs a duel between one user footballer and one computer footballer, attempt by attempt. Init
 * builds both sides and their controls, Restart puts the ball and the footballers back on their
 * marks, and Play opens the attempt by clearing blockAll. While blockAll is set, Update and both
 * zone callbacks do nothing. Update picks the computer's behaviour each frame from who holds the
 * ball: Attack, Defend or a run to the loose ball. The zone callbacks and CheckFlags end in
 * Success or Fail, which both go through ReportFinal.
 */
#include "game/minigames/challenge/OneOnOneCareer.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Trace.h"
#include "game/core/Core.h"
#include "game/match/Ball.h"
#include "game/match/CameraFollowTarget.h"
#include "game/match/Team.h"
#include "game/minigames/career/CareerDrillSteps.h"
#include "game/minigames/career/MiniGameTrace.h"
#include "game/minigames/challenge/ChallengeSteps.h"
#include "game/players/AbstractController.h"
#include "game/players/PlayerInputManager.h"
#include "game/players/PlayerSelector.h"
#include "game/players/SoccerPlayer.h"
#include "game/practice/PratciseCheckpoint.h"
#include "game/practice/PratciseGame.h"

namespace Steps = CareerDrillSteps;

namespace {
// Matches the footballer's own object only, not a child of it; an empty footballer or body never
// matches.
bool IsBodyOf(const SoccerPlayer* p, const pw::GameObject* body) { return p && body && body == p->gameObject(); }
}  // namespace

void OneOnOneCareer::Init(const PratciseDefinition*) {
  ChallengeSteps::ReadChallenge(*this);
  PratciseGame* game = _pratcise.Get();
  Steps::InitSparks(this, sparks);
  _player = Steps::MakeFootballers(game, teamA.Get(), 1, true, 1);
  // The team gets its footballer list before Setup runs, here and for the other side.
  if (Team* a = teamA.Get()) {
    a->players = _player;
    a->Setup(0, TeamSide::Home, FieldSide::Left);
  }
  _enemyPlayer = Steps::MakeFootballers(game, teamB.Get(), 1, false, 1);
  if (Team* o = teamB.Get()) {
    o->players = _enemyPlayer;
    o->Setup(1, TeamSide::Away, FieldSide::Right);
  }
  _b = game ? game->ball.Get() : nullptr;
  SoccerPlayer* p = Player();
  Steps::GiveBall(game, p);
  Steps::MakeUsers(p);
  playerSelector = Steps::AnchorSelector(game, p);
  _camera = Steps::SetupCamera(Core::CameraModeDefaultNoTiltWithOffset, nullptr);
  DrillControls moveOnly;
  Steps::SetupControls(game, moveOnly, nullptr);
  DrillControls shootAndSpecial;
  shootAndSpecial.shoot = shootAndSpecial.special = true;
  inputManager = ChallengeSteps::SceneControls(p, shootAndSpecial, teamA.Get(), teamB.Get());
  Steps::SetControlled(game, p);
  ChallengeSteps::ShowBubbles(*this, &bubbleFocusPoint);
  if (game) game->PratciseFluff(0);
}

// The first start waits for a tap with blockAll set, so the computer stands still until Play;
// later attempts start at once.
void OneOnOneCareer::Restart(bool first) {
  if (first) {
    ChallengeSteps::WaitForFirstTap(*this, false, {});
    _objectives = 0;  // only here: an Attempts level counts its successes across attempts
    blockAll = true;
  } else {
    Play();
  }
  ResetBall();
  RestartPlayerPosition();
  enemyBallOwner = false;
  enemyGoingBack = false;
  if (PratciseCheckpoint* z = zoneCheckpoint.Get()) z->GreenColors(false);
  pw::Trace::Write("minigame_layout", {{"game", Name},
                                       {"what", "attempt"},
                                       {"attempt", _pratcise ? _pratcise->ActualAttempts() : 0},
                                       {"x", BallSpot.x},
                                       {"z", BallSpot.z}});
}

void OneOnOneCareer::ResetBall() { CareerDrillSteps::PlaceBall(_b.Get(), BallSpot); }

void OneOnOneCareer::RestartPlayerPosition() {
  // Stops the footballer before moving him, so an order from the last attempt does not carry on
  // from the new spot. Height is forced to 0 and only the mark's yaw is used.
  auto put = [](SoccerPlayer* p, const pw::GameObject* at) {
    if (!p || !at) return;
    if (AbstractController* c = p->Controller()) c->StopCharacterAfter(0.0f, false);
    const pw::Vector3 pos = at->transform().position();
    p->SetPosition({pos.x, 0.0f, pos.z}, true);
    p->SetAngle(at->transform().eulerAngles().y);
  };
  put(Player(), playerPos.Get());
  put(Opponent(), enemyPos.Get());
}

void OneOnOneCareer::Play() {
  ChallengeSteps::Play(*this, false, {});
  blockAll = false;
}

void OneOnOneCareer::Update() {
  Ball* b = _b.Get();
  if (!b || blockAll) return;
  SoccerPlayer* o = Opponent();
  SoccerPlayer* user = Player();
  if (!o || !user) return;
  // With the ball loose neither branch runs, so the flag keeps naming the last footballer who had
  // it.
  if (o->HasBall()) enemyBallOwner = true;
  else if (user->HasBall()) enemyBallOwner = false;
  if (o->HasBall()) {
    Attack(o);
  } else if (user->HasBall()) {
    Defend(o, user);
  } else {
    // Clearing the flag makes Defend give a fresh retreat order the next time the user takes the
    // ball in his own half.
    enemyGoingBack = false;
    o->MoveAndChangeState(b->transform().position(), false);
  }
}

void OneOnOneCareer::Attack(SoccerPlayer* o) {
  enemyGoingBack = false;
  if (o->IsFocusing()) o->ClearFocus();
  if (!playerGoal) return;
  pw::Vector3 goal = playerGoal->transform().position();
  o->MoveAndChangeState(goal, false);
  const pw::Vector3 d = goal - o->transform().position();
  // Distance is measured on the ground, height ignored: 12 m along and 9 m across gives 15, which
  // is in range.
  if (std::sqrt(d.x * d.x + d.z * d.z) < ShootDistance && o->CanShoot()) {
    o->SetShotPower(pw::Random::Float(ShotPowerMin, ShotPowerMax));
    // The spread is added after the run order and the range test, so it bends only the shot: a
    // goal at z 0 is aimed at between -3 and 3.
    goal.z += pw::Random::Float(-ShotSpread, ShotSpread);
    MiniGameTrace::Event(Name, "computer_shot", {{"power", o->ShotPower()}, {"z", goal.z}});
    o->ShootBall(goal);
  }
}

// Chooses between falling back and pressing by the user's x. The retreat order is given once and
// remembered in enemyGoingBack; repeating StopAll each frame would keep cutting the run short.
void OneOnOneCareer::Defend(SoccerPlayer* o, SoccerPlayer* user) {
  if (user->transform().position().x < 0.0f) {
    if (!enemyGoingBack) {
      if (o->IsFocusing()) o->ClearFocus();
      o->StopAll(false);
      if (enemyPos) o->MoveAndChangeState(enemyPos->transform().position(), false);
      enemyGoingBack = true;
    }
    AbstractController* c = o->Controller();
    // Once he stands still he turns to the user. A user 10 m towards negative x at the same z
    // gives atan2(-10, 0), a yaw of -90 degrees. With both on one spot there is no direction, so
    // the old angle stays.
    if (c && !c->IsMoving()) {
      const pw::Vector3 d = user->transform().position() - o->transform().position();
      if (d.x != 0.0f || d.z != 0.0f) o->SetAngle(std::atan2(d.x, d.z) * 180.0f / 3.14159265f);
    }
  } else {
    o->SetFocusTarget(user, false);
    // Cleared so that the user's next step back below x 0 starts a new retreat.
    enemyGoingBack = false;
  }
}

void OneOnOneCareer::UpdateProgress(PratciseCheckpoint* checkpoint, pw::GameObject* body) {
  Ball* b = _b.Get();
  // Only the ball's own object counts here; footballers running through a target or hazard change
  // nothing.
  if (!checkpoint || blockAll || !b || body != b->gameObject()) return;
  if (checkpoint->IntData() == 1) {
    MiniGameTrace::Zone(Name, checkpoint, body, "target");
    // Raised before Success, so the count already includes this win when the report is made.
    ++_objectives;
    Success();
  } else if (checkpoint->IntData() == -1) {
    MiniGameTrace::Zone(Name, checkpoint, body, "hazard");
    Fail();
  }
}

void OneOnOneCareer::UpdateProgressExit(PratciseCheckpoint* checkpoint, pw::GameObject* body) {
  if (!checkpoint || blockAll || checkpoint->IntData() != -2) return;
  if (IsBodyOf(Opponent(), body)) {
    MiniGameTrace::Zone(Name, checkpoint, body, "computer_out");
    ++_objectives;
    Success();
  } else if (IsBodyOf(Player(), body)) {
    MiniGameTrace::Zone(Name, checkpoint, body, "user_out");
    Fail();
  }
}

// The three flags are not told apart: a goal loses the attempt just as a ball out of play does.
void OneOnOneCareer::CheckFlags(bool goal, bool behindGoal, bool aut) {
  if (goal || behindGoal || aut) Fail();
}

void OneOnOneCareer::StopBoth() {
  for (SoccerPlayer* p : {Player(), Opponent()})
    if (AbstractController* c = p ? p->Controller() : nullptr) c->StopCharacterAfter(0.15f, false);
}

void OneOnOneCareer::Success() {
  ChallengeSteps::ReportFinal(*this, blockAll, true, false, false, [this] { StopBoth(); });
}

void OneOnOneCareer::Fail() {
  // The zone turns red only when ReportFinal accepts the result; Restart turns it green again.
  if (!ChallengeSteps::ReportFinal(*this, blockAll, false, false, false, [this] { StopBoth(); })) return;
  if (PratciseCheckpoint* z = zoneCheckpoint.Get()) z->RedColors();
}
