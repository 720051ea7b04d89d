/*
 * Judges a pass between two footballers through a gate that may be sliding. Update asks the judge
 * about the ball every frame and then moves the gate and the lines beside it, while the zone
 * callbacks handle touched lines, the gate and a footballer leaving his place. Each outcome goes
 * through Success or Fail, which change the drill's state only when Report accepts it. Restart
 * then brings ball, footballers and gate back in line with the number of objectives reached.
 */
#include "game/minigames/career/PassCareer1.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "game/core/Core.h"
#include "game/match/Ball.h"
#include "game/minigames/career/CourseDraws.h"
#include "game/minigames/career/MiniGameTrace.h"
#include "game/players/SoccerPlayer.h"
#include "game/practice/PratciseCheckpoint.h"
#include "game/practice/PratciseGame.h"

namespace Steps = CareerDrillSteps;

void PassCareer1::Init(const PratciseDefinition* def) {
  Setup s;
  // One footballer is made per anchor, so his index, his anchor's index and the anchor's tag are
  // the same number. RestartPlayerPosition and UpdateProgressExit rely on that.
  s.count = static_cast<int>(playersPos.size());
  s.controls.pass = true;
  s.cameraPreset = Core::CameraModeDefault;
  SetUp(def, s);
}

// The judge comes before the gate on purpose: a Fail clears gateMoving, so the gate already stands
// still in the frame that decided the attempt.
void PassCareer1::Update() {
  if (blocked || !b || fail) return;
  switch (judge.Step(b.Get())) {
    case PassJudge::Verdict::Received: Success(); break;
    case PassJudge::Verdict::Returned:
      MiniGameTrace::Event(Name, "pass_returned");
      Fail();
      break;
    case PassJudge::Verdict::Dead:
      if (!ballInside) Fail();  // at rest in a footballer's zone it waits to be picked up
      break;
    case PassJudge::Verdict::Pending: break;
  }
  if (gateMoving) {
    MoveGate(pw::Time::deltaTime());
    SetMiddle();
  }
}

void PassCareer1::MoveGate(float dt) {
  PratciseCheckpoint* gate = gateCp.Get();
  if (!gate) return;
  pw::Vector3 p = gate->transform().localPosition();
  p.z += (gateDirUp ? 1.0f : -1.0f) * gateSpeed * dt;
  gate->transform().SetLocalPosition(p);
  // It turns after passing an end, so it may overshoot by one frame's travel.
  if (p.z > GateTurn) gateDirUp = false;
  else if (p.z < -GateTurn) gateDirUp = true;
}

// Must follow every move of the gate, or the opening between the lines would no longer match it.
// With a half width of 6 and the gate at z 7.5, the opening runs from 1.5 to 13.5.
void PassCareer1::SetMiddle() {
  PratciseCheckpoint* gate = gateCp.Get();
  if (!gate) return;
  CourseDraws::PlaceGate(gate, middleLineTop.Get(), middleLineBottom.Get(), gate->transform().position().z,
                         GateHalfWidth, LineEnd);
}

void PassCareer1::UpdateProgress(PratciseCheckpoint* checkpoint, pw::GameObject* body) {
  if (blocked || !checkpoint || !IsMover(body)) return;
  const int tag = checkpoint->IntData();
  // Tags of 0 and above are the footballers' zones, where only the ball's arrival matters.
  // Touching a line fails the attempt, while touching the gate merely stops it, and the judge
  // still has to see the pass received.
  if (tag >= 0) {
    if (IsBall(body)) ballInside = true;
  } else if (tag == -1) {
    MiniGameTrace::Zone(Name, checkpoint, body, "line");
    Fail();
    if (PratciseCheckpoint* g = gateCp.Get()) g->RedColors();
    gateMoving = false;
  } else if (tag == -2) {
    MiniGameTrace::Zone(Name, checkpoint, body, "gate");
    checkpoint->GreenColors(false);
    gateMoving = false;
  }
}

void PassCareer1::UpdateProgressExit(PratciseCheckpoint* checkpoint, pw::GameObject* body) {
  if (blocked || !checkpoint) return;
  const int tag = checkpoint->IntData();
  if (tag == -1 || tag == -2) return;
  if (IsBall(body)) {
    ballInside = false;
  } else if (tag >= 0 && FootballerIndex(body) == tag) {
    // Unreachable for the wrong zone: footballer 1 leaving the zone tagged 0 does not match, so
    // only leaving his own place fails the attempt.
    MiniGameTrace::Zone(Name, checkpoint, body, "left");
    Fail();
    checkpoint->RedColors();
  }
}

void PassCareer1::StopPlayers() {
  for (auto& p : _player)
    if (p) p->StopAll(false);
}

void PassCareer1::Success() {
  if (!Report(true)) return;
  // Flipped only once the report is accepted, so a repeated call cannot flip it twice. The
  // receiver has the ball by then and becomes the next passer; after a failure the same footballer
  // tries again.
  firstPlayerBall = !firstPlayerBall;
  StopPlayers();
  fail = false;
}

void PassCareer1::Fail() {
  if (!Report(false)) return;
  gateMoving = false;
  StopPlayers();
  fail = true;
}

void PassCareer1::Play() { PlayPass(); }

void PassCareer1::RestartPlayerPosition() {
  for (size_t i = 0; i < _player.size() && i < playersPos.size(); ++i) {
    SoccerPlayer* p = _player[i].Get();
    if (!p || !playersPos[i]) continue;
    p->StopAll(true);
    Steps::PutBack(p, playersPos[i]->gameObject());
  }
}

// With no objectives reached the gate stands at the centre; with one it slides at 5, with two or
// more at 10. The down direction set in the first case is the way it starts sliding later. After a
// failure it has to be set moving again, because Fail stopped it.
void PassCareer1::SetGateDefault() {
  const int n = _pratcise ? _pratcise->ActualObjectives() : 0;
  PratciseCheckpoint* gate = gateCp.Get();
  if (n == 0) {
    gateSpeed = 0.0f;
    if (gate) gate->transform().SetPosition({0.0f, 0.0f, 0.0f});
    gateDirUp = false;
    gateMoving = false;
  } else {
    gateMoving = true;
    gateSpeed = n == 1 ? SlowGate : FastGate;  // a moving gate goes on from where it is
  }
  if (gate) gate->WhiteColors();
  if (PratciseCheckpoint* l = middleLineTop.Get()) l->RedColors();
  if (PratciseCheckpoint* l = middleLineBottom.Get()) l->RedColors();
  pw::Trace::Write("minigame_layout", {{"game", Name},
                                       {"what", "gate"},
                                       {"speed", gateSpeed},
                                       {"z", gate ? gate->transform().position().z : 0.0f},
                                       {"objectives", n}});
}

void PassCareer1::Restart(bool first) {
  if (first) {
    WaitForFirstTap();
    firstPlayerBall = true;
  } else {
    Play();
  }
  for (auto& z : playersPos)
    if (z) z->GreenColors(false);
  // The ball starts in its holder's zone, so no entry may come to report it.
  ballInside = true;
  judge.Reset();
  fail = false;
  if (b && !b->HasOwner()) Steps::GiveBall(_pratcise.Get(), Footballer(firstPlayerBall ? 0 : 1));
  RestartPlayerPosition();
  // The gate is placed first, since the lines are then laid out around its position.
  SetGateDefault();
  SetMiddle();
}
