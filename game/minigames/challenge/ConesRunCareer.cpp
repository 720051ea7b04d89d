/*
 * Runs one cones-run drill from set-up to result. Init gathers the footballer, ball, camera and
 * controls, and Restart begins an attempt by zeroing the counters and laying out gate and ghost.
 * While blockAll is down, Update shrinks the gate, watches ball and clock and fades the ghost, and
 * the zone callbacks score or lose gates. A passed, lost or expired gate goes through
 * GateRandomPosition, which moves the gate and resets gateScale, so whatever needs the old values
 * has to run before it. Success(bool) and Fail(bool) meet in Close, which makes the report.
 */
#include "game/minigames/challenge/ConesRunCareer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/Core.h"
#include "game/match/Ball.h"
#include "game/match/CameraFollowTarget.h"
#include "game/match/Team.h"
#include "game/minigames/career/CareerDrillSteps.h"
#include "game/minigames/career/MiniGameTrace.h"
#include "game/minigames/challenge/BoundedDraw.h"
#include "game/minigames/challenge/ChallengeSteps.h"
#include "game/players/AbstractController.h"
#include "game/players/PlayerInputManager.h"
#include "game/players/PlayerSelector.h"
#include "game/players/SoccerPlayer.h"
#include "game/practice/PratciseCheckpoint.h"
#include "game/practice/PratciseGame.h"

namespace Steps = CareerDrillSteps;
using LT = LevelChallengeType;
using pw::Vector3;

namespace {
// The yaw that turns +z from `from` towards `to` (on the ground).
float YawTowards(const Vector3& from, const Vector3& to) {
  // atan2 takes x before z because yaw 0 faces +z and grows towards +x: a target straight along +x
  // gives 90. Points less than 0.0001 apart have no usable direction and give 0.
  const float dx = to.x - from.x, dz = to.z - from.z;
  if (dx * dx + dz * dz < 1e-8f) return 0.0f;
  return std::atan2(dx, dz) * pw::Mathf::Rad2Deg;
}
float Clamp01(float s) { return std::clamp(s, 0.0f, 1.0f); }
}  // namespace

// A scale above 1 still pays 100, so the first 2.5 s of shrinking cost nothing; after 7.5 s the
// scale is 1.25 - 0.75 = 0.5 and a pass pays 50. nearbyint follows the current rounding mode, by
// default half to even, so 12.5 becomes 12.
int ConesRunCareer::GatePoints(float scale) { return static_cast<int>(std::nearbyint(Clamp01(scale) * 100.0f)); }

PratciseCheckpoint* ConesRunCareer::GateCheckpoint() const {
  return gateTr ? gateTr->GetComponent<PratciseCheckpoint>() : nullptr;
}

// The ball counts through its own object or a direct child of it; anything deeper does not.
bool ConesRunCareer::IsBall(const pw::GameObject* go) const {
  const ::Ball* ball = b.Get();
  if (!go || !ball) return false;
  return go == ball->gameObject() || go->transform().parent() == &ball->gameObject()->transform();
}

bool ConesRunCareer::GhostShown() const { return gateGhostTr && gateGhostTr->activeSelf(); }

float ConesRunCareer::GhostAlpha() const { return gateGhostLine ? gateGhostLine->color.a : 0.0f; }

void ConesRunCareer::Init(const PratciseDefinition*) {
  ChallengeSteps::ReadChallenge(*this);
  PratciseGame* game = _pratcise.Get();
  MaxNumSpawns = ChallengeSteps::ScoreSpawns(*this, MaxNumSpawns);
  Steps::InitSparks(this, sparks);
  // Player() reads the first entry of _player, so this has to come before ball, selector and
  // camera are tied to the footballer.
  _player = ChallengeSteps::UserFootballer(game, teamA.Get());
  if (Team* o = teamB.Get()) o->Setup(1, TeamSide::Away, FieldSide::Right);
  b = game ? game->ball.Get() : nullptr;
  SoccerPlayer* p = Player();
  Steps::GiveBall(game, p);
  Steps::MakeUsers(p);
  playerSelector = Steps::AnchorSelector(game, p);
  if (PlayerSelector* s = playerSelector.Get()) s->Show(false);
  // The view point is made only when the scene names no camera target, and it is placed before
  // SetupCamera gets it, so the camera's first target already stands in the right spot.
  if (!cameraTarget) {
    _viewPoint = pw::Ref<pw::GameObject>(pw::GameObject::Create("ConesViewPoint"));
    PlaceViewPoint();
  }
  _camera = Steps::SetupCamera(Core::CameraModeDefaultNoTiltNoFocus, cameraTarget ? cameraTarget.Get() : _viewPoint.Get());
  inputManager = ChallengeSteps::SceneControls(p, DrillControls{}, teamA.Get(), teamB.Get(),
                                               game ? game->gameControls.Get() : nullptr);
  Steps::SetControlled(game, p);
  // Standing on the start from the first frame, so the first gate is drawn clear of it.
  if (p && zoneCheckpoint) {
    const Vector3 z = zoneCheckpoint->transform().position();
    p->SetPosition({z.x, 0.0f, z.z}, true);
  }
  ChallengeSteps::ShowBubbles(*this, nullptr);
  if (game) game->PratciseFluff(0);
}

