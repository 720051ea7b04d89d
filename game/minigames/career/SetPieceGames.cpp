/*
 * Runs the free-kick, goal-kick and penalty practice games, each on a SetPieceKick that holds the
 * ball, the teams and the blocked flag. Init builds the scene, Restart lays out an attempt and
 * either waits for the first tap or plays at once, and Next moves the cycle on after the kick.
 * CheckFlags and Update then judge the ball and send the outcome through Report. A blocked kick
 * reports nothing, so an attempt is settled once. Init has to run before Restart, which reads the
 * game, ball and players it set up.
 */
#include "game/minigames/career/SetPieceGames.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "game/match/Ball.h"
#include "game/match/BallBody.h"
#include "game/match/Branka.h"
#include "game/match/CameraFollowTarget.h"
#include "game/match/FollowShadow.h"
#include "game/match/Stadium.h"
#include "game/match/Team.h"
#include "game/minigames/career/MiniGameTrace.h"
#include "game/minigames/career/PracticeField.h"
#include "game/minigames/career/ShootingGames.h"
#include "game/players/AbstractController.h"
#include "game/players/PenaltyArrow.h"
#include "game/players/PlayerInputManager.h"
#include "game/players/PowerBooster.h"
#include "game/players/SoccerPlayer.h"
#include "game/players/TackleIndicators.h"
#include "game/practice/PratciseBubble.h"
#include "game/practice/PratciseBubbleDirection.h"
#include "game/practice/PratciseCheckpoint.h"
#include "game/practice/PratciseGame.h"

namespace Steps = CareerDrillSteps;
using Opt = SetPieceOptions;

namespace {
// Names for the trace only. A mode without a case falls to "Unknown", the same word TraceNext
// writes when there is no game.
const char* ModeName(PratciseGameMode m) {
  switch (m) {
    case PratciseGameMode::Normal: return "Normal";
    case PratciseGameMode::Corner: return "Corner";
    case PratciseGameMode::PenaltyAttacking: return "PenaltyAttacking";
    case PratciseGameMode::PenaltyDefending: return "PenaltyDefending";
    case PratciseGameMode::FreeKick: return "FreeKick";
    default: return "Unknown";
  }
}

// Empty refs are dropped, so the result can be shorter than the input and its indexes need not
// match. The pointers are plain ones and do not keep the objects alive.
std::vector<pw::Transform*> Anchors(const std::vector<pw::Ref<pw::GameObject>>& a) {
  std::vector<pw::Transform*> out;
  for (const auto& s : a)
    if (s) out.push_back(&s->transform());
  return out;
}

void TraceNext(const char* game, PratciseGame* g) {
  MiniGameTrace::Event(game, "next", {{"mode", g ? ModeName(g->Mode()) : "Unknown"}, {"canShoot", g && g->CanShoot()}});
}

// `extra` is a copy of the caller's object, so it can be filled and moved away here. The four keys
// set below overwrite any of the same name that a caller passes in.
void TraceSpot(const char* game, const pw::Vector3& ball, nlohmann::json extra = nlohmann::json::object()) {
  extra["game"] = game;
  extra["what"] = "ball";
  extra["x"] = ball.x;
  extra["z"] = ball.z;
  pw::Trace::Write("minigame_layout", std::move(extra));
}

// The first restart's wait: input off, the instruction bubble shown, the hint hidden.
void WaitForTap(PratciseGame* game, bool hideHint) { Steps::WaitForFirstTap(game, false, false, hideHint); }

// An empty marker reads as the origin, so callers need no check, but a trace then shows 0, 0 for
// it.
pw::Vector3 MarkerPos(const pw::Ref<pw::GameObject>& m) { return m ? m->transform().position() : pw::Vector3(0.0f); }
}  // namespace

// Traced only when the kick reports that it switched, so a call that changes nothing leaves no
// event.
void KickGameSteps::Next(SetPieceKick& kick, const char* game) {
  if (kick.Next()) TraceNext(game, kick.Game());
}

// ---- FreeKickPratcise ----

FreeKickPratcise::FreeKickPratcise() : FreeKickAtGoal(Name) {
  kick.options.stop = Opt::KickerStop::CutAnimations;
}

