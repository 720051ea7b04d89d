/*
 * Runs a course whose danger zones follow its defenders: each live frame sends idle defenders to a
 * new side and then puts each zone but the last where its defender stands. Restart draws the gate
 * gaps and the zones' sideways shifts anew. Defender 0 is the chaser, so zone i belongs to
 * defender i + 1 throughout. Update has no time check; it fails the run only for a lost ball, and
 * the other endings come from zone contacts.
 */
#include "game/minigames/challenge/ObstacleRunCareer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/core/Core.h"
#include "game/match/Ball.h"
#include "game/match/Team.h"
#include "game/minigames/career/CourseDraws.h"
#include "game/minigames/career/MiniGameTrace.h"
#include "game/players/AbstractController.h"
#include "game/players/SoccerPlayer.h"
#include "game/practice/PratciseCheckpoint.h"
#include "game/practice/PratciseGame.h"

namespace Steps = CareerDrillSteps;

void ObstacleRunCareer::Init(const PratciseDefinition*) {
  _pratcise = PratciseGame::Instance();  // the type is never read: every report is worth 0
  // Recorded before anything moves the zones. Restart adds its shifts to these positions, so
  // shifts do not pile up over attempts.
  defaultPositions = Steps::DefaultPositions(checkpoints);
  RunnerSetup s;
  s.cameraPreset = Core::CameraModeDefaultNoTilt;
  s.hideMarker = false;
  s.unlockJoystick = false;
  s.controls.special = true;
  s.fixedBubble = false;
  SetUpRunner(s);
  // One defender per zone: the chaser, then one carrying each zone but the finish; all bound
  // to the opponents' team.
  _enemyPlayer = Steps::MakeFootballers(_pratcise.Get(), teamB.Get(), static_cast<int>(checkpoints.size()), false, 2,
                                        teamB.Get());
}

void ObstacleRunCareer::RestartPlayerPositions() {
  RestartPlayerPosition();
  SoccerPlayer* chaser = Defender(0);
  if (!chaser || !startPosition) return;
  if (AbstractController* c = chaser->Controller()) c->StopCharacterAfter(0.0f, false);
  // The course runs towards positive x, so he starts 30 behind the user: with the start at x = -10
  // he stands at -40.
  chaser->SetPosition(startPosition->transform().position() + pw::Vector3(-ChaserBehind, 0.0f, 0.0f), true);
  chaser->SetAngle(startPosition->transform().eulerAngles().y);
}

void ObstacleRunCareer::SetMiddle(PratciseCheckpoint* gate, PratciseCheckpoint* top, PratciseCheckpoint* bottom,
                                  bool up) {
  if (!gate) return;
  const float z = up ? pw::Random::Float(GapMin, GapMax) : pw::Random::Float(-GapMax, -GapMin);
  CourseDraws::PlaceGate(gate, top, bottom, z, GateHalfGap, Border);
  gate->WhiteColors();
  if (top) top->RedColors();
  if (bottom) bottom->RedColors();
}

void ObstacleRunCareer::Restart(bool first) {
  RestartPlayerPositions();
  // Neighbouring gates open on opposite sides, and the first one's side changes with each
  // objective reached. After one objective they run down, up, down.
  bool up = (_pratcise ? _pratcise->ActualObjectives() : 0) % 2 == 0;
  for (size_t i = 0; i < gates.size(); ++i, up = !up)
    SetMiddle(gates[i].Get(), i < gateTopLines.size() ? gateTopLines[i].Get() : nullptr,
              i < gateBottomLines.size() ? gateBottomLines[i].Get() : nullptr, up);
  std::optional<int> previous;
  for (size_t i = 0; i < checkpoints.size(); ++i) {
    PratciseCheckpoint* z = checkpoints[i].Get();
    if (!z) continue;
    // The finish is last: it stays white, is not shifted and has no defender.
    if (i + 1 == checkpoints.size()) {
      z->WhiteColors();
      continue;
    }
    z->RedColors();
    if (i >= defaultPositions.size()) continue;
    const int k = CourseDraws::DrawLane(previous, ShiftMin, ShiftMax, ShiftGap);
    previous = k;
    pw::Vector3 pos = defaultPositions[i];
    // A draw of -4 moves the zone 10 towards negative z.
    pos.z += ShiftStep * static_cast<float>(k);
    z->transform().SetPosition(pos);
    MiniGameTrace::Layout(Name, z->gameObject()->name(), pos);
    if (SoccerPlayer* d = Defender(i + 1)) {
      if (AbstractController* c = d->Controller()) c->StopCharacterAfter(0.0f, false);
      // He must stand on the zone's new place, because UpdateCheckpoints takes the zone to
      // wherever he is once the run is live.
      d->SetPosition(pos, true);
    }
  }
  if (first) {
    ChallengeSteps::WaitForFirstTap(*this, true, Arrows());
    for (auto& b : borders)
      if (b) b->RedColors();
  } else {
    Play();
  }
}

