/*
 * Judges a one-footballer dribbling run by comparing what the current controller is doing, a
 * special move or a sprint, with the zone he stands in. UpdateProgress and UpdateProgressExit
 * record and clear that zone, and Update makes the comparison. They share counter, the number of
 * zone moves done so far, so the next zone in turn has tag counter + 1. Init must run first
 * because it fills the refs the other methods read. While blockAll is set, neither zones nor moves
 * are judged.
 */
#include "game/minigames/career/DribblingPratcise.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/TextMesh.h"
#include "game/core/Core.h"
#include "game/match/Ball.h"
#include "game/match/CameraFollowTarget.h"
#include "game/match/Team.h"
#include "game/minigames/career/MiniGameTrace.h"
#include "game/players/AbstractController.h"
#include "game/players/PlayerInputManager.h"
#include "game/players/PlayerSelector.h"
#include "game/players/SoccerPlayer.h"
#include "game/practice/PratciseCheckpoint.h"
#include "game/practice/PratciseGame.h"
#include "game/services/Vud.h"

namespace Steps = CareerDrillSteps;

namespace {
constexpr int SprintTag = 2;
bool IsTrickTag(int t) { return t == 1 || t == 3; }
}  // namespace

void DribblingPratcise::Init(const PratciseDefinition* def) {
  _pratcise = Steps::Controller();
  _def = def;
  PratciseGame* game = _pratcise.Get();
  // Made first, because Player() reads the first entry of _player and the ball, selector, camera
  // and controls below are all set up with that footballer.
  _player = Steps::MakeFootballers(game, teamA.Get(), 1, true);
  if (Team* a = teamA.Get()) {
    a->players = _player;
    a->Setup(0, TeamSide::Home, FieldSide::Left);
  }
  if (Team* o = teamB.Get()) o->Setup(1, TeamSide::Away, FieldSide::Right);
  b = game ? game->ball.Get() : nullptr;
  SoccerPlayer* p = Player();
  Steps::GiveBall(game, p);
  Steps::MakeUsers(p);
  playerSelector = Steps::AnchorSelector(game, p);
  // The camera follows the dribbler himself, not whatever it followed before.
  _camera = Steps::SetupCamera(Core::CameraModeDefaultNoTilt, p ? p->gameObject() : nullptr);
  DrillControls c;
  c.special = true;
  Steps::SetupControls(game, c, p);
  inputManager = game ? game->gameControls.Get() : nullptr;
  if (PlayerInputManager* im = inputManager.Get()) im->SetTeams(teamA.Get(), teamB.Get());
  Steps::SetControlled(game, p);
  if (pw::TextMesh* t = text.Get()) t->SetText(Vud::Get(LabelKey));
  Steps::ShowBubbles(game, def, bubbleFocusPoint, false, false);
}

AbstractController* DribblingPratcise::Current() const {
  PlayerInputManager* im = inputManager.Get();
  return im ? im->CurrentController() : nullptr;
}

bool DribblingPratcise::Busy() const {
  AbstractController* c = Current();
  return c && (c->IsSpecialMove() || c->IsSprinting());
}

// Resets at once when no move runs; otherwise a RestartAfter routine does it later. restartPending
// keeps a repeated call during the same move from starting a second routine, so the waiting one
// keeps its own argument.
void DribblingPratcise::Restart(bool first) {
  if (!Busy()) {
    ResetAttempt(first);
  } else if (!restartPending) {
    restartPending = true;
    StartRoutine(RestartAfter(first));
  }
}

void DribblingPratcise::ResetAttempt(bool first) {
  if (first) Steps::WaitForFirstTap(_pratcise.Get(), false, false, false);
  else Play();
  // Cleared before the footballer is moved: UpdateProgressExit ignores an exit while no zone is
  // current, so being put back out of a zone can't fail the new attempt.
  actualCheckpoint = nullptr;
  inCheckpoint = false;
  doingTrick = false;
  counter = 0;
  SoccerPlayer* p = Player();
  Steps::GiveBallBack(_pratcise.Get(), p);
  if (p) {
    p->StopMovement(false);
    Steps::PutBack(p, playerPos.Get());
  }
  for (auto& z : checkpoints)
    if (z) z->WhiteColors();
}

