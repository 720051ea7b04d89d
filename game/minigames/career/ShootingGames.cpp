/*
 * Runs the shooting drills: a practice game in which the user picks up the ball and shoots from a
 * zone, and four career games built on a common base. In each, Init lines up one footballer and
 * the ball, Restart lays out an attempt, and Update watches for a ball that has come to rest. Zone
 * and flag callbacks turn hits, goals and misses into Success or Fail. Both go through
 * Steps::Report with the guard blockAll, and their colours and particles follow only when that
 * call accepts the result.
 */
#include "game/minigames/career/ShootingGames.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "game/core/Core.h"
#include "game/match/Ball.h"
#include "game/match/Branka.h"
#include "game/match/CameraFollowTarget.h"
#include "game/match/Effects.h"
#include "game/match/Stadium.h"
#include "game/match/Team.h"
#include "game/minigames/career/CourseDraws.h"
#include "game/minigames/career/MiniGameTrace.h"
#include "game/minigames/career/PracticeField.h"
#include "game/players/AbstractController.h"
#include "game/players/PlayerInputManager.h"
#include "game/players/PlayerSelector.h"
#include "game/players/SoccerPlayer.h"
#include "game/players/TackleLine.h"
#include "game/practice/PratciseBubble.h"
#include "game/practice/PratciseBubbleDirection.h"
#include "game/practice/PratciseCheckpoint.h"
#include "game/practice/PratciseGame.h"

namespace Steps = CareerDrillSteps;

// True for the ball's own object and, with pickupToo, for an object whose direct parent is the
// ball. Deeper descendants don't count.
bool IsBallBody(const pw::GameObject* body, bool pickupToo) {
  const Ball* ball = Ball::Instance();
  if (!body || !ball) return false;
  if (body == ball->gameObject()) return true;
  return pickupToo && body->transform().parent() == &ball->transform();
}

namespace {
// The footballer's own object or one of its parts (his body collider sits on a child).
bool IsBody(const pw::GameObject* body, const SoccerPlayer* p) {
  if (!p || !body) return false;
  // Climbs the whole parent chain, so a collider at any depth below the footballer counts as him.
  for (const pw::Transform* t = &body->transform(); t; t = t->parent())
    if (t == &p->transform()) return true;
  return false;
}

PlayerInputManager* Controls(PratciseGame* g) { return g ? g->gameControls.Get() : nullptr; }

// The user's one footballer made for team A, both teams set up (A on the left), and the ball.
Steps::Players LineUp(PratciseGame* game, Team* a, Team* opponents, pw::Ref<Ball>& ball) {
  Steps::Players players = Steps::MakeFootballers(game, a, 1, true);
  if (a) {
    // The list is in place before Setup runs on the team.
    a->players = players;
    a->Setup(0, TeamSide::Home, FieldSide::Left);
  }
  if (opponents) opponents->Setup(1, TeamSide::Away, FieldSide::Right);
  // Ball::Instance() is used only when there is no game. A game without a ball leaves the
  // reference empty, and the Update methods then return at once.
  ball = game ? game->ball.Get() : Ball::Instance();
  return players;
}

// Shooting alone on the controls, both teams handed to them and the footballer controlled.
void ShootOnly(PratciseGame* game, SoccerPlayer* p, Team* a, Team* opponents) {
  // Only shoot is changed; the other controls keep the defaults of DrillControls.
  DrillControls c;
  c.shoot = true;
  Steps::SetupControls(game, c, p);
  if (PlayerInputManager* in = Controls(game)) in->SetTeams(a, opponents);
  Steps::SetControlled(game, p);
}

std::vector<pw::Transform*> Anchors(const std::vector<pw::Ref<pw::GameObject>>& a) {
  std::vector<pw::Transform*> out;
  // Empty entries are skipped, so the result can be shorter than the input and its places need not
  // match.
  for (const auto& s : a)
    if (s) out.push_back(&s->transform());
  return out;
}

pw::Vector3 RightGoal() {
  Stadium* s = Stadium::Instance();
  Branka* g = s ? s->Branka(FieldSide::Right) : nullptr;
  // Without a stadium or a goal, the point at HalfLength on the centre line stands in, so the aim
  // line still gets a length.
  return g ? g->transform().position() : pw::Vector3(PracticeField::HalfLength, 0.0f, 0.0f);
}
}  // namespace

