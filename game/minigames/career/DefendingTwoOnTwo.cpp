/*
 * Steers two computer attackers towards a zone and the user's uncontrolled defender against them,
 * and decides the attempt from who owns the ball and where. Init must come first, as it makes both
 * squads and fetches the ball and the game that the other methods use; Restart then resets the
 * flags and places everyone. The zone callbacks only record which attacker is inside, and Update
 * reads those flags to move the footballers, pass, fail or succeed. While blockAll is set Update
 * does nothing.
 */
#include "game/minigames/career/DefendingTwoOnTwo.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Trace.h"
#include "game/core/Core.h"
#include "game/match/Ball.h"
#include "game/match/CameraFollowTarget.h"
#include "game/match/Team.h"
#include "game/minigames/career/MiniGameTrace.h"
#include "game/players/AbstractController.h"
#include "game/players/PlayerInputManager.h"
#include "game/players/PlayerSelector.h"
#include "game/players/SoccerPlayer.h"
#include "game/players/TackleIndicators.h"
#include "game/practice/PratciseCheckpoint.h"
#include "game/practice/PratciseData.h"
#include "game/practice/PratciseGame.h"
#include "game/practice/PratciseWithEmotions.h"

namespace Steps = CareerDrillSteps;
using pw::Vector3;

namespace TwoOnTwo {

// Example: carrier at x 0, z 0 and a defender at x -4, z 6. The distance is about 7.2, under 10,
// and the x difference is 4, within -3..5, so a partner 21 away gets the pass if the carrier is
// not locked; at exactly 20 he does not.
bool PassWanted(const Vector3& carrier, const Vector3& defender0, const Vector3& defender1, const Vector3& partner,
                bool locked) {
  const bool near = pw::Vec3::Distance(carrier, defender0) < PressReach || pw::Vec3::Distance(carrier, defender1) < PressReach;
  if (!near) return false;
  // The attackers run towards -x, so a positive difference means the carrier has yet to reach the
  // defender: up to 5 short of him or 3 past him counts as level.
  auto level = [&](const Vector3& d) {
    const float dx = carrier.x - d.x;
    return dx >= LevelBehind && dx <= LevelAhead;
  };
  if (!level(defender0) && !level(defender1)) return false;
  if (!(pw::Vec3::Distance(carrier, partner) > PartnerFar)) return false;
  return !locked;
}

// A zone at x -38, z 0 gives (-38, 0, 15) and (-38, 0, -15). The index is the attacker's, so each
// keeps to his own side.
std::array<Vector3, 2> EndPositions(const Vector3& zone) {
  return {zone + Vector3(0.0f, 0.0f, SideOffset), zone + Vector3(0.0f, 0.0f, -SideOffset)};
}

Players MakeSide(PratciseGame* game, Team* team, size_t count, bool userSide, int id, TeamSide side, FieldSide field) {
  Players out = Steps::MakeFootballers(game, team, static_cast<int>(count), userSide, 1);
  // Without a team the footballers are still made and returned; only the team's list and set-up
  // are left out.
  if (team) {
    team->players = out;
    team->Setup(id, side, field);
  }
  return out;
}

pw::Vector2 PlaceScattered(SoccerPlayer* p, const pw::GameObject* anchor) {
  if (!p || !anchor) return {0.0f, 0.0f};
  // Two statements fix the order of the draws; as arguments of one call they could be evaluated in
  // either order and swap the axes for the same random sequence.
  const float dx = pw::Random::Float(-Scatter, Scatter);
  const float dz = pw::Random::Float(-Scatter, Scatter);
  const Vector3 a = anchor->transform().position();
  p->SetPosition({a.x + dx, a.y, a.z + dz}, true);
  p->SetAngle(anchor->transform().eulerAngles().y);
  return {dx, dz};
}

void StopSide(const Players& side) {
  for (const auto& p : side)
    if (p) p->StopMovement(false);
}

// An index past the end gives null, so callers need only a null test.
SoccerPlayer* At(const Players& side, size_t i) { return i < side.size() ? side[i].Get() : nullptr; }

bool IsOneOf(const Players& side, const BallOwner* o) {
  // A free ball has no owner, and must not match.
  if (!o) return false;
  for (size_t i = 0; i < 2; ++i)
    if (At(side, i) && static_cast<const BallOwner*>(At(side, i)) == o) return true;
  return false;
}

bool IsBodyOf(const SoccerPlayer* p, const pw::GameObject* body) { return p && body && body == p->gameObject(); }

void RunTo(SoccerPlayer* p, const Vector3& to) {
  if (!p) return;
  // ComputerDefender may have given him an attacker as focus target earlier; it is dropped before
  // the new run is ordered.
  p->ClearFocus();
  p->MoveAndChangeState(to, false);
}

void DefaultPlayer(PratciseGame* game, const Players& side) {
  SoccerPlayer* user = At(side, 0);
  if (!user) return;
  if (PlayerInputManager* c = game ? game->gameControls.Get() : nullptr) c->SetCurrentController(user->Controller(), true);
  Steps::AnchorSelector(game, user);
  Steps::MakeUsers(user);
  // Pass may have left footballer 1 under the user's control in the last attempt, so control,
  // arrow and tackler mark are each taken off him.
  if (SoccerPlayer* other = At(side, 1)) {
    other->SetIsPlayerControlled(false);
    if (AbstractController* c = other->Controller()) {
      c->EnableArrow(false);
      if (TackleIndicators* t = c->Indicators()) t->SetIsTackler(false);
    }
  }
  Steps::SetControlled(game, user);
}

void TraceScatter(const char* game, PratciseGame* controller, const std::vector<pw::Vector2>& draws) {
  nlohmann::json line = {{"game", game}, {"what", "scatter"}, {"attempt", controller ? controller->ActualAttempts() : 0}};
  // Flat fields in placing order: the user's side (u0, u1), then the computer's (c0, c1).
  static const char* const names[] = {"u0", "u1", "c0", "c1"};
  // Names go by place in the list, so they fit only when both sides had two footballers placed.
  // Extra draws are dropped.
  for (size_t i = 0; i < draws.size() && i < 4; ++i) {
    line[std::string(names[i]) + "dx"] = draws[i].x;
    line[std::string(names[i]) + "dz"] = draws[i].y;
  }
  pw::Trace::Write("minigame_layout", std::move(line));
}

}  // namespace TwoOnTwo

