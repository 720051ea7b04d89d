// The match controller's restarts: the kick-off, throw-ins, goal kicks and the keeper's hold,
// corners with the aiming arrow, and the return from a set piece to open play.
#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "game/core/Core.h"
#include "game/match/Ball.h"
#include "game/match/BehindGoal.h"
#include "game/match/Branka.h"
#include "game/players/IBrankarController.h"
#include "game/match/CameraFollowTarget.h"
#include "game/match/Game.h"
#include "game/match/GameScore.h"
#include "game/match/GameStats.h"
#include "game/match/GameTime.h"
#include "game/match/PhysicsBallMovement.h"
#include "game/match/Stadium.h"
#include "game/match/Weather.h"
#include "game/players/AbstractController.h"
#include "game/players/PenaltyArrow.h"
#include "game/players/PlayerInputManager.h"
#include "game/players/PowerBooster.h"
#include "game/players/SoccerPlayer.h"
#include "game/players/ai/TeamAI.h"
#include "game/services/AudioManager.h"

using pw::Vector3;

Ball* Game::TheBall() { return Ball::Instance(); }

namespace {
bool IsPenaltyState(GameState s) { return s == GameState::PenaltyAttacking || s == GameState::PenaltyDefending; }
void Whistle(AudioManager* a, SoundType t) {
  if (a) a->PlaySoundOfType(t, 0);
}
}  // namespace

void Game::StopBothTeams(bool force, bool includeGoalkeeper) {
  for (Team* t : {teamA.Get(), teamB.Get()})
    if (t) t->StopAllPlayers(force, includeGoalkeeper);
}

void Game::StopGoalkeepers(bool force) {
  for (Team* t : {teamA.Get(), teamB.Get()})
    if (SoccerPlayer* k = t ? t->Brankar() : nullptr) k->StopAll(force);
}

// Aut and BehindGoal call this as soon as the ball is out, so a wait for an owner change begun in
// open play is not carried into the restart.
void Game::ResetGrace() {
  _canWaitForOwnerChange = _waitForBallOwnerChange = _ballOwnerChanged = false;
  _ballChangeTimer = 0.0f;
}

// Assigned afresh at each restart, so an earlier true is also taken back when the clock says the
// half should not finish yet. Without a clock the answer is false.
void Game::ValidateOwnerChange() {
  GameTime* t = uiGameTime.Get();
  _canWaitForOwnerChange = t && t->ShouldFinish();
}

// ---- kick-off ----

void Game::KickoffSetup() {
  if (_isPratciseMatch)
    for (Team* t : {teamA.Get(), teamB.Get()})
      if (t) t->ResetAllPlayers();
  for (Team* t : {teamA.Get(), teamB.Get()})
    if (t) {
      t->StopVybeh();
      t->StartPlaying();
    }
  Stadium* s = _stadium.Get();
  if (s) ShowObject(s->FieldEntryBanner().Get(), true);
  StartRoutine(UnloadMatchday());
  GameTime* clock = uiGameTime.Get();
  // teamA kicks off the first half and teamB the second; with no clock the first half is assumed.
  Team* kicking = !clock || clock->IsFirstHalf() ? teamA.Get() : teamB.Get();
  if (s) {
    for (Team* t : {teamA.Get(), teamB.Get()})
      if (t) s->ApplyKickOffPositions(t, t == kicking);
  }
  if (SoccerPlayer* k = kicking ? kicking->GetKickoffPlayer() : nullptr) {
    // Done after the formation has been applied, so that the kick-off spot is the kicker's final
    // position.
    if (s && s->KickoffPosition()) k->SetPosition(s->KickoffPosition()->transform().position(), true);
    if (AbstractController* c = k->Controller()) c->SetRotation(0.0f);
    if (!k->HasBall())
      if (Ball* b = TheBall()) {
        k->GiveBall(b);
        if (CameraFollowTarget* cam = cameraFollow.Get()) cam->ForceUpdate();
      }
  }
  UpdateOverlayScore();
  ScreenOverlayShow();
  SwitchCamera(Core::CameraModeMatchKickoff);
  if (s)
    if (auto* w = s->GetComponent<Weather>()) w->SetNightLights(true);
  Phase("kickoff_set", {{"side", kicking && kicking->Side() == TeamSide::Away ? "away" : "home"}});
}

// The lock is set before the routine starts and is released at the routine's very end, so it
// covers the delay and the opening pass.
void Game::StartKickoff() {
  _lockedByKickoff = true;
  StartRoutine(KickoffRoutine());
}