// The wall is only shown or hidden here. Unlike KicksCareer1, this game never moves it, so it
// keeps its place while the ball spot varies.
void FreeKickPratcise::Init(const PratciseDefinition* def) {
  PratciseGame* game = Steps::Controller();
  kick.Init(game);
  if (panaciPosition) panaciPosition->SetActive(withObstacles);
  Steps::ShowBubbles(game, def, bubbleFocusPoint, false, false);
}

void FreeKickPratcise::Restart(bool first) {
  PratciseGame* game = kick.Game();
  // The first attempt waits for the tap and later ones play at once. The ball is laid out below in
  // both cases, so it is already in place while the bubble is read.
  if (first) WaitForTap(game, false);
  else Play();
  // Each axis is drawn on its own, so the spots fill a 20 by 20 m square around the default; a
  // corner such as {10, 0, 10} is about 14.1 m away.
  const float dx = pw::Random::Float(-10.0f, 10.0f);
  const float dz = pw::Random::Float(-10.0f, 10.0f);
  kick.BeginAttempt({dx, 0.0f, dz});
  TraceSpot(Name, MarkerPos(kick.ballPosition),
            {{"wall", withObstacles}, {"wallX", MarkerPos(panaciPosition).x}, {"wallZ", MarkerPos(panaciPosition).z}});
}

// ---- KicksCareer1 ----

KicksCareer1::KicksCareer1() : FreeKickAtGoal(Name) { kick.options.stop = Opt::KickerStop::StopForced; }

// The Right goal stands at positive x, so a negative dx moves the ball back from it. With n = 1 a
// draw may be {-7, 0, -12}; with n = 2 the spot goes farther back and to the other side. Every
// other n, 0 and 3 included, gets the near box of 5 m each way.
pw::Vector3 KicksCareer1::OffsetFor(int n) {
  float dx = 0.0f, dz = 0.0f;
  if (n == 2) {
    dx = pw::Random::Float(-15.0f, -10.0f);
    dz = pw::Random::Float(15.0f, 25.0f);
  } else if (n == 1) {
    dx = pw::Random::Float(-10.0f, -5.0f);
    dz = pw::Random::Float(-15.0f, -5.0f);
  } else {
    dx = pw::Random::Float(-5.0f, 5.0f);
    dz = pw::Random::Float(-5.0f, 5.0f);
  }
  return {dx, 0.0f, dz};
}

// Both ends take the height h, so the wall stays level. For a ball at x = 30, z = 10 the way to
// the goal is {20, 0, -10}; 0.4 of it is {8, 0, -4}, which puts the wall at x = 38, z = 6.
pw::Vector3 KicksCareer1::WallAt(const pw::Vector3& ball, float h) {
  const pw::Vector3 from{ball.x, h, ball.z}, to{PracticeField::HalfLength, h, 0.0f};
  return from + (to - from) * WallShare;
}

void KicksCareer1::Init(const PratciseDefinition* def) {
  PratciseGame* game = Steps::Controller();
  if (game) {
    game->ShowPlayerArrow(!hidePlayerArrow);
    InitParticles(Anchors(sparks), game->celebrationParticlesTemplate);
  }
  kick.Init(game);
  // Read after kick.Init, which has set the kick up by then. The emotions base celebrates with
  // this list.
  _player = kick.Players();
  if (panaciPosition) panaciPosition->SetActive(withObstacles);
  Steps::ShowBubbles(game, def, bubbleFocusPoint, true, true);
  if (game) game->PratciseFluff(0);
}

void KicksCareer1::Restart(bool first) {
  PratciseGame* game = kick.Game();
  if (first) WaitForTap(game, true);
  else Play();
  // Without a game the count is taken as 0, which gives the near box.
  kick.BeginAttempt(OffsetFor(game ? game->ActualObjectives() : 0));
  const pw::Vector3 ball = MarkerPos(kick.ballPosition);
  // The wall depends on the ball spot, so it is placed after BeginAttempt and again on each
  // attempt. It keeps its own height, and it is moved even when it is hidden.
  if (panaciPosition) panaciPosition->transform().SetPosition(WallAt(ball, panaciPosition->transform().position().y));
  if (pc) {
    // Clears the red that Missed leaves on the target and the particles that Hit starts.
    pc->GreenColors(false);
    pc->StopParticles();
  }
  TraceSpot(Name, ball,
            {{"n", game ? game->ActualObjectives() : 0},
             {"wall", withObstacles},
             {"wallX", MarkerPos(panaciPosition).x},
             {"wallZ", MarkerPos(panaciPosition).z}});
}

