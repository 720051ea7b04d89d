/*
 * Runs a corner-kick drill that moves to another corner on every restart after the first. Init
 * builds both sides, Restart chooses the corner and lays out ball, arrow, camera and footballers
 * for it, and Next turns the taken kick into open play. From then on Update looks for a reason to
 * fail, along one of two paths chosen by useAi, while goals and balls out of play arrive through
 * CheckFlags. Outcomes pass through Report, which blocks the drill until the next Restart. The
 * kick member holds the game, the ball and that block, and a faulty template sets _broken, which
 * turns Restart, Play, Report, Update and the ball event into no-ops.
 */
#include "game/minigames/career/CornerPratcise.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "game/core/Core.h"
#include "game/match/Ball.h"
#include "game/match/Branka.h"
#include "game/match/CameraFollowTarget.h"
#include "game/match/Stadium.h"
#include "game/match/Team.h"
#include "game/minigames/career/MiniGameTrace.h"
#include "game/players/AbstractController.h"
#include "game/players/PenaltyArrow.h"
#include "game/players/PlayerInputManager.h"
#include "game/players/PowerBooster.h"
#include "game/players/SoccerPlayer.h"
#include "game/practice/PratciseGame.h"

namespace Steps = CareerDrillSteps;
using pw::Vector3;

namespace {
// Squared, to save the root; compare it with squared limits.
float SqDist(const Vector3& a, const Vector3& b) { return pw::Vec3::SqrMagnitude(a - b); }

pw::Vector3 MarkerAt(const Marker& m) { return m ? m->transform().position() : Vector3(0.0f); }

// A missing footballer or controller counts as standing still.
bool IsMoving(const SoccerPlayer* p) {
  const AbstractController* c = p ? p->Controller() : nullptr;
  return c && c->IsMoving();
}
}  // namespace

CornerPratcise::CornerPratcise() {
  kick.options.aimLine = true;
  kick.options.stop = SetPieceOptions::KickerStop::CutAnimations;
  kick.options.camera = Core::CameraModeCorner;
  kick.options.bar = PratciseGameMode::Corner;
  kick.options.after = SetPieceOptions::AfterKick::Corner;
  // Nothing counts before the level's first restart.
  kick.SetBlocked(true);
}

float CornerPratcise::CornerYaw(FieldSide side, StadiumCornerSide sub) {
  const float a = side == FieldSide::Left ? Core::CornerKickLeftAngle : Core::CornerKickRightAngle;
  // The top corner mirrors the bottom one, so the same angle is used with its sign turned.
  return sub == StadiumCornerSide::Top ? -a : a;
}

std::string CornerPratcise::CornerCode(FieldSide side, StadiumCornerSide sub) {
  return std::string(side == FieldSide::Right ? "R" : "L") + (sub == StadiumCornerSide::Top ? "T" : "B");
}

pw::Vector3 CornerPratcise::AdjustCornerPosition(const pw::Vector3& p) const {
  // The anchors are laid out for the right bottom corner, and the others mirror them: left flips
  // x, top flips z. An anchor at (40, 0, -5) becomes (-40, 0, 5) for the left top corner.
  return {cornerSide == FieldSide::Right ? p.x : -p.x, p.y, cornerSubSide == StadiumCornerSide::Top ? -p.z : p.z};
}

std::vector<std::string> CornerPratcise::TemplateProblems() const {
  std::vector<std::string> out;
  // A drill without defenders may leave defendingTeam empty, so code using that team must first
  // check _hasDefenders or the reference.
  if (!attackingTeam || (numDefendingPlayers > 0 && !defendingTeam)) out.push_back("attackingTeam, defendingTeam: missing");
  if (numAttackingPlayers < 1) out.push_back("numAttackingPlayers: the taker is needed, " + std::to_string(numAttackingPlayers));
  if (numDefendingPlayers < 0) out.push_back("numDefendingPlayers: below 0, " + std::to_string(numDefendingPlayers));
  const auto tooFew = [&](const char* what, const std::vector<pw::Ref<pw::GameObject>>& v, int n) {
    int have = 0;
    for (const auto& m : v)
      if (m) ++have;
    // Two conditions are needed: enough slots, and no empty slot among those given, even beyond
    // the number wanted. Three slots with one empty, three wanted, reports 3 wanted and 2 given.
    if (static_cast<int>(v.size()) < n || have < static_cast<int>(v.size()))
      out.push_back(std::string(what) + ": " + std::to_string(n) + " positions wanted, " + std::to_string(have) +
                    " given");
  };
  tooFew("defendingPositions", defendingPositions, std::max(0, numDefendingPlayers));
  // Slot 0 belongs to the taker and must be filled, although RestartPlayerPositions puts him on
  // the corner's own marker and starts reading these at slot 1.
  tooFew("attackingPositions", attackingPositions, std::max(1, numAttackingPlayers));
  return out;
}

