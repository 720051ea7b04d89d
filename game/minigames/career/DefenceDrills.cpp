/*
 * Runs one-on-one defending drills in which an opponent carries the ball towards a target zone and
 * the user must stop him. Init builds both sides through DefenceDrill::SetUp, Restart returns the
 * ball to the opponent and puts both players in place, and Play sends him running. Update then
 * watches for the ball being lost and UpdateProgress for the zone being reached, which lead to
 * Success or Fail. Whichever comes first sets blockAll, and further results are ignored while it
 * is set. On repeat attempts Restart calls Play before it places the players, so orders given in
 * Play must survive the placing.
 */
#include "game/minigames/career/DefenceDrills.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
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
#include "game/practice/PratciseBubble.h"
#include "game/practice/PratciseCheckpoint.h"
#include "game/practice/PratciseGame.h"

namespace Steps = CareerDrillSteps;

namespace {
SoccerPlayer* First(const Steps::Players& v) { return v.empty() ? nullptr : v[0].Get(); }

bool IsBodyOf(const SoccerPlayer* p, const pw::GameObject* body) { return p && body && body == p->gameObject(); }

// The anchors are read by position: 0 is the user's start, 1 the opponent's start and 2 the end of
// his run, which also carries the zone's checkpoint. With fewer than three anchors there is no
// zone and the callers skip its colours.
PratciseCheckpoint* ZoneOf(const std::vector<pw::Ref<pw::GameObject>>& anchors) {
  pw::GameObject* a = anchors.size() > 2 ? anchors[2].Get() : nullptr;
  return a ? a->GetComponent<PratciseCheckpoint>() : nullptr;
}

pw::GameObject* AnchorAt(const std::vector<pw::Ref<pw::GameObject>>& anchors, size_t i) {
  return i < anchors.size() ? anchors[i].Get() : nullptr;
}

void TraceAttempt(const char* game, PratciseGame* controller, const SoccerPlayer* opponent) {
  const pw::Vector3 at = opponent ? opponent->transform().position() : pw::Vector3(0.0f);
  pw::Trace::Write("minigame_layout", {{"game", game},
                                       {"what", "attempt"},
                                       {"attempt", controller ? controller->ActualAttempts() : 0},
                                       {"x", at.x},
                                       {"z", at.z}});
}

void StopMovement(SoccerPlayer* p) {
  if (p) p->StopMovement(false);
}

void ForceStopAnimations(SoccerPlayer* p) {
  if (AbstractController* c = p ? p->Controller() : nullptr) c->ForceStopAnimations();
}
}  // namespace

namespace DefenceDrill {

// Each team gets its player list before its Setup call. The opponent starts with the ball and the
// camera on him; FollowUserOnFirstPlay moves the camera to the user later. The rig is also handed
// back through camera when that pointer is given.
Sides SetUp(PratciseGame* game, Team* teamA, Team* teamB, CameraFollowTarget** camera) {
  Sides s;
  s.user = Steps::MakeFootballers(game, teamA, 1, true, 1);
  if (teamA) {
    teamA->players = s.user;
    teamA->Setup(0, TeamSide::Home, FieldSide::Left);
  }
  s.opponent = Steps::MakeFootballers(game, teamB, 1, false, 2);
  if (teamB) {
    teamB->players = s.opponent;
    teamB->Setup(1, TeamSide::Away, FieldSide::Right);
  }
  SoccerPlayer* user = First(s.user);
  SoccerPlayer* opponent = First(s.opponent);
  Steps::GiveBall(game, opponent);
  Steps::MakeUsers(user);
  Steps::AnchorSelector(game, user);
  if (PlayerSelector* e = game ? game->enemyPlayerSelector.Get() : nullptr)
    if (opponent && opponent->Controller()) e->SetAnchor(opponent->Controller()->SelectorTransform());
  CameraFollowTarget* rig = Steps::SetupCamera(Core::CameraModeDefaultNoTiltNoFocus, nullptr);
  if (rig && opponent) rig->SetTarget(opponent->gameObject());
  if (camera) *camera = rig;
  return s;
}

void PlaceOpponent(SoccerPlayer* opponent, const pw::GameObject* anchor, float halfRange) {
  if (!opponent || !anchor) return;
  const pw::Vector3 a = anchor->transform().position();
  // Only x comes from the anchor. The depth is drawn around z 0, not around the anchor's own z: an
  // anchor at (20, 0, 3) with halfRange 5 gives x 20 and a z between -5 and 5.
  opponent->SetPosition({a.x, 0.0f, pw::Random::Float(-halfRange, halfRange)}, true);
  opponent->SetAngle(anchor->transform().eulerAngles().y);
}

// A bubble still on screen is the sign of the first play, so this has to run before Play hides the
// bubble; the other way round the camera would stay on the opponent.
void FollowUserOnFirstPlay(PratciseGame* game, CameraFollowTarget* camera, SoccerPlayer* user) {
  PratciseBubble* bubble = game ? game->bubble.Get() : nullptr;
  if (bubble && !bubble->IsHidden() && camera && user) camera->SetTarget(user->gameObject());
}

void Run(SoccerPlayer* opponent, const pw::GameObject* target) {
  if (opponent && target) opponent->MoveAndChangeState(target->transform().position(), false);
}

}  // namespace DefenceDrill