// ---- ShootingPratcise ----

void ShootingPratcise::Init(const PratciseDefinition* def) {
  _pratcise = Steps::Controller();
  _def = def;
  PratciseGame* game = _pratcise.Get();
  _player = LineUp(game, teamA.Get(), teamB.Get(), b);
  if (b && ballPos) b->transform().SetPosition(ballPos->transform().localPosition());
  SoccerPlayer* p = Player();
  Steps::MakeUsers(p);
  playerSelector = Steps::AnchorSelector(game, p);
  _camera = Steps::SetupCamera(Core::CameraModeDefault, nullptr);
  // Follows LineUp, since it hands over the footballer and the teams that were set up there.
  ShootOnly(game, p, teamA.Get(), teamB.Get());
  Steps::ShowBubbles(game, def, bubbleFocusPoint, false, false);
}

// Takes the ball from its holder, or from its parent if nobody holds it, before placing it. A ball
// still attached could be carried off the spot again.
void ShootingPratcise::ResetBall(const pw::Vector3& pos) {
  Ball* ball = b.Get();
  if (!ball) return;
  if (ball->IsMoving()) ball->Stop();
  if (BallOwner* o = ball->Owner()) o->GiveBall(nullptr);
  else ball->SetParent(nullptr);
  ball->SetPosition(pos, true);
}

void ShootingPratcise::RestartPlayerPosition() {
  // The ball is laid down before the footballer is put back, so he starts without it and has to
  // fetch it. wasPicked records that he did.
  if (ballPos) ResetBall(ballPos->transform().position());
  SoccerPlayer* p = Player();
  if (!p) return;
  p->StopMovement(false);
  p->ClearFocus();
  Steps::PutBack(p, playerPos.Get());
}

void ShootingPratcise::Restart(bool first) {
  inCheckpoint = false;
  wasPicked = false;
  if (first) {
    Steps::WaitForFirstTap(_pratcise.Get(), false, false, false);
    // Keeps Update idle while the game waits for the first tap. Later attempts go straight to
    // Play, which hands the same guard to Steps::Play.
    blockAll.Set();
  } else {
    Play();
  }
  RestartPlayerPosition();
  if (shootCheckpoint) shootCheckpoint->WhiteColors();
  // 1 lights the right side and 0 the left. The other side is switched off altogether, so only one
  // target is in play per attempt.
  _lit = pw::Random::IntInclusive(0, 1);
  PratciseCheckpoint* on = _lit == 1 ? rightSide.Get() : leftSide.Get();
  PratciseCheckpoint* off = _lit == 1 ? leftSide.Get() : rightSide.Get();
  if (off) off->gameObject()->SetActive(false);
  if (on) {
    on->gameObject()->SetActive(true);
    on->WhiteColors();
  }
  pw::Trace::Write("minigame_layout", {{"game", Name},
                                       {"what", "attempt"},
                                       {"lit", _lit == 1 ? "right" : "left"},
                                       {"x", ballPos ? ballPos->transform().position().x : 0.0f},
                                       {"z", ballPos ? ballPos->transform().position().z : 0.0f}});
}

void ShootingPratcise::Play() { Steps::Play(_pratcise.Get(), blockAll, false); }

void ShootingPratcise::Update() {
  Ball* ball = b.Get();
  if (blockAll.IsSet() || !ball) return;
  // Judges a loose ball only after it has been picked up, so the ball waiting on its spot is no
  // failure. A shot from outside the zone fails while still rolling, because inCheckpoint is
  // false. A shot from inside fails only once the ball stops without having hit a target.
  if (!ball->HasOwner() && wasPicked && (!ball->IsMoving() || !inCheckpoint)) {
    Fail();
    return;
  }
  // Comes after the failure test and stays set for the rest of the attempt, so losing the ball
  // later is still noticed.
  if (ball->HasOwner() && !wasPicked) wasPicked = true;
}