void CornerPratcise::Init(const PratciseDefinition* def) {
  PratciseGame* game = Steps::Controller();
  kick.attackingTeam = attackingTeam;
  kick.defendingTeam = defendingTeam;
  // Bind comes before the layout check and the steps below, as the other methods get the game from
  // kick.Game().
  kick.Bind(game);
  _s = Stadium::Instance();
  const std::vector<std::string> problems = TemplateProblems();
  if (!problems.empty()) {
    // A broken layout stops the level here, with one message, before anything is placed.
    std::string text = std::string(Name) + " template: ";
    for (size_t i = 0; i < problems.size(); ++i) text += (i ? "; " : "") + problems[i];
    std::fprintf(stderr, "%s\n", text.c_str());
    MiniGameTrace::Event(Name, "template_error", {{"message", text}});
    _broken = true;
    return;
  }
  if (!game) return;
  if (::PowerBooster* bar = game->powerBooster.Get()) bar->SetMode(PratciseGameMode::Corner, GameState::Unknown);
  _hasDefenders = numDefendingPlayers > 0;
  if (_hasDefenders) {
    _defendingPlayers = Steps::MakeFootballers(game, defendingTeam.Get(), numDefendingPlayers, false);
    // The team receives the same list because later steps ask the team object, not this class, for
    // a random or closest footballer and to stop them all.
    defendingTeam->players = _defendingPlayers;
  }
  _attackingPlayers = Steps::MakeFootballers(game, attackingTeam.Get(), numAttackingPlayers, true);
  attackingTeam->players = _attackingPlayers;
  if (PlayerInputManager* c = game->gameControls.Get()) c->SetTeams(attackingTeam.Get(), defendingTeam.Get());
  _camera = Steps::SetupCamera(Core::CameraModeDefault, nullptr);
  if (PenaltyArrow* a = game->shootingArrow.Get()) {
    // Old limits are dropped before the drill sets its own, which are equal to both sides of the
    // corner's yaw.
    a->ResetConstraints();
    a->Show(true, true);
    a->SetConstraintsX(-AimLimit, AimLimit);
    a->SetScale(2.0f);
  }
  Steps::ShowBubbles(game, def, bubbleFocusPoint, false, false);
}

void CornerPratcise::RestartSides() {
  cornerSide = FieldSide::Right;
  cornerSubSide = StadiumCornerSide::Bottom;
}

void CornerPratcise::NextSide() {
  // The sub-side flips each time and the side changes only after a top corner, which gives the
  // round RB, RT, LB, LT and then RB again.
  if (cornerSubSide == StadiumCornerSide::Bottom) {
    cornerSubSide = StadiumCornerSide::Top;
    return;
  }
  cornerSubSide = StadiumCornerSide::Bottom;
  cornerSide = cornerSide == FieldSide::Right ? FieldSide::Left : FieldSide::Right;
}

// The result points into the stadium's own data and is null without a stadium. Call this after a
// change of side and before the arrow, ball, camera and footballers are placed, since they all
// read it.
void CornerPratcise::UpdateCornerInfo() { _currentCorner = _s ? &_s->Corner(cornerSide, cornerSubSide) : nullptr; }

void CornerPratcise::UpdateShootingArrow() {
  PratciseGame* game = kick.Game();
  if (!game || !_currentCorner) return;
  if (PenaltyArrow* a = game->shootingArrow.Get()) {
    a->Show(true, true);
    a->Setup(MarkerAt(_currentCorner->BallPosition()), CornerYaw(cornerSide, cornerSubSide));
  }
  game->SetShootingArrow(0.0f, 25.0f);
}

void CornerPratcise::UpdateCamera() {
  if (!_camera || !_currentCorner) return;
  _camera->SwitchCameraMode(Core::CameraModeCorner);
  // Without a camera marker on the corner the mode still changes, but the camera is not moved
  // here.
  if (pw::GameObject* cp = _currentCorner->CameraPosition().Get())
    _camera->SetPositionAndRotation(cp->transform().position(), cp->transform().eulerAngles().y);
}