// ---- TacklePratcise ----

void TacklePratcise::Init(const PratciseDefinition* def) {
  _pratcise = Steps::Controller();
  _def = def;
  PratciseGame* game = _pratcise.Get();
  CameraFollowTarget* rig = nullptr;
  DefenceDrill::Sides s = DefenceDrill::SetUp(game, teamA.Get(), teamB.Get(), &rig);
  _player = s.user;
  _enemyPlayer = s.opponent;
  _camera = rig;
  b = game ? game->ball.Get() : nullptr;
  playerSelector = game ? game->playerSelector.Get() : nullptr;
  enemyPlayerSelector = game ? game->enemyPlayerSelector.Get() : nullptr;
  DrillControls c;
  c.shoot = true;
  Steps::SetupControls(game, c, Player());
  inputManager = game ? game->gameControls.Get() : nullptr;
  if (PlayerInputManager* im = inputManager.Get()) im->SetTeams(teamA.Get(), teamB.Get());
  Steps::SetControlled(game, Player());
  Steps::ShowBubbles(game, def, bubbleFocusPoint, false, false);
}

PratciseCheckpoint* TacklePratcise::TargetZone() const { return ZoneOf(playersPos); }

void TacklePratcise::Restart(bool first) {
  SoccerPlayer* o = Opponent();
  // An opponent who kept the ball, as after carrying it into the zone, needs no new one. Otherwise
  // he is stopped before he receives it.
  if (o && !o->HasBall()) {
    o->StopMovement(false);
    Steps::GiveBall(_pratcise.Get(), o);
  }
  // The first attempt waits blocked for a tap; later ones start at once.
  if (first) {
    Steps::WaitForFirstTap(_pratcise.Get(), false, false, false);
    blockAll.Set();
  } else {
    Play();
  }
  // A win or a loss can leave the loose-ball clock part way, so each attempt clears it here.
  failTimer = 0.0f;
  hasTimer = false;
  // Undoes the red that Fail leaves on the zone.
  if (PratciseCheckpoint* z = TargetZone()) z->GreenColors(false);
  RestartPlayerPosition();
}

void TacklePratcise::RestartPlayerPosition() {
  SoccerPlayer* p = Player();
  // Only the user is stopped here. On repeat attempts Play has already ordered the opponent's run,
  // and stopping him now would cancel it.
  if (p) {
    p->StopMovement(false);
    Steps::PutBack(p, AnchorAt(playersPos, 0));
  }
  DefenceDrill::PlaceOpponent(Opponent(), AnchorAt(playersPos, 1), StartHalfRange);
  TraceAttempt(Name, _pratcise.Get(), Opponent());
}

void TacklePratcise::Play() {
  DefenceDrill::FollowUserOnFirstPlay(_pratcise.Get(), _camera.Get(), Player());
  Steps::InputOn(_pratcise.Get(), false);
  if (PratciseBubble* bubble = _pratcise ? _pratcise->bubble.Get() : nullptr; bubble && !bubble->IsHidden())
    bubble->Hide();
  DefenceDrill::Run(Opponent(), AnchorAt(playersPos, 2));
  blockAll.OnPlay();
}