void ShootingPratcise::UpdateProgress(PratciseCheckpoint* checkpoint, pw::GameObject* body) {
  if (!checkpoint) return;
  SoccerPlayer* p = Player();
  const int tag = checkpoint->IntData();
  // The footballer must have the ball with him. Walking into the zone without it doesn't count as
  // being in place.
  if (tag == 1 && IsBody(body, p) && p->HasBall()) {
    inCheckpoint = true;
    // Green tells the user that a shot from here counts. Leaving the zone with the ball turns it
    // white again.
    checkpoint->GreenColors(false);
    MiniGameTrace::Zone(Name, checkpoint, body, "in_zone");
  } else if (tag == 2 && IsBallBody(body, true)) {
    MiniGameTrace::Zone(Name, checkpoint, body, "hit");
    Success();
  } else if (tag == 3 && IsBallBody(body, true)) {
    MiniGameTrace::Zone(Name, checkpoint, body, "miss");
    Fail();
  }
}

void ShootingPratcise::UpdateProgressExit(PratciseCheckpoint* checkpoint, pw::GameObject* body) {
  SoccerPlayer* p = Player();
  // Leaving without the ball changes nothing. This keeps inCheckpoint true when he shoots inside
  // the zone and runs on after the ball, where clearing it would make Update fail a good shot.
  if (!checkpoint || !IsBody(body, p) || !p->HasBall()) return;
  inCheckpoint = false;
  checkpoint->WhiteColors();
}

void ShootingPratcise::CheckFlags(bool goal, bool behindGoal, bool aut) {
  // A goal alone decides nothing here, because success comes from the target zone. The ball going
  // behind the goal or out fails the attempt unless it is also flagged as a goal.
  if (!goal && (behindGoal || aut)) Fail();
}

void ShootingPratcise::Success() {
  // A refused report leaves the zones alone, so a late hit can't recolour an attempt that has
  // already been decided.
  if (!Steps::Report(_pratcise.Get(), blockAll, DrillStop::S4, _player, false, true)) return;
  if (leftSide) leftSide->GreenColors(false);
  if (rightSide) rightSide->GreenColors(false);
}

void ShootingPratcise::Fail() {
  if (!Steps::Report(_pratcise.Get(), blockAll, DrillStop::S4, _player, false, false)) return;
  if (SoccerPlayer* p = Player()) p->StopMovement(false);
  // Red goes to the shooting zone and both sides, including the side that was switched off.
  // Restart sets the colours again.
  for (PratciseCheckpoint* z : {shootCheckpoint.Get(), rightSide.Get(), leftSide.Get()})
    if (z) z->RedColors();
}

// ---- the shooting career games ----

pw::Vector3 ShootingCareerBase::SpotFor(int n) {
  // The three lines share one rule for x, 70 - 2.5n, which gives 70, 67.5 and 65 for n of 0, 1 and
  // 2. They differ in z: objective 1 is on the negative side, objective 2 on the positive side,
  // and the rest are near the centre. The draw is new on each call, so read the chosen spot from
  // the footballer and don't call this again for it.
  if (n == 1) return {PracticeField::X(67.5f), 0.0f, pw::Random::Float(-15.0f, -5.0f)};
  if (n == 2) return {PracticeField::X(65.0f), 0.0f, pw::Random::Float(15.0f, 25.0f)};
  return {PracticeField::X(70.0f - 2.5f * static_cast<float>(n)), 0.0f, pw::Random::Float(-5.0f, 5.0f)};
}

// Shot power limit by objective: 0.9 for 0, 0.8 for 1, 0.7 for 2, and 0.9 for later ones.
float ShootingCareerBase::CapFor(int n) { return n == 1 ? 0.8f : n == 2 ? 0.7f : 0.9f; }

// The limit now in force on the controls, or 1.0 when there are none.
float ShootingCareerBase::ShotCap() const {
  const PlayerInputManager* c = _pratcise ? _pratcise->gameControls.Get() : nullptr;
  return c ? c->ShootMaxPower() : 1.0f;
}