// A first start waits for the tap with blockAll up and clears gatesInit, so gate and ghost are
// both drawn afresh. A repeat goes straight to Play and keeps gatesInit, so the gate takes over
// the ghost's last place.
void ConesRunCareer::Restart(bool first) {
  if (first) {
    ChallengeSteps::WaitForFirstTap(*this, true, {});
    gatesInit = false;
    blockAll = true;
  } else {
    Play();
  }
  Steps::GiveBallBack(_pratcise.Get(), Player());
  // Zeroed before GateRandomPosition, which draws a fresh layout only at 0. Update also leaves the
  // gate unshrunk while the count is 0.
  _spawnedGatesCounter = 0;
  ChallengeSteps::ResetCounters(*this);
  if (PratciseGame* game = _pratcise.Get(); game && (_challengeType == LT::Time || _challengeType == LT::Score))
    game->UpdateObjectives(0);
  if (PratciseCheckpoint* gate = GateCheckpoint()) {
    gate->WhiteColors();
    gate->SetIntData(1);
  }
  // The gate is laid out before the footballer is put back, since RestartPlayerPosition turns him
  // towards it. It is then switched on again because the end of a Score run hides it.
  GateRandomPosition();
  if (gateTr) gateTr->SetActive(true);
  RestartPlayerPosition();
  if (PratciseCheckpoint* z = zoneCheckpoint.Get()) z->GreenColors(false);
}

void ConesRunCareer::Play() {
  ChallengeSteps::Play(*this, true, {});
  blockAll = false;
}

void ConesRunCareer::RestartPlayerPosition() {
  SoccerPlayer* p = Player();
  if (!p || !zoneCheckpoint) return;
  if (AbstractController* c = p->Controller()) c->StopCharacterAfter(0.0f, false);
  const pw::Transform& z = zoneCheckpoint->transform();
  p->SetPosition({z.position().x, 0.0f, z.position().z}, true);
  // The start zone's yaw comes first; with a gate in the scene the rotation below then turns him
  // to face it.
  p->SetAngle(z.eulerAngles().y);
  if (gateTr) {
    const float yaw = YawTowards(p->transform().position(), gateTr->transform().position());
    p->transform().SetRotation(pw::Quat::Euler(0.0f, yaw, 0.0f));
  }
}

void ConesRunCareer::UpdateGateSizes() {
  const float s = Clamp01(gateScale);
  if (PratciseCheckpoint* gate = GateCheckpoint()) {
    if (pw::SpriteRenderer* fill = gate->Fill()) fill->size = {2.0f * defaultSize * s, 0.5f};
    // A box of no width is no trigger at all: the smallest one stands in for it.
    if (pw::BoxCollider* box = gate->Trigger())
      box->SetSize({std::max(0.01f, 2.0f * (defaultSize - 0.5f) * s), 10.0f, 0.5f});
  }
  if (kuzelLeft) kuzelLeft->transform().SetLocalPosition({-s * defaultSize, 1.0f, 0.0f});
  if (kuzelRight) kuzelRight->transform().SetLocalPosition({s * defaultSize, 1.0f, 0.0f});
}