using namespace TwoOnTwo;

template <class Base>
void DefendingTwoOnTwo<Base>::Init(const PratciseDefinition* def) {
  const Variant v = Look();
  _pratcise = Steps::Controller();
  _def = def;
  PratciseGame* game = _pratcise.Get();
  InitSparks();
  // The squads are made before anything below asks for Defender(0) or Attacker(0), which would be
  // null until then.
  Defenders() = MakeSide(game, teamA.Get(), positions.size(), true, 0, TeamSide::Home, FieldSide::Left);
  _enemyPlayers = MakeSide(game, teamB.Get(), enemyPositions.size(), false, 1, TeamSide::Away, FieldSide::Right);
  // Worked out once: moving the zone after Init does not move the run targets.
  if (PratciseCheckpoint* z = pratciseCheckpoint.Get()) endPositions = EndPositions(z->transform().position());
  playerSelector = Steps::AnchorSelector(game, Defender(0));
  enemyPlayerSelector = game ? game->enemyPlayerSelector.Get() : nullptr;
  if (PlayerSelector* e = enemyPlayerSelector.Get(); e && Attacker(0) && Attacker(0)->Controller())
    e->SetAnchor(Attacker(0)->Controller()->SelectorTransform());
  b = game ? game->ball.Get() : nullptr;
  Steps::GiveBall(game, Attacker(0));
  Steps::MakeUsers(Defender(0));
  _camera = Steps::SetupCamera(Core::CameraModeDefault, nullptr);
  Steps::SetupControls(game, v.controls, Defender(0));
  inputManager = game ? game->gameControls.Get() : nullptr;
  if (PlayerInputManager* im = inputManager.Get()) im->SetTeams(teamA.Get(), teamB.Get());
  Steps::SetControlled(game, Defender(0));
  Steps::ShowBubbles(game, def, bubbleFocusPoint, v.emotions, v.emotions);
}