// Reached only through KickGame::Success after the kick has accepted the report, so a second goal
// flag in the same attempt does not start the particles again.
void KicksCareer1::Hit() {
  if (!pc) return;
  pc->GreenColors(false);
  pc->PlayParticles();
}

void KicksCareer1::Missed() {
  if (pc) pc->RedColors();
}

// ---- KicksCareer3 ----

KicksCareer3::KicksCareer3() : KickGame(Name) {
  kick.options.goalkeeperKicker = true;
  kick.options.arrowYaw = 180.0f;
  kick.options.stop = Opt::KickerStop::StopForced;
  kick.options.arrowOffAfterStop = true;
  // While the kick is blocked, Update and both zone callbacks return at once, so nothing is judged
  // before the kick is unblocked.
  kick.SetBlocked(true);
}

void KicksCareer3::Init(const PratciseDefinition* def) {
  PratciseGame* game = Steps::Controller();
  if (game) InitParticles(Anchors(sparks), game->celebrationParticlesTemplate);
  // The keeper kicks from his own goal line with the camera behind him: the Right goal, its
  // frame and net are out of the way until the ball is in play.
  if (Stadium* s = Stadium::Instance()) {
    // Both refs are kept because ShowGoal works on them; they must be filled before the first
    // ShowGoal call below.
    if (Branka* g = s->Branka(FieldSide::Right)) branka = g->gameObject();
    goalFrame = s->Side(FieldSide::Right).goalFrame;
  }
  ShowGoal(false);
  kick.Init(game);
  _player = kick.Players();
  // Comes after kick.Init because the shadow follows the kicker, who in this game is the
  // goalkeeper.
  if (brankarShadowPrefab && kick.attackingTeam)
    if (FollowShadowGoalie* sh = brankarShadowPrefab(kick.attackingTeam->gameObject())) sh->SetGoalie(kick.Kicker());
  Steps::ShowBubbles(game, def, bubbleFocusPoint, true, true);
  if (game) game->PratciseFluff(0);
}

void KicksCareer3::Restart(bool first) {
  PratciseGame* game = kick.Game();
  // The spot varies across the pitch only; its distance from the goal line stays the same.
  kick.BeginAttempt({0.0f, 0.0f, pw::Random::Float(-14.5f, 14.5f)});
  const int n = game ? game->ActualObjectives() : 0;
  pw::Vector3 zoneAt{0.0f};
  // Objective n plays zone n and the others are switched off. With n = 1 and three zones, only the
  // second is placed and shown. When n is past the end no zone is active, and the trace shows the
  // zone at 0, 0.
  for (size_t i = 0; i < checkpoints.size(); ++i) {
    PratciseCheckpoint* z = checkpoints[i].Get();
    if (!z) continue;
    z->WhiteColors();
    const bool active = static_cast<int>(i) == n;
    if (active) {
      pw::Vector3 p = z->transform().position();
      // Only z changes, so the zone keeps its distance down the pitch. At 23 its centre is still 9
      // m inside the touch line at 32.
      p.z = pw::Random::Float(-23.0f, 23.0f);
      z->transform().SetPosition(p);
      zoneAt = p;
      if (sparksParent) sparksParent->transform().SetPosition(p);
    }
    z->gameObject()->SetActive(active);
  }
  // Zero means that the ball is in no zone. A value left from the last attempt would let a ball
  // that stops anywhere count as a hit.
  fail = false;
  checkpointInt = 0;
  ShowGoal(false);
  // Undoes Block, which switches this collider off after each reported result.
  if (Ball* b = kick.TheBall(); b && b->body) b->body->SetObtainColliderEnabled(true);
  // Comes last here, so that play starts with the zone placed, the goal hidden and the flags
  // cleared.
  if (first) WaitForTap(game, true);
  else Play();
  TraceSpot(Name, MarkerPos(kick.ballPosition), {{"n", n}, {"zoneX", zoneAt.x}, {"zoneZ", zoneAt.z}});
}

void KicksCareer3::Next() {
  PratciseGame* game = kick.Game();
  // Tested before the base call, because the switch made there can change both the mode and
  // whether the kick can still switch.
  if (kick.CanSwitch() && game && game->Mode() == PratciseGameMode::FreeKick) ShowGoal(false);
  KickGame::Next();
}

