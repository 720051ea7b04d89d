/*
 * Runs a course of gates and of good and bad zones against a dummy that sweeps along it and fails
 * the run on reaching its end. Restart places and tags everything, Update turns _timer into the
 * dummy's position, and UpdateProgress acts on the tags. panakTime is the length of the sweep in
 * time: the level's limit on Time levels, DefaultSweep on the others, so the sweep works as a
 * clock for every challenge type.
 */
#include "game/minigames/challenge/ObstacleRunCareer2.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/core/Core.h"
#include "game/match/Ball.h"
#include "game/minigames/career/CourseDraws.h"
#include "game/minigames/career/MiniGameTrace.h"
#include "game/practice/PratciseCheckpoint.h"
#include "game/practice/PratciseGame.h"

namespace Steps = CareerDrillSteps;

void ObstacleRunCareer2::Init(const PratciseDefinition*) {
  ChallengeSteps::ReadChallenge(*this);
  defaultPositions = Steps::DefaultPositions(checkpoints);
  RunnerSetup s;
  s.cameraPreset = Core::CameraModeHigherNoTiltWithOffset;
  s.speedCap = 0.85f;
  s.controls = DrillControls{};
  SetUpRunner(s);
  // A z scale of -1 mirrors the section across the course. Each section has an even chance of it,
  // drawn once here, so restarts keep the same layout.
  for (pw::GameObject* section : {slalom.Get(), verticalPath.Get()})
    if (section) section->transform().SetLocalScale({1.0f, 1.0f, pw::Random::IntInclusive(0, 1) == 1 ? -1.0f : 1.0f});
}

void ObstacleRunCareer2::SetMiddle(PratciseCheckpoint* gate, PratciseCheckpoint* top, PratciseCheckpoint* bottom,
                                   float z) {
  if (!gate) return;
  CourseDraws::PlaceGate(gate, top, bottom, z, GateHalfGap, Border);
  gate->WhiteColors();
  for (PratciseCheckpoint* line : {top, bottom}) {
    if (!line) continue;
    line->RedColors();
    line->SetAlpha(0.5f, 0.5f, 1.0f);
    // Sends a touch on a side line to the hazard case of UpdateProgress, where it costs the user
    // instead of failing the run outright.
    line->SetIntData(-1);
  }
}

void ObstacleRunCareer2::Restart(bool first) {
  RestartPlayerPosition();
  if (panak) panak->transform().SetPosition({SweepFrom, PanakY, PanakZ});
  for (size_t i = 0; i < gates.size(); ++i) {
    float z = 0.0f;
    // The first gate stays centred. The later ones lie 2 to 4 off the middle on a random side,
    // never closer to it.
    if (i > 0) z = pw::Random::IntInclusive(0, 1) != 0 ? pw::Random::Float(-4.0f, -2.0f) : pw::Random::Float(2.0f, 4.0f);
    SetMiddle(gates[i].Get(), i < gateTopLines.size() ? gateTopLines[i].Get() : nullptr,
              i < gateBottomLines.size() ? gateBottomLines[i].Get() : nullptr, z);
    if (gates[i]) MiniGameTrace::Layout(Name, gates[i]->gameObject()->name(), gates[i]->transform().position());
  }
  const bool time = _challengeType == LevelChallengeType::Time;
  for (auto& g : goodCheckpoints)
    if (PratciseCheckpoint* z = g.Get()) {
      z->WhiteColors();
      z->SetIntData(1);
      z->SetAlpha(0.9f, 0.35f, 1.0f);
      z->SpritesActive(!time, !time);
    }
  for (size_t i = 0; i < badCheckpoints.size(); ++i)
    if (PratciseCheckpoint* z = badCheckpoints[i].Get()) {
      z->SetIntData(-1);
      z->SetAlpha(i < 2 ? 1.0f : 0.5f, 0.25f, 1.0f);
    }
  for (auto& c : checkpoints)
    if (c) c->WhiteColors();
  if (first) ChallengeSteps::WaitForFirstTap(*this, false, Arrows());
  else Play();
  ChallengeSteps::ResetCounters(*this);
  panakTime = time ? _timeLimit : DefaultSweep;
}

void ObstacleRunCareer2::Play() {
  ChallengeSteps::Play(*this, false, Arrows());
  blockAll = false;
}

void ObstacleRunCareer2::Update() {
  if (blockAll) return;
  const float dt = pw::Time::deltaTime();
  if (_b && !_b->HasOwner()) {
    MiniGameTrace::Event(Name, "ball_lost");
    Fail();
  }
  // Without a dummy the sweep and its fail are skipped. The test for a positive panakTime also
  // guards the division below.
  if (pw::GameObject* p = panak.Get(); p && panakTime > 0.0f) {
    // Tests the place set in an earlier frame, so the dummy is first put at the end of its path
    // and the run fails on the next live frame.
    if (p->transform().position().x >= SweepFrom + SweepLength) {
      MiniGameTrace::Event(Name, "sweep_end", {{"timer", _timer}});
      Fail();
    } else {
      // With panakTime 40 and _timer 10, t is 0.25 and the dummy stands a quarter of the way
      // along. The clamp stops it at the end even if _timer has jumped past panakTime.
      const float t = std::clamp(_timer / panakTime, 0.0f, 1.0f);
      p->transform().SetPosition({SweepFrom + SweepLength * t, PanakY, PanakZ});
    }
  }
  // Advanced after the dummy is placed, so the dummy shows the time up to the previous frame while
  // the countdown below includes this one.
  _timer += dt;
  if (_challengeType == LevelChallengeType::Time && _pratcise) _pratcise->UpdateTimer(panakTime - _timer);
  UpdateCheckpoints(dt);
}

void ObstacleRunCareer2::UpdateCheckpoints(float dt) {
  if (pw::GameObject* r = rotatingColliders.Get()) CourseDraws::Turn(&r->transform(), TurnSpeed, dt);
}

void ObstacleRunCareer2::UpdateProgress(PratciseCheckpoint* checkpoint, pw::GameObject* soccerPlayer) {
  if (blockAll || !checkpoint || !IsPlayer(soccerPlayer)) return;
  const int tag = checkpoint->IntData();
  MiniGameTrace::Zone(Name, checkpoint, soccerPlayer, tag == 2 ? "finish" : tag == 1 ? "bonus" : tag == -1 ? "penalty" : tag == -2 ? "fail" : "none");
  switch (tag) {
    case 2:
      Success();
      checkpoint->GreenColors(false);
      break;
    case 1:
      if (_challengeType == LevelChallengeType::Score) ChallengeSteps::GoodZone(*this, checkpoint);
      break;
    case -1:
      // The result is not used, unlike in HazardCourse: here running out of time is left to the
      // sweep in Update.
      ChallengeSteps::Hazard(*this, checkpoint, true);
      break;
    case -2: Fail(); break;
    default: break;
  }
}

void ObstacleRunCareer2::Success() { ChallengeSteps::ReportFinal(*this, blockAll, true, true, false, [this] { StopRunner(); }); }
void ObstacleRunCareer2::Fail() { ChallengeSteps::ReportFinal(*this, blockAll, false, true, false, [this] { StopRunner(); }); }