// Set-up common to the career games. Set useAimLine before calling it, because the line may be
// drawn in here. locked holds the footballer in place and hides the selector, freeze fixes the
// camera on playerPos, and passing false for autoTurn sets up the default hint bubble.
void ShootingCareerBase::InitShooter(const PratciseDefinition* def, bool locked, bool freeze, bool hintBubble,
                                     bool autoTurn) {
  _pratcise = Steps::Controller();
  _def = def;
  PratciseGame* game = _pratcise.Get();
  if (game) InitParticles(Anchors(sparks), game->celebrationParticlesTemplate);
  _player = LineUp(game, teamA.Get(), teamB.Get(), b);
  SoccerPlayer* p = Player();
  // The footballer starts with the ball, unlike in ShootingPratcise, so these games need no
  // pick-up flag.
  Steps::GiveBall(game, p);
  Steps::MakeUsers(p);
  if (p && p->Controller()) p->Controller()->LockMovement(locked);
  playerSelector = Steps::AnchorSelector(game, p);
  _camera = Steps::SetupCamera(Core::CameraModeDefault, freeze ? playerPos.Get() : nullptr);
  if (freeze && _camera) {
    // The camera is brought to its target first, because a frozen camera would otherwise hold the
    // view it had before.
    _camera->ForceUpdate();
    _camera->Freeze();
  }
  if (game) {
    if (locked) {
      if (PlayerSelector* s = game->playerSelector.Get()) s->Show(false);
    } else {
      Steps::HideMarkerUnlockJoystick(game);
      if (PlayerSelector* s = game->playerSelector.Get()) s->Show(true);
    }
  }
  ShootOnly(game, p, teamA.Get(), teamB.Get());
  // Uses whatever length the line has now. The games that show the line measure it anew in
  // Restart.
  if (useAimLine && aimLine) DrawAimLine();
  Steps::ShowBubbles(game, def, bubbleFocusPoint, true, hintBubble);
  // Runs after ShowBubbles, so this setup of the bubble is the last one.
  if (!autoTurn && game)
    if (PratciseBubble* bb = game->bubble.Get())
      bb->Setup(game->HintBubbleDefaultText(), bb->TransformPos(bubbleFocusPoint), false,
                PratciseBubbleDirection::BottomRight, false);
  if (game) game->PratciseFluff(0);
}

void ShootingCareerBase::FaceTowards(const pw::Vector3& point) {
  SoccerPlayer* p = Player();
  if (!p) return;
  pw::Vector3 d = point - p->transform().position();
  // Height is dropped, so he turns only on the ground plane.
  d.y = 0.0f;
  // With the point practically under him there is no direction to take, and he keeps the angle he
  // had.
  if (pw::Vec3::Magnitude(d) < 1e-4f) return;
  // x comes before z because yaw 0 faces +z: an offset of (10, 0, 0) gives 90 degrees and (10, 0,
  // 10) gives 45. The factor turns radians into degrees.
  p->SetAngle(std::atan2(d.x, d.z) * 57.29578f);
}

// Stops the footballer, moves him to a new random spot for the current objective and turns him to
// the given point. RecomputeAimLine and TraceSpot depend on where he stands, so they come after
// this.
void ShootingCareerBase::PlaceOnSpot(pw::Vector3 facing, float cap, bool applyCap) {
  SoccerPlayer* p = Player();
  if (!p) return;
  p->StopAll(true);
  const pw::Vector3 at = SpotFor(_pratcise ? _pratcise->ActualObjectives() : 0);
  p->SetPosition(at, true);
  // Without applyCap the limit already on the controls stays in force, and cap is unused.
  if (applyCap)
    if (PlayerInputManager* in = Controls(_pratcise.Get())) in->SetShootMaxPower(cap);
  // Only a base angle: FaceTowards replaces it unless the point is too close to give a direction.
  if (playerPos) p->SetAngle(playerPos->transform().eulerAngles().y);
  FaceTowards(facing);
}

void ShootingCareerBase::RecomputeAimLine() {
  SoccerPlayer* p = Player();
  if (!p) return;
  pw::Vector3 d = RightGoal() - p->transform().position();
  // The line covers 85 percent of the way to the goal, so a footballer 20 away gets a line of 17.
  // Call it again whenever he is moved.
  aimLineLength = 0.85f * pw::Vec3::Magnitude(d);
}