// Judges only in Normal mode, once the ball has come to rest. A zone needs a number above 0 to
// win: resting in zone 2 gives Success, resting outside every zone leaves 0 and gives Fail.
void KicksCareer3::Update() {
  PratciseGame* game = kick.Game();
  if (kick.Blocked() || !game || game->Mode() != PratciseGameMode::Normal) return;
  // The goal comes back once the ball is in play. The check avoids activating it again on every
  // frame.
  if (!GoalShown()) ShowGoal(true);
  if (fail) return;
  if (!kick.BallStoppedInPlay()) return;
  if (checkpointInt > 0) Success();
  else if (checkpointInt == 0) Fail();
}

// Entering an area numbered -1 fails at once and stores nothing. Any other zone only records its
// number; the win waits until Update sees the ball at rest.
void KicksCareer3::UpdateProgress(PratciseCheckpoint* checkpoint, pw::GameObject* body) {
  if (!checkpoint || kick.Blocked() || !IsBallBody(body, false)) return;
  if (checkpoint->IntData() == -1) {
    if (!fail) Fail();
    return;
  }
  checkpointInt = checkpoint->IntData();
  checkpoint->GreenColors(false);
  MiniGameTrace::Zone(Name, checkpoint, body, "in");
}

// Rolling out of the target zone fails at once, so a ball that passes through loses even if it
// would have come back. Leaving a -1 area does not fail by itself, since entering it already did.
void KicksCareer3::UpdateProgressExit(PratciseCheckpoint* checkpoint, pw::GameObject* body) {
  if (!checkpoint || kick.Blocked() || !IsBallBody(body, false)) return;
  checkpointInt = 0;
  checkpoint->RedColors();
  MiniGameTrace::Zone(Name, checkpoint, body, "out");
  if (checkpoint->IntData() != -1 && !fail) Fail();
}

// Even a goal is a miss here, because the ball has to stop in the zone.
void KicksCareer3::CheckFlags(bool goal, bool behindGoal, bool aut) {
  if (goal || behindGoal || aut) Fail();
}

void KicksCareer3::ShowGoal(bool shown) {
  for (pw::GameObject* go : {branka.Get(), goalFrame.Get()})
    if (go) go->SetActive(shown);
}

// A part that does not exist counts as shown; otherwise Update would call ShowGoal on every frame.
bool KicksCareer3::GoalShown() const {
  return (!branka || branka->activeSelf()) && (!goalFrame || goalFrame->activeSelf());
}

// Shared end of a hit and a miss: it switches off the ball's obtain collider until the next
// Restart and stops the kicker.
void KicksCareer3::Block() {
  if (Ball* b = kick.TheBall(); b && b->body) b->body->SetObtainColliderEnabled(false);
  if (SoccerPlayer* p = kick.Kicker()) p->StopAll(true);
}

void KicksCareer3::Hit() {
  fail = false;
  Block();
}

void KicksCareer3::Missed() {
  // Keeps Update and the zone callbacks from failing the same attempt again. Restart clears it and
  // turns the zones white.
  fail = true;
  for (auto& z : checkpoints)
    if (z) z->RedColors();
  Block();
}

// ---- penalties ----

void PenaltyKick::Controls() {
  // Run from Init and again on every Restart, so each attempt begins with the control set of the
  // user's side.
  PratciseGame* game = _pratcise.Get();
  PlayerInputManager* c = game ? game->gameControls.Get() : nullptr;
  if (!c) return;
  if (_isAttackingMode) {
    c->SwitchByState(GameState::PenaltyAttacking, false);
    c->SetupControls(false, true, false, false, false, true);
  } else {
    c->SwitchByState(GameState::PenaltyDefending, false);
    c->SetupControls(false, false, false, true, true, true);
  }
}