void CornerPratcise::RestartPlayerPositions() {
  const Vector3 ballSpot = _currentCorner ? MarkerAt(_currentCorner->BallPosition()) : Vector3(0.0f);
  const auto place = [&](SoccerPlayer* p, const pw::Ref<pw::GameObject>& at) {
    if (!p || !at) return;
    p->SetPosition(AdjustCornerPosition(at->transform().position()), true);
    if (AbstractController* c = p->Controller()) c->LookAt(ballSpot);
  };
  if (_hasDefenders)
    for (size_t i = 0; i < _defendingPlayers.size() && i < defendingPositions.size(); ++i)
      place(_defendingPlayers[i].Get(), defendingPositions[i]);
  // Starts at 1 because attacker 0 is the taker, who is placed below.
  for (size_t i = 1; i < _attackingPlayers.size() && i < attackingPositions.size(); ++i)
    place(_attackingPlayers[i].Get(), attackingPositions[i]);
  SoccerPlayer* taker = _attackingPlayers.empty() ? nullptr : _attackingPlayers[0].Get();
  if (!taker || !_currentCorner) return;
  if (AbstractController* c = taker->Controller()) c->ForceStopAnimations();
  // The taker's spot is not mirrored: the stadium gives a marker for the chosen corner itself,
  // already in its place.
  if (pw::GameObject* tp = _currentCorner->PlayerPosition().Get()) {
    taker->SetPosition(tp->transform().position(), true);
    taker->SetAngle(tp->transform().eulerAngles().y);
  }
}

void CornerPratcise::Restart(bool first) {
  if (_broken) return;
  PratciseGame* game = kick.Game();
  if (first) {
    Steps::WaitForFirstTap(game, false, false, false);
    // The first attempt waits with input off and starts from a fixed corner. Later attempts move
    // on and play at once, without another tap.
    RestartSides();
  } else {
    NextSide();
    // Play leaves the guard as it finds it, so after an outcome the drill stays blocked until the
    // SetBlocked(false) further down.
    Play();
  }
  if (_s)
    if (Branka* g = _s->Branka(cornerSide)) _distancePoint = g->BrankarSpot();
  // Helpers picked in the last attempt are forgotten, so UpdateWithAi chooses again for the new
  // ball.
  _focusingDefender = nullptr;
  _focusingAttacker = nullptr;
  kick.SetBlocked(false);
  _hasTimer = false;
  _failTimer = 0.0f;
  UpdateCornerInfo();
  UpdateShootingArrow();
  SoccerPlayer* taker = _attackingPlayers.empty() ? nullptr : _attackingPlayers[0].Get();
  if (_currentCorner) kick.ResetBall(MarkerAt(_currentCorner->BallPosition()));
  // The taker is on the books as the owner (scorer credit), without the ball or an event.
  if (Ball* b = TheBall(); b && taker) b->UpdateOwnership(taker, true);
  // Allows one Next for this attempt.
  _canSwitch = true;
  if (game) {
    // Back to Corner mode, which keeps the open-play checks in both update paths quiet until Next
    // switches to Normal.
    game->SetMode(PratciseGameMode::Corner);
    if (PlayerInputManager* c = game->gameControls.Get()) {
      c->SwitchByState(GameState::Corner, false);
      // Shot and stick only: passing opens in Next, once the ball is in play.
      c->SetupControls(false, true, false, false, false, true);
    }
    game->SwitchControlledPlayer(taker, true, false);
  }
  UpdateCamera();
  RestartPlayerPositions();
  pw::Trace::Write("minigame_layout", {{"game", Name},
                                       {"what", "corner"},
                                       {"attempt", game ? game->ActualAttempts() : 0},
                                       {"corner", CornerCode(cornerSide, cornerSubSide)},
                                       {"yaw", CornerYaw(cornerSide, cornerSubSide)}});
}

void CornerPratcise::Play() {
  if (_broken) return;
  // The guard is cleared by Restart, not by play.
  const bool wasBlocked = kick.Blocked();
  // Whatever kick.Play does to the guard is undone by the line after it, so a tap on its own
  // cannot open a blocked drill.
  kick.Play();
  kick.SetBlocked(wasBlocked);
}