void ShootingCareerBase::DrawAimLine() {
  Ball* ball = b.Get();
  BallOwner* holder = ball ? ball->Owner() : nullptr;
  // Update draws only while somebody owns the ball, so this fallback serves calls made at other
  // times, such as the one from InitShooter.
  if (!holder) holder = Player();
  CourseDraws::DrawAimLine(aimLine.Get(), holder, aimLineLength);
}

void ShootingCareerBase::TraceSpot(const char* game, const pw::Vector3& at, float cap) {
  pw::Trace::Write("minigame_layout", {{"game", game},
                                       {"what", "spot"},
                                       {"n", _pratcise ? _pratcise->ActualObjectives() : 0},
                                       {"x", at.x},
                                       {"z", at.z},
                                       {"cap", cap}});
}

// False for a missing ball, a held one and one still rolling.
bool ShootingCareerBase::BallStandsFree() const {
  const Ball* ball = b.Get();
  return ball && !ball->HasOwner() && !ball->IsMoving();
}

void ShootingCareerBase::Play() { Steps::Play(_pratcise.Get(), blockAll, false); }

void ShootingCareerBase::Update() {
  Ball* ball = b.Get();
  if (blockAll.IsSet() || !ball) return;
  // Tested before LiveStep, so a ball that has come to rest ends the attempt without the game's
  // own step running in that frame.
  if (BallStandsFree()) {
    MiniGameTrace::Event("Shooting", "ball_stopped");
    Fail();
    return;
  }
  LiveStep();
  // The guard is tested again because LiveStep may have ended the attempt, as the timer of
  // ShootingCareer1 does.
  if (blockAll.IsSet() || !useAimLine || !aimLine) return;
  if (ball->HasOwner()) DrawAimLine();
  else aimLine->Show(false);
}

bool ShootingCareerBase::Report(bool success) {
  return Steps::Report(_pratcise.Get(), blockAll, DrillStop::S4, _player, false, success);
}

bool ShootingCareerBase::ReportAt(PratciseCheckpoint* target, bool success) {
  // Effects are skipped when the report is refused. The return value tells only whether the report
  // was accepted, so a missing target still gives true.
  if (!Report(success)) return false;
  if (!target) return true;
  if (success) {
    target->GreenColors(false);
    target->PlayParticles();
  } else {
    target->RedColors();
  }
  return true;
}

void ShootingCareerBase::TargetFlags(bool goal, bool behindGoal, bool aut) {
  // Like ShootingPratcise, a goal alone neither wins nor loses; the zones below decide that.
  if (!goal && (behindGoal || aut)) Fail();
}

void ShootingCareerBase::TargetZones(PratciseCheckpoint* checkpoint, pw::GameObject* body) {
  if (!checkpoint || !IsBallBody(body, true)) return;
  // Tag 1 wins and tag 2 loses. Other tags are ignored, so a zone can be present without judging
  // the ball.
  if (checkpoint->IntData() == 1) Success();
  else if (checkpoint->IntData() == 2) Fail();
}

// ShootingCareer1

void ShootingCareer1::Init(const PratciseDefinition* def) {
  InitShooter(def, true, true, true, true);
  // The same value as CapFor(0), so the limit is right before the first Restart sets it.
  if (PlayerInputManager* in = Controls(_pratcise.Get())) in->SetShootMaxPower(0.9f);
  if (Effects* a = arrow.Get()) a->SetAlphaLerp(0.3f, true);
}

// Opening steps of an attempt: wait for the tap or play at once, then return the ball to the
// footballer. It returns the game, possibly null, so that callers can read the objective number.
PratciseGame* ShootingCareerBase::StartAttempt(bool first) {
  PratciseGame* game = _pratcise.Get();
  if (first) {
    Steps::WaitForFirstTap(game, false, false, true);
    blockAll.Set();
  } else {
    Play();
  }
  Steps::GiveBallBack(game, Player());
  return game;
}

