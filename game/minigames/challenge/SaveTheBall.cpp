/*
 * Runs a passing chain in which the ball must reach the last footballer while obstacles move
 * across the course. Restart puts the footballers and obstacles back, and Update then judges the
 * ball before it moves the walls. Zone hits and out-of-play flags arrive through UpdateProgress
 * and CheckFlags and end in the same Fail. The `blocked` flag ties these together: while it is
 * set, Update, UpdateProgress, Success and Fail do nothing.
 */
#include "game/minigames/challenge/SaveTheBall.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/core/Core.h"
#include "game/match/Ball.h"
#include "game/match/CameraFollowTarget.h"
#include "game/minigames/career/CourseDraws.h"
#include "game/minigames/career/MiniGameTrace.h"
#include "game/players/AbstractController.h"
#include "game/players/PlayerInputManager.h"
#include "game/players/SoccerPlayer.h"
#include "game/players/TackleLine.h"
#include "game/practice/PratciseCheckpoint.h"
#include "game/practice/PratciseGame.h"

namespace Steps = CareerDrillSteps;

// True also without a practice game. ResetObjects and UpdateWalls both ask here, so a new row and
// its sliding follow the same rule.
bool SaveTheBall::RotationDown() const { return !_pratcise || _pratcise->ActualObjectives() != 1; }

void SaveTheBall::Init(const PratciseDefinition* def) {
  Setup s;
  s.count = static_cast<int>(positions.size());
  s.controls.pass = true;
  s.cameraPreset = Core::CameraModeDefaultNoTiltNoFocus;
  s.follow = cameraFocus.Get();
  SetUp(def, s);
  for (auto& p : _player)
    if (p && p->Controller()) {
      p->Controller()->LockMovement(true);  // they turn on the spot
      p->Controller()->SetLockedTurnSpeed(lockedTurnSpeed);
    }
  if (Team* t = team.Get()) t->Setup(1, TeamSide::Home, FieldSide::Left);
  DrawAimLine();
}

void SaveTheBall::DrawAimLine() {
  TackleLine* line = aimLine.Get();
  if (!line || !b) return;
  BallOwner* owner = b->Owner();
  if (!owner) {
    if (line->IsShown()) line->Show(false);
    return;
  }
  if (!line->IsShown()) line->Show(true);
  // Dropping the height before normalising keeps the line level and at full length: a forward of
  // (0, 0.6, 0.8) becomes (0, 0, 1), so a length of 20 reaches 20 along z, not 16.
  pw::Vector3 f = owner->transform().forward();
  f.y = 0.0f;
  line->Setup(&b->transform(), b->transform().position() + pw::Vec3::Normalized(f) * aimLineLength);
}

void SaveTheBall::RestartPlayerPosition() {
  for (size_t i = 0; i < _player.size() && i < positions.size(); ++i) {
    SoccerPlayer* p = _player[i].Get();
    if (!p || !positions[i]) continue;
    p->StopAll(true);
    p->SetPosition(positions[i]->transform().position(), true);
    const size_t look = i == 0 ? 1 : i - 1;  // each faces the one who passes to him; the first his receiver
    if (look < positions.size() && positions[look]) PassDrill::Face(p, positions[look]->transform().position());
  }
  if (SoccerPlayer* p0 = Footballer(0); p0 && !p0->HasBall()) Steps::GiveBall(_pratcise.Get(), p0);
}

void SaveTheBall::ResetObjects() {
  if (PratciseCheckpoint* w = wall.Get()) {
    w->RedColors();
    w->transform().SetLocalPosition({WallStart, 0.0f, 0.0f});
  }
  if (PratciseCheckpoint* f = finishCheckpoint.Get()) f->WhiteColors();
  for (auto& t : train) PassDrill::NewRow(t.Get(), RotationDown());
  // Reads where the footballers stand, so Restart must place them before it calls ResetObjects.
  if (pw::GameObject* focus = cameraFocus.Get(); focus && Footballer(0) && Footballer(1))
    focus->transform().SetPosition(
        pw::Vec3::Lerp(Footballer(0)->transform().position(), Footballer(1)->transform().position(), 0.5f));
}

void SaveTheBall::Restart(bool first) {
  if (first) {
    Steps::WaitForFirstTap(_pratcise.Get(), false, true, true);
    blocked = true;
  } else {
    Play();
  }
  RestartPlayerPosition();
  ResetObjects();
}

void SaveTheBall::Play() { PlayPass(); }

void SaveTheBall::Update() {
  if (blocked) return;
  if (b) {
    // A pass in flight has no owner either, so the ball must also be at rest to count as lost.
    if (!b->HasOwner() && !b->IsMoving()) {
      MiniGameTrace::Event(Name, "ball_stopped");
      Fail();
      return;
    }
    const size_t last = _player.empty() ? 0 : _player.size() - 1;
    if (b->HasOwner() && Footballer(last) && b->Owner() == static_cast<BallOwner*>(Footballer(last))) {
      Success();
      return;
    }
    DrawAimLine();
  }
  UpdateWalls(pw::Time::deltaTime());
}

void SaveTheBall::UpdateWalls(float dt) {
  for (auto& t : train) PassDrill::SlideWall(Name, t.Get(), dt, WrapX, RotationDown());
  PassDrill::TurnBody(rotatingColliders.Get(), TurnSpeed, dt);
  // The step is in the parent's space: from -290, ten seconds at 5 a second bring the wall to
  // -240.
  if (PratciseCheckpoint* w = wall.Get()) {
    pw::Transform& t = w->transform();
    t.SetLocalPosition(t.localPosition() + pw::Vector3(AdvanceSpeed * dt, 0.0f, 0.0f));
  }
}

// Zones with another tag are ignored, so a finish tagged 0 does not win by touch; the win comes
// from the ball's owner in Update.
void SaveTheBall::UpdateProgress(PratciseCheckpoint* checkpoint, pw::GameObject* body) {
  if (blocked || !checkpoint || checkpoint->IntData() != 1 || !IsBall(body)) return;
  MiniGameTrace::Zone(Name, checkpoint, body, "hit");
  Fail();
}

// The last in the chain has no receiver, so the focus goes to him. For an owner at (-32, 0, -6)
// and a receiver at (-16, 0, 6) it stands at (-24, 0, 0). An owner outside the chain leaves it
// where it was.
void SaveTheBall::UpdateOnOwnerChanged(pw::GameObject* owner) {
  const int i = FootballerIndex(owner);
  if (i < 0) return;
  pw::GameObject* focus = cameraFocus.Get();
  SoccerPlayer* p = Footballer(static_cast<size_t>(i));
  SoccerPlayer* next = Footballer(static_cast<size_t>(i) + 1);
  if (focus && p)
    focus->transform().SetPosition(next ? pw::Vec3::Lerp(p->transform().position(), next->transform().position(), 0.5f)
                                        : p->transform().position());
}

void SaveTheBall::CheckFlags(bool goal, bool behindGoal, bool aut) {
  if (goal || behindGoal || aut) Fail();
}

void SaveTheBall::Success() {
  if (blocked) return;
  Steps::Stop(DrillStop::S2, _player);
  // The finish zone changes colour only when Report returns true.
  if (!Report(true)) return;
  if (PratciseCheckpoint* f = finishCheckpoint.Get()) f->GreenColors(false);
}

void SaveTheBall::Fail() {
  if (blocked) return;
  Steps::Stop(DrillStop::S2, _player);
  if (!Report(false)) return;
  if (PratciseCheckpoint* f = finishCheckpoint.Get()) f->RedColors();
}
