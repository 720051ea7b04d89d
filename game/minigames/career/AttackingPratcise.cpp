/*
 * Runs a two-against-two drill in which a goal counts only if its scorer is marked as inside the
 * checkpoint zone. Init builds both sides and gives attacker 0 the ball, Restart clears the
 * attempt's state and scatters the players, and Update steers the defenders and any attacker the
 * user doesn't control. The checkpoint callbacks keep one flag per attacker, which CheckFlags
 * reads when a goal is reported. Success and Fail hand blockAll to the reporting step; while it is
 * set, both return early and Update gives no orders.
 */
#include "game/minigames/career/AttackingPratcise.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/core/Core.h"
#include "game/match/Ball.h"
#include "game/match/CameraFollowTarget.h"
#include "game/match/Team.h"
#include "game/minigames/career/MiniGameTrace.h"
#include "game/players/PlayerInputManager.h"
#include "game/players/PlayerSelector.h"
#include "game/players/SoccerPlayer.h"
#include "game/practice/PratciseCheckpoint.h"
#include "game/practice/PratciseGame.h"

namespace Steps = CareerDrillSteps;
using namespace TwoOnTwo;

void AttackingPratcise::Init(const PratciseDefinition* def) {
  _pratcise = Steps::Controller();
  _def = def;
  PratciseGame* game = _pratcise.Get();
  // Both sides are made before the steps below, which take attacker 0 for the selector, ball,
  // camera controls and bubbles.
  _players = MakeSide(game, teamA.Get(), positions.size(), true, 0, TeamSide::Home, FieldSide::Left);
  _enemyPlayers = MakeSide(game, teamB.Get(), enemyPositions.size(), false, 1, TeamSide::Away, FieldSide::Right);
  if (PratciseCheckpoint* z = pratciseCheckpoint.Get()) endPositions = EndPositions(z->transform().position());
  playerSelector = Steps::AnchorSelector(game, Attacker(0));
  b = game ? game->ball.Get() : nullptr;
  Steps::GiveBall(game, Attacker(0));
  Steps::MakeUsers(Attacker(0));
  _camera = Steps::SetupCamera(Core::CameraModeDefault, nullptr);
  DrillControls c;
  c.pass = c.shoot = c.special = true;
  Steps::SetupControls(game, c, Attacker(0));
  inputManager = game ? game->gameControls.Get() : nullptr;
  if (PlayerInputManager* im = inputManager.Get()) im->SetTeams(teamA.Get(), teamB.Get());
  Steps::SetControlled(game, Attacker(0));
  Steps::ShowBubbles(game, def, bubbleFocusPoint, false, false);
}

void AttackingPratcise::Restart(bool first) {
  // Left over from the last attempt, these could let a goal from outside count or keep the
  // still-ball timer running.
  insideCheckpointA = false;
  insideCheckpointB = false;
  afterVoidGoal = false;
  stillTime = 0.0f;
  PratciseGame* game = _pratcise.Get();
  if (first) Steps::WaitForFirstTap(game, false, false, false);
  else Play();
  // A ball still in flight is taken back at once.
  if (SoccerPlayer* a = Attacker(0); a && !a->HasBall()) Steps::GiveBall(game, a);
  RestartPlayerPosition();
  if (PratciseCheckpoint* z = pratciseCheckpoint.Get()) z->WhiteColors();
  StopPlayers(true, true);
  DefaultPlayer(game, _players);
}

void AttackingPratcise::RestartPlayerPosition() {
  std::vector<pw::Vector2> draws;
  // The shorter list sets the bound, so a player without a position stays where he is.
  for (size_t i = 0; i < _players.size() && i < positions.size(); ++i)
    if (Attacker(i)) draws.push_back(PlaceScattered(Attacker(i), positions[i].Get()));
  for (size_t i = 0; i < _enemyPlayers.size() && i < enemyPositions.size(); ++i)
    if (Defender(i)) draws.push_back(PlaceScattered(Defender(i), enemyPositions[i].Get()));
  TraceScatter(Name, _pratcise.Get(), draws);
}

void AttackingPratcise::Play() { Steps::Play(_pratcise.Get(), blockAll, false); }

void AttackingPratcise::StopPlayers(bool yourTeam, bool enemyTeam) {
  if (yourTeam) StopSide(_players);
  if (enemyTeam) StopSide(_enemyPlayers);
}