// Does the same opening steps as StartAttempt itself, because the arrow has to be shown again
// along with the first tap.
void ShootingCareer1::Restart(bool first) {
  PratciseGame* game = _pratcise.Get();
  if (first) {
    Steps::WaitForFirstTap(game, false, false, true);
    blockAll.Set();
    if (Effects* a = arrow.Get()) a->SetAlphaLerp(0.3f, true);
  } else {
    Play();
  }
  // Seconds a loose ball may take to score. LiveStep counts them down.
  failTimer = 3.0f;
  Steps::GiveBallBack(game, Player());
  if (PratciseCheckpoint* z = pc.Get()) {
    z->GreenColors(false);
    z->StopParticles();
  }
  const int n = game ? game->ActualObjectives() : 0;
  PlaceOnSpot({PracticeField::HalfLength, 0.0f, 0.0f}, CapFor(n), true);
  RecomputeAimLine();
  // Reads the footballer's position, as SpotFor would draw a different spot.
  if (SoccerPlayer* p = Player()) TraceSpot(Name, p->transform().position(), CapFor(n));
}

void ShootingCareer1::Play() {
  ShootingCareerBase::Play();
  if (Effects* a = arrow.Get()) a->AlphaLerp(0.3f, 0.0f);
}

void ShootingCareer1::LiveStep() {
  Ball* ball = b.Get();
  // Time runs only while nobody has the ball, and regaining it pauses the count without refilling
  // it. Once the count is at or below zero this returns early, so the time-up failure comes once
  // per attempt.
  if (!ball || ball->HasOwner() || failTimer <= 0.0f) return;
  failTimer -= pw::Time::deltaTime();
  // With steps of 0.5 s the sixth one takes 3.0 down to 0 and fails the shot, even if the ball is
  // still rolling.
  if (failTimer <= 0.0f) {
    MiniGameTrace::Event(Name, "time_up");
    Fail();
  }
}

void ShootingCareer1::CheckFlags(bool goal, bool behindGoal, bool aut) {
  MiniGameTrace::Event(Name, "flags", {{"goal", goal}, {"behindGoal", behindGoal}, {"out", aut}});
  // Here a goal is the aim itself, and it wins over the other two flags when several are set.
  if (goal) Success();
  else if (behindGoal || aut) Fail();
}

void ShootingCareer1::Success() { ReportAt(pc.Get(), true); }

void ShootingCareer1::Fail() { ReportAt(pc.Get(), false); }

// ShootingCareer2

void ShootingCareer2::Init(const PratciseDefinition* def) { InitShooter(def, true, true, true, true); }

// Shows the whole active set and lights the entry whose place equals the objective number, with
// tag 1 for a win. The others get tag 2 and fail the shot. The inactive set is switched off, so
// its zones can't take the ball.
void ShootingCareer2::SetCheckpoints(std::vector<pw::Ref<PratciseCheckpoint>>& active,
                                     std::vector<pw::Ref<PratciseCheckpoint>>& inactive) {
  const int n = _pratcise ? _pratcise->ActualObjectives() : 0;
  for (size_t i = 0; i < active.size(); ++i) {
    PratciseCheckpoint* z = active[i].Get();
    if (!z) continue;
    z->StopParticles();
    if (static_cast<int>(i) == n) {
      z->GreenColors(false);
      z->SetIntData(1);
      z->SpritesActive(true, true);
      MiniGameTrace::Layout(Name, "lit:" + z->gameObject()->name(), z->transform().position());
    } else {
      z->RedColors();
      z->SetIntData(2);
      z->SpritesActive(false, true);
    }
    z->gameObject()->SetActive(true);
  }
  for (auto& z : inactive)
    if (z) z->gameObject()->SetActive(false);
}

void ShootingCareer2::Restart(bool first) {
  PratciseGame* game = StartAttempt(first);
  const int n = game ? game->ActualObjectives() : 0;
  // The footballer faces the part of the goal meant for the objective: z -5 for 1, 5 for 2 and the
  // centre otherwise.
  const float z = n == 2 ? 5.0f : n == 1 ? -5.0f : 0.0f;
  const float cap = n == 1 || n == 2 ? 1.0f : 0.9f;
  PlaceOnSpot({PracticeField::HalfLength, 0.0f, z}, cap, true);
  // Objective 0 uses the first set and later ones the second. Fail picks its set by the same test,
  // so keep the two in step.
  if (n == 0) SetCheckpoints(checkpoints, checkpoints2);
  else SetCheckpoints(checkpoints2, checkpoints);
  RecomputeAimLine();
  if (SoccerPlayer* p = Player()) TraceSpot(Name, p->transform().position(), cap);
}