// The user wins by having the ball himself; knocking it loose only starts a clock. The opponent
// losing it sets hasTimer and ends his run, and the attempt fails once the ball has been loose for
// LooseBallLimit in total.
void TacklePratcise::Update() {
  if (!b || blockAll.IsSet()) return;
  SoccerPlayer* p = Player();
  SoccerPlayer* o = Opponent();
  // There is no return after the win: the lines below may still run, but a Fail from them finds
  // blockAll set and does nothing.
  if (p && p->HasBall()) Success();
  if (o && o->HasBall()) {
    // While he has not yet lost the ball there is nothing to time. If he wins it back, hasTimer
    // stays set and his run is not ordered again.
    if (!hasTimer) return;
  } else if (!hasTimer) {
    // He lost it: his run ends for this attempt, whatever happens to the ball next.
    hasTimer = true;
    StopMovement(o);
  }
  // The clock pauses while someone owns the ball but is not reset: 0.5 s loose, a spell with an
  // owner, then 0.3 s loose counts as 0.8 s.
  if (b->HasOwner() || !b->CanBeFocused()) return;
  failTimer += pw::Time::deltaTime();
  if (failTimer >= LooseBallLimit) {
    hasTimer = false;
    Fail();
  }
}

void TacklePratcise::UpdateProgress(PratciseCheckpoint* checkpoint, pw::GameObject* body) {
  SoccerPlayer* o = Opponent();
  // Entering the zone counts only for the opponent with the ball at his feet; the user, or an
  // opponent already dispossessed, may cross it freely.
  if (!checkpoint || blockAll.IsSet() || !IsBodyOf(o, body) || !o->HasBall()) return;
  MiniGameTrace::Zone(Name, checkpoint, body, "carried");
  Fail();
}

void TacklePratcise::Success() {
  if (blockAll.IsSet()) return;
  Steps::InputOff(_pratcise.Get(), false);
  if (PratciseGame* g = _pratcise.Get()) g->PratciseSuccess(0.0f, false, false);
  // A win halts the opponent, whereas Fail halts the user instead.
  StopMovement(Opponent());
  blockAll.Set();
}

void TacklePratcise::Fail() {
  if (blockAll.IsSet()) return;
  Steps::InputOff(_pratcise.Get(), false);
  if (PratciseGame* g = _pratcise.Get()) g->PratciseFailed(0.0f, false, false);
  StopMovement(Player());
  if (PratciseCheckpoint* z = TargetZone()) z->RedColors();
  blockAll.Set();
}

// ---- DefenceCareer1 and DefenceCareer3 ----

void DefenceCareer1::Init(const PratciseDefinition* def) {
  const Variant v = Look();
  _pratcise = Steps::Controller();
  _def = def;
  PratciseGame* game = _pratcise.Get();
  Steps::InitSparks(this, sparks);
  CameraFollowTarget* rig = nullptr;
  DefenceDrill::Sides s = DefenceDrill::SetUp(game, teamA.Get(), teamB.Get(), &rig);
  _player = s.user;
  _enemyPlayer = s.opponent;
  _camera = rig;
  b = game ? game->ball.Get() : nullptr;
  playerSelector = game ? game->playerSelector.Get() : nullptr;
  enemyPlayerSelector = game ? game->enemyPlayerSelector.Get() : nullptr;
  inputManager = game ? game->gameControls.Get() : nullptr;
  if (PlayerInputManager* im = inputManager.Get()) im->LockJoystick(false);
  DrillControls c;
  // Exactly one tackle button is on: Special when slideTackle is set, Shoot otherwise.
  c.shoot = !v.slideTackle;
  c.special = v.slideTackle;
  Steps::SetupControls(game, c, Player());
  if (PlayerInputManager* im = inputManager.Get()) im->SetTeams(teamA.Get(), teamB.Get());
  Steps::SetControlled(game, Player());
  // Hidden only now, after SetUp has attached both markers to their footballers.
  if (v.hideMarkers) {
    if (PlayerSelector* m = playerSelector.Get()) m->Show(false);
    if (PlayerSelector* m = enemyPlayerSelector.Get()) m->Show(false);
  }
  Steps::ShowBubbles(game, def, bubbleFocusPoint, true, true);
  if (game) game->PratciseFluff(0);
}

PratciseCheckpoint* DefenceCareer1::TargetZone() const { return ZoneOf(playersPos); }

void DefenceCareer1::Restart(bool first) {
  SoccerPlayer* o = Opponent();
  if (o && !o->HasBall()) {
    // Stops his movement and then his animations before the ball is handed over, a fuller halt
    // than the plain StopMovement used in TacklePratcise.
    o->StopAll(true);
    ForceStopAnimations(o);
    Steps::GiveBall(_pratcise.Get(), o);
  }
  if (first) {
    Steps::WaitForFirstTap(_pratcise.Get(), false, false, true);
    blockAll.Set();
  } else {
    Play();
  }
  if (PratciseCheckpoint* z = TargetZone()) z->GreenColors(false);
  RestartPlayerPosition();
}