pw::Routine Game::KickoffRoutine() {
  Whistle(_audio.Get(), SoundType::WhistleShort);
  if (GameTime* t = uiGameTime.Get()) t->StartPlaying();
  ShowObject(tapToPlayUi.Get(), false);
  ValidateOwnerChange();
  SetIsPlaying(true);
  Phase("kickoff");
  // The clock and the play flag already run during this wait; the TeamAI brains and the opening
  // pass come only after it.
  co_await pw::Seconds(KickoffDelay);
  for (Team* t : {teamA.Get(), teamB.Get()})
    if (t)
      if (auto* brain = dynamic_cast<TeamAI*>(t->TeamAI())) brain->StartPlaying();
  // The owner is looked up after the wait, not before it. If the ball is loose or with a
  // goalkeeper by then, no opening pass is played, but the lock is still released.
  Ball* b = TheBall();
  auto* owner = b ? dynamic_cast<SoccerPlayer*>(b->Owner()) : nullptr;
  if (owner && owner->Type() == FieldObjectType::FieldPlayer) {
    Team* t = TeamOf(owner);
    if (SoccerPlayer* mate = t ? t->GetClosestPlayer(b->Position(), owner, false) : nullptr) {
      // Named as the receiver: he goes to meet the ball, and on the person's side takes over control.
      owner->SetShotPower(1.0f);
      owner->PassBall(mate, false, pw::Vector3(0.0f));
    }
  }
  _lockedByKickoff = false;
}

// Gives the ball to the opponents of previousOwner for a new kick-off. All players are reset
// first, and that stands even when no kicker is found and the rest is skipped.
void Game::ResetTeams(Team* previousOwner, bool moveToKickOffPosition) {
  for (Team* t : {teamA.Get(), teamB.Get()})
    if (t) t->ResetAllPlayers();
  auto* conceding = dynamic_cast<Team*>(OtherTeam(previousOwner));
  SoccerPlayer* k = conceding ? conceding->GetKickoffPlayer() : nullptr;
  if (!k) return;
  if (!k->HasBall())
    if (Ball* b = TheBall()) {
      k->GiveBall(b);
      if (CameraFollowTarget* cam = cameraFollow.Get()) cam->ForceUpdate();
    }
  // Without the move the kicker only receives the ball, and neither the formation nor his position
  // and rotation are touched.
  if (!moveToKickOffPosition) return;
  Stadium* s = _stadium.Get();
  if (s && s->KickoffPosition()) k->SetPosition(s->KickoffPosition()->transform().position(), true);
  if (AbstractController* c = k->Controller()) c->SetRotation(0.0f);
  if (s)
    for (Team* t : {teamA.Get(), teamB.Get()})
      if (t) s->ApplyKickOffPositions(t, t == conceding);
  // Control passes to the kicker only when the side that had the ball is the person's and the
  // kicker is not under control already.
  if (previousOwner && previousOwner->IsPlayerControlled() && !k->IsPlayerControlled())
    SwitchControlledPlayer(k, true, true);
}

// ---- throw-ins ----