void ShootingCareer2::Success() {
  if (!Report(true)) return;
  // Read after Report, and the place used is n - 1, so the number must already include this
  // success. With checkpoints2[1] lit, n has gone from 1 to 2 and the particles play on
  // checkpoints2[1]. When n is 1 the lit zone was checkpoints[0], in the other set.
  const int n = _pratcise ? _pratcise->ActualObjectives() : 0;
  PratciseCheckpoint* hit = nullptr;
  if (n == 1) hit = checkpoints.empty() ? nullptr : checkpoints[0].Get();
  else if (n >= 1 && static_cast<size_t>(n - 1) < checkpoints2.size()) hit = checkpoints2[n - 1].Get();
  if (hit) hit->PlayParticles();
}

void ShootingCareer2::Fail() {
  if (!Report(false)) return;
  const int n = _pratcise ? _pratcise->ActualObjectives() : 0;
  for (auto& z : n != 0 ? checkpoints2 : checkpoints)
    if (z) z->RedColors();
}

// ShootingCareer3

void ShootingCareer3::Init(const PratciseDefinition* def) { InitShooter(def, true, false, true, true); }

// Draws a random start in the y-z range and a second random point that only gives the direction.
// The target's local x is kept, so it moves in one plane.
void ShootingCareer3::TargetSetup() {
  PratciseCheckpoint* t = targetCheckpoint.Get();
  if (!t) return;
  const pw::Vector3 local = t->transform().localPosition();
  const pw::Vector3 at{local.x, pw::Random::Float(MinY, MaxY), pw::Random::Float(MinZ, MaxZ)};
  t->transform().SetLocalPosition(at);
  const pw::Vector3 to{local.x, pw::Random::Float(MinY, MaxY), pw::Random::Float(MinZ, MaxZ)};
  pw::Vector3 d = to - at;
  d.x = 0.0f;
  // If the two points coincide there is no direction to normalise, so the target moves along +z
  // instead of standing still.
  targetDir = pw::Vec3::Magnitude(d) > 1e-5f ? pw::Vec3::Normalized(d) : pw::Vector3(0.0f, 0.0f, 1.0f);
  MiniGameTrace::Layout(Name, "target", t->transform().position());
}

// Sets the sign of the direction at each edge instead of flipping it. A target above MaxY with
// direction (0, 0.6, 0.8) gets (0, -0.6, 0.8), and if it is still above on the next frame it keeps
// going down, where a flip would send it back up. In a corner both axes are corrected in one call.
pw::Vector3 ShootingCareer3::Bounce(const pw::Vector3& p, pw::Vector3 d) {
  if (p.y <= MinY) d = {0.0f, std::fabs(d.y), d.z};
  if (p.y >= MaxY) d = {0.0f, -std::fabs(d.y), d.z};
  if (p.z <= MinZ) d = {0.0f, d.y, std::fabs(d.z)};
  if (p.z >= MaxZ) d = {0.0f, d.y, -std::fabs(d.z)};
  return d;
}

void ShootingCareer3::TargetMovement() {
  PratciseCheckpoint* t = targetCheckpoint.Get();
  if (!t || blockAll.IsSet()) return;
  // targetDir has length 1, so targetSpeed is distance per second whatever the frame rate.
  const pw::Vector3 p = t->transform().localPosition() + targetDir * (pw::Time::deltaTime() * targetSpeed);
  t->transform().SetLocalPosition(p);
  // The position is not clamped, so the target may pass an edge by up to one frame's step before
  // it turns back.
  targetDir = Bounce(p, targetDir);
}

