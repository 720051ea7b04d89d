/*
 * Judges a single pass by where the ball comes to rest. The zone callbacks keep the tag of the
 * target the ball is in, and Update reads that tag once the ball is both free and still. Leaving
 * the target fails straight away, without waiting for the ball to stop. Restart chooses the one
 * live target from the number of objectives reached and clears what the last attempt left behind.
 */
#include "game/minigames/career/PassCareer2.h"

#include "engine/core/GameObject.h"
#include "engine/core/Trace.h"
#include "game/core/Core.h"
#include "game/match/Ball.h"
#include "game/minigames/career/MiniGameTrace.h"
#include "game/players/AbstractController.h"
#include "game/players/SoccerPlayer.h"
#include "game/practice/PratciseCheckpoint.h"
#include "game/practice/PratciseGame.h"

namespace Steps = CareerDrillSteps;

void PassCareer2::Init(const PratciseDefinition* def) {
  Setup s;
  s.count = 1;
  s.controls.pass = true;
  s.controls.move = false;  // he passes along his facing
  s.hideMarker = true;
  s.cameraPreset = Core::CameraModeDefault;
  SetUp(def, s);
  if (b && Footballer(0)) b->UpdateOwnership(Footballer(0), true);
}

void PassCareer2::Update() {
  if (blocked || !b || fail) return;
  // Nothing is judged while the footballer still holds the ball or while it rolls, so waiting
  // before the pass costs nothing.
  if (b->HasOwner() || b->IsMoving()) return;
  // Zero stands for "in no target", which is why the targets need positive tags: a ball resting in
  // a target tagged 0 would count as a miss.
  if (checkpointInt > 0) Success();
  else Fail();
}

void PassCareer2::UpdateProgress(PratciseCheckpoint* checkpoint, pw::GameObject* body) {
  if (!checkpoint || !IsMover(body)) return;
  MiniGameTrace::Zone(Name, checkpoint, body, "enter");
  checkpointInt = checkpoint->IntData();
  checkpoint->GreenColors(false);
}

void PassCareer2::UpdateProgressExit(PratciseCheckpoint* checkpoint, pw::GameObject* body) {
  if (!checkpoint || !IsMover(body)) return;
  MiniGameTrace::Zone(Name, checkpoint, body, "exit");
  // Cleared before Fail so no later frame can take the ball for being inside. A pass that is too
  // strong thus turns the target green on the way in and fails on the way out.
  checkpointInt = 0;
  checkpoint->RedColors();
  Fail();
}

void PassCareer2::StopPlayers() {
  for (auto& ref : _player) {
    SoccerPlayer* p = ref.Get();
    if (!p) continue;
    if (p->HasBall()) {
      if (AbstractController* c = p->Controller()) c->StopCharacterAfter(0.0f, true);
    } else {
      if (AbstractController* c = p->Controller()) c->ForceStopAnimations();
      p->StopAll(true);
    }
  }
}

void PassCareer2::Success() {
  if (!Report(true)) return;
  fail = false;
  StopPlayers();
}

void PassCareer2::Fail() {
  if (!Report(false)) return;
  fail = true;
  // Every target turns red, the inactive ones too; Restart turns them all white again, so none
  // comes up red when its objective is reached.
  for (auto& z : checkpoints)
    if (z) z->RedColors();
  StopPlayers();
}

void PassCareer2::Play() { PlayPass(); }

void PassCareer2::RestartPlayerPosition() {
  SoccerPlayer* p = Footballer(0);
  if (!p) return;
  p->StopAll(true);
  Steps::PutBack(p, startPosition.Get());
}

void PassCareer2::Restart(bool first) {
  if (first) {
    // On the first start input goes off before he is moved, and the wait for the tap follows. On
    // later ones Play comes first and he is put back afterwards.
    Steps::InputOff(_pratcise.Get(), false);
    RestartPlayerPosition();
    WaitForFirstTap();
  } else {
    Play();
    RestartPlayerPosition();
  }
  // Target k serves objective k + 1; past the last target none is live and every pass fails.
  const int k = _pratcise ? _pratcise->ActualObjectives() : 0;
  for (size_t i = 0; i < checkpoints.size(); ++i) {
    PratciseCheckpoint* z = checkpoints[i].Get();
    if (!z) continue;
    // With one objective reached only checkpoints[1] is active, and the sparks are moved onto it,
    // so a win is shown at the target just hit.
    const bool live = static_cast<int>(i) == k;
    z->gameObject()->SetActive(live);
    z->WhiteColors();
    if (live) {
      if (pw::GameObject* s = sparksParent.Get()) s->transform().SetPosition(z->transform().position());
      MiniGameTrace::Layout(Name, z->gameObject()->name(), z->transform().position());
    }
  }
  fail = false;
  // A success ends with the ball inside, so its tag is still set. Kept, it would let the next pass
  // succeed wherever the ball stopped.
  checkpointInt = 0;
  if (b && !b->HasOwner()) Steps::GiveBall(_pratcise.Get(), Footballer(0));
}