// The line's colour is the base: the material and both shadows take its tint along with the new
// alpha, and white stands in when there is no line.
void ConesRunCareer::SetGhostAlpha(float a) {
  pw::Color c = gateGhostLine ? gateGhostLine->color : pw::Color::White();
  c.a = a;
  if (gateGhostMat) gateGhostMat->SetColorValue(c);
  for (pw::SpriteRenderer* s : {gateGhostLine.Get(), gateGhostShadowLeft.Get(), gateGhostShadowRight.Get()})
    if (s) s->color = c;
}

void ConesRunCareer::ShowGhost(bool show) {
  if (gateGhostTr) gateGhostTr->SetActive(show);
}

// The ghost is hidden before anything moves; Update brings it back at alpha 0 once the footballer
// is near the new gate, so it fades in at its new place.
void ConesRunCareer::GateRandomPosition() {
  ShowGhost(false);
  gateScale = StartScale;
  UpdateGateSizes();
  if (!gateTr || !gateGhostTr) return;
  pw::Transform& gate = gateTr->transform();
  pw::Transform& ghost = gateGhostTr->transform();
  SoccerPlayer* p = Player();
  // Both places are drawn anew only for the first gate after a first start. The gate is drawn with
  // a clearance of 10 from the footballer, then the ghost with 15 from the gate, so the gate has
  // to be in place by then.
  if (_spawnedGatesCounter == 0 && !gatesInit) {
    gatesInit = true;
    SetGhostAlpha(0.0f);
    const Vector3 at = p ? p->Position() : Vector3(0.0f);
    const float y = gate.localPosition().y;
    gate.SetLocalPosition(BoundedDraw::Draw([y] { return BoundedDraw::Square(Area, y); }, {{at, FirstGateClear}}));
    gate.SetRotation(pw::Quat::Euler(0.0f, YawTowards(gate.position(), at), 0.0f));
    const float gy = ghost.localPosition().y;
    ghost.SetLocalPosition(
        BoundedDraw::Draw([gy] { return BoundedDraw::Square(Area, gy); }, {{gate.position(), FirstGhostClear}}));
  } else {
    // The gate takes the ghost's place and yaw before the ghost is drawn again, with a clearance
    // of 12 from it. Copying the local position keeps the spot only while both hang on the same
    // parent, which CheckConesRunCareer tests.
    gate.SetLocalPosition(ghost.localPosition());
    gate.SetRotation(pw::Quat::Euler(0.0f, ghost.eulerAngles().y, 0.0f));
    const float gy = ghost.localPosition().y;
    ghost.SetLocalPosition(
        BoundedDraw::Draw([gy] { return BoundedDraw::Square(Area, gy); }, {{gate.position(), GhostClear}}));
  }
  ghost.SetRotation(pw::Quat::Euler(0.0f, YawTowards(ghost.position(), gate.position()), 0.0f));
  MiniGameTrace::Layout(Name, "gate", gate.position());
  MiniGameTrace::Layout(Name, "ghost", ghost.position());
}

void ConesRunCareer::PopUp(int value, const pw::Color& c) {
  if (gateTr) ChallengeSteps::FloatText(*this, gateTr->transform().position() + Vector3(0, 3, 0), value, c);
}

void ConesRunCareer::PlaceViewPoint() {
  pw::GameObject* point = _viewPoint.Get();
  SoccerPlayer* p = Player();
  if (!point || !p) return;
  Vector3 at = p->transform().position();
  // With the gate hidden, as after the last one of a Score run, the point falls back to the
  // footballer alone.
  if (gateTr && gateTr->activeInHierarchy()) at = (at + gateTr->transform().position()) * 0.5f;
  point->transform().SetPosition({at.x, 0.0f, at.z});
}

void ConesRunCareer::LateUpdate() { PlaceViewPoint(); }