void Game::Aut() {
  // SetIsPlaying(false) follows at once, so a second report of the same ball going out ends here.
  if (!_isPlaying) return;
  SetIsPlaying(false);
  ResetGrace();
  if (GameStats* s = _stats.Get()) s->ResetPassFlag();
  if (GameTime* t = uiGameTime.Get()) t->PausePlaying();
  StopBothTeams(false, true);
  Ball* b = TheBall();
  if (!b) return;
  // Where it crossed: a ball over the stands may lie far off by now.
  _autPosition = b->OutPoint();
  _tenCoSposobilAut = nullptr;
  if (auto* o = dynamic_cast<SoccerPlayer*>(b->Owner())) {
    _tenCoSposobilAut = pw::Ref<SoccerPlayer>(o);
    o->GiveBall(nullptr);
  }
  // The team that did not touch it last throws; with nobody known, the team not defending the
  // half the ball left in.
  BallOwner* last = b->PreviousOwner();
  if (!last) last = _tenCoSposobilAut.Get();
  Team* lastTeam = TeamOf(last);
  Team* throwing = lastTeam ? dynamic_cast<Team*>(OtherTeam(lastTeam)) : nullptr;
  if (!throwing) {
    // With no known toucher, a ball out at x = -12 left in the left half, so the team defending
    // the right side throws.
    const FieldSide half = _autPosition.x < 0.0f ? FieldSide::Left : FieldSide::Right;
    throwing = dynamic_cast<Team*>(OtherTeam(TeamDefending(half)));
  }
  Stadium* st = _stadium.Get();
  // Height() is measured from the middle line to the touch line, so the lines lie at z = h and z =
  // -h. Likewise Width() is half the length; passing 0 for it switches off the clamp in
  // ThrowInSpot.
  const float h = st && st->Field() && st->Field()->Height() > 0.0f ? st->Field()->Height() : 50.0f;
  const Vector3 point = ThrowInSpot(_autPosition, st && st->Field() ? st->Field()->Width() : 0.0f, h);
  const bool positive = point.z >= 0.0f;
  _autPosition.x = point.x;
  SoccerPlayer* thrower = throwing ? throwing->GetClosestPlayer(point, nullptr, false) : nullptr;
  _tenCoVhadzuje = pw::Ref<SoccerPlayer>(thrower);
  _autPosition.z = point.z;
  if (thrower) {
    AbstractController* c = thrower->Controller();
    _autPosition.y = c ? c->DefaultY() : 0.0f;
    // He only starts on his way here; ThrowInPeak puts him exactly on the spot, so he need not
    // arrive in time.
    if (c) c->MovePlayerTo(_autPosition, false, false);
  }
  // The one who put the ball out goes 10 units inside the same touch line: with h = 50 he heads
  // for z = 40 while the thrower's spot is at z = 53.
  if (SoccerPlayer* out = _tenCoSposobilAut.Get())
    if (AbstractController* c = out->Controller())
      c->MovePlayerTo(Vector3(_autPosition.x, c->DefaultY(), positive ? h - 10.0f : -(h - 10.0f)), false, false);
  Whistle(_audio.Get(), SoundType::WhistleShort);
  StartTransition();
  _isBeforeThrowIn = true;
  TraceBallOut("touch", thrower ? "throw_in" : "none");
}

Vector3 Game::ThrowInSpot(const Vector3& out, float halfLength, float halfWidth) {
  // The check below also keeps the clamp's lower bound under its upper one, which std::clamp
  // requires. A field length that is missing or too short leaves x as it was.
  float x = out.x;
  // A ball that crossed the touch line at the corner flag may be seen a little past the goal line:
  // thrown from there it would be out again at once, and again, with the clock stopped.
  if (halfLength > ThrowInCornerMargin)
    x = std::clamp(x, -(halfLength - ThrowInCornerMargin), halfLength - ThrowInCornerMargin);
  // The spot lies 3 units outside the line the ball crossed, whatever its own z: with a half width
  // of 50, a ball seen at z = 51.2 is thrown from 53 and one at z = -50.4 from -53.
  return Vector3(x, 0.0f, out.z >= 0.0f ? halfWidth + 3.0f : -(halfWidth + 3.0f));
}

// Writes both the crossing point and the ball's present position, as the ball may have travelled
// on since. Without a ball the coordinates are zero and "how" falls back to "line".
void Game::TraceBallOut(const char* line, const char* restart) const {
  const Ball* b = TheBall();
  const Vector3 at = b ? b->OutPoint() : Vector3(0.0f);
  const Vector3 now = b ? b->Position() : Vector3(0.0f);
  pw::Trace::Write("ball_out", {{"line", line},
                                {"x", at.x},
                                {"y", at.y},
                                {"z", at.z},
                                {"ballX", now.x},
                                {"ballY", now.y},
                                {"ballZ", now.z},
                                {"how", b ? b->OutHow() : "line"},
                                {"restart", restart}});
}