void AttackingPratcise::Update() {
  ::Ball* ball = b.Get();
  SoccerPlayer *a0 = Attacker(0), *a1 = Attacker(1), *d0 = Defender(0), *d1 = Defender(1);
  // The helpers below use the ball and all four players unchecked, so one missing skips the whole
  // frame.
  if (!ball || blockAll.IsSet() || !a0 || !a1 || !d0 || !d1) return;
  ComputerDefender(d0, d1);
  ComputerDefender(d1, d0);
  PlayerController(a0, a1, 0);
  PlayerController(a1, a0, 1);
  if (IsOneOf(_enemyPlayers, ball->Owner())) {
    Fail();
    return;
  }
  // The timer runs only after a goal that didn't count; a ball at rest before that costs nothing.
  if (!afterVoidGoal) return;
  // Any owner or movement starts the count again, so two separate short rests don't add up.
  if (ball->HasOwner() || ball->IsMoving()) {
    stillTime = 0.0f;
    return;
  }
  stillTime += pw::Time::deltaTime();
  if (stillTime >= StillBallLimit) {
    MiniGameTrace::Event(Name, "ball_left_still");
    Fail();
  }
}

void AttackingPratcise::ComputerDefender(SoccerPlayer* defender, SoccerPlayer* partner) {
  if (defender->HasBall()) return;
  ::Ball* ball = b.Get();
  BallOwner* owner = ball->Owner();
  // Unlike the defending drill's computer defender, he goes for a free ball while it still flies.
  if (!ball->HasOwner()) RunTo(defender, ball->transform().position());
  else if (owner != static_cast<BallOwner*>(partner)) defender->SetFocusTarget(owner, false);
}

void AttackingPratcise::PlayerController(SoccerPlayer* attacker, SoccerPlayer* partner, int k) {
  if (attacker->IsPlayerControlled()) return;
  ::Ball* ball = b.Get();
  // k selects the attacker's own end position, 0 or 1, so the two don't run to the same entry.
  if (!attacker->IsPasee()) attacker->MoveAndChangeState(endPositions[k], false);
  if (attacker->HasBall() && PassWanted(attacker->transform().position(), Defender(0)->transform().position(),
                                        Defender(1)->transform().position(), partner->transform().position(), false)) {
    // The partner is stopped first because the pass is aimed at where he stands now.
    partner->StopMovement(false);
    attacker->PassBall(partner->transform().position());
  }
  // With a free ball this order follows the one to the end position, so the chase is issued last.
  if (!ball->HasOwner()) RunTo(attacker, ball->transform().position());
}

void AttackingPratcise::UpdateProgress(PratciseCheckpoint* /*checkpoint*/, pw::GameObject* body) {
  if (IsBodyOf(Attacker(0), body)) insideCheckpointA = true;
  if (IsBodyOf(Attacker(1), body)) insideCheckpointB = true;
}

void AttackingPratcise::UpdateProgressExit(PratciseCheckpoint* /*checkpoint*/, pw::GameObject* body) {
  if (IsBodyOf(Attacker(0), body)) insideCheckpointA = false;
  if (IsBodyOf(Attacker(1), body)) insideCheckpointB = false;
}

void AttackingPratcise::CheckFlags(bool goal, bool behindGoal, bool aut) {
  if (goal) {
    const BallOwner* scorer = b ? b->PreviousOwner() : nullptr;
    // The flag must belong to the scorer and be set when the goal is reported: if attacker 1
    // scores while only attacker 0 is inside, or steps out before the ball goes in, it isn't
    // counted.
    const bool fromInside = (scorer && scorer == static_cast<BallOwner*>(Attacker(0)) && insideCheckpointA) ||
                            (scorer && scorer == static_cast<BallOwner*>(Attacker(1)) && insideCheckpointB);
    if (fromInside) {
      Success();
    } else if (!blockAll.IsSet()) {
      // The attempt stays open after such a goal: Update now waits for a defender to win the ball
      // or for it to lie still too long.
      afterVoidGoal = true;
      stillTime = 0.0f;
      MiniGameTrace::Event(Name, "goal_not_counted");
    }
    // Returning here keeps a goal from also failing the attempt when behindGoal or aut is set.
    return;
  }
  if (behindGoal || aut) Fail();
}

void AttackingPratcise::Success() {
  if (blockAll.IsSet()) return;
  if (PratciseCheckpoint* z = pratciseCheckpoint.Get()) z->GreenColors(false);
  // The user's attackers keep their last orders; only the defenders stop.
  Steps::ReportThenStop(_pratcise.Get(), blockAll, true, [this] { StopPlayers(false, true); });
}

void AttackingPratcise::Fail() {
  // A second cause of failure, such as the ball going out after a defender won it, is ignored once
  // blockAll is set.
  if (blockAll.IsSet()) return;
  if (PratciseCheckpoint* z = pratciseCheckpoint.Get()) z->RedColors();
  Steps::ReportThenStop(_pratcise.Get(), blockAll, false, [this] { StopPlayers(true, true); });
}
