/*
 * Runs a drill in which footballers fixed to their spots kick the ball through a gate that turns
 * to a new angle after each use. Init sets up teams, ball, camera and controls; Restart arms the
 * gate and either waits for the first tap or calls Play. From then on Update follows the ball's
 * owner, redraws the aim line and runs the timer, while UpdateProgress judges the zones the ball
 * enters. The gate's cycle rests on checkpoint tags and waitingForReset: a used gate stays dead
 * until UpdateOnOwnerChanged reports the next reception. While blockAll is set, Update and the
 * zone handlers do nothing.
 */
#include "game/minigames/challenge/BagoCareer.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "game/content/BaseChallengeDefinition.h"
#include "game/core/Core.h"
#include "game/match/Ball.h"
#include "game/match/CameraFollowTarget.h"
#include "game/match/Effects.h"
#include "game/match/Team.h"
#include "game/minigames/career/CareerDrillSteps.h"
#include "game/minigames/career/MiniGameTrace.h"
#include "game/players/AbstractController.h"
#include "game/players/PlayerInputManager.h"
#include "game/players/PlayerSelector.h"
#include "game/players/SoccerPlayer.h"
#include "game/players/TackleLine.h"
#include "game/practice/PratciseCheckpoint.h"
#include "game/practice/PratciseGame.h"

namespace Steps = CareerDrillSteps;
using LT = LevelChallengeType;

// Null without gateTr; UpdateProgress has already refused a null checkpoint, so a missing gate
// can't match there.
PratciseCheckpoint* BagoCareer::GateCheckpoint() const {
  return gateTr ? gateTr->GetComponentInChildren<PratciseCheckpoint>(true) : nullptr;
}

// Accepts the ball's own object or a direct child of it; anything nested deeper doesn't count.
bool BagoCareer::IsBall(const pw::GameObject* go) const {
  const ::Ball* ball = b.Get();
  if (!go || !ball) return false;
  return go == ball->gameObject() || go->transform().parent() == &ball->gameObject()->transform();
}

// In a Score challenge the row's objective count replaces MaxNumSpawns; with no row, or a count of
// 0, the value already set stays.
void BagoCareer::Init(const PratciseDefinition*) {
  ChallengeSteps::ReadChallenge(*this);
  PratciseGame* game = _pratcise.Get();
  if (_challengeType == LT::Score)
    if (const BaseChallengeDefinition* row = game ? game->ChallengeDef() : nullptr; row && row->NumObjectives() > 0)
      MaxNumSpawns = row->NumObjectives();
  std::vector<pw::Transform*> anchors;
  for (auto& a : sparks)
    if (a) anchors.push_back(&a->transform());
  InitParticles(anchors, game ? game->celebrationParticlesTemplate : ParticleTemplate());
  // One footballer is asked for per position, because the other methods pair _player[i] with
  // positions[i] by index.
  _player = Steps::MakeFootballers(game, teamA.Get(), static_cast<int>(positions.size()), true);
  for (auto& p : _player)
    if (p && p->Controller()) {
      p->Controller()->LockMovement(true);  // they turn on the spot
      p->Controller()->SetLockedTurnSpeed(lockedTurnSpeed);
    }
  if (Team* a = teamA.Get()) {
    a->players = _player;
    a->Setup(0, TeamSide::Home, FieldSide::Left);
  }
  if (Team* o = teamB.Get()) o->Setup(1, TeamSide::Away, FieldSide::Right);
  b = game ? game->ball.Get() : nullptr;
  SoccerPlayer* p = Footballer(0);
  Steps::GiveBall(game, p);
  Steps::MakeUsers(p);
  playerSelector = Steps::AnchorSelector(game, p);
  Steps::SetControlled(game, p);
  _camera = Steps::SetupCamera(Core::CameraModeDefaultNoTiltNoFocus, cameraTarget.Get());
  inputManager = PlayerInputManager::instance();
  if (!inputManager && game) inputManager = game->gameControls.Get();
  if (PlayerInputManager* im = inputManager.Get()) {
    im->LockJoystick(false);
    im->SetupControls(false, true, false, false, false, true);
    if (p) im->SetCurrentController(p->Controller(), true);
    im->SetTeams(teamA.Get(), teamB.Get());
    im->SetShootMaxPower(ShootCap);
  }
  if (aimLine && p) {
    // The line gets its carrier and end point here but stays hidden until Update finds the ball
    // owned.
    FindCarrier(p->gameObject());
    DrawAimLine();
    aimLine->Show(false);  // shown with the first carrier of play
  }
  ChallengeSteps::ShowBubbles(*this, nullptr);
  ChallengeSteps::ArrowsAtHalf({arrow});
  if (game) game->PratciseFluff(0);
}