void Game::ThrowInPeak() {
  Ball* b = TheBall();
  if (b) b->Stop();
  // A finishing match gets no throw-in: the ball is stopped and the waiting flag cleared, but
  // nobody is placed.
  if (!_isMatchFinishing && b) {
    const float y = b->Movement() ? b->Movement()->DefaultY() : Core::BallZeroY;
    b->SetPosition(Vector3(_autPosition.x, y, _autPosition.z), false);
    _autPosition.y = y;
    const bool positive = _autPosition.z >= 0.0f;
    if (SoccerPlayer* thrower = _tenCoVhadzuje.Get()) {
      // The thrower is named only in his own team's call; the other team gets null, as it has
      // nobody who belongs out there.
      for (Team* t : {teamA.Get(), teamB.Get()})
        if (t) t->EnsureNobodyInAut(TeamBase::Same(t, thrower->ParentTeam()) ? thrower : nullptr);
      thrower->Stop(true);
      AbstractController* c = thrower->Controller();
      thrower->SetPosition(Vector3(_autPosition.x, c ? c->DefaultY() : 0.0f, _autPosition.z), false);
      // Yaw 0 looks along positive z, so a thrower at z = 53 needs 180 to face the pitch. The
      // opponent inside the line gets the opposite angle below and so faces the thrower.
      if (c) c->SetRotation(positive ? 180.0f : 0.0f);
      thrower->GiveBall(b, true, true, true);
      if (c) c->ThrowAnim(Vector3(0.0f), true);
      _tenCoVhadzuje = nullptr;
    }
    if (SoccerPlayer* out = _tenCoSposobilAut.Get()) {
      out->Stop(false);
      if (AbstractController* c = out->Controller()) c->SetRotation(positive ? 0.0f : 180.0f);
      _tenCoSposobilAut = nullptr;
    }
    ThrowInCamera(positive);
    _isThrowIn = true;
    Phase("throwin_set");
  }
  _isBeforeThrowIn = false;
}

// The throw is seen from behind the thrower, over his head into the pitch where his team-mates
// wait, turned a little toward the middle; the match camera comes back once the ball is thrown.
Vector3 Game::ThrowInCameraSpot(const Vector3& spot) {
  return Vector3(spot.x, 0.0f, spot.z + (spot.z >= 0.0f ? 5.0f : -5.0f));
}

// Looks toward a point halfway back to the middle in x and 22 units inward in z. For a spot at x =
// 20, z = 53 the camera stands at (20, 58) and looks at (10, 31), a yaw of about -160 degrees:
// some 20 degrees off straight in, toward the centre.
void Game::ThrowInCamera(bool farSide) {
  CameraFollowTarget* cam = cameraFollow.Get();
  if (!cam) return;
  const float side = farSide ? 1.0f : -1.0f;
  const Vector3 at = ThrowInCameraSpot(_autPosition);
  const Vector3 look(_autPosition.x * 0.5f, 0.0f, _autPosition.z - side * 22.0f);
  cam->SwitchCameraMode(Core::CameraModeThrowIn);
  cam->SetPositionAndRotation(at, std::atan2(look.x - at.x, look.z - at.z) * 180.0f / 3.14159265f);
}

void Game::ThrowInDelayStep() {
  // The timer is shared with CornerStep and neither step resets it, so it has to be zero when the
  // wait begins.
  _aiPenaltyTimer += pw::Time::deltaTime();
  if (_aiPenaltyTimer < Core::AIThrowinTimeout) return;
  _waitingForAI = false;
  TakeThrowIn();
}

void Game::TakeThrowIn() {
  _isThrowIn = false;
  ValidateOwnerChange();
  Ball* b = TheBall();
  if (auto* owner = b ? dynamic_cast<SoccerPlayer*>(b->Owner()) : nullptr) {
    Team* t = TeamOf(owner);
    // The nearest team-mate on the pitch: one left standing past the line (players may wait
    // up to 8 m out) would take the throw out there and play on off the pitch.
    Stadium* st = Stadium::Instance();
    // Stays 0 without a stadium or field; the search on the pitch is then skipped and the plain
    // nearest team-mate below is used.
    const float halfWidth = st && st->Field() ? st->Field()->Height() : 0.0f;
    SoccerPlayer* mate = nullptr;
    if (t && halfWidth > 0.0f)
      mate = t->GetClosestPlayerWhere(owner->Position(), owner, false, [halfWidth](const SoccerPlayer& m) {
        return std::fabs(m.Position().z) < halfWidth;
      });
    // If nobody stands between the touch lines, any nearest team-mate will do, so that the throw
    // still comes.
    if (!mate && t) mate = t->GetClosestPlayer(owner->Position(), owner, false);
    if (mate) {
      // While a player is marked like this, LooseBallStep counts the ball as awaited and picks its
      // waiting time accordingly before it sends chasers.
      mate->SetIsPasee();
      owner->ThrowBall(mate);
    }
  }
  Phase("throwin");
  SwitchCamera(Core::CameraModeDefault);
  // Reached even when there is no thrower or no receiver, so play never stays stopped after the
  // throw-in phase.
  StartPlaying(true);
}

// ---- goal lines and goal kicks ----