template <class Base>
void DefendingTwoOnTwo<Base>::Restart(bool first) {
  // A flag left true from the last attempt would fail this one as soon as its attacker held the
  // ball.
  insideCheckpointA = false;
  insideCheckpointB = false;
  passedOnce = false;
  PratciseGame* game = _pratcise.Get();
  if (first) {
    blockAll.Set();
    Steps::WaitForFirstTap(game, false, false, Look().emotions);
  } else {
    Play();
  }
  if (::Ball* ball = b.Get(); ball && ball->IsMoving()) ball->Stop();
  if (SoccerPlayer* a = Attacker(0); a && !a->HasBall()) Steps::GiveBall(game, a);
  RestartPlayerPosition();
  // Takes back the red that Fail put on the zone.
  if (PratciseCheckpoint* z = pratciseCheckpoint.Get()) z->WhiteColors();
  StopPlayers(true, true);
  // Comes last, so that control returns to defender 0 whoever the user had at the end of the last
  // attempt.
  DefaultPlayer(game, Defenders());
}

template <class Base>
void DefendingTwoOnTwo<Base>::RestartPlayerPosition() {
  const bool stopFirst = Look().stopBeforePlacing;
  std::vector<pw::Vector2> draws;
  auto place = [&](SoccerPlayer* p, const std::vector<pw::Ref<pw::GameObject>>& anchors, size_t i) {
    if (!p || i >= anchors.size()) return;
    if (stopFirst) {
      p->StopAll(true);
      if (AbstractController* c = p->Controller()) c->ForceStopAnimations();
    }
    // A footballer with an empty anchor stays where he is but still adds a zero pair, which keeps
    // the later names in the trace in step.
    draws.push_back(PlaceScattered(p, anchors[i].Get()));
  };
  for (size_t i = 0; i < Defenders().size(); ++i) place(Defender(i), positions, i);
  for (size_t i = 0; i < _enemyPlayers.size(); ++i) place(Attacker(i), enemyPositions, i);
  TraceScatter(Look().name, _pratcise.Get(), draws);
}

template <class Base>
void DefendingTwoOnTwo<Base>::Play() {
  Steps::Play(_pratcise.Get(), blockAll, false);
}

template <class Base>
void DefendingTwoOnTwo<Base>::StopPlayers(bool yourTeam, bool enemyTeam) {
  if (yourTeam) StopSide(Defenders());
  if (enemyTeam) StopSide(_enemyPlayers);
}

template <class Base>
void DefendingTwoOnTwo<Base>::Update() {
  ::Ball* ball = b.Get();
  SoccerPlayer *d0 = Defender(0), *d1 = Defender(1), *a0 = Attacker(0), *a1 = Attacker(1);
  // The one test for all four footballers and the ball; the two helpers below use them without
  // testing again.
  if (!ball || blockAll.IsSet() || !d0 || !d1 || !a0 || !a1) return;
  // Marking is fixed by index, defender 0 on attacker 0 and 1 on 1, whoever is nearer.
  ComputerDefender(d0, a0);
  ComputerDefender(d1, a1);
  EnemyController(a0, a1, insideCheckpointA, 0);
  EnemyController(a1, a0, insideCheckpointB, 1);
  // Owning the ball is what counts: a ball knocked loose has no owner, so the attempt goes on
  // until a defender takes it.
  if (IsOneOf(Defenders(), ball->Owner())) Success();
}

template <class Base>
void DefendingTwoOnTwo<Base>::ComputerDefender(SoccerPlayer* defender, SoccerPlayer* attacker) {
  if (defender->IsPlayerControlled() || defender->HasBall()) return;
  ::Ball* ball = b.Get();
  if (attacker->HasBall()) {
    defender->SetFocusTarget(attacker, false);
  } else if (!ball->HasOwner() && ball->CanBeFocused()) {
    // A ball in flight is left alone: he marks his man until it has come down.
    defender->MoveAndChangeState(ball->transform().position(), false);
  } else {
    // Also reached when the other attacker has the ball. The target is the man's position at this
    // moment, so it is renewed with each Update.
    RunTo(defender, attacker->transform().position());
  }
}