// True when the drawn yaw r falls in a 90 degree band centred on o, o + 180 or o - 180, bounds
// excluded. For a gate at y = 90, o is -90: draws between -135 and -45 or between 45 and 135 are
// refused, so r = 100 is drawn again and r = 20 is kept.
bool BagoCareer::GateDrawRejected(float y, float r) {
  const float o = y - 180.0f;
  return (o - 45.0f < r && r < o + 45.0f) || (o + 135.0f < r && r < o + 225.0f) || (o - 225.0f < r && r < o - 135.0f);
}

void BagoCareer::GateRandomPosition() {
  if (!gateTr) return;
  // GateDrawRejected counts on a yaw from 0 up to 360, which keeps its o within the -180 to 180
  // range of the draw.
  const float y = pw::Mathf::Repeat(gateTr->transform().eulerAngles().y, 360.0f);
  float r = pw::Random::Float(-180.0f, 180.0f);
  while (GateDrawRejected(y, r)) r = pw::Random::Float(-180.0f, 180.0f);
  gateTr->transform().SetRotation(pw::Quat::Euler(0.0f, r, 0.0f));
  GateState(true, false);
  MiniGameTrace::Event(Name, "gate_rearmed", {{"yaw", r}});
}

// Sets the active state on each call but traces only a change, since CheckPosition calls this
// every frame of play. blockerShown is also the answer CheckPosition gives when it can't measure.
void BagoCareer::ShowBlocker(bool show) {
  PratciseCheckpoint* blocker = Blocker();
  if (!blocker) return;
  blocker->gameObject()->SetActive(show);
  if (blockerShown != static_cast<int>(show)) {
    blockerShown = show;
    MiniGameTrace::Event(Name, show ? "blocker_shown" : "blocker_hidden");
  }
}

// With reset the gate is armed: tag 1 on the gate, -1 on the side and bad zones, blocker up, and
// `good` is ignored. Without it the gate is marked used, green for a hit and red for a miss.
void BagoCareer::GateState(bool reset, bool good) {
  PratciseCheckpoint* gate = GateCheckpoint();
  if (reset) {
    if (gate) {
      gate->WhiteColors();
      gate->SetIntData(1);
    }
    for (PratciseCheckpoint* c : {kuzelLeft.Get(), kuzelRight.Get()})
      if (c) c->SetIntData(-1);
    for (auto& h : badCheckpoints)
      if (h) {
        h->RedColors();
        h->SetIntData(-1);
      }
    ShowBlocker(true);
    waitingForReset = false;
    return;
  }
  if (gate) {
    // UpdateProgress wants tag 1 on the gate, so 0 keeps the same ball from counting twice before
    // the gate is re-armed.
    gate->SetIntData(0);
    if (good) gate->GreenColors(false);
    else gate->RedColors();
  }
  if (good) ShowBlocker(false);
  waitingForReset = true;
}