void Game::BehindGoal(::BehindGoal* spot, BallOwner* previousOwner) {
  // A shoot-out knows no corners or goal kicks, so nothing below may run during one.
  if (_isPenaltyShootout) {
    // A shoot-out kick past the post is a miss as soon as it crosses the line.
    if (IsPenaltyState(_gameState) && !_isGoal && !_canShootPenalty && _penaltyKicked) ShootoutNext();
    return;
  }
  ResetGrace();
  Whistle(_audio.Get(), SoundType::WhistleShort);
  ::Branka* goal = spot ? spot->GetBranka() : nullptr;
  Ball* b = TheBall();
  const Vector3 at = b ? b->OutPoint() : Vector3(0.0f);
  Team* goalTeam = nullptr;
  // The zone's own goal is matched to a team first; only if no team has that goal does the side it
  // stands on decide.
  for (Team* t : {teamA.Get(), teamB.Get()})
    if (t && goal && t->Branka() == goal) goalTeam = t;
  if (!goalTeam && goal) goalTeam = dynamic_cast<Team*>(TeamDefending(goal->Side()));
  // A ball seen past the line above or beyond the zones brings no zone: the end it left by.
  if (!goalTeam && !goal) goalTeam = dynamic_cast<Team*>(TeamDefending(at.x < 0.0f ? FieldSide::Left : FieldSide::Right));
  Team* lastTeam = TeamOf(previousOwner);
  // With nobody known the ball came off an attacker as far as anyone can tell: a goal kick.
  if (!lastTeam || !goalTeam || !TeamBase::Same(lastTeam, goalTeam)) {
    SoccerPlayer* keeper = goalTeam ? goalTeam->Brankar() : nullptr;
    // Traced before the call, because GoalkeeperKickin changes both flags read here.
    TraceBallOut("goal", keeper && _isPlaying && !_isBeforeKickIn ? "goal_kick" : "none");
    GoalkeeperKickin(keeper);
    return;
  }
  // At this point the last toucher defends this goal, so his side is the end where the corner is
  // taken. CornerPeak later reads both values to find the corner, the defenders and the attackers.
  _standardSide = lastTeam->FieldSide();
  _cornerSide = at.z >= 0.0f ? StadiumCornerSide::Top : StadiumCornerSide::Bottom;
  TraceBallOut("goal", "corner");
  SwitchState(GameState::Corner);
}

// First half of a goal kick: stops play and remembers the keeper. GoalKickPeak places him and the
// ball, and ReleaseKeeper kicks.
void Game::GoalkeeperKickin(SoccerPlayer* brankar) {
  if (_isBeforeKickIn || !brankar) return;
  // Outside a penalty, stopped play means another restart is under way, so the call is ignored.
  if (!_isPlaying && !IsPenaltyState(_gameState)) return;
  if (IsPenaltyState(_gameState)) {
    if (_isPenaltyShootout) return;
    // StopStandard ends by starting play and the clock, so it has to come before both are stopped
    // below.
    StopStandard(GameState::Match);
  }
  SetIsPlaying(false);
  if (GameStats* s = _stats.Get()) s->ResetPassFlag();
  if (GameTime* t = uiGameTime.Get()) t->PausePlaying();
  StopBothTeams(false, true);
  StartTransition();
  // Kept until ReleaseKeeper, which reads it to resume play and to choose the kind of kick, and
  // only then clears it.
  _isKickInFromGround = true;
  _ktoRozohrava = pw::Ref<SoccerPlayer>(brankar);
  _isBeforeKickIn = true;
}

void Game::GoalKickPeak() {
  if (!_isMatchFinishing) {
    Ball* b = TheBall();
    if (b) {
      b->Stop();
      // The holder gives the ball up before the players are reset and the keeper becomes the
      // owner.
      if (BallOwner* o = b->Owner()) o->GiveBall(nullptr);
    }
    for (Team* t : {teamA.Get(), teamB.Get()})
      if (t) t->ResetAllPlayers();
    if (SoccerPlayer* k = _ktoRozohrava.Get(); k && b) {
      Team* team = TeamOf(k);
      const FieldSide s = team ? team->FieldSide() : FieldSide::Left;
      b->UpdateOwnership(k, true);
      if (auto* gk = dynamic_cast<IBrankarController*>(k->Controller())) gk->KickinFromGround();
      if (Stadium* st = _stadium.Get()) {
        if (pw::GameObject* spot = st->KickinPositionBall(s).Get()) b->SetPosition(spot->transform().position(), true);
        // Detached from any parent, so that moving the keeper afterwards cannot carry the ball off
        // its spot.
        b->SetParent(nullptr);
        if (pw::GameObject* spot = st->KickinPositionGoalie(s).Get(); spot && !k->IsDummy()) {
          k->SetPosition(spot->transform().position(), true);
          if (AbstractController* c = k->Controller()) c->SetRotation(spot->transform().localEulerAngles().y);
        }
      }
      _ktoRozohrava = nullptr;
    }
    _isKickIn = true;
    Phase("goal_kick");
  }
  _isBeforeKickIn = false;
}