void DefenceCareer1::RestartPlayerPosition() {
  const Variant v = Look();
  SoccerPlayer* p = Player();
  if (p) {
    // The slide variant halts the user through his controller; the other stops him and his
    // animations directly. Either way this comes before PutBack, so no leftover motion carries him
    // off his start.
    if (v.slideTackle) {
      if (AbstractController* c = p->Controller()) c->StopCharacter(true, true);
    } else {
      p->StopAll(true);
      ForceStopAnimations(p);
    }
    Steps::PutBack(p, AnchorAt(playersPos, 0));
  }
  // On a repeat attempt this falls after Play, so it can hit a run that Play has just ordered; the
  // order Move gives a frame later sets him going again.
  if (!v.slideTackle) ForceStopAnimations(Opponent());
  DefenceDrill::PlaceOpponent(Opponent(), AnchorAt(playersPos, 1), StartHalfRange);
  TraceAttempt(Look().name, _pratcise.Get(), Opponent());
}

void DefenceCareer1::Play() {
  DefenceDrill::FollowUserOnFirstPlay(_pratcise.Get(), _camera.Get(), Player());
  if (PratciseBubble* bubble = _pratcise ? _pratcise->bubble.Get() : nullptr; bubble && !bubble->IsHidden())
    bubble->Hide();
  Steps::InputOn(_pratcise.Get(), false);
  // With lateOrders above 1 he is ordered twice, now and again a frame later by Move; otherwise
  // Move's order is the only one.
  if (Look().lateOrders > 1) DefenceDrill::Run(Opponent(), AnchorAt(playersPos, 2));
  StartRoutine(Move());
  blockAll.OnPlay();
}

pw::Routine DefenceCareer1::Move() {
  // The order waits a frame, so the restart's stops and placing have settled first.
  co_await pw::NextFrame();
  DefenceDrill::Run(Opponent(), AnchorAt(playersPos, 2));
}

// Unlike TacklePratcise, losing the ball is enough: a loose ball wins at once, without the user
// having to collect it and without a timer. A null opponent counts as having lost it too.
void DefenceCareer1::Update() {
  SoccerPlayer* o = Opponent();
  if (!b || blockAll.IsSet() || (o && o->HasBall())) return;
  // StopPlayers halts him only when the variant asks for it, so a dispossessed opponent is stopped
  // here in either case.
  StopMovement(o);
  Success();
}

void DefenceCareer1::UpdateProgress(PratciseCheckpoint* checkpoint, pw::GameObject* body) {
  if (!checkpoint) return;
  SoccerPlayer* o = Opponent();
  if (IsBodyOf(o, body) && o->HasBall() && !blockAll.IsSet()) {
    MiniGameTrace::Zone(Look().name, checkpoint, body, "carried");
    Fail();
  }
  // A checkpoint whose data is -1 fails the attempt whichever body entered it, with or without the
  // ball. If the carried case above has already failed it, the guard in Fail makes this call do
  // nothing.
  if (checkpoint->IntData() == -1) Fail();
}

void DefenceCareer1::StopPlayers() {
  // Without stopOpponentToo an opponent who has reached the zone is left to run on after the
  // failure.
  if (Look().stopOpponentToo) StopMovement(Opponent());
  StopMovement(Player());
}

void DefenceCareer1::Success() {
  if (blockAll.IsSet()) return;
  Steps::InputOff(_pratcise.Get(), false);
  PratciseGame* g = _pratcise.Get();
  if (g) g->PratciseSuccess(0.0f, false, false);
  StopPlayers();
  blockAll.Set();
  // The face appears where the user stands once he has been told to stop; the flag is true here
  // and false in Fail.
  if (g && Player()) g->CreateSmile(Player()->transform().position(), true, 3.0f, 1.0f);
}

void DefenceCareer1::Fail() {
  if (blockAll.IsSet()) return;
  Steps::InputOff(_pratcise.Get(), false);
  PratciseGame* g = _pratcise.Get();
  if (g) g->PratciseFailed(0.0f, false, false);
  StopPlayers();
  if (PratciseCheckpoint* z = TargetZone()) z->RedColors();
  blockAll.Set();
  if (g && Player()) g->CreateSmile(Player()->transform().position(), false, 3.0f, 1.0f);
}