// Angle in degrees on the ground plane, heights ignored, the same to either side. A gate at the
// origin facing +z and a point at (3, 0, 3) give a cosine of 0.707, so 45. A point on the gate
// itself gives 0, which counts as straight ahead.
float BagoCareer::AngleFromFacing(const pw::Vector3& gatePos, const pw::Vector3& gateForward, const pw::Vector3& p) {
  pw::Vector3 d(p.x - gatePos.x, 0.0f, p.z - gatePos.z);
  pw::Vector3 f(gateForward.x, 0.0f, gateForward.z);
  const float dl = pw::Vec3::Magnitude(d), fl = pw::Vec3::Magnitude(f);
  if (dl < 1e-5f || fl < 1e-5f) return 0.0f;
  // Rounding can push the quotient just past 1, where acos would return NaN.
  const float dot = pw::Mathf::Clamp((d.x * f.x + d.z * f.z) / (dl * fl), -1.0f, 1.0f);
  return std::acos(dot) * pw::Mathf::Rad2Deg;
}

// The blocker drops only for a carrier nearer than rayRange and at most fov degrees to either side
// of the gate's forward. With the ball loose there is no carrier, so the blocker keeps its last
// state while a kick is on its way.
bool BagoCareer::CheckPosition() {
  SoccerPlayer* carrier = ballOwnerIndex >= 0 ? Footballer(static_cast<size_t>(ballOwnerIndex)) : nullptr;
  if (!carrier || badCheckpoints.size() < 3 || !gateTr) return blockerShown == 1;
  const pw::Vector3 g = gateTr->transform().position(), c = carrier->transform().position();
  const float angle = AngleFromFacing(g, gateTr->transform().forward(), c);
  const float dist = pw::Vec3::Magnitude(pw::Vector3(c.x - g.x, 0.0f, c.z - g.z));
  const bool show = !(angle <= fov && dist < rayRange);
  ShowBlocker(show);
  return show;
}

// The line shortens as the carrier turns away from his position's yaw, to either side. Without
// aimLineCurve, 45 degrees off gives a ratio of 0.5 and half of AimLineFull; from 90 degrees on
// the length is 0.
float BagoCareer::AimLineLength() const {
  SoccerPlayer* carrier = ballOwnerIndex >= 0 ? Footballer(static_cast<size_t>(ballOwnerIndex)) : nullptr;
  if (!carrier || static_cast<size_t>(ballOwnerIndex) >= positions.size() || !positions[ballOwnerIndex]) return 0.0f;
  const float d = std::fabs(pw::Mathf::DeltaAngle(carrier->transform().eulerAngles().y,
                                                  positions[ballOwnerIndex]->transform().eulerAngles().y));
  const float ratio = pw::Mathf::Clamp(d / 90.0f, 0.0f, 1.0f);
  const float shrink = aimLineCurve ? aimLineCurve(ratio) : ratio;
  return pw::Mathf::Lerp(AimLineFull, 0.0f, shrink);
}

// Leaves -1 when the owner is null or none of these footballers.
void BagoCareer::FindCarrier(const pw::GameObject* owner) {
  ballOwnerIndex = -1;
  for (size_t i = 0; i < _player.size(); ++i)
    if (_player[i] && _player[i]->gameObject() == owner) ballOwnerIndex = static_cast<int>(i);
}

void BagoCareer::DrawAimLine() {
  TackleLine* line = aimLine.Get();
  SoccerPlayer* carrier = ballOwnerIndex >= 0 ? Footballer(static_cast<size_t>(ballOwnerIndex)) : nullptr;
  if (!line || !carrier || !b) return;
  aimLineLength = AimLineLength();
  pw::Vector3 f = carrier->transform().forward();
  f.y = 0.0f;
  const pw::Vector3 end = b->transform().position() + pw::Vec3::Normalized(f) * aimLineLength;
  line->Setup(&b->transform(), end);
}

void BagoCareer::UpdateOnOwnerChanged(pw::GameObject* owner) {
  // Every reception re-arms a used gate and names the carrier, drawn line or not.
  if (waitingForReset) GateRandomPosition();
  // Comes after the gate has turned, so CheckPosition measures the new carrier against the new
  // yaw.
  FindCarrier(owner);
  CheckPosition();
}