// ---- the keeper's hold ----

void Game::SetGoalKeeperHasBall() {
  // Nothing restarts once the full-time window is up.
  if (_goalkeeperHasBall || _matchOver) return;
  _isWaitingForTap = true;
  _goalkeeperHasBall = true;
  // _goalkeeperHeldTime runs from the catch, while _goalkeeperTime runs only once the keeper is
  // ready or has been stuck too long.
  _goalkeeperTime = _goalkeeperHeldTime = 0.0f;
  if (!IsPenaltyState(_gameState)) return;
  Ball* b = TheBall();
  auto* keeper = b ? dynamic_cast<SoccerPlayer*>(b->Owner()) : nullptr;
  const bool ready = keeper && keeper->Type() == FieldObjectType::Goalkeeper && keeper->Controller() &&
                     keeper->Controller()->IsReady();
  if (_isPenaltyShootout) {
    // The keeper saved a shoot-out kick.
    if (SoccerPlayer* taker = _standardTaker.Get())
      if (AbstractController* c = taker->Controller()) c->Cry(true);
    if (ready) ShootoutNext();
    else _waitForGoalkeeper = true;
    return;
  }
  if (ready) StopStandard(GameState::Match);
  else _waitForGoalkeeper = true;
}

void Game::KeeperHoldStep() {
  Ball* b = TheBall();
  auto* keeper = b ? dynamic_cast<SoccerPlayer*>(b->Owner()) : nullptr;
  // The hold ends without a kick when the ball is gone or is no longer with a goalkeeper.
  if (!keeper || keeper->Type() != FieldObjectType::Goalkeeper) {
    _goalkeeperHasBall = _isWaitingForTap = false;
    return;
  }
  AbstractController* c = keeper->Controller();
  Team* t = TeamOf(keeper);
  const bool user = t && t->IsPlayerControlled();
  const float timeout = user ? GoalKeeperTimeout : GoalKeeperTimeoutAI;
  _goalkeeperHeldTime += pw::Time::deltaTime();
  // The stand-in keeper of the goal-less variant never takes a keeper's stance; he counts as ready.
  // A keeper stuck out of his stance (a landing that never settles) would hold the ball for good:
  // past his hold time and a grace he lets it go all the same.
  const bool stuck = _goalkeeperHeldTime >= timeout + GoalKeeperNotReadyGrace;
  if (!keeper->IsDummy() && (!c || !c->IsReady()) && !stuck) return;
  _goalkeeperTime += pw::Time::deltaTime();
  // The user may release early with a tap, though not while paused and not before the keeper is
  // ready. A computer keeper waits out his full time.
  const bool release = stuck || (user ? (_goalkeeperTime >= GoalKeeperTimeout || (TapThisFrame() && !IsPaused()))
                                      : _goalkeeperTime >= GoalKeeperTimeoutAI);
  if (release) ReleaseKeeper();
}

void Game::ReleaseKeeper() {
  ValidateOwnerChange();
  _goalkeeperHasBall = _isWaitingForTap = false;
  // GoalkeeperKickin stopped play for a goal kick, so it has to resume before the ball is kicked.
  // A hold in open play skips this.
  if (_isKickInFromGround) StartPlaying(true);
  Ball* b = TheBall();
  auto* keeper = b ? dynamic_cast<SoccerPlayer*>(b->Owner()) : nullptr;
  if (keeper) {
    Team* t = TeamOf(keeper);
    // A keeper on the right side stands at positive x, so x = 25 is a point ahead of him in his
    // own half, 25 units short of the centre; the left keeper's target mirrors it.
    const float x = t && t->FieldSide() == FieldSide::Right ? 25.0f : -25.0f;
    if (keeper->IsDummy()) {
      // The goal-less variant's stand-in keeper has no kick of his own: the ball goes out at once.
      if (keeper->HasBall()) keeper->GiveBall(nullptr);
      // Ownership is cleared before the pass, so the ball leaves as a free one and not as the
      // keeper's.
      b->UpdateOwnership(nullptr, true);
      b->PassTo(Vector3(x, 0.0f, 0.0f), 1.0f, false, true, true);
    } else {
      keeper->ShootBall(Vector3(x, 0.0f, 0.0f), _isKickInFromGround);
    }
  }
  Phase("keeper_release");
  _isKickInFromGround = false;
}