void CornerPratcise::Next() {
  if (!_canSwitch) return;
  PratciseGame* game = kick.Game();
  if (game && game->Mode() == PratciseGameMode::Corner) {
    if (PenaltyArrow* a = game->shootingArrow.Get()) a->Show(false, false);
    // Normal mode is what the update paths test before they judge the ball, so from here on the
    // attempt can fail for its position.
    game->SetMode(PratciseGameMode::Normal);
    if (PlayerInputManager* c = game->gameControls.Get()) {
      c->SwitchByState(GameState::Match, false);
      c->SetupControls(true, true, false, false, false, true);
    }
    // Without the computer's help the user takes over the mate nearest to where the ball is
    // heading. The taker is passed as the one to leave out, as he would otherwise be a candidate
    // for his own kick.
    if (!useAi) {
      const Ball* b = TheBall();
      const Vector3 landing = b ? b->Target() : Vector3(0.0f);
      SoccerPlayer* taker = _attackingPlayers.empty() ? nullptr : _attackingPlayers[0].Get();
      if (SoccerPlayer* mate = attackingTeam ? attackingTeam->GetClosestPlayer(landing, taker, false) : nullptr)
        game->SwitchControlledPlayer(mate, false, false);
    }
    if (_camera) {
      _camera->SwitchCameraMode(Core::CameraModeDefault);
      _camera->ForceUpdate();
    }
    MiniGameTrace::Event(Name, "next", {{"mode", "Normal"}});
  }
  // Cleared even when the mode was not Corner, so a further call in the same attempt does nothing.
  _canSwitch = false;
}

void CornerPratcise::CheckFlags(bool goal, bool behindGoal, bool aut) {
  // A goal is tested first and wins when another flag is set with it. With no flag set, play goes
  // on.
  if (goal) Success();
  else if (behindGoal || aut) Fail();
}

void CornerPratcise::Success() { Report(true); }
void CornerPratcise::Fail() { Report(false); }

void CornerPratcise::Report(bool success) {
  if (_broken || kick.Blocked()) return;
  kick.Report(success);  // input off, the report, then the attackers stopped
  Block();
}

void CornerPratcise::Block() {
  // The guard goes up before the defenders are stopped, so nothing their stopping sets off can
  // report a second outcome.
  kick.SetBlocked(true);
  if (_hasDefenders && defendingTeam) defendingTeam->StopAllPlayers(false, true);
}

void CornerPratcise::RestartTimer() {
  _hasTimer = true;
  _failTimer = 0.0f;
}

void CornerPratcise::Update() {
  if (_broken || kick.Blocked()) return;
  if (useAi) UpdateWithAi();
  else UpdateWithoutAi();
}

void CornerPratcise::UpdateWithoutAi() {
  PratciseGame* game = kick.Game();
  const Ball* b = TheBall();
  const bool inPlay = game && game->Mode() == PratciseGameMode::Normal;
  // The timer starts when the ball is first free and can be focused in open play, or when somebody
  // gains it, and each new owner sets it back to zero. Once running it ignores where the ball is
  // and who has it: FailTimeout seconds without a new owner or an outcome fail the attempt.
  if (_hasTimer) {
    if (_failTimer < FailTimeout) _failTimer += pw::Time::deltaTime();
    if (_failTimer >= FailTimeout) {
      _hasTimer = false;
      Fail();
      return;
    }
  } else if (inPlay && b && !b->HasOwner() && b->CanBeFocused()) {
    // Leaves the distance test to the next frame.
    RestartTimer();
    return;
  }
  if (!inPlay || !b) return;
  // A ball too far from the goal's spot fails at once, whatever the timer says, and a distance
  // equal to the limit already counts as too far.
  if (SqDist(b->Position(), _distancePoint) >= AwayDistanceSq) Fail();
}