void ConesRunCareer::Update() {
  if (!b || blockAll) return;
  ::Ball* ball = b.Get();
  // A ball that nobody has and that lies still fails the attempt in every challenge type; a loose
  // ball that still rolls does not.
  if (!ball->HasOwner() && !ball->IsMoving()) {
    MiniGameTrace::Event(Name, "ball_lost");
    Fail();
  }
  // gateScale is kept unclamped: the stretch from 1.25 down to 1 is what holds the gate at full
  // size for a while.
  if (_spawnedGatesCounter > 0) gateScale -= ShrinkPerSecond * pw::Time::deltaTime();
  UpdateGateSizes();
  if (_challengeType == LT::Time) {
    // The clock starts once the first gate is passed or lost, not with the first tap.
    if (_spawnedGatesCounter > 0) ChallengeSteps::TimerStep(*this, pw::Time::deltaTime());
    if (_timeLimit - _timer <= 0.0f) {
      MiniGameTrace::Event(Name, "time_up", {{"timer", _timer}});
      Fail();
    }
    // In a Time run an expired gate costs only the time spent on it: the count goes up and play
    // moves on without a report.
    if (gateScale <= 0.0f) {
      ++_spawnedGatesCounter;
      ChallengeSteps::PlayFailSound();
      MiniGameTrace::Event(Name, "gate_expired", {{"gates", _spawnedGatesCounter}});
      GateRandomPosition();
    }
  } else if ((_challengeType == LT::Score || _challengeType == LT::Attempts) && gateScale <= 0.0f) {
    ++_spawnedGatesCounter;
    // PopUp reads the gate's position, so the 0 is shown before the gate moves.
    PopUp(0, ChallengeSteps::Orange);
    MiniGameTrace::Event(Name, "gate_expired", {{"gates", _spawnedGatesCounter}});
    GateRandomPosition();
    if (_spawnedGatesCounter >= MaxNumSpawns && gateTr) gateTr->SetActive(false);
    // A Score run reports an expired gate through Success, as it does a pass, while Attempts
    // reports it through Fail. With MaxNumSpawns at 10, the ninth gate passes true for checkpoint
    // and the tenth false.
    if (_challengeType == LT::Score) {
      ChallengeSteps::PlayFailSound();
      Success(_spawnedGatesCounter < MaxNumSpawns);
    } else {
      Fail(_spawnedGatesCounter < MaxNumSpawns);
    }
  }
  SoccerPlayer* p = Player();
  if (!p || !gateTr) return;
  const Vector3 at = p->Position(), gate = gateTr->transform().position();
  if (pw::Vec3::Distance(at, gate) < GhostNear) {
    const bool scoreDoneNow = _challengeType == LT::Score && _spawnedGatesCounter >= MaxNumSpawns;
    if (!GhostShown() && !scoreDoneNow) {
      SetGhostAlpha(0.0f);
      ShowGhost(true);
    }
    // Alpha rises in step with closeness on the ground: 10 away gives 0.5, 5 away gives 0.75. On
    // the last gate of a Score run (count 9 of 10) the ghost stays at alpha 0, as no further gate
    // will stand there.
    if (MaxNumSpawns >= 2 && !(_challengeType == LT::Score && _spawnedGatesCounter >= MaxNumSpawns - 1)) {
      const float h = std::hypot(at.x - gate.x, at.z - gate.z);
      SetGhostAlpha(1.0f - std::min(1.0f, h / GhostNear));
    }
  } else if (GhostShown()) {
    ShowGhost(false);
  }
}

// The burst is as wide as the line was at the pass, 2 * 7 * 0.5 = 7 at half scale. Only its yaw
// follows the gate; it keeps its own tilt about x.
void ConesRunCareer::GateEffect(float s) {
  pw::ParticleSystem* fx = ps.Get();
  if (!fx || !gateTr) return;
  fx->Stop();
  fx->shapeBox = {2.0f * defaultSize * s, 0.5f, 0.0f};
  pw::Transform& t = fx->transform();
  t.SetPosition(gateTr->transform().position());
  t.SetRotation(pw::Quat::Euler(t.eulerAngles().x, gateTr->transform().eulerAngles().y, 0.0f));
  fx->Play();
}

// Points are paid only in a Score run, while the gate and objective counts rise in every type.
// Text, effect and report all come before the closing GateRandomPosition, since they belong to the
// gate just passed.
void ConesRunCareer::ScoreGate(PratciseCheckpoint*) {
  const float s = Clamp01(gateScale);
  int points = 0;
  if (_challengeType == LT::Score) {
    points = GatePoints(gateScale);
    _score += points;
    if (PratciseGame* game = _pratcise.Get()) game->UpdateScore(_score);
    PopUp(points, ChallengeSteps::Green);
    ChallengeSteps::PlayCheckpointSound();
  }
  ++_spawnedGatesCounter;
  ++_objectives;
  MiniGameTrace::Event(Name, "gate_passed",
                       {{"points", points}, {"scale", s}, {"gates", _spawnedGatesCounter}, {"objectives", _objectives}});
  GateEffect(s);
  if (_challengeType == LT::Time) {
    PopUp(1, ChallengeSteps::Green);
    ChallengeSteps::PlayCheckpointSound();
    Success(true);
  } else if (_challengeType == LT::Score) {
    if (_spawnedGatesCounter >= MaxNumSpawns && gateTr) gateTr->SetActive(false);
    Success(_spawnedGatesCounter < MaxNumSpawns);
  } else if (_challengeType == LT::Attempts) {
    // Attempts reports nothing for a pass until the seventh gate.
    if (_objectives >= AttemptGates) Success();
  }
  GateRandomPosition();
}