// ---- corners ----

void Game::CornerSetup() {
  Ball* b = TheBall();
  if (BallOwner* o = b ? b->Owner() : nullptr)
    if (AbstractController* c = o->Controller()) {
      if (o->Type() == FieldObjectType::Goalkeeper) c->StopCharacter(true, true);
      else c->ForceStopAnimations();
    }
  if (::PowerBooster* p = powerBooster.Get()) p->SetMode(PratciseGameMode::Unknown, GameState::Corner);
  // Goalkeepers are left out here; CornerPeak stops them and resets their positions.
  StopBothTeams(true, false);
  if (GameTime* t = uiGameTime.Get()) t->PausePlaying();
  if (PlayerInputManager* pad = ovladanie.Get()) pad->LockJoystick(true);
  // Only a real change is traced, so a corner entered with play already stopped writes no line.
  if (_isPlaying) pw::Trace::Write("match_play", {{"live", false}});
  _isPlaying = false;
  if (GameStats* s = _stats.Get()) s->ResetPassFlag();
  StartTransition();
}

void Game::CornerStep() {
  if (_transitionPeaked) {
    CornerPeak();
    return;
  }
  if (!_waitingForAI) return;
  _aiPenaltyTimer += pw::Time::deltaTime();
  if (_aiPenaltyTimer < Core::AIPenaltyTimeout) return;
  // Cleared before the shot, so the computer's taker kicks once and not again on each following
  // step.
  _waitingForAI = false;
  if (SoccerPlayer* taker = _standardTaker.Get()) taker->ShootBall();
  ValidateOwnerChange();
}

void Game::CornerPeak() {
  for (Team* t : {teamA.Get(), teamB.Get()})
    if (SoccerPlayer* k = t ? t->Brankar() : nullptr) {
      k->StopAll(true);
      if (AbstractController* c = k->Controller()) c->ResetPosition(true);
    }
  Stadium* st = _stadium.Get();
  Ball* b = TheBall();
  if (st && b) {
    const StadiumCorner& corner = st->Corner(_standardSide, _cornerSide);
    if (CameraFollowTarget* cam = cameraFollow.Get()) {
      cam->SwitchCameraMode(Core::CameraModeCorner);
      if (pw::GameObject* cp = corner.CameraPosition().Get())
        cam->SetPositionAndRotation(cp->transform().position(), cp->transform().eulerAngles().y);
    }
    if (_cornerSide == StadiumCornerSide::Top) st->SetLightRotation(180.0f);
    if (BallOwner* o = b->Owner()) o->GiveBall(nullptr);
    b->Stop();
    b->SetParent(nullptr);
    // Without a marker the ball stays where it lies, and that point then serves both formations
    // and the arrow.
    const Vector3 spot = corner.BallPosition() ? corner.BallPosition()->transform().position() : b->Position();
    b->SetPosition(spot, true);
    Team* defending = dynamic_cast<Team*>(TeamDefending(_standardSide));
    auto* attacking = dynamic_cast<Team*>(OtherTeam(defending));
    if (defending) defending->ApplyCornerFormation(st->DefenseCornerFormation(), spot, false, _standardSide, _cornerSide);
    SoccerPlayer* taker =
        attacking ? attacking->ApplyCornerFormation(st->AttackCornerFormation(), spot, true, _standardSide, _cornerSide)
                  : nullptr;
    // Kept for CornerStep, which lets him shoot when the computer's wait is over; StopStandard
    // forgets him again.
    _standardTaker = pw::Ref<SoccerPlayer>(taker);
    if (taker) {
      b->UpdateOwnership(taker, true);
      if (pw::GameObject* pp = corner.PlayerPosition().Get()) {
        taker->SetPosition(pp->transform().position(), true);
        if (AbstractController* c = taker->Controller()) c->SetRotation(pp->transform().eulerAngles().y);
      }
      PlayerInputManager* pad = ovladanie.Get();
      // attacking cannot be null here, since a taker comes only from its formation.
      if (attacking->IsPlayerControlled()) {
        if (pad) {
          pad->Show();
          pad->SwitchByState(GameState::Corner);
        }
        SwitchControlledPlayer(taker, true, false);
        if (PenaltyArrow* arrow = penaltyArrow.Get()) {
          float angle = _standardSide == FieldSide::Left ? Core::CornerKickLeftAngle : Core::CornerKickRightAngle;
          // The two corners at one end mirror each other, so the same angle is used with its sign
          // turned.
          if (_cornerSide == StadiumCornerSide::Top) angle = -angle;
          // Limits the aim to 22.5 either side of the corner's own angle. Set before
          // SetShootingAngle below, whose values are clamped by the arrow; StopStandard lifts the
          // limits.
          arrow->SetConstraintsX(-22.5f, 22.5f);
          arrow->Setup(spot, angle);
          arrow->Show(true, true);
        }
        SetShootingAngle(0.0f, 25.0f);
      } else {
        // When the person defends, he takes over the team-mate nearest the ball. The pad stays
        // hidden until StopStandard shows it again.
        if (defending && defending->IsPlayerControlled())
          SwitchControlledPlayer(defending->GetClosestPlayer(spot, nullptr, false), true, false);
        if (pad) pad->Hide();
      }
    }
  }
  // Cleared even if there was no stadium or ball, as CornerStep would otherwise run this setup
  // again on every step.
  _transitionPeaked = false;
  Phase("corner");
}