pw::Routine DribblingPratcise::RestartAfter(bool first) {
  float waited = 0.0f;
  while (Busy() && waited < RestartWaitCap) {
    co_await pw::NextFrame();
    waited += pw::Time::deltaTime();
  }
  if (Busy()) {
    MiniGameTrace::Event(Name, "restart_forced");
    // The button's release went unheard while input was off: end the sprint here, or it would
    // run on into the next attempt and fail it.
    if (AbstractController* c = Current()) c->UpdateSprint(false);
    if (SoccerPlayer* p = Player()) p->StopAll(true);
  }
  restartPending = false;
  ResetAttempt(first);
}

void DribblingPratcise::Play() { Steps::Play(_pratcise.Get(), blockAll, false); }

void DribblingPratcise::Update() {
  if (!b || blockAll.IsSet()) return;
  AbstractController* c = Current();
  if (!c) return;
  const bool trick = c->IsSpecialMove(), sprint = c->IsSprinting();
  const int n = static_cast<int>(checkpoints.size());
  PratciseCheckpoint* zone = actualCheckpoint.Get();
  if (zone && inCheckpoint) {
    const int t = zone->IntData();
    // The finish is the zone whose tag equals the zone count, tested before the move tags. With
    // four zones counter must be 3 here, as 3 + 1 == 4; in a three-zone course tag 3 would be the
    // finish although IsTrickTag accepts it.
    if (t == n) {
      if (counter + 1 == n) {
        zone->GreenColors(false);
        Success();
      } else {
        ++counter;
        Fail();
      }
    } else if (IsTrickTag(t)) {
      // doingTrick makes a trick count once, when it starts, however long it runs. In zone 1
      // counter goes from 0 to 1; a second trick there finds 1 < 1 false and changes nothing.
      if (trick && !doingTrick) {
        doingTrick = true;
        if (counter < t) {
          zone->GreenColors(false);
          ++counter;
        }
      } else if (!trick && doingTrick) {
        doingTrick = false;
      }
      if (sprint) Fail();
    } else if (t == SprintTag) {
      // A sprint lasts many updates, and counter < t lets the first one count: 1 < 2 raises
      // counter to 2, then 2 < 2 is false.
      if (sprint && counter < t) {
        zone->GreenColors(false);
        ++counter;
      }
      if (trick) Fail();
    }
  } else if ((trick || sprint) && !doingTrick) {
    // Also catches a move carried out of its zone: the exit clears doingTrick, so a trick or
    // sprint still running afterwards ends up here.
    Fail();
  }
}

void DribblingPratcise::UpdateProgress(PratciseCheckpoint* checkpoint, pw::GameObject* body) {
  SoccerPlayer* p = Player();
  if (blockAll.IsSet() || !checkpoint || !p || body != p->gameObject()) return;
  // With counter at 1 the zone tagged 2 is in turn, so going back into zone 1 counts as wrong too.
  const bool inTurn = checkpoint->IntData() == counter + 1;
  MiniGameTrace::Zone(Name, checkpoint, body, inTurn ? "enter" : "wrong");
  if (!inTurn) Fail();
  inCheckpoint = true;
  actualCheckpoint = checkpoint;
}

void DribblingPratcise::UpdateProgressExit(PratciseCheckpoint* checkpoint, pw::GameObject* body) {
  SoccerPlayer* p = Player();
  if (blockAll.IsSet() || !actualCheckpoint || !checkpoint || !p || body != p->gameObject()) return;
  // Leaving zone 2 with counter still 1 fails, as 1 < 2; after the sprint 2 < 2 is false. The
  // lines below clear the current zone whichever one was left, so zones need a gap between them.
  if (counter < checkpoint->IntData()) Fail();
  actualCheckpoint = nullptr;
  inCheckpoint = false;
  doingTrick = false;
}

void DribblingPratcise::CheckFlags(bool goal, bool behindGoal, bool aut) {
  if (goal || behindGoal || aut) Fail();
}

void DribblingPratcise::Success() { Steps::Report(_pratcise.Get(), blockAll, DrillStop::S4, _player, false, true); }

void DribblingPratcise::Fail() {
  if (!Steps::Report(_pratcise.Get(), blockAll, DrillStop::S4, _player, false, false)) return;
  // Zones already done keep their colour: with counter 1 of four, indices 1 to 3 (tags 2 to 4)
  // turn red.
  for (size_t i = static_cast<size_t>(counter < 0 ? 0 : counter); i < checkpoints.size(); ++i)
    if (checkpoints[i]) checkpoints[i]->RedColors();
}