void PenaltyKick::Init(PratciseData* owner, const PratciseDefinition* def) {
  _owner = owner;
  _s = Stadium::Instance();
  PratciseGame* game = Steps::Controller();
  _pratcise = game;
  kick.options.stopTeamOnBlock = false;
  // Binds the kick without kick.Init, because this cycle makes its own two footballers below. The
  // teams are read from the kick after this call.
  kick.Bind(game);
  Team* att = kick.attackingTeam.Get();
  Team* dfn = kick.defendingTeam.Get();
  // Decides the side for the whole cycle: controls, arrow, bubbles and the meaning of a goal all
  // follow it. Without an attacking team the user keeps goal.
  _isAttackingMode = att && att->IsPlayerControlled();
  if (game) {
    game->SetMode(_isAttackingMode ? PratciseGameMode::PenaltyAttacking : PratciseGameMode::PenaltyDefending);
    if (_isAttackingMode)
      if (::PowerBooster* bar = game->powerBooster.Get()) bar->SetMode(PratciseGameMode::PenaltyAttacking, GameState::Unknown);
  }
  _penaltySide = FieldSide::Right;
  if (att) att->Setup(1, TeamSide::Home, FieldSide::Left);
  if (dfn) dfn->Setup(2, TeamSide::Away, _penaltySide);
  // The kicker in the opponents' kit, number 2.
  Steps::Players kicker = Steps::MakeFootballers(game, att, 1, false, 2);
  if (!kicker.empty()) _kicker = kicker[0].Get();
  if (att) att->players = kicker;
  // Without a goalkeeper template `_keeper` stays empty, which is why later steps check it.
  if (game && dfn && game->goalieTemplate)
    if (SoccerPlayer* k = game->goalieTemplate.create(&dfn->transform())) {
      _keeper = k;
      dfn->players = {pw::Ref<SoccerPlayer>(k)};
      dfn->SetBrankar(k);
      k->SetupData(dfn, 1, nullptr);
      game->SetPlayerTexture(k, false);
    }
  Branka* goal = _s ? _s->Branka(_penaltySide) : nullptr;
  if (dfn && goal) dfn->SetBranka(goal);
  if (goal && _keeper) {
    goal->SetPenaltyNotify(false);
    _keeper->SetPosition(goal->BrankarSpot(), false);
    _keeper->SetAngle(goal->BrankarAngle());
    // The base is taken after the keeper stands on his spot, so that ResetPosition in
    // RestartPlayerPositions brings him back to the goal.
    if (AbstractController* c = _keeper->Controller()) {
      c->UpdateBasePosition();
      c->UpdateBaseRotation();
    }
    goal->SetBrankar(_keeper.Get());
  }
  if (brankarShadowPrefab && dfn)
    if (FollowShadowGoalie* sh = brankarShadowPrefab(dfn->gameObject())) sh->SetGoalie(_keeper.Get());
  if (game)
    if (PlayerInputManager* c = game->gameControls.Get()) c->SetTeams(att, dfn);
  Steps::SetupCamera(_penaltySide == FieldSide::Right ? Core::CameraModePenaltyAway : Core::CameraModePenaltyHome,
                     nullptr);
  if (_career && _isAttackingMode && game && _kicker) game->SetPlayerTexture(_kicker.Get(), true);
  SoccerPlayer* user = _isAttackingMode ? _kicker.Get() : _keeper.Get();
  if (user) {
    user->SetIsPlayerControlled(true);
    if (AbstractController* c = user->Controller()) {
      if (_isAttackingMode) c->EnableArrow(true);
      if (TackleIndicators* t = c->Indicators()) t->SetIsTackler(true);
    }
  }
  Steps::SetControlled(game, user);
  Controls();
  if (game)
    if (PlayerInputManager* c = game->gameControls.Get(); c && user) c->SetCurrentController(user->Controller(), true);
  if (_isAttackingMode && game)
    if (PenaltyArrow* a = game->shootingArrow.Get()) {
      a->ResetConstraints();
      a->Show();
    }
  // Bubbles.
  if (game) {
    const std::string text = def ? game->HintBubbleDefaultText() : std::string();
    if (PratciseBubble* b = game->bubble.Get()) {
      b->Show();
      if (_isAttackingMode && !_career) b->Setup(text, bubbleFocusPoint, false, PratciseBubbleDirection::LeftBottom, false);
      else b->Setup(text, b->TransformPos(bubbleFocusPoint), false, PratciseBubbleDirection::BottomRight, false);
    }
    if (_career)
      if (PratciseBubble* h = game->hintBubble.Get()) {
        h->Hide();
        h->Setup(text, {20.0f, -140.0f}, false, PratciseBubbleDirection::TopLeft, false);
      }
  }
  // Only an owner with emotions passes the cast: KicksCareer2 does, PenaltyPratcise does not and
  // skips this block.
  if (auto* emo = dynamic_cast<PratciseWithEmotions*>(owner)) {
    // The user's side celebrates; the other side reacts the other way (the keeper when the
    // user kicks, so the kicker is not asked to celebrate and cry at once).
    emo->_player.clear();
    emo->_enemyPlayer.clear();
    if (user) emo->_player.emplace_back(user);
    if (SoccerPlayer* other = _isAttackingMode ? _keeper.Get() : _kicker.Get()) emo->_enemyPlayer.emplace_back(other);
  }
  // Until the kick is unblocked, Report returns false and the frame count stands still.
  kick.SetBlocked(true);
}