void BagoCareer::Update() {
  if (blockAll || !b) return;
  if (b->HasOwner()) {
    // The index goes back to -1 whenever the ball is loose, so an owner not yet named is looked up
    // here.
    if (ballOwnerIndex < 0) {
      FindCarrier(b->Owner() ? b->Owner()->gameObject() : nullptr);
      CheckPosition();
    }
    if (TackleLine* line = aimLine.Get()) {
      if (!line->IsShown()) line->Show(true);
      DrawAimLine();
    }
  } else {
    ballOwnerIndex = -1;
    if (TackleLine* line = aimLine.Get(); line && line->IsShown()) line->Show(false);
  }
  // A loose ball that has come to rest can't reach anyone. Returning at once keeps the timer from
  // reporting a second failure in the same frame.
  if (!b->HasOwner() && !b->IsMoving()) {
    MiniGameTrace::Event(Name, "ball_stopped");
    Fail();
    return;
  }
  if (ChallengeSteps::TimerStep(*this, pw::Time::deltaTime())) {
    Fail();
    return;
  }
  CheckPosition();
  MovePlayers();
}

// Puts the footballers back on their spots every frame; only the position is set, so their turning
// is kept.
void BagoCareer::MovePlayers() {
  for (size_t i = 0; i < _player.size() && i < positions.size(); ++i)
    if (_player[i] && positions[i]) _player[i]->SetPosition(positions[i]->transform().position(), true);
}

// Tag 1 on the gate is a hit and tag -1 a miss. The counters rise before the tests, so they
// include the current ball.
void BagoCareer::UpdateProgress(PratciseCheckpoint* checkpoint, pw::GameObject* body) {
  if (blockAll || !checkpoint || !IsBall(body)) return;
  const int tag = checkpoint->IntData();
  PratciseGame* game = _pratcise.Get();
  const pw::Vector3 at = (gateTr ? gateTr->transform().position() : checkpoint->transform().position()) +
                         pw::Vector3(0.0f, ChallengeSteps::TextRise, 0.0f);
  if (checkpoint == GateCheckpoint() && tag == 1) {
    MiniGameTrace::Zone(Name, checkpoint, body, "gate");
    GateState(false, true);
    if (_challengeType == LT::Score) {
      _score += GatePoints;
      if (game) game->UpdateScore(_score);
      ChallengeSteps::FloatText(*this, at, GatePoints, ChallengeSteps::Green);
      ChallengeSteps::PlayCheckpointSound();
    }
    ++_objectives;
    ++_spawnedGatesCounter;
    if (_challengeType == LT::Time) {
      ChallengeSteps::FloatText(*this, at, 1, ChallengeSteps::Green);
      ChallengeSteps::PlayCheckpointSound();
      Success(true);
    } else if (_challengeType == LT::Score) {
      if (_spawnedGatesCounter >= MaxNumSpawns && gateTr) gateTr->SetActive(false);
      // True reports a step, false the end of the round. With MaxNumSpawns at 5, the fourth gate
      // passes true and the fifth false.
      Success(_spawnedGatesCounter < MaxNumSpawns);
    } else if (_challengeType == LT::Attempts && _objectives >= AttemptsGoal) {
      Success(false);
    }
  } else if (tag == -1) {
    MiniGameTrace::Zone(Name, checkpoint, body, "miss");
    GateState(false, false);
    if (_challengeType == LT::Time) {
      ChallengeSteps::PlayFailSound();
      Fail(false);
    } else if (_challengeType == LT::Attempts) {
      Fail(false);
    } else if (_challengeType == LT::Score) {
      // In Score a miss uses up a gate without points and still goes through Success, so the round
      // ends after MaxNumSpawns balls, hit or missed.
      ++_spawnedGatesCounter;
      ChallengeSteps::FloatText(*this, at, 0, ChallengeSteps::Orange);
      ChallengeSteps::PlayFailSound();
      if (_spawnedGatesCounter >= MaxNumSpawns && gateTr) gateTr->SetActive(false);
      Success(_spawnedGatesCounter < MaxNumSpawns);
    }
  }
}