void CornerPratcise::UpdateWithAi() {
  PratciseGame* game = kick.Game();
  Ball* b = TheBall();
  if (!game || game->Mode() != PratciseGameMode::Normal || !b) return;
  // One of the three is enough to keep the attempt alive. It fails when the ball is free, still
  // and at or beyond the live distance from the goal's spot.
  const bool live = b->HasOwner() || b->IsMoving() || SqDist(b->Position(), _distancePoint) < LiveDistanceSq;
  if (!live) {
    Fail();
    return;
  }
  // Chosen once and kept until the ball changes owner, so that the choice does not jump between
  // defenders from frame to frame.
  if (_hasDefenders && !_focusingDefender && defendingTeam) {
    // A defender who won the ball plays it himself: left to the first defender, who never
    // tackles a team-mate, the ball would stay at his feet and the attempt would never end.
    auto* holder = dynamic_cast<SoccerPlayer*>(b->Owner());
    _focusingDefender = holder && holder->ParentTeam() == defendingTeam.Get()
                            ? holder
                            : defendingTeam->GetRandomPlayer(nullptr, false);
  }
  const Vector3 landing = b->Target();
  if (!b->HasOwner() && !_focusingAttacker && attackingTeam) {
    SoccerPlayer* taker = _attackingPlayers.empty() ? nullptr : _attackingPlayers[0].Get();
    SoccerPlayer* a = attackingTeam->GetClosestPlayer(landing, taker, false);
    // If the nearest mate is the user's own footballer nobody is picked, and he is left to the
    // user; the search runs again next frame while the ball is free.
    if (a && !a->IsPlayerControlled()) _focusingAttacker = a;
  }
  if (SoccerPlayer* d = _hasDefenders ? _focusingDefender.Get() : nullptr) {
    if (d->HasBall()) {
      const Vector3 toOrigin = pw::Vec3::Normalized(Vector3(0.0f) - d->Position());
      const AbstractController* c = d->Controller();
      // He clears towards the pitch origin only when facing it within 90 degrees, and otherwise
      // runs that way until he has turned. From (30, 0, 10) the direction is about (-0.95, 0,
      // -0.32): looking along (-1, 0, 0) gives 0.95 and he shoots, along (1, 0, 0) gives -0.95 and
      // he runs.
      if (d->CanShoot() && c && glm::dot(c->LookDirection(), toOrigin) >= 0.0f) {
        d->SetShotPower(ClearancePower);
        d->ShootBall(Vector3(0.0f));
        MiniGameTrace::Event(Name, "clearance", {{"x", d->Position().x}, {"z", d->Position().z}});
      } else {
        d->MoveAndChangeState(Vector3(0.0f), false);
      }
    } else if (!IsMoving(d)) {
      BallOwner* owner = b->Owner();
      // A new target is given only when he stands still: the owner, else a ball that can be
      // focused, else its landing point. While running he keeps the old one and may tackle
      // instead.
      const Vector3 to = owner ? owner->Position() : b->CanBeFocused() ? b->Position() : landing;
      d->MoveAndChangeState(to, false);
    } else if (auto* owner = dynamic_cast<SoccerPlayer*>(b->Owner())) {
      AbstractController* c = d->Controller();
      // The owner must be an opponent and within reach. The reach is squared to match SqDist.
      if (owner->ParentTeam() != d->ParentTeam() && c && c->CanTackle() &&
          SqDist(owner->Position(), d->Position()) < TackleReach * TackleReach) {
        d->SetTackleTarget(owner);
        d->TacklePlayer(false);
      }
    }
  }
  // Unlike the defender, the attacker gets a fresh target every frame until he has the ball.
  if (SoccerPlayer* a = _focusingAttacker.Get(); a && !a->HasBall())
    a->MoveAndChangeState(b->CanBeFocused() ? b->Position() : landing, false);
}

void CornerPratcise::OnBallOwnerChanged(BallOwner* owner) {
  if (_broken) return;
  if (useAi) {
    // Both helpers are stopped and dropped when the ball is lost as well as won, so the next
    // Update picks them for the new situation.
    if (SoccerPlayer* d = _hasDefenders ? _focusingDefender.Get() : nullptr) d->StopAll(true);
    _focusingDefender = nullptr;
    if (SoccerPlayer* a = _focusingAttacker.Get()) a->StopAll(true);
    _focusingAttacker = nullptr;
  } else if (owner) {
    // Losing the ball does not touch the timer; only a new owner earns the full time again.
    RestartTimer();
  }
}

void CornerPratcise::OnEnable() {
  // Falls back to the shared ball when kick has none to give, as may be the case before Init has
  // bound it.
  Ball* b = TheBall() ? TheBall() : Ball::Instance();
  if (b) _ownerSub = b->OwnerChanged.Subscribe([this](BallOwner* o) { OnBallOwnerChanged(o); });
}

// The subscribed function holds a bare this, so the subscription must end before the drill goes
// away.
void CornerPratcise::OnDisable() { _ownerSub.Reset(); }