// Puts the arrow on the penalty point and turns it to the goal's side; Init sets the Right side,
// so the yaw used is 0.
void PenaltyKick::UpdateShootingArrow() {
  PratciseGame* game = _pratcise.Get();
  if (!game || !_s) return;
  if (PenaltyArrow* a = game->shootingArrow.Get())
    a->Setup(MarkerPos(_s->BallPenaltyPoint(_penaltySide)), _penaltySide == FieldSide::Right ? 0.0f : -180.0f);
  game->SetShootingArrow(0.0f, 25.0f);
}

void PenaltyKick::RestartPlayerPositions() {
  if (SoccerPlayer* k = _kicker.Get(); k && _s) {
    const pw::GameObject* spot = _s->PlayerPenaltyPoint(_penaltySide).Get();
    // The career game stops the kicker entirely, while the plain game only cuts his animations.
    if (_career) k->StopAll(true);
    else if (AbstractController* c = k->Controller()) c->ForceStopAnimations();
    if (spot) {
      k->SetPosition(spot->transform().position(), _career);
      k->SetAngle(spot->transform().eulerAngles().y);
    }
  }
  if (SoccerPlayer* g = _keeper.Get()) {
    AbstractController* c = g->Controller();
    if (c) {
      const bool second = g->Generation() == PlayerGeneration::Second;
      // A second-generation keeper in the career game is stopped in one call if he moves or
      // animates. Any other keeper has his animations and his movement ended separately.
      if (_career && second) {
        if (c->IsMoving() || c->IsAnimating()) g->StopAll(true);
      } else {
        if (c->IsAnimating()) c->ForceStopAnimations();
        if (c->IsMoving()) g->Stop(true);
      }
      // Comes after the stops, so that no leftover movement carries him off his base spot.
      c->ResetPosition(true);
    }
  }
}

void PenaltyKick::Restart(bool first) {
  PratciseGame* game = _pratcise.Get();
  if (first) WaitForTap(game, _career);
  else Play();
  // Forgets the last attempt. A leftover `_hasGoalkeeper` or `_wasShot` would let Update end the
  // new attempt too early.
  _hasGoalkeeper = false;
  _wasShot = false;
  if (game) game->SetCanShoot(true);
  if (_s) kick.ResetBall(MarkerPos(_s->BallPenaltyPoint(_penaltySide)));
  // The kicker takes the ball after it is back on the spot. He is not a goalkeeper, so this change
  // of owner does not set `_hasGoalkeeper`.
  if (Ball* b = kick.TheBall(); b && _kicker) b->UpdateOwnership(_kicker.Get(), true);
  Controls();
  if (_isAttackingMode) UpdateShootingArrow();
  if (_career)
    if (SoccerPlayer* user = _isAttackingMode ? _kicker.Get() : _keeper.Get())
      if (AbstractController* c = user->Controller()) c->EnableArrow(false);
  RestartPlayerPositions();
  if (_s) TraceSpot(_owner ? (_career ? KicksCareer2::Name : PenaltyPratcise::Name) : "Penalty",
                    MarkerPos(_s->BallPenaltyPoint(_penaltySide)),
                    {{"side", _isAttackingMode ? "shooting" : "keeping"}});
}

// Starts the attempt, from Restart on later rounds. When the user keeps goal it also arms the
// countdown after which Update makes the computer kick.
void PenaltyKick::Play() {
  kick.Play();
  if (_career)
    if (PlayerInputManager* c = _pratcise ? _pratcise->gameControls.Get() : nullptr) c->Show();
  if (!_isAttackingMode) _waitingForAI = true;
  _aiPenaltyTimer = 0.0f;
  _framesSincePlay = 0;
}