template <class Base>
void DefendingTwoOnTwo<Base>::EnemyController(SoccerPlayer* attacker, SoccerPlayer* partner, bool inside, int k) {
  ::Ball* ball = b.Get();
  if (!attacker->IsPasee()) attacker->MoveAndChangeState(endPositions[k], false);
  // Both conditions are needed, in either order: running in without the ball is allowed, but
  // receiving it while already inside fails as well.
  if (attacker->HasBall() && inside) {
    StopPlayers(true, false);
    MiniGameTrace::Zone(Look().name, pratciseCheckpoint.Get(), attacker->gameObject(), "carried");
    // Fail stops only the user's side, which leaves the carrier free to shoot below.
    Fail();
    auto* shooter = dynamic_cast<SoccerPlayer*>(ball->Owner());
    if (shooter && shooter->CanShoot()) {
      // The Left goal is attacked towards -x, so u aims from the goal point to 10 behind it and v
      // up to 7.5 to either side. Draws of -4 and 3 aim at (g.x - 4, g.y, g.z + 3).
      const float u = pw::Random::Float(-10.0f, 0.0f);
      const float v = pw::Random::Float(-7.5f, 7.5f);
      const Vector3 g = goal ? goal->transform().position() : Vector3(0.0f);
      shooter->ShootBall(Vector3(g.x + u, g.y, g.z + v));
    }
    return;
  }
  // passedOnce is shared by both attackers, so with passOnce set one man's pass uses up the
  // other's too.
  if (attacker->HasBall() && !(Look().passOnce && passedOnce)) {
    SoccerPlayer *d0 = Defender(0), *d1 = Defender(1);
    if (PassWanted(attacker->transform().position(), d0->transform().position(), d1->transform().position(),
                   partner->transform().position(), attacker->IsLocked())) {
      // A partner at (0, 0, -12) facing -x is led to (-10, 0, -12).
      const Vector3 lead = partner->transform().position() + partner->transform().forward() * LeadAhead;
      attacker->PassBall(partner, true, lead);
      passedOnce = true;
    }
  }
  // Given after the run to the end position above, so a loose ball takes precedence, and both
  // attackers go for it.
  if (!attacker->HasBall() && !ball->HasOwner()) RunTo(attacker, ball->transform().position());
}

template <class Base>
void DefendingTwoOnTwo<Base>::UpdateProgress(PratciseCheckpoint* /*checkpoint*/, pw::GameObject* body) {
  // The ball or a defender entering matches neither attacker and changes nothing.
  if (IsBodyOf(Attacker(0), body)) insideCheckpointA = true;
  if (IsBodyOf(Attacker(1), body)) insideCheckpointB = true;
}

template <class Base>
void DefendingTwoOnTwo<Base>::UpdateProgressExit(PratciseCheckpoint* /*checkpoint*/, pw::GameObject* body) {
  if (IsBodyOf(Attacker(0), body)) insideCheckpointA = false;
  if (IsBodyOf(Attacker(1), body)) insideCheckpointB = false;
}

template <class Base>
void DefendingTwoOnTwo<Base>::CheckFlags(bool goal, bool behindGoal, bool aut) {
  if (!goal && !behindGoal && !aut) return;
  // Fail would leave the attackers running, so both sides are stopped here, even when Fail then
  // returns because blockAll is set.
  StopPlayers(true, true);
  Fail();
}

template <class Base>
void DefendingTwoOnTwo<Base>::Success() {
  // The callback holds this, so the drill must outlive it.
  Steps::ReportThenStop(_pratcise.Get(), blockAll, true, [this] { StopPlayers(true, true); });
}

template <class Base>
void DefendingTwoOnTwo<Base>::Fail() {
  // A second failure neither reports again nor recolours the zone.
  if (blockAll.IsSet()) return;
  if (PratciseCheckpoint* z = pratciseCheckpoint.Get()) z->RedColors();
  // The attackers keep running: the carrier's shot follows a failure from inside the zone.
  Steps::ReportThenStop(_pratcise.Get(), blockAll, false, [this] { StopPlayers(true, false); });
}

// The method bodies are in this .cpp, so a drill on another base needs its own line here or it
// will not link.
template class DefendingTwoOnTwo<PratciseData>;
template class DefendingTwoOnTwo<PratciseWithEmotions>;