void Game::CornerKickStart() {
  _canShootCorner = false;
  StopStandard(GameState::Match);
}

void Game::FreeKickStart() {
  _canShootFreeKick = false;
  StopStandard(GameState::Match);
}

void Game::UpdateShootingArrow(float x, float y) {
  if (_gameState != GameState::PenaltyAttacking && _gameState != GameState::Corner && _gameState != GameState::FreeKick)
    return;
  // Scaled by the frame time, so the arrow turns at the same speed at any frame rate.
  const float dt = pw::Time::deltaTime() * Core::ShootingArrowMovementSpeed;
  SetShootingAngle(_shootingArrowX + dt * x, _shootingArrowY + dt * y);
}

void Game::SetShootingAngle(float x, float y) {
  PenaltyArrow* arrow = penaltyArrow.Get();
  // The clamped value is stored, not the requested one. Pushing on against a corner's limit of
  // 22.5 therefore adds nothing, and the first push back moves the arrow at once. Without an arrow
  // the raw values are kept.
  _shootingArrowX = arrow ? arrow->ClampX(x) : x;
  _shootingArrowY = arrow ? arrow->ClampY(y) : y;
  if (arrow) arrow->SetValues(_shootingArrowX, _shootingArrowY);
}

void Game::StopStandard(GameState newState) {
  Stadium* st = _stadium.Get();
  CameraFollowTarget* cam = cameraFollow.Get();
  // This and the light below depend on the state being left, so both have to come before
  // SetStateDirect.
  if (IsPenaltyState(_gameState) && cam) cam->BlurEffect(false);
  if ((IsPenaltyState(_gameState) || _gameState == GameState::Corner) && st) st->SetLightRotation(0.0f);
  ValidateOwnerChange();
  SetStateDirect(newState);
  if (PenaltyArrow* arrow = penaltyArrow.Get()) {
    arrow->ResetConstraints();
    arrow->Hide();
  }
  ShowObject(horneUi.Get(), true);
  SwitchCamera(Core::CameraModeDefault);
  if (GameTime* t = uiGameTime.Get()) t->StartPlaying();
  if (PlayerInputManager* pad = ovladanie.Get()) {
    pad->Show();
    pad->LockJoystick(false);
    pad->SwitchByState(newState);
  }
  if (::PowerBooster* p = powerBooster.Get()) p->SetMode(PratciseGameMode::Unknown, newState);
  _standardTaker = nullptr;
  // Comes last, when the state, camera, clock and pad already belong to newState.
  StartPlaying(true);
}

// ---- the ball at rest ----

void Game::BallStopped() {
  if (_isGoal || _matchOver) return;
  if (_isPenaltyShootout) {
    if (IsPenaltyState(_gameState)) ShootoutNext();
    return;
  }
  if (!IsPenaltyState(_gameState)) return;
  if (Ball* b = TheBall()) b->Stop();
  // Read before GoalkeeperKickin, whose call to StopStandard clears _standardTaker.
  Team* kicking = TeamOf(_standardTaker.Get());
  auto* other = dynamic_cast<Team*>(OtherTeam(kicking));
  if (other) GoalkeeperKickin(other->Brankar());
}