// The blocked check and the block at the end form a pair: the first result counts and blocks the
// kick, and a later one in the same attempt returns false.
bool PenaltyKick::Report(bool success) {
  if (kick.Blocked()) return false;
  PratciseGame* game = _pratcise.Get();
  if (_career) {
    if (PlayerInputManager* c = game ? game->gameControls.Get() : nullptr) c->Hide();
  } else {
    Steps::InputOff(game, false);
  }
  if (game) {
    if (success) game->PratciseSuccess(0.0f, false, false);
    else game->PratciseFailed(0.0f, false, false);
  }
  kick.SetBlocked(true);
  return true;
}

void PenaltyKick::Next() {
  PratciseGame* game = _pratcise.Get();
  if (!game) return;
  const char* name = _career ? KicksCareer2::Name : PenaltyPratcise::Name;
  // Works in two stages. Restart allows shooting, so the first call only withdraws that; the next
  // call finds it withdrawn and marks the shot as taken, which is what lets Update judge the ball.
  if (game->CanShoot()) {
    game->SetCanShoot(false);
  } else {
    _wasShot = true;
    if (_career && _isAttackingMode)
      if (PlayerInputManager* c = game->gameControls.Get()) c->Hide();
  }
  TraceNext(name, game);
}

// The result is seen from the user's side: a goal is a success when kicking and a failure when
// keeping, and a ball behind the goal or out is the reverse. A goal takes precedence if several
// flags are set.
void PenaltyKick::CheckFlags(bool goal, bool behindGoal, bool aut) {
  if (goal) Report(_isAttackingMode);
  else if (behindGoal || aut) Report(!_isAttackingMode);
}

void PenaltyKick::Update() {
  PratciseGame* game = _pratcise.Get();
  if (!kick.Blocked()) ++_framesSincePlay;
  // Adds up frame time until the timeout, then kicks once, since the wait is cleared first. It
  // returns even on the frame of the kick, so the outcome is judged from the next frame on.
  if (!_isAttackingMode && _waitingForAI) {
    if (_aiPenaltyTimer < Core::AIPenaltyTimeout) _aiPenaltyTimer += pw::Time::deltaTime();
    if (_aiPenaltyTimer >= Core::AIPenaltyTimeout) {
      _waitingForAI = false;
      MiniGameTrace::Event(_career ? KicksCareer2::Name : PenaltyPratcise::Name, "computer_kick",
                           {{"frames", _framesSincePlay}});
      if (SoccerPlayer* k = _kicker.Get()) k->ShootBall();
    }
    return;
  }
  // Judges only after a shot, in an attempt that is still open and with shooting withdrawn.
  if (!_wasShot || kick.Blocked() || !game || game->CanShoot()) return;
  const Ball* b = kick.TheBall();
  bool over = false;
  // A keeper who has held the ball ends the attempt once he is ready again; a ball lying still
  // without an owner ends it too. Neither is a goal, so a user who keeps succeeds and one who
  // kicks fails.
  if (_hasGoalkeeper && _keeper && _keeper->Controller() && _keeper->Controller()->IsReady()) over = true;
  if (b && !b->HasOwner() && !b->IsMoving()) over = true;
  if (over) Report(!_isAttackingMode);
}

// Only ever sets the flag, so it holds even if the keeper loses the ball again; Restart clears it.
void PenaltyKick::OnBallOwnerChanged(BallOwner* owner) {
  if (owner && owner->Type() == FieldObjectType::Goalkeeper) _hasGoalkeeper = true;
}

void PenaltyKick::Enable() {
  // Falls back to the global ball when the kick has none yet, as may be the case before Init. With
  // no ball at all nothing is subscribed.
  Ball* b = kick.TheBall() ? kick.TheBall() : Ball::Instance();
  if (b) _ownerSub = b->OwnerChanged.Subscribe([this](BallOwner* o) { OnBallOwnerChanged(o); });
}

// The callback holds a plain `this`, so the subscription must not outlive this object.
void PenaltyKick::Disable() { _ownerSub.Reset(); }

void KicksCareer2::Init(const PratciseDefinition* def) {
  // The particles need the game's template, so they are skipped without a game. Passing `this`
  // below lets the penalty cycle fill the emotion lists.
  if (PratciseGame* game = Steps::Controller()) InitParticles(Anchors(sparks), game->celebrationParticlesTemplate);
  penalty.Init(this, def);
}