// A lost gate raises the gate count but not _objectives, and the layout moves on just as after a
// pass.
void ConesRunCareer::LoseGate(const char* why) {
  ++_spawnedGatesCounter;
  PopUp(0, ChallengeSteps::Orange);
  ChallengeSteps::PlayFailSound();
  MiniGameTrace::Event(Name, why, {{"gates", _spawnedGatesCounter}});
  GateRandomPosition();
}

// The gate is recognised by its object before tags are looked at; of the other zones only those
// tagged -1 matter. A hazard costs the gate in a Time run, also uses up one of the MaxNumSpawns in
// a Score run, and fails any other type at once.
void ConesRunCareer::UpdateProgress(PratciseCheckpoint* checkpoint, pw::GameObject* obj) {
  if (blockAll || !checkpoint || !IsBall(obj)) return;
  if (gateTr && checkpoint->gameObject() == gateTr.Get()) {
    ScoreGate(checkpoint);
    return;
  }
  if (checkpoint->IntData() != -1) return;
  if (_challengeType == LT::Time) {
    LoseGate("hazard");
  } else if (_challengeType == LT::Score) {
    LoseGate("hazard");
    if (_spawnedGatesCounter >= MaxNumSpawns && gateTr) gateTr->SetActive(false);
    Success(_spawnedGatesCounter < MaxNumSpawns);
  } else {
    MiniGameTrace::Event(Name, "hazard");
    Fail();
  }
}

// A ball that rolls out alone changes nothing here; Update fails the attempt once it lies still
// without an owner.
void ConesRunCareer::UpdateProgressExit(PratciseCheckpoint* checkpoint, pw::GameObject* obj) {
  SoccerPlayer* p = Player();
  if (blockAll || !checkpoint || !p || obj != p->gameObject() || checkpoint->IntData() != -2) return;
  MiniGameTrace::Event(Name, "left_area");
  Fail();
}

void ConesRunCareer::CheckFlags(bool goal, bool behindGoal, bool aut) {
  if (goal || behindGoal || aut) Fail();
}

void ConesRunCareer::StopPlayer() {
  if (SoccerPlayer* p = Player())
    if (AbstractController* c = p->Controller()) c->StopCharacterAfter(0.15f, false);
}

// Calls that arrive once blockAll is up are dropped, so Update may run on after a Fail without
// reporting the same attempt twice.
void ConesRunCareer::Close(bool success, bool checkpoint, bool forceFail) {
  if (blockAll) return;
  const bool counted = ChallengeSteps::IsCountedStep(CountedSteps::TimeAndScore, _challengeType, success, checkpoint);
  MiniGameTrace::Event(Name, "report",
                       {{"success", success}, {"checkpoint", checkpoint}, {"counted", counted}, {"value", GetReward()}});
  ChallengeSteps::ReportCheckpoint(*this, blockAll, success, checkpoint, CountedSteps::TimeAndScore, forceFail, true,
                                   [this] { StopPlayer(); });
  // blockAll was down on entry, so finding it up here means it was raised during the report; a
  // counted success then takes the gate away.
  if (counted && success && blockAll && gateTr) gateTr->SetActive(false);
  if (!counted && !success)
    if (PratciseCheckpoint* z = zoneCheckpoint.Get()) z->RedColors();
}

void ConesRunCareer::Success(bool checkpoint) { Close(true, checkpoint, false); }
void ConesRunCareer::Fail(bool checkpoint) { Close(false, checkpoint, true); }

void ConesRunCareer::OnDestroy() {
  // The ghost's material is shared by every run of the course: leave it clear for the next.
  if (gateGhostMat) gateGhostMat->SetColorValue(pw::Color(0, 0, 0, 0));
}