void BagoCareer::UpdateProgressExit(PratciseCheckpoint* checkpoint, pw::GameObject* body) {
  // The ball or a footballer leaving; the pitch's own triggers never count.
  if (blockAll || !checkpoint || checkpoint->IntData() != -2 || !body) return;
  if (!IsBall(body) && !body->GetComponent<BallOwner>()) return;
  MiniGameTrace::Zone(Name, checkpoint, body, "left");
  Fail(false);
}

// Even a goal fails the attempt, since only the gate counts here.
void BagoCareer::CheckFlags(bool goal, bool behindGoal, bool aut) {
  if (goal || behindGoal || aut) Fail(false);
}

void BagoCareer::StopStep() {
  if (gateTr) gateTr->SetActive(false);
}

void BagoCareer::Success(bool checkpoint) {
  ChallengeSteps::ReportCheckpoint(*this, blockAll, true, checkpoint, CountedSteps::TimeAndScore, true, false,
                                   [this] { StopStep(); });
}

void BagoCareer::Fail(bool checkpoint) {
  // The zone turns red only for a failure that ends the attempt and that ReportCheckpoint
  // accepted, not for a counted step.
  const bool final = !ChallengeSteps::IsCountedStep(CountedSteps::TimeAndScore, _challengeType, false, checkpoint);
  if (!ChallengeSteps::ReportCheckpoint(*this, blockAll, false, checkpoint, CountedSteps::TimeAndScore, true, false,
                                        {}))
    return;
  if (final)
    if (PratciseCheckpoint* z = zoneCheckpoint.Get()) z->RedColors();
}

void BagoCareer::Play() {
  ChallengeSteps::Play(*this, false, {});
  blockAll = false;
}

void BagoCareer::RestartPlayerPosition() {
  for (size_t i = 0; i < _player.size() && i < positions.size(); ++i) {
    SoccerPlayer* p = _player[i].Get();
    if (!p || !positions[i]) continue;
    if (AbstractController* c = p->Controller()) {
      c->StopCharacterAfter(0.0f, false);
      p->SetPosition(positions[i]->transform().position(), true);
      c->SetRotation(positions[i]->transform().eulerAngles().y);
    }
  }
  // Each attempt begins with the first footballer on the ball; he is given it only if he doesn't
  // hold it already.
  if (SoccerPlayer* p0 = Footballer(0); p0 && !p0->HasBall()) Steps::GiveBall(_pratcise.Get(), p0);
}

void BagoCareer::Restart(bool first) {
  if (first) {
    ChallengeSteps::WaitForFirstTap(*this, false, {});
    // Holds Update and the zone handlers back until Play clears the flag.
    blockAll = true;
  } else {
    Play();
  }
  _spawnedGatesCounter = 0;
  ChallengeSteps::ResetCounters(*this);
  if (PratciseGame* game = _pratcise.Get(); game && (_challengeType == LT::Time || _challengeType == LT::Score))
    game->UpdateObjectives(0);
  if (PratciseCheckpoint* gate = GateCheckpoint()) {
    gate->WhiteColors();
    gate->SetIntData(1);
  }
  GateState(true, false);
  if (gateTr) {
    // A free draw, unlike GateRandomPosition: a new attempt may start at any yaw.
    const float yaw = pw::Random::Float(-180.0f, 180.0f);
    gateTr->transform().SetRotation(pw::Quat::Euler(0.0f, yaw, 0.0f));
    // The gate may have been switched off by the last ball of a Score round or by StopStep.
    gateTr->SetActive(true);
    pw::Trace::Write("minigame_layout", {{"game", Name}, {"what", "gate"}, {"yaw", yaw}});
  }
  RestartPlayerPosition();
  // Undoes the red left by a final Fail.
  if (PratciseCheckpoint* z = zoneCheckpoint.Get()) z->GreenColors(false);
}