void ObstacleRunCareer::ChaseUser() {
  SoccerPlayer* chaser = Defender(0);
  // The focus is set only while the user owns the ball, and nothing here clears it before
  // StopPlayers. The cast makes both sides BallOwner pointers, so they compare as the same object.
  if (chaser && _b && _b->Owner() && Player() && _b->Owner() == static_cast<BallOwner*>(Player()))
    chaser->SetFocusTarget(Player(), false);
}

void ObstacleRunCareer::Play() {
  ChallengeSteps::Play(*this, true, Arrows());
  blockAll = false;
  ChaseUser();
}

void ObstacleRunCareer::Update() {
  if (blockAll) return;
  ChaseUser();
  if (_b && !_b->HasOwner()) {
    MiniGameTrace::Event(Name, "ball_lost");
    Fail();
  }
  MoveEnemyPlayers();
  UpdateCheckpoints();
}

void ObstacleRunCareer::MoveEnemyPlayers() {
  for (size_t i = 1; i < _enemyPlayer.size(); ++i) {
    SoccerPlayer* d = _enemyPlayer[i].Get();
    AbstractController* c = d ? d->Controller() : nullptr;
    // Only a defender who has come to rest gets a new walk; otherwise his target would be drawn
    // again every frame.
    if (!c || c->IsMoving()) continue;
    const pw::Vector3 p = d->transform().position();
    // His own x is kept, so he walks straight across the course.
    d->MoveAndChangeState({p.x, p.y, CourseDraws::PatrolSide(Walk)}, false);
    c->SetMovementSpeed(0.25f, 0.75f, true);
  }
}

void ObstacleRunCareer::UpdateCheckpoints() {
  // Written as i + 1 < size because size() - 1 would wrap round on an empty list.
  for (size_t i = 0; i + 1 < checkpoints.size(); ++i) {
    PratciseCheckpoint* z = checkpoints[i].Get();
    SoccerPlayer* d = Defender(i + 1);
    if (!z || !d) continue;
    const pw::Vector3 p = d->transform().position();
    // Only x and z follow the defender; the zone stays at ground height.
    z->transform().SetPosition({p.x, 0.0f, p.z});
  }
}

void ObstacleRunCareer::UpdateProgress(PratciseCheckpoint* checkpoint, pw::GameObject* soccerPlayer) {
  if (blockAll || !checkpoint || !IsPlayer(soccerPlayer)) return;
  // The tags mean something else than in HazardCourse: 1 is the finish, and -2, which fails a run
  // there, is a gate passed. Any other value, 0 included, fails the run.
  const int tag = checkpoint->IntData();
  MiniGameTrace::Zone(Name, checkpoint, soccerPlayer, tag == 1 ? "finish" : tag == -2 ? "gate" : "fail");
  if (tag == 1) {
    Success();
    checkpoint->GreenColors(false);
  } else if (tag == -2) {
    checkpoint->GreenColors(false);  // a gate passed
  } else {
    Fail();
  }
}

void ObstacleRunCareer::StopPlayers() {
  for (size_t i = 0; i < _enemyPlayer.size(); ++i) {
    SoccerPlayer* d = _enemyPlayer[i].Get();
    if (!d) continue;
    d->StopMovement(false);
    // The chaser alone was given a focus target, so it has to be dropped as well as his movement.
    if (i == 0) {
      d->SetFocusTarget(nullptr, false);
      d->StopAll(true);
    }
  }
}

void ObstacleRunCareer::Success() {
  ChallengeSteps::ReportFinal(*this, blockAll, true, false, true, [this] { StopRunner(), StopPlayers(); }, true);
}
void ObstacleRunCareer::Fail() {
  ChallengeSteps::ReportFinal(*this, blockAll, false, false, true, [this] { StopRunner(), StopPlayers(); }, true);
}