void ShootingCareer3::Restart(bool first) {
  PratciseGame* game = StartAttempt(first);
  // No limit is applied here, so the trace below records ShotCap(), the value really in force.
  PlaceOnSpot({PracticeField::HalfLength, 0.0f, 0.0f}, 1.0f, false);
  if (PratciseCheckpoint* t = targetCheckpoint.Get()) {
    t->GreenColors(false);
    t->StopParticles();
  }
  // Moves the target to a new place and direction. Its colour and particles were reset just
  // before.
  TargetSetup();
  RecomputeAimLine();
  if (SoccerPlayer* p = Player()) TraceSpot(Name, p->transform().position(), ShotCap());
}

void ShootingCareer3::Success() { ReportAt(targetCheckpoint.Get(), true); }

void ShootingCareer3::Fail() { ReportAt(targetCheckpoint.Get(), false); }

// ShootingCareer4

void ShootingCareer4::Init(const PratciseDefinition* def) {
  // Set before InitShooter, which would otherwise draw the line during set-up.
  useAimLine = false;
  // The footballer is not locked in this game: he runs with the ball before shooting.
  InitShooter(def, false, false, true, false);
}

int ShootingCareer4::ShownDummies() const {
  int n = 0;
  for (const auto& d : panaci)
    if (d && d->activeSelf()) ++n;
  return n;
}

void ShootingCareer4::Restart(bool first) {
  PratciseGame* game = StartAttempt(first);
  const int n = game ? game->ActualObjectives() : 0;
  for (size_t i = 0; i < panaci.size(); ++i)
    if (panaci[i]) panaci[i]->SetActive(static_cast<int>(i) <= n + 1);
  if (SoccerPlayer* p = Player(); p && failCheckpoint) {
    p->StopAll(true);
    const pw::Vector3 c = failCheckpoint->transform().position();
    // He starts 5 short of the zone's centre along x and level with it in z, so SpotFor is not
    // used here.
    p->SetPosition({c.x - 5.0f, 0.0f, c.z}, true);
    p->SetAngle(failCheckpoint->transform().eulerAngles().y);
    FaceTowards({PracticeField::HalfLength, 0.0f, 0.0f});
  }
  if (failCheckpoint) failCheckpoint->GreenColors(false);
  if (pc) {
    pc->GreenColors(false);
    pc->StopParticles();
  }
  if (panaciTr) {
    const pw::Vector3 l = panaciTr->transform().localPosition();
    panaciTr->transform().SetLocalPosition(
        {PracticeField::X(80.0f) + pw::Random::Float(-2.5f, 5.0f), l.y, pw::Random::Float(-5.0f, 5.0f)});
    pw::Trace::Write("minigame_layout", {{"game", Name},
                                         {"what", "row"},
                                         {"dummies", ShownDummies()},
                                         {"x", panaciTr->transform().position().x},
                                         {"z", panaciTr->transform().position().z}});
  }
}

void ShootingCareer4::CheckFlags(bool goal, bool behindGoal, bool aut) {
  // Goals decide this game, and a goal wins when other flags come with it.
  if (goal) Success();
  else if (behindGoal || aut) Fail();
}

void ShootingCareer4::UpdateProgress(PratciseCheckpoint* checkpoint, pw::GameObject* body) {
  // Only the ball touching a zone with tag 2 counts here; the footballer may cross it.
  if (checkpoint && checkpoint->IntData() == 2 && IsBallBody(body, true)) Fail();
}

void ShootingCareer4::UpdateProgressExit(PratciseCheckpoint* checkpoint, pw::GameObject* body) {
  // Leaving the zone with tag 1 ends the attempt whether or not he has the ball, unlike the exit
  // test in ShootingPratcise.
  if (!checkpoint || checkpoint->IntData() != 1 || !IsBody(body, Player())) return;
  // Fail would be refused by the guard anyway, but the zone is coloured before that call. Without
  // this test, walking out after the result would still turn it red.
  if (blockAll.IsSet()) return;
  if (failCheckpoint) failCheckpoint->RedColors();
  Fail();
}

void ShootingCareer4::Success() { ReportAt(pc.Get(), true); }

void ShootingCareer4::Fail() {
  // The footballer is halted only by an accepted failure, since he may be running when it comes.
  if (!ReportAt(pc.Get(), false)) return;
  if (SoccerPlayer* p = Player()) p->StopMovement(false);
}
